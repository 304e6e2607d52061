/*
 * Builds the batch channel dialog entirely in code, wires each control to a handler named after
 * it, and keeps the enabling interlocks between its inputs. The constructor builds the range row,
 * then two pages stacked in one grid cell, then the buttons. It then installs key rules and tab
 * order, connects every signal, and runs Form_Load, which applies language and view and then
 * replays the handlers so the interlocks match the defaults. The field selection lives in
 * BatchFun, shared with the view and apply code: the selection page writes it and ShowFieldInputs
 * reads it. Apply hands the read controls, BatchFun and a random source to FrmCHBatchApply, then
 * writes the repaired box texts back.
 */
#include "channel_edit/dialogs/frm_ch_batch.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <chrono>
#include <random>

#include "channel_edit/batch_options.h"
#include "channel_edit/frm_ch_batch_view.h"
#include "core/defaults.h"
#include "core/dialogs/control_keys.h"
#include "core/dialogs/form_language.h"
#include "core/dialogs/qt_text.h"
#include "core/dialogs/text_keys.h"
#include "core/dialogs/view_controls.h"
#include "core/language.h"
#include "platform/main_window_hooks.h"

using namespace ModCHBatch;
using ViewControls::NewControl;

namespace {

using TextKeys::IsDigit;
using TextKeys::IsDigitOrPoint;

// Accepts only ASCII letters and digits; kText2Rules gives it to the name box, Text2(7).
bool LetterOrDigit(char32_t c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The controls by what they hold (their objectNames keep the indices, "Combo1(5)").
// Option groups, OptionN(i): (0) is each group's default.
constexpr int kRangeOptions = 1;            // every channel, the range of Text1(0)..Text1(1)
constexpr int kRxDirectionOptions = 2;      // up, down
constexpr int kTxModeOptions = 3;           // as received, an offset, a start frequency of its own
constexpr int kOffsetDirectionOptions = 4;  // above, below
constexpr int kTxDirectionOptions = 5;      // up, down
constexpr int kNameOptions = 6;             // a fixed name, numbered
constexpr int kNumberDirectionOptions = 7;  // up, down
// Indices inside the kTxModeOptions group; index 0 is the "as received" button, which enables
// neither follow-on row.
constexpr int kTxByOffset = 1;
constexpr int kTxByStart = 2;
// Text2(i).
constexpr int kText2Boxes = 10;
constexpr int kRxStartBox = 0;
constexpr int kRxStepBox = 1;
constexpr int kOffsetBox = 2;
constexpr int kTxStartBox = 3;
constexpr int kTxStepBox = 4;
constexpr int kNameBox = 7;
constexpr int kFirstNumberBox = 8;
constexpr int kNumberStepBox = 9;
// Per tone (0 decode, 1 encode): Combo1(tone) its list, Text2(kToneStepBox[tone]) its interval,
// Check3(tone) random, Option(kToneDirectionOptions[tone]) up or down; Check3(2): the encode
// tone follows the decode tone.
constexpr int kDecode = 0;
constexpr int kEncode = 1;
constexpr int kToneStepBox[] = {5, 6};
constexpr int kToneDirectionOptions[] = {9, 10};
constexpr int kEncodeFollowsBox = 2;
// Combo1(i), each labelled by Label3(i + kListLabelShift) up to the busy lock; Combo1(14) scan by
// Label3(15), Combo1(15) group by Label3(16).
constexpr int kListLabelShift = 4;
constexpr int kStepList = 2;
constexpr int kSignallingList = 5;
constexpr int kPttIdList = 7;
constexpr int kModulationList = 8;
constexpr int kBusyLockList = 10;
constexpr int kFirstCodeList = 11;  // 11..13: the codes of signalling 1..3 (DTMF, 2-Tone, 5-Tone)
constexpr int kLastCodeList = 13;
constexpr int kScanList = 14;
constexpr int kGroupList = 15;
// Label3(i): the rows of the input page's left column.
constexpr int kRxRowLabel = 0;
constexpr int kTxRowLabel = 1;
constexpr int kToneRowLabel[] = {2, 3};
constexpr int kNameRowLabel = 4;
constexpr int kScanLabel = 15;
constexpr int kGroupLabel = 16;
// Check1(i): transmit inhibit, compander, (no 2) reverse, talkaround and AM auto never shown.
constexpr int kTxInhibitBox = 0;
constexpr int kCompanderBox = 1;
constexpr int kReverseBox = 3;

// The boxes Text2(0)..Text2(9): characters they take, how many may be typed, their width.
struct BoxRule {
  TextKeys::CharRule accepts;
  int maxLength;
  int width;
};
// Indexed by the Text2 box number. BuildInputPage uses width, and InstallKeys uses accepts and
// maxLength. Example: entry 7, the name box, takes letters or digits, at most 7 of them, in a
// 72-pixel box.
constexpr BoxRule kText2Rules[kText2Boxes] = {
    {IsDigitOrPoint, 9, 78}, {IsDigitOrPoint, 6, 56}, {IsDigitOrPoint, 8, 78}, {IsDigitOrPoint, 9, 78},
    {IsDigitOrPoint, 6, 56}, {IsDigit, 2, 32},        {IsDigit, 2, 32},        {LetterOrDigit, 7, 72},
    {IsDigit, 7, 72},        {IsDigit, 7, 72},
};

// A row of controls, left-aligned.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
  // Zero margins keep a nested row flush with its grid cell, and the trailing stretch pushes the
  // controls to the left.
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : widgets) row->addWidget(w);
  row->addStretch(1);
  return row;
}

