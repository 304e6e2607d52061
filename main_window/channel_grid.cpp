// The grids of the main window: the channel grid of the current channel kind, the TV/VFO grid,
// their set-up (rows, labels, colours, header texts, the editors' choice lists) and their refresh
// from the data. What a row shows is decided by GridRows; this file only puts it into the grids.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "core/dialogs/qt_text.h"
#include "core/frequency_text.h"
#include "core/globals.h"
#include "core/hyper_bands.h"
#include "core/language.h"
#include "core/tone_lists.h"
#include "main_window/frm_main.h"
#include "main_window/grid_rows.h"
#include "platform/number_text.h"
#include "widgets/flex_grid.h"
#include "widgets/twips.h"

namespace {

using namespace GridRows;
using TwipUnits::Twips;

constexpr int kChannelGrid = 0;
constexpr int kFrequencyGrid = 2;
constexpr int kFrequencyGridCols = 2;

const QColor kStripeColor(250, 250, 240);

QString Lang(int id) { return Q(ModFunLang::GetLangText(id)); }

// Header texts of the channel grid's columns 0..11 (column 12 has none); a second id goes on a
// second line.
struct HeaderText {
  int id;
  int secondLineId;
};
constexpr HeaderText kHeaders[] = {{3006, 0}, {1101, 0}, {1140, 0}, {1103, 0}, {1104, 0}, {1106, 0},
                                   {1108, 0}, {1109, 0}, {1107, 1112}, {1107, 1113}, {1110, 0}, {1117, 0}};

// Widths (twips) the grid gives the channel grid's columns that the layout leaves at the
// control's default: wide enough for their texts in the window's font.
constexpr double kStepWidth = 800;
constexpr double kOptSignalWidth = 1300;
constexpr std::pair<int, double> kDefaultWidths[] = {
    {kRxCol, 1300}, {kTxCol, 1300}, {kStepCol, kStepWidth}, {kOptSignalCol, kOptSignalWidth}, {kDialogCol, 900}};

// The width (pixels) a list editor needs to show each of its items whole: the longest text, its
// frame and the drop-down button.
int ListEditorWidth(QComboBox* combo) {
  const QFontMetrics metrics = combo->fontMetrics();
  int text = 0;
  for (int i = 0; i < combo->count(); ++i) text = std::max(text, metrics.horizontalAdvance(combo->itemText(i)));
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.frame = combo->hasFrame();
  return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, metrics.height()), combo).width();
}

// Rewrites a list's items in place (the selection stays where it was when the count is kept).
void SetItems(QComboBox* combo, const QStringList& items) {
  while (combo->count() > items.size()) combo->removeItem(combo->count() - 1);
  for (int i = 0; i < items.size(); ++i) {
    if (i >= combo->count()) combo->addItem(items[i]);
    else if (combo->itemText(i) != items[i]) combo->setItemText(i, items[i]);
  }
}

QStringList Items(std::initializer_list<int> ids) {
  QStringList items;
  for (int id : ids) items << Lang(id);
  return items;
}

QStringList Items(const std::vector<std::string>& texts) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(texts.size()));
  for (const std::string& text : texts) items << Q(text);
  return items;
}

// The 51 tones of a CTCSS list; the custom tone is appended at the set-up.
QStringList CtcssTones() {
  QStringList items;
  for (const char* tone : ToneLists::kCtcssTones) items << tone;
  return items;
}

// The custom-tone entry after the 51 tones: appended once, relabelled at every set-up.
void SetCustomToneItem(QComboBox* combo, const QString& text) {
  if (combo->count() == 0) return;
  if (NumberText::IsNumeric(combo->itemText(combo->count() - 1).toStdString())) combo->addItem(text);
  else combo->setItemText(combo->count() - 1, text);
}

QComboBox* HiddenList(QWidget* parent, const char* name, const QStringList& items = {}) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->addItems(items);
  combo->hide();
  return combo;
}

// Colours of a grid: the header row, the labels, and a stripe on every second data row.
void ColourGrid(FlexGrid* grid) {
  grid->setUpdatesEnabled(false);
  grid->ColourHeadings();
  for (int r = 2; r < grid->Rows(); r += 2)
    for (int c = 1; c < grid->Cols(); ++c) grid->SetCellBackColor(r, c, kStripeColor);
  grid->setUpdatesEnabled(true);
}

}  // namespace

