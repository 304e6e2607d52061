#pragma once
// The batch channel dialog: chosen fields of a range of memory channels set in one go. The input
// page takes the values (a stepped receive frequency, an offset or a stepped transmit frequency,
// stepped or random tones, a fixed or numbered name, one choice for each other field); the
// selection page chooses the fields an apply writes, kept in BatchFun and BatchFun.ini. Apply
// writes the channels and redraws the main window; the dialog stays open for another apply. What
// it shows at opening and what Apply does are its view and apply
// (channel_edit/frm_ch_batch_view.h).
#include <QDialog>
#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmCHBatch : public QDialog {
  Q_OBJECT
 public:
  explicit FrmCHBatch(QWidget* parent = nullptr);

  // Input page, then the view (captions, lists, defaults, the kept selection), then SetShowData.
  void Form_Load();
  // What the opening runs after the view is shown: each ticked selection box's click (its byte
  // stored, its inputs shown, the file written), ShowBatchFun and the interlocks of the defaults.
  void SetShowData();
  // Shows the inputs of every selected field and hides those of the others.
  void ShowBatchFun();
  // A selection box changed: its byte takes the box's state and its inputs are shown or hidden
  // (not for the talkaround and group boxes); the selection is written.
  void Check2_Click(int index);

  void CommandApply_Click();
  void CommandFun_Click();
  void CommandSelAll_Click();
  void CommandSelNone_Click();
  void CommandClose_Click();

  // Interlocks: which inputs are enabled.
  void Option1_Click();
  void Option3_Click();
  void Option6_Click();
  void Check3_Click(int index);
  void Combo1_Click(int index);

  void Text1_Change(int index);
  void Text2_Change(int index);
  void Text2_LostFocus(int index);
  void Text3_LostFocus();

  bool SelectionPageShown() const { return page_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildRangeRow();
  QFrame* BuildInputPage();
  QFrame* BuildSelectionPage();
  void InstallKeys();
  void SetTabOrder();
  // The page of the page flag, and the page button's caption.
  void ShowPage();
  // The inputs of a field shown while its byte is selected, hidden otherwise.
  void ShowFieldInputs(int byte);
  QRadioButton* Option(int group, int index) const;
  void SetBoxText(QLineEdit* box, const std::string& text);

  bool page_ = false;  // the selection page is shown
  std::array<QLineEdit*, 2> Text1_{};
  std::array<QLineEdit*, 10> Text2_{};
  QLineEdit* Text3_ = nullptr;
  std::array<QComboBox*, 16> Combo1_{};
  std::array<QCheckBox*, 6> Check1_{};  // no Check1(2)
  std::array<QCheckBox*, 22> Check2_{};
  std::array<QCheckBox*, 3> Check3_{};
  QCheckBox* Check4_ = nullptr;
  std::array<std::vector<QRadioButton*>, 11> Options_{};  // Option1..Option10 (no Option8)
  std::array<QLabel*, 17> Label3_{};                      // no Label3(5)
  std::array<QLabel*, 8> Label4_{};
  QLabel* Label1_ = nullptr;
  QLabel* Label2_ = nullptr;
  QLabel* Label5_ = nullptr;
  QFrame* Frame1_ = nullptr;
  QFrame* Frame2_ = nullptr;
  QPushButton* CommandFun_ = nullptr;
  QPushButton* CommandApply_ = nullptr;
  QPushButton* CommandClose_ = nullptr;
  QPushButton* CommandSelAll_ = nullptr;
  QPushButton* CommandSelNone_ = nullptr;
  QWidget* rangeRow_ = nullptr;
};