// A label ending a small gap left of its control.
QLabel* RightAligned(QLabel* label) {
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}  // namespace

FrmCHBatch::FrmCHBatch(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmCHBatch");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  BuildRangeRow();
  // Both frames share grid cell (0,0) and overlap; ShowPage keeps exactly one of them visible.
  Frame1_ = BuildInputPage();
  Frame2_ = BuildSelectionPage();
  auto* pages = new QGridLayout;
  pages->addWidget(Frame1_, 0, 0);
  pages->addWidget(Frame2_, 0, 0);

  CommandApply_ = NewControl<QPushButton>(this, "CommandApply");
  CommandClose_ = NewControl<QPushButton>(this, "CommandClose");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CommandApply_);
  buttons->addWidget(CommandClose_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(rangeRow_);
  layout->addLayout(pages);
  layout->addLayout(buttons);
  // With SetFixedSize the dialog always takes its size hint and cannot be resized, which is why
  // both pages get the same minimum size below.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // No button is pressed by Enter: the boxes use it to move on.
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  // Key rules and tab order come after every control exists, because both take pointers to
  // controls built above.
  InstallKeys();
  SetTabOrder();

  connect(CommandApply_, &QPushButton::clicked, this, [this] { CommandApply_Click(); });
  connect(CommandClose_, &QPushButton::clicked, this, [this] { CommandClose_Click(); });
  connect(CommandFun_, &QPushButton::clicked, this, [this] { CommandFun_Click(); });
  connect(CommandSelAll_, &QPushButton::clicked, this, [this] { CommandSelAll_Click(); });
  connect(CommandSelNone_, &QPushButton::clicked, this, [this] { CommandSelNone_Click(); });
  // Each connection captures its own index, so one handler serves the whole control array.
  for (int i = 0; i < 2; ++i)
    connect(Text1_[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
  for (int i = 0; i < kText2Boxes; ++i)
    connect(Text2_[i], &QLineEdit::textChanged, this, [this, i] { Text2_Change(i); });
  for (int i = 0; i < static_cast<int>(Combo1_.size()); ++i)
    connect(Combo1_[i], &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
  for (int i = 0; i < static_cast<int>(Check2_.size()); ++i)
    connect(Check2_[i], &QCheckBox::toggled, this, [this, i] { Check2_Click(i); });
  for (int i = 0; i < 3; ++i)
    connect(Check3_[i], &QCheckBox::toggled, this, [this, i] { Check3_Click(i); });
  // Only the range, transmit mode and name groups have interlocks. Each handler runs only for the
  // button being switched on, because an exclusive group emits toggled for both the button going
  // off and the one going on.
  const std::pair<int, void (FrmCHBatch::*)()> optionHandlers[] = {
      {1, &FrmCHBatch::Option1_Click}, {3, &FrmCHBatch::Option3_Click}, {6, &FrmCHBatch::Option6_Click}};
  for (const auto& [group, option] : optionHandlers) {
    const auto handler = option;  // a lambda may capture no structured binding before clang 16
    for (QRadioButton* b : Options_[group])
      connect(b, &QRadioButton::toggled, this, [this, handler](bool on) {
        if (on) (this->*handler)();
      });
  }

  // Form_Load runs after all connections exist and before the sizing, so page sizes are taken once
  // the view has filled captions and lists.
  Form_Load();

  // Both pages take the room of the larger; inputs of fields not selected leave their place.
  const QSize page = Frame1_->sizeHint().expandedTo(Frame2_->sizeHint());
  // Giving both pages the larger size keeps the dialog from changing size when CommandFun switches
  // pages.
  Frame1_->setMinimumSize(page);
  Frame2_->setMinimumSize(page);
}

// The two range buttons get their own QButtonGroup, so they are exclusive apart from the groups on
// the input page. Text1 boxes take at most 3 digits (InstallKeys), hence the narrow fixed width.
void FrmCHBatch::BuildRangeRow() {
  rangeRow_ = new QWidget(this);
  Label1_ = NewControl<QLabel>(rangeRow_, "Label1");
  Label2_ = NewControl<QLabel>(rangeRow_, "Label2");
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    Options_[kRangeOptions].push_back(NewControl<QRadioButton>(rangeRow_, "Option1", i));
    group->addButton(Options_[kRangeOptions][i]);
    Text1_[i] = NewControl<QLineEdit>(rangeRow_, "Text1", i);
    Text1_[i]->setFixedWidth(40);
  }
  Check4_ = NewControl<QCheckBox>(rangeRow_, "Check4");
  CommandFun_ = NewControl<QPushButton>(rangeRow_, "CommandFun");
  auto* row = new QHBoxLayout(rangeRow_);
  row->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{Label1_, Option(kRangeOptions, 0), Option(kRangeOptions, 1),
                                                    Text1_[0], Label2_, Text1_[1]})
    row->addWidget(w);
  row->addSpacing(16);
  row->addWidget(Check4_);
  row->addStretch(1);
  row->addWidget(CommandFun_);
}

// Creates every input control, then arranges them in two columns. Each radio group is built so
// that Option(group, i) is the i-th button created.
QFrame* FrmCHBatch::BuildInputPage() {
  auto* frame = NewControl<QFrame>(this, "Frame1");
  frame->setFrameShape(QFrame::StyledPanel);
  // Each group gets its own QButtonGroup so groups switch independently. Buttons are appended in
  // creation order, which defines the index used by Option().
  auto option = [this, frame](int group, int count) {
    auto* buttons = new QButtonGroup(frame);
    for (int i = 0; i < count; ++i) {
      Options_[group].push_back(NewControl<QRadioButton>(frame, "Option" + std::to_string(group), i));
      buttons->addButton(Options_[group].back());
    }
  };
  // Index 5 is skipped, so Label3_[5] stays null.
  for (int i : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) Label3_[i] = NewControl<QLabel>(frame, "Label3", i);
  for (int i = 0; i < 8; ++i) Label4_[i] = RightAligned(NewControl<QLabel>(frame, "Label4", i));
  for (int i = 0; i < kText2Boxes; ++i) {
    Text2_[i] = NewControl<QLineEdit>(frame, "Text2", i);
    Text2_[i]->setFixedWidth(kText2Rules[i].width);
  }
  for (int i = 0; i < 16; ++i) Combo1_[i] = NewControl<QComboBox>(frame, "Combo1", i);
  for (int i = 0; i < 3; ++i) Check3_[i] = NewControl<QCheckBox>(frame, "Check3", i);
  for (int i : {0, 1, 3, 4, 5}) Check1_[i] = NewControl<QCheckBox>(frame, "Check1", i);
  // Pairs are (group, button count): the transmit mode group has three buttons and the others two.
  // Groups 0 and 8 are never filled.
  for (auto [group, count] : {std::pair{2, 2}, {3, 3}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {9, 2}, {10, 2}}) option(group, count);
  Text3_ = NewControl<QLineEdit>(frame, "Text3");
  Text3_->setFixedWidth(56);
  Label5_ = NewControl<QLabel>(frame, "Label5");

  // Left: the rows of the receive and transmit frequencies, the tones and the name.
  auto* left = new QGridLayout;
  left->setColumnStretch(1, 1);
  int r = 0;
  // The label goes in column 0 and the row in column 1. A null label leaves column 0 empty for
  // continuation rows, and r moves down one row per call.
  auto add = [left, &r](QLabel* label, QHBoxLayout* row) {
    if (label) left->addWidget(label, r, 0);
    left->addLayout(row, r++, 1);
  };
  // Each box follows its small label Label4(i).
  add(Label3_[kRxRowLabel], Row({Label4_[0], Text2_[kRxStartBox], Label4_[1], Text2_[kRxStepBox],
                                 Option(kRxDirectionOptions, 0), Option(kRxDirectionOptions, 1)}));
  add(Label3_[kTxRowLabel], Row({Option(kTxModeOptions, 0)}));
  add(nullptr, Row({Option(kTxModeOptions, kTxByOffset), Text2_[kOffsetBox], Option(kOffsetDirectionOptions, 0),
                    Option(kOffsetDirectionOptions, 1)}));
  add(nullptr, Row({Option(kTxModeOptions, kTxByStart), Text2_[kTxStartBox], Label4_[2], Text2_[kTxStepBox],
                    Option(kTxDirectionOptions, 0), Option(kTxDirectionOptions, 1)}));
  for (int tone : {kDecode, kEncode}) {
    const int options = kToneDirectionOptions[tone];
    // The decode tone uses Label4(3) and Label4(4); the encode tone uses 3+2·1 = 5 and 4+2·1 = 6.
    // Label4(2) and Label4(7) label the transmit and number steps.
    add(Label3_[kToneRowLabel[tone]], Row({Label4_[3 + 2 * tone], Combo1_[tone], Check3_[tone], Label4_[4 + 2 * tone],
                                           Text2_[kToneStepBox[tone]], Option(options, 0), Option(options, 1)}));
  }
  add(nullptr, Row({Check3_[kEncodeFollowsBox]}));
  add(Label3_[kNameRowLabel], Row({Option(kNameOptions, 0), Option(kNameOptions, 1), Text2_[kNameBox],
                                   Text2_[kFirstNumberBox]}));
  add(nullptr, Row({Label4_[7], Text2_[kNumberStepBox], Option(kNumberDirectionOptions, 0),
                    Option(kNumberDirectionOptions, 1)}));
  // An 8-pixel spacer row, then the check row spanning both columns, then a stretch row that takes
  // any extra height.
  left->setRowMinimumHeight(r++, 8);
  left->addLayout(Row({Check1_[kTxInhibitBox], Check1_[kCompanderBox], Check1_[kReverseBox], Check1_[4], Check1_[5]}),
                  r++, 0, 1, 2);
  left->setRowStretch(r, 1);

  // Right: one list per field, the three PTT-ID code lists under the signalling list.
  auto* right = new QGridLayout;
  r = 0;
  // Same pattern as add, but single widgets, with labels right-aligned against their lists.
  auto item = [right, &r](QLabel* label, QWidget* control) {
    if (label) right->addWidget(RightAligned(label), r, 0);
    right->addWidget(control, r++, 1);
  };
  // Lists 2..5 come first (step to signalling), then the unlabelled code lists 11..13 directly
  // under signalling, then 6..10 up to the busy lock.
  for (int i = kStepList; i <= kSignallingList; ++i) item(Label3_[i + kListLabelShift], Combo1_[i]);
  for (int i = kFirstCodeList; i <= kLastCodeList; ++i) item(nullptr, Combo1_[i]);
  for (int i = kSignallingList + 1; i <= kBusyLockList; ++i) item(Label3_[i + kListLabelShift], Combo1_[i]);
  item(Label3_[kScanLabel], Combo1_[kScanList]);
  // Text3 is the custom CTCSS box (see Text3_LostFocus), labelled by Label5.
  item(Label5_, Text3_);
  item(Label3_[kGroupLabel], Combo1_[kGroupList]);
  right->setRowStretch(r, 1);

  auto* columns = new QHBoxLayout(frame);
  columns->addLayout(left, 1);
  columns->addSpacing(16);
  columns->addLayout(right);

  // The inputs of a field not selected leave their place empty, so the page keeps its shape.
  for (int byte = 0; byte < static_cast<int>(kBatchFunSize); ++byte)
    for (const std::string& name : ControlsOfByte(byte))
      if (auto* w = frame->findChild<QWidget*>(Q(name))) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
      }
  return frame;
}

