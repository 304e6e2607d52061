#pragma once
// The channel dialog: every field of one channel of the list the main window shows
// (ModGlobeV::ChannelKind), the channel being ModGlobeV::CurrentChannelId. OK stores, adds or
// deletes the channel and redraws its row; Cancel, Escape and the close box change nothing. Each
// opening is a fresh dialog. What it shows comes from FrmCHEditView (channel_edit/
// frm_ch_edit_view.h), what OK stores from FrmCHEditStore.
#include <QDialog>
#include <array>

#include "core/records.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmCHEdit : public QDialog {
  Q_OBJECT
 public:
  explicit FrmCHEdit(QWidget* parent = nullptr);
  ~FrmCHEdit() override;

  // The load: the receive, offset and first name box lose their context menu; captions, lists,
  // then the channel fetched into ModGlobeV::CurrentChannelRecord and shown.
  void Form_Load();
  void Form_Unload();
  void ChangShowByLanguage();
  void InitEditLists();
  void LoadCurrentChannel();
  void ShowChannelData();
  void ShowByChannelKind(Integer kind);
  void ShowNameBoxes(bool visible);
  void FillSquelchModeList();
  void DisableChannelFields();
  void EnableChannelFields();
  void EnableAMByFre(const QString& rx);

  // Handlers: the controls call them, and so does code that changes a selection or a tick.
  void Text1_Change(int index);
  void Text1_LostFocus(int index);
  void Text3_LostFocus();
  void Combo1_Click(int index);
  void Check4_Click(int index);

  void CommandOK_Click();
  void CommandCancel_Click();

 protected:
  // The close box is Cancel.
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SelectCombo1(int index, int position);
  void SetChannelFieldsEnabled(bool enabled);
  void SetTabOrder();

  // The indices of the arrays are named in frm_ch_edit.cpp (kRxBox, kModulationList, ...).
  std::array<QLineEdit*, 11> Text1_{};
  QLineEdit* Text2_ = nullptr;  // never shown
  QLineEdit* Text3_ = nullptr;  // the custom CTCSS tone
  std::array<QComboBox*, 18> Combo1_{};
  QComboBox* Combo2_ = nullptr;  // the offset direction, never shown
  std::array<QComboBox*, 4> Combo3_{};
  std::array<QComboBox*, 3> Combo4_{};
  QCheckBox* Check1_ = nullptr;  // transmit inhibit
  std::array<QCheckBox*, 2> Check2_{};
  QCheckBox* Check3_ = nullptr;  // never shown
  std::array<QCheckBox*, 2> Check4_{};
  QCheckBox* Check5_ = nullptr;  // compander
  QCheckBox* Check6_ = nullptr;  // never shown
  QCheckBox* Check7_ = nullptr;  // AM auto, never shown: enabled while FM is chosen
  std::array<QLabel*, 4> Label1_{};
  std::array<QLabel*, 18> Label2_{};
  QLabel* Label3_ = nullptr;
  QLabel* Label4_ = nullptr;
  QGroupBox* Frame1_ = nullptr;
  QPushButton* CommandOK_ = nullptr;
  QPushButton* CommandCancel_ = nullptr;

  bool hooked_ = false;
};