void frmMain::CreateGridControls() {
  // The grids lie in one place; the channel grid is in front.
  for (int i = 2; i >= 0; --i) {
    auto* grid = new FlexGrid(area_);
    grid->setObjectName(QString("MSFlexGrid1(%1)").arg(i));
    MSFlexGrid1_[i] = grid;
  }
  FlexGrid* channels = MSFlexGrid1_[kChannelGrid];
  channels->SetCols(kColumns);
  for (const auto& [col, width] : kDefaultWidths) channels->SetColWidth(col, width);
  channels->horizontalHeader()->setStretchLastSection(true);
  MSFlexGrid1_[kFrequencyGrid]->SetCols(kFrequencyGridCols);
  MSFlexGrid1_[kFrequencyGrid]->SetRows(kFrequencyEntries + 1);

  // Choice lists of the in-place editors; the editing shows them over a cell.
  ComboStep_ = HiddenList(area_, "ComboStep");
  ComboWN_ = HiddenList(area_, "ComboWN");
  ComboPower_ = HiddenList(area_, "ComboPower");
  // The off texts of the type and signalling lists come with the language at the set-up.
  const RowTexts unlabelled;
  ComboDe_CTC_Type_ = HiddenList(area_, "ComboDe_CTC_Type", Items(ToneTypeItems(unlabelled)));
  ComboEn_CTC_Type_ = HiddenList(area_, "ComboEn_CTC_Type", Items(ToneTypeItems(unlabelled)));
  ComboDe_CTCSS_ = HiddenList(area_, "ComboDe_CTCSS", CtcssTones());
  ComboEn_CTCSS_ = HiddenList(area_, "ComboEn_CTCSS", CtcssTones());
  const QStringList dcs = Items(DcsItems());
  ComboDe_CDCSS_ = HiddenList(area_, "ComboDe_CDCSS", dcs);
  ComboEn_CDCSS_ = HiddenList(area_, "ComboEn_CDCSS", dcs);
  ComboOptSig_ = HiddenList(area_, "ComboOptSig", Items(OptSignalItems(unlabelled)));

  CreateHyperPanel();
}

void frmMain::SetGridLook() {
  MSFlexGrid1_[kChannelGrid]->SetRowHeight(0, 500);
  for (FlexGrid* grid : MSFlexGrid1_) {
    grid->SetColWidth(0, 800);
    grid->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  }
  FlexGrid* channels = MSFlexGrid1_[kChannelGrid];
  channels->SetColWidth(kBandwidthCol, 1500);
  channels->SetColWidth(kUnusedCol, 0);
  channels->SetColWidth(kPowerCol, 1200);
  channels->SetColWidth(kDecodeCol, 1400);
  channels->SetColWidth(kEncodeCol, 1400);
}

// ---- Set-up ----

void frmMain::ShowListByData() {
  ListBusy = true;
  InitShowListContent();
  ReShowListByData();
  ListBusy = false;
}

void frmMain::InitShowListContent() {
  GridInitialising = true;
  const Integer kind = ModGlobeV::ChannelKind;
  FlexGrid* channels = MSFlexGrid1_[kChannelGrid];
  FlexGrid* frequencies = MSFlexGrid1_[kFrequencyGrid];

  for (int r = 0; r < frequencies->Rows(); ++r)
    for (int c = 0; c < frequencies->Cols(); ++c) frequencies->SetTextMatrix(r, c, QString());

  // Rows as high as the window's font needs, in whichever language.
  for (FlexGrid* grid : MSFlexGrid1_) grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  channels->SetRows(DataRows(kind) + 1);
  const bool hyper = ChannelKinds::IsHyper(kind);
  channels->SetColWidth(kNameCol, hyper ? 0 : 1200);
  // The panel belongs to the channel grid's page; the TV/VFO page keeps it hidden.
  Frame1_->setVisible(hyper && !channels->isHidden());

  ColourGrid(channels);
  ColourGrid(frequencies);

  LoadShowList();

  for (int r = 1; r < channels->Rows(); ++r) {
    channels->SetTextMatrix(r, kDialogCol, ">>");
    channels->SetTextMatrix(r, kLabelCol, Q(RowLabel(kind, r)));
  }
  for (int r = 1; r < frequencies->Rows(); ++r) frequencies->SetTextMatrix(r, 0, Q(FrequencyRowLabel(r)));
  GridInitialising = false;
}