QFrame* FrmCHBatch::BuildSelectionPage() {
  auto* frame = NewControl<QFrame>(this, "Frame2");
  frame->setFrameShape(QFrame::StyledPanel);
  // One box per selection entry; the grid below places them by explicit index lists.
  for (int i = 0; i < static_cast<int>(Check2_.size()); ++i) Check2_[i] = NewControl<QCheckBox>(frame, "Check2", i);
  CommandSelAll_ = NewControl<QPushButton>(frame, "CommandSelAll");
  CommandSelNone_ = NewControl<QPushButton>(frame, "CommandSelNone");
  auto* grid = new QGridLayout;
  // The left column holds nine boxes and the right ten; the list order is also the row order.
  const std::vector<int> columns[2] = {{0, 1, 2, 3, 4, 14, 15, 16, 17}, {5, 6, 7, 8, 9, 10, 11, 12, 13, 20}};
  for (int c = 0; c < 2; ++c)
    for (std::size_t r = 0; r < columns[c].size(); ++r) grid->addWidget(Check2_[columns[c][r]], static_cast<int>(r), c);
  auto* page = new QVBoxLayout(frame);
  page->addLayout(grid);
  page->addStretch(1);
  page->addLayout(Row({CommandSelAll_, CommandSelNone_}));
  return frame;
}

