#pragma once
// The channel dialog: every field of one channel of the list the main window shows
// (ModGlobeV::ChannelKind), the channel being ModGlobeV::CurrentChannelId. OK stores, adds or
// deletes the channel and redraws its row; Cancel, Esc and the close box change nothing. Each
// opening is a fresh dialog.
#include <QDialog>
#include <array>

#include "channel_edit/ch_edit_store.h"
#include "channel_edit/ch_edit_view.h"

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

  // The load: the text boxes' menus suppressed, captions, lists, then the channel shown.
  void Form_Load();
  void Form_Unload();
  void ChangShowByLanguage();
  void InitEditLists();
  // Fetches the channel into ModGlobeV::CurrentChannelRecord and shows it.
  void LoadCurrentChannel();
  void ShowChannelData();
  void ShowByChannelKind(Integer kind);
  void ShowNameBoxes(bool visible);
  void FillSquelchModeList();
  void DisableChannelFields();
  void EnableChannelFields();
  void EnableAMByFre(const QString& rx);

  // Handlers (the controls call them; code that changes a selection calls them too).
  void Text1_Change(int index);
  void Text1_LostFocus(int index);
  void Text3_LostFocus();
  void Combo1_Click(int index);
  void Check4_Click(int index);

  void CommandOK_Click();
  void CommandCancel_Click();
  void ModifyUFreData(Integer& n);
  void AddNewUFreData(Integer& n);

  // What this opening shows: the captions and lists it was filled from.
  const ChEdit::Texts& View() const { return texts_; }

 protected:
  // Esc and the close box are Cancel.
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ChEdit::Controls ReadControls() const;
  // Selects a position and runs the list's handler, whether or not the position changed.
  void SelectCombo1(int index, int position);
  // The controls DisableChannelFields and EnableChannelFields switch.
  void SetChannelFieldsEnabled(bool enabled);
  void PlaceLabels();
  void SetTabOrder();

  std::array<QLineEdit*, 11> Text1_{};
  QLineEdit* Text2_ = nullptr;
  QLineEdit* Text3_ = nullptr;
  std::array<QComboBox*, 18> Combo1_{};
  QComboBox* Combo2_ = nullptr;
  std::array<QComboBox*, 4> Combo3_{};
  std::array<QComboBox*, 3> Combo4_{};
  QCheckBox* Check1_ = nullptr;
  std::array<QCheckBox*, 2> Check2_{};
  QCheckBox* Check3_ = nullptr;
  std::array<QCheckBox*, 2> Check4_{};
  QCheckBox* Check5_ = nullptr;
  QCheckBox* Check6_ = nullptr;
  QCheckBox* Check7_ = nullptr;
  std::array<QLabel*, 4> Label1_{};
  std::array<QLabel*, 18> Label2_{};
  QLabel* Label3_ = nullptr;
  QLabel* Label4_ = nullptr;
  QGroupBox* Frame1_ = nullptr;
  QPushButton* CommandOK_ = nullptr;
  QPushButton* CommandCancel_ = nullptr;

  ChEdit::Texts texts_;
  bool hooked_ = false;
  // While the load shows a channel, the controls' own change signals run no handler.
  bool loading_ = false;
};
