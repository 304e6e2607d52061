// The hyper options panel of the main window: the options and the speaker setting of the hyper
// set shown, beside its channels. A refresh only shows the stored values; the user's pick or tick
// is stored at once into the set shown.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>

#include "core/dialogs/combo_helpers.h"
#include "core/globals.h"
#include "main_window/frm_main.h"
#include "main_window/hyper_panel_map.h"
#include "widgets/flex_grid.h"
#include "widgets/twips.h"

namespace {

using TwipUnits::Px;

// The panel's layout, in twips.
constexpr double kLeftListX = 2100;
constexpr double kRightListX = 3900;
constexpr double kListWidth = 1700;
constexpr double kFirstRowY = 420;
constexpr double kRowStep = 400;
constexpr double kSideX = 6000;
constexpr double kSpeakerWidth = 2400;
constexpr double kCheckStep = 330;
constexpr double kLabelGap = 50;
constexpr double kPanelWidth = 8700;
constexpr double kPanelHeight = 2500;
constexpr double kPanelMargin = 150;

// The list a caption of Label1 names.
int ListOfLabel(int i) { return i <= 3 ? 2 * i : i <= 6 ? i + 4 : 2 * i - 2; }

// Rows of the visible lists, top to bottom: the Label1 caption and its left and right lists.
struct PanelRow {
  int label;
  int left;
  int right;  // -1: one list only
};
constexpr PanelRow kRows[] = {{0, 0, 1}, {1, 2, 3}, {3, 6, 7}, {5, 9, -1}, {6, 10, -1}};
// The visible check boxes, top to bottom.
constexpr int kShownChecks[] = {0, 1, 2, 3, 7};

}  // namespace

void frmMain::CreateHyperPanel() {
  Frame1_ = new QFrame(area_);
  Frame1_->setObjectName("Frame1");
  Frame1_->setFrameShape(QFrame::StyledPanel);
  // Opaque: it lies over the channel grid's label column.
  Frame1_->setAutoFillBackground(true);
  Frame1_->resize(Px(kPanelWidth), Px(kPanelHeight));
  Frame1_->hide();

  for (int i = 0; i < 10; ++i) {
    Label1_[i] = new QLabel(Frame1_);
    Label1_[i]->setObjectName(QString("Label1(%1)").arg(i));
    Label1_[i]->hide();
  }
  const char* sides[] = {"Left", "Right"};
  for (int i = 0; i < 2; ++i) {
    Label2_[i] = new QLabel(sides[i], Frame1_);
    Label2_[i]->setObjectName(QString("Label2(%1)").arg(i));
    Label2_[i]->setAlignment(Qt::AlignCenter);
    Label2_[i]->setGeometry(Px(i == 0 ? kLeftListX : kRightListX), Px(kFirstRowY - 300), Px(kListWidth), Px(250));
  }
  Label3_ = new QLabel(Frame1_);
  Label3_->setObjectName("Label3");
  Label3_->setGeometry(Px(kSideX), Px(kFirstRowY - 300), Px(kSpeakerWidth), Px(250));

  for (int i = 0; i < HyperPanel::kControls; ++i) {
    Combo2_[i] = new QComboBox(Frame1_);
    Combo2_[i]->setObjectName(QString("Combo2(%1)").arg(i));
    Combo2_[i]->setVisible(HyperPanel::ComboShown(i));
    // activated: a choice of the user, never one the refresh makes.
    connect(Combo2_[i], &QComboBox::activated, this, [this, i] { Combo2_Click(i); });
    Check1_[i] = new QCheckBox(Frame1_);
    Check1_[i]->setObjectName(QString("Check1(%1)").arg(i));
    Check1_[i]->setVisible(HyperPanel::CheckShown(i));
    connect(Check1_[i], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
  }
  Combo2_[11]->addItems({"VFO", "CH"});

  for (int k = 0; k < static_cast<int>(std::size(kRows)); ++k) {
    const PanelRow& row = kRows[k];
    const int y = Px(kFirstRowY + k * kRowStep);
    Label1_[row.label]->show();
    Combo2_[row.left]->setGeometry(Px(kLeftListX), y, Px(kListWidth), Combo2_[row.left]->sizeHint().height());
    if (row.right >= 0)
      Combo2_[row.right]->setGeometry(Px(kRightListX), y, Px(kListWidth), Combo2_[row.right]->sizeHint().height());
  }
  Combo2_[18]->setGeometry(Px(kSideX), Px(kFirstRowY), Px(kSpeakerWidth), Combo2_[18]->sizeHint().height());
  for (int k = 0; k < static_cast<int>(std::size(kShownChecks)); ++k)
    Check1_[kShownChecks[k]]->move(Px(kSideX), Px(kFirstRowY + kRowStep + k * kCheckStep));
}

void frmMain::PlaceHyperPanel() {
  // Each caption ends a little left of its list.
  for (int i = 0; i < 10; ++i) {
    QLabel* label = Label1_[i];
    label->adjustSize();
    const QComboBox* list = Combo2_[ListOfLabel(i)];
    const int top = list->y() + (list->height() - label->height()) / 2;
    label->move(list->x() - label->width() - Px(kLabelGap), top);
  }
  for (QCheckBox* check : Check1_) check->adjustSize();
  // Below the twelve hyper channels, in the grid's empty part.
  const FlexGrid* grid = MSFlexGrid1_[0];
  const int below = grid->frameWidth() + grid->horizontalHeader()->height() +
                    kHyperChannels * grid->verticalHeader()->defaultSectionSize();
  Frame1_->move(grid->x() + Px(kPanelMargin), grid->y() + below + Px(kPanelMargin));
  Frame1_->raise();
}

void frmMain::LoadHyperPanel(int set) {
  DataImage& data = ModGlobeV::DataImage;
  for (int i = 0; i < HyperPanel::kControls; ++i) {
    const auto* combo = HyperPanel::Combo(set, i);
    Combo2_[i]->setCurrentIndex(Binding::ShownPosition(combo->rule, combo->field(data).Get(), ModPubFun::ItemTexts(Combo2_[i])));
    const auto* check = HyperPanel::Check(set, i);
    Check1_[i]->setChecked(Binding::ShownState(check->rule, check->field(data).Get()) == 1);
  }
}

void frmMain::Combo2_Click(int index) {
  const Integer kind = ModGlobeV::ChannelKind;
  if (!ChannelKinds::IsHyper(kind)) return;
  const auto* line = HyperPanel::Combo(ChannelKinds::HyperSet(kind), index);
  if (!line) return;
  const QComboBox* list = Combo2_[index];
  Binding::StoreShown(line->rule, list->currentIndex(), ModPubFun::ItemTexts(list), line->field(ModGlobeV::DataImage));
}

void frmMain::Check1_Click(int index) {
  const Integer kind = ModGlobeV::ChannelKind;
  if (!ChannelKinds::IsHyper(kind)) return;
  if (const auto* line = HyperPanel::Check(ChannelKinds::HyperSet(kind), index))
    Binding::StoreShown(line->rule, Check1_[index]->isChecked() ? 1 : 0, {}, line->field(ModGlobeV::DataImage));
}