// Builds one list of widgets and chains it pairwise, so moving a widget in the vector moves it in
// the Tab cycle.
void FrmCHBatch::SetTabOrder() {
  // The range row, the input page row by row and then its right column, the selection page
  // column by column, the buttons.
  std::vector<QWidget*> chain = {Option(kRangeOptions, 0), Option(kRangeOptions, 1), Text1_[0], Text1_[1], Check4_,
                                 CommandFun_, Text2_[kRxStartBox], Text2_[kRxStepBox], Option(kRxDirectionOptions, 0),
                                 Option(kRxDirectionOptions, 1), Option(kTxModeOptions, 0),
                                 Option(kTxModeOptions, kTxByOffset), Text2_[kOffsetBox],
                                 Option(kOffsetDirectionOptions, 0), Option(kOffsetDirectionOptions, 1),
                                 Option(kTxModeOptions, kTxByStart), Text2_[kTxStartBox], Text2_[kTxStepBox],
                                 Option(kTxDirectionOptions, 0), Option(kTxDirectionOptions, 1)};
  for (int tone : {kDecode, kEncode})
    chain.insert(chain.end(), {Combo1_[tone], Check3_[tone], Text2_[kToneStepBox[tone]],
                               Option(kToneDirectionOptions[tone], 0), Option(kToneDirectionOptions[tone], 1)});
  chain.insert(chain.end(), {Check3_[kEncodeFollowsBox], Option(kNameOptions, 0), Option(kNameOptions, 1),
                             Text2_[kNameBox], Text2_[kFirstNumberBox], Text2_[kNumberStepBox],
                             Option(kNumberDirectionOptions, 0), Option(kNumberDirectionOptions, 1),
                             Check1_[kTxInhibitBox], Check1_[kCompanderBox], Check1_[kReverseBox]});
  // The right column top to bottom.
  for (int i = kStepList; i <= kSignallingList; ++i) chain.push_back(Combo1_[i]);
  for (int i = kFirstCodeList; i <= kLastCodeList; ++i) chain.push_back(Combo1_[i]);
  for (int i = kSignallingList + 1; i <= kBusyLockList; ++i) chain.push_back(Combo1_[i]);
  chain.push_back(Combo1_[kScanList]);
  chain.push_back(Text3_);
  for (int i : {0, 1, 2, 3, 4, 14, 15, 16, 17, 5, 6, 7, 8, 9, 10, 11, 12, 13, 20}) chain.push_back(Check2_[i]);
  for (QWidget* w : {static_cast<QWidget*>(CommandSelAll_), static_cast<QWidget*>(CommandSelNone_),
                     static_cast<QWidget*>(CommandApply_), static_cast<QWidget*>(CommandClose_)})
    chain.push_back(w);
  // Each call links neighbour to neighbour, giving one unbroken chain from the first entry to the
  // last.
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

// Text1 boxes take up to 3 digits, and Enter moves focus on. The event filter catches FocusOut so
// the repairs also run when focus leaves by mouse or Tab.
void FrmCHBatch::InstallKeys() {
  for (QLineEdit* box : Text1_)
    TextKeys::Install(box, {.accepts = IsDigit, .onEnter = [box] { ControlKeys::MoveFocusOn(box); }, .maxLength = 3});
  for (int i = 0; i < kText2Boxes; ++i) {
    QLineEdit* box = Text2_[i];
    TextKeys::Install(box, {.accepts = kText2Rules[i].accepts,
                            .onEnter =
                                [this, i, box] {
                                  // Repairs before moving focus. The move then raises FocusOut,
                                  // which repairs again, but SetBoxText skips the write when
                                  // nothing changed.
                                  Text2_LostFocus(i);
                                  ControlKeys::MoveFocusOn(box);
                                },
                            .selectOnFocus = true,
                            .maxLength = kText2Rules[i].maxLength});
    box->installEventFilter(this);
  }
  // The custom CTCSS box takes at most 5 digits or points and is normalised on Enter or focus
  // loss.
  TextKeys::Install(Text3_, {.accepts = IsDigitOrPoint,
                             .onEnter = [this] { ControlKeys::MoveFocusOn(Text3_); },
                             .selectOnFocus = true,
                             .maxLength = 5});
  Text3_->installEventFilter(this);
}

// Looks up the index-th button created for the group, as BuildRangeRow and BuildInputPage built
// them.
QRadioButton* FrmCHBatch::Option(int group, int index) const { return Options_[group][static_cast<std::size_t>(index)]; }

// Writes only when the text differs. A textChanged handler that writes its own box back therefore
// stops once the text is stable, instead of re-entering itself.
void FrmCHBatch::SetBoxText(QLineEdit* box, const std::string& text) {
  if (box->text().toStdString() != text) TextKeys::SetText(box, Q(text));
}

// Only FocusOut on Text3 or a Text2 box is acted on. The event is always passed on to QDialog, so
// focus still moves.
bool FrmCHBatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == Text3_) Text3_LostFocus();
    for (int i = 0; i < kText2Boxes; ++i)
      if (watched == Text2_[i]) Text2_LostFocus(i);
  }
  return QDialog::eventFilter(watched, event);
}