void frmMain::LoadShowList() {
  rowTexts_ = RowTexts::FromLanguage();
  FlexGrid* channels = MSFlexGrid1_[kChannelGrid];
  for (int c = 0; c < static_cast<int>(std::size(kHeaders)); ++c) {
    QString text = Lang(kHeaders[c].id);
    if (kHeaders[c].secondLineId) text += "\n" + Lang(kHeaders[c].secondLineId);
    channels->SetTextMatrix(0, c, text);
  }

  const QStringList steps = Items(StepItems());
  SetItems(Combo1_, steps);
  Text2_->hide();
  Combo1_->hide();

  FlexGrid* frequencies = MSFlexGrid1_[kFrequencyGrid];
  frequencies->SetTextMatrix(0, 0, "ID");
  frequencies->SetTextMatrix(0, 1, Lang(1101));

  SetItems(ComboStep_, steps);
  SetItems(ComboWN_, Items(BandwidthItems(rowTexts_)));
  SetItems(ComboPower_, Items(PowerItems(rowTexts_)));
  SetItems(ComboDe_CTC_Type_, Items(ToneTypeItems(rowTexts_)));
  SetItems(ComboEn_CTC_Type_, Items(ToneTypeItems(rowTexts_)));

  const QString custom = Q(rowTexts_.custom);
  for (QComboBox* list : {ComboCTCSS_, ComboEn_CTCSS_, ComboDe_CTCSS_}) SetCustomToneItem(list, custom);
  SetItems(ComboOptSig_, Items(OptSignalItems(rowTexts_)));
  // The columns left at the grid's own widths are widened where their list editor needs it to
  // show every item whole in the language's font ("6.25K").
  channels->SetColWidth(kStepCol, std::max(kStepWidth, Twips(ListEditorWidth(ComboStep_))));
  channels->SetColWidth(kOptSignalCol, std::max(kOptSignalWidth, Twips(ListEditorWidth(ComboOptSig_))));

  // The hyper options panel.
  for (int i = 0; i < 10; ++i) Label1_[i]->setText(Lang(7001 + i));
  Label3_->setText(Lang(7070));
  SetItems(Combo2_[18], Items({7071, 7072, 7073}));
  for (int j = 0; j < 19; ++j) Check1_[j]->setText(Lang(7020 + j));
  SetItems(Combo2_[0], Items({7050, 7051, 7052}));
  SetItems(Combo2_[1], Items({7050, 7051, 7052}));
  FillChannelNumberLists();
  SetItems(Combo2_[4], Items({7050, 7051}));
  SetItems(Combo2_[5], Items({7050, 7051}));
  QStringList leftBands, rightBands;
  for (Integer n : {1, 2, 3, 4}) leftBands << Q(ModHyper::HyperBandLowText(n));
  for (Integer n : {5, 6}) rightBands << Q(ModHyper::HyperBandLowText(n));
  SetItems(Combo2_[6], leftBands);
  SetItems(Combo2_[7], rightBands);
  SetItems(Combo2_[8], Items({1750, 1751, 1752}));
  SetItems(Combo2_[9], Items({7053, 7054, 7055}));
  SetItems(Combo2_[10], Items({7056, 7057}));
  QStringList banks = {Lang(7060)};
  for (char letter = 'A'; letter <= 'J'; ++letter) banks << QString(QChar(letter));
  for (int i : {12, 13}) SetItems(Combo2_[i], banks);
  for (int i : {14, 15}) SetItems(Combo2_[i], Items({7062, 7063}));
  for (int i : {16, 17}) SetItems(Combo2_[i], Items({7060, 7061}));
  PlaceHyperPanel();
}

void frmMain::FillChannelNumberLists() {
  for (int i : {2, 3}) {
    QStringList numbers;
    for (int n : MemoryChannelNumbers(i == 3)) numbers << QString::number(n);
    Combo2_[i]->clear();
    Combo2_[i]->addItems(numbers);
  }
}

// ---- Refresh ----

void frmMain::ReShowListByData() {
  setWindowTitle(Q(WindowCaption()));
  const Integer kind = ModGlobeV::ChannelKind;
  const std::vector<const ChannelRecord*> rows = RecordsByRow(kind);
  for (int r = 1; r < static_cast<int>(rows.size()); ++r) {
    if (const ChannelRecord* record = rows[static_cast<std::size_t>(r)]) {
      RowRecord = *record;
      ShowCHInfoByList(static_cast<Integer>(r));
    } else {
      ClearGridRow(static_cast<Integer>(r));
    }
  }
  if (ChannelKinds::IsHyper(kind)) {
    // The channel lists follow the data (new data, a file, a radio read) at every refresh.
    FillChannelNumberLists();
    LoadHyperPanel(ChannelKinds::HyperSet(kind));
  }
  FillFrequencyGrid();
}

void frmMain::FillFrequencyGrid() {
  FlexGrid* frequencies = MSFlexGrid1_[kFrequencyGrid];
  for (int r = 1; r <= kFrequencyEntries; ++r)
    frequencies->SetTextMatrix(r, 1, Q(FrequencyEntryText(ModGlobeV::DataImage.FrequencyList[static_cast<std::size_t>(r - 1)])));
}

void frmMain::ShowCHInfoByList(Integer row) {
  FlexGrid* grid = MSFlexGrid1_[kChannelGrid];
  if (row < 1 || row >= grid->Rows()) return;
  const RowCells cells = RenderChannelRow(RowRecord, rowTexts_);
  for (int c : kRowColumns) grid->SetTextMatrix(row, c, Q(cells[static_cast<std::size_t>(c)]));
}

void frmMain::ClearGridRow(Integer row) {
  FlexGrid* grid = MSFlexGrid1_[kChannelGrid];
  if (row < 1 || row >= grid->Rows()) return;
  for (int c = kRxCol; c <= kOptSignalCol; ++c) grid->SetTextMatrix(row, c, QString());
}

void frmMain::ReShowGrid(int gridIndex, int row, int /*col*/) {
  const Integer kind = ModGlobeV::ChannelKind;
  if (gridIndex != kChannelGrid || row < 1 || row > DataRows(kind)) return;
  if (const ChannelRecord* record = RecordOfRow(kind, row)) {
    RowRecord = *record;
    ShowCHInfoByList(static_cast<Integer>(row));
  } else {
    ClearGridRow(static_cast<Integer>(row));
  }
}