// page_ is reset first so the dialog always opens on the input page.
void FrmCHBatch::Form_Load() {
  page_ = false;
  ModFunLang::ApplyFormLanguage(this);
  ViewControls::ShowView(this, FrmCHBatchView());
  ShowPage();
  SetShowData();
}

// The radio handlers read button state rather than the sender, so calling each once applies its
// interlock whichever button the view checked. Check3 runs 0, 1, 2 so the encode-follows box is
// applied last and overrides the encode random box.
void FrmCHBatch::SetShowData() {
  // The boxes were clear: each one the view ticked has changed, as a click would.
  for (int box = 0; box < static_cast<int>(Check2_.size()); ++box)
    if (Check2_[box]->isChecked()) Check2_Click(box);
  ShowBatchFun();
  Option1_Click();
  Option3_Click();
  Option6_Click();
  for (int i = 0; i < 3; ++i) Check3_Click(i);
  for (int list : {kSignallingList, kPttIdList, kModulationList}) Combo1_Click(list);
}

void FrmCHBatch::ShowBatchFun() {
  for (int byte = 0; byte < static_cast<int>(kBatchFunSize); ++byte) ShowFieldInputs(byte);
}

// A nonzero BatchFun byte means selected. The search covers the whole dialog, and names not found
// are skipped.
void FrmCHBatch::ShowFieldInputs(int byte) {
  const bool selected = BatchFun[static_cast<std::size_t>(byte)] != 0;
  for (const std::string& name : ControlsOfByte(byte))
    if (auto* w = findChild<QWidget*>(Q(name))) w->setVisible(selected);
}

// ByteOfBox maps the box to its BatchFun byte. SaveBatchOptions runs on every click, including
// boxes that store no byte.
void FrmCHBatch::Check2_Click(int index) {
  if (BoxStoresByte(index)) {
    const int byte = ByteOfBox(index);
    BatchFun[static_cast<std::size_t>(byte)] = Check2_[index]->isChecked() ? 1 : 0;
    ShowFieldInputs(byte);
  }
  SaveBatchOptions();
}

// The dialog stays open after Apply. Texts returned by FrmCHBatchApply replace the boxes'
// contents, so the user sees what was written.
void FrmCHBatch::CommandApply_Click() {
  // One generator per apply, seeded from the clock when a tone may be drawn.
  const bool tones = BatchFun[kDecodeByte] != 0 || BatchFun[kEncodeByte] != 0;
  // Without a selected tone nothing is drawn, so a fixed seed of 0 is enough. Otherwise the
  // steady_clock tick count seeds a new sequence each apply.
  std::mt19937_64 generator(tones ? static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) : 0);
  // Each draw lies in [0, 1).
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const BatchInputs repaired =
      FrmCHBatchApply(ViewControls::ReadControls(this), BatchFun, [&] { return uniform(generator); });
  for (int i = 0; i < kText2Boxes; ++i) SetBoxText(Text2_[i], repaired.text2[static_cast<std::size_t>(i)]);
  SetBoxText(Text3_, repaired.customCtcss);
  // Redraws the main window's list from the changed data.
  MainWindow::Hooks().ReShowListByData();
}

void FrmCHBatch::CommandFun_Click() {
  page_ = !page_;
  ShowPage();
}

// The caption depends on page_; both frames toggle together so exactly one is visible.
void FrmCHBatch::ShowPage() {
  CommandFun_->setText(Q(ModFunLang::GetLangText(page_ ? kSelectionPageButtonId : kInputPageButtonId)));
  Frame1_->setVisible(!page_);
  Frame2_->setVisible(page_);
}

// Boxes explicitly hidden are left alone. Each box that changes emits toggled, so Check2_Click
// stores its byte and saves once per box.
void FrmCHBatch::CommandSelAll_Click() {
  for (QCheckBox* box : Check2_)
    if (!box->isHidden()) box->setChecked(true);
}

void FrmCHBatch::CommandSelNone_Click() {
  for (QCheckBox* box : Check2_)
    if (!box->isHidden()) box->setChecked(false);
}

// reject() closes the dialog with the Rejected result; nothing is applied.
void FrmCHBatch::CommandClose_Click() { reject(); }

// Both range boxes are typeable only while the second range option (a range rather than every
// channel) is checked.
void FrmCHBatch::Option1_Click() {
  for (QLineEdit* box : Text1_) box->setEnabled(Option(kRangeOptions, 1)->isChecked());
}

// Transmit mode 0 disables both rows; mode 1 enables only the offset row, and mode 2 only the
// start/step row.
void FrmCHBatch::Option3_Click() {
  const bool offset = Option(kTxModeOptions, kTxByOffset)->isChecked();
  const bool start = Option(kTxModeOptions, kTxByStart)->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{Text2_[kOffsetBox], Option(kOffsetDirectionOptions, 0),
                                                    Option(kOffsetDirectionOptions, 1)})
    w->setEnabled(offset);
  for (QWidget* w : std::initializer_list<QWidget*>{Text2_[kTxStartBox], Text2_[kTxStepBox],
                                                    Option(kTxDirectionOptions, 0), Option(kTxDirectionOptions, 1)})
    w->setEnabled(start);
}

// The first number, its step and its direction count only for numbered names; the fixed name box
// stays enabled.
void FrmCHBatch::Option6_Click() {
  const bool numbered = Option(kNameOptions, 1)->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{Text2_[kFirstNumberBox], Text2_[kNumberStepBox],
                                                    Option(kNumberDirectionOptions, 0), Option(kNumberDirectionOptions, 1)})
    w->setEnabled(numbered);
}

// Ticking a tone's random box disables its list, interval and direction. Ticking encode-follows
// also disables the encode random box. Unticking follows re-enables encode inputs only if encode
// random is clear.
void FrmCHBatch::Check3_Click(int index) {
  auto toneInputs = [this](int tone, bool enabled) {
    const int group = kToneDirectionOptions[tone];
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1_[tone], Text2_[kToneStepBox[tone]], Option(group, 0),
                                                      Option(group, 1)})
      w->setEnabled(enabled);
  };
  if (index == kDecode || index == kEncode) {
    toneInputs(index, !Check3_[index]->isChecked());
  } else if (index == kEncodeFollowsBox) {
    const bool follows = Check3_[kEncodeFollowsBox]->isChecked();
    Check3_[kEncode]->setEnabled(!follows);
    toneInputs(kEncode, !follows && !Check3_[kEncode]->isChecked());
  }
}

// Example: signalling index 2 enables only Combo1(12); index 0 disables all three code lists.
void FrmCHBatch::Combo1_Click(int index) {
  if (index == kSignallingList) {
    const int signalling = Combo1_[kSignallingList]->currentIndex();
    for (int list = kFirstCodeList; list <= kLastCodeList; ++list)
      Combo1_[list]->setEnabled(signalling == list - kFirstCodeList + 1);
  } else if (index == kPttIdList || index == kModulationList) {
    const int other = index == kPttIdList ? kModulationList : kPttIdList;
    Combo1_[other]->setCurrentIndex(
        ExcludePttIdAndAm(index, Combo1_[kPttIdList]->currentIndex(), Combo1_[kModulationList]->currentIndex()));
  }
}

// Normalised on every keystroke by RangeBoxText; SetBoxText prevents a loop when the result equals
// the input.
void FrmCHBatch::Text1_Change(int index) { SetBoxText(Text1_[index], RangeBoxText(Text1_[index]->text().toStdString())); }

// Only the receive and transmit step boxes are reformatted while typing; other boxes wait for
// focus loss.
void FrmCHBatch::Text2_Change(int index) {
  if (index == kRxStepBox || index == kTxStepBox) SetBoxText(Text2_[index], StepBoxText(Text2_[index]->text().toStdString()));
}

// RepairText2 also receives the first-number box's text, whichever box is being repaired.
void FrmCHBatch::Text2_LostFocus(int index) {
  SetBoxText(Text2_[index],
             RepairText2(index, Text2_[index]->text().toStdString(), Text2_[kFirstNumberBox]->text().toStdString()));
}

// Normalised on focus loss or Enter, never while typing.
void FrmCHBatch::Text3_LostFocus() {
  SetBoxText(Text3_, ModDataDefine::NormalizeCustomCtcss(Text3_->text().toStdString()));
}
