// The main window's grids and hyper options panel, on the offscreen platform. Rows and columns
// are the program's numbers: row 0 the header row, column 0 the labels, a row per channel number.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/band_table.h"
#include "core/channel_store.h"
#include "core/data_files.h"
#include "core/defaults.h"
#include "core/hyper_bands.h"
#include "grid_window_fixture.h"

namespace {

namespace G = ModGlobeV;

class ChannelGridTest : public GridWindowTest {
 protected:
  QStringList RowTexts(int row) const {
    QStringList texts;
    for (int c = 0; c < Grid()->Cols(); ++c) texts << Cell(row, c);
    return texts;
  }
  QComboBox* Combo2(int i) const { return Control<QComboBox>(QString("Combo2(%1)").arg(i).toUtf8().constData()); }
  QCheckBox* Check1(int i) const { return Control<QCheckBox>(QString("Check1(%1)").arg(i).toUtf8().constData()); }
  QStringList Items(const QComboBox* combo) const {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }
  static ChannelRecord& Memory(int n) {
    return G::ChannelList[static_cast<std::size_t>(ModPreFile::FindChannelIndex(static_cast<Integer>(n)))];
  }
};

const char* const kKindItems[] = {"mnuEditCH_Normal", "mnuEditCH_Limit", "mnuEditCH_Hyper1", "mnuEditCH_Hyper2"};
const char* const kKindNodes[] = {"N100", "N101", "N102", "N103"};

}  // namespace

// The Edit menu and the tree lay out the same grid for each channel kind.
TEST_F(ChannelGridTest, MenuAndTreeLayOutTheSameGridForEachKind) {
  Open();
  const struct {
    int rows;
    const char* firstLabel;
    const char* lastLabel;
    bool hyper;
  } kinds[] = {{759, "1", "758", false}, {11, "L1", "U5", false}, {13, "L-108", "HR-400", true},
               {13, "L-108", "HR-400", true}};
  auto snapshot = [this] {
    QStringList seen;
    for (int r = 0; r < Grid()->Rows(); ++r) seen << RowTexts(r).join('|');
    seen << QString::number(Grid()->ColWidth(3)) << QString::number(Control("Frame1")->isVisible());
    return seen;
  };
  for (int k = 0; k < 4; ++k) {
    ShowKind(kKindItems[k]);
    EXPECT_EQ(G::ChannelKind, k);
    const QStringList byMenu = snapshot();
    ShowKind(kKindItems[(k + 1) % 4]);
    form->tvTreeView_NodeClick(kKindNodes[k]);
    EXPECT_EQ(snapshot(), byMenu) << kKindNodes[k];

    FlexGrid* grid = Grid();
    EXPECT_EQ(grid->Rows(), kinds[k].rows);
    EXPECT_EQ(grid->Cols(), 13);
    EXPECT_EQ(Cell(1, 0), kinds[k].firstLabel);
    EXPECT_EQ(Cell(grid->Rows() - 1, 0), kinds[k].lastLabel);
    EXPECT_EQ(grid->ColWidth(3), kinds[k].hyper ? 0 : 1200);
    EXPECT_EQ(Control("Frame1")->isVisible(), kinds[k].hyper);
    for (int r = 1; r < grid->Rows(); ++r) ASSERT_EQ(Cell(r, 11), ">>") << r;
  }
  EXPECT_EQ(Cell(7, 0), "HL-108");
  ShowKind("mnuEditCH_Limit");
  EXPECT_EQ(RowTexts(0).mid(0, 3), QStringList({"CH", "RX Frequency", "TX Frequency"}));
  QStringList limitLabels;
  for (int r = 1; r <= 10; ++r) limitLabels << Cell(r, 0);
  EXPECT_EQ(limitLabels, QStringList({"L1", "U1", "L2", "U2", "L3", "U3", "L4", "U4", "L5", "U5"}));
}

// Headers, labels, colours and every cell of a small configuration.
TEST_F(ChannelGridTest, AConfigurationIsDrawnCellForCell) {
  AddChannels({{2, "145.5"}, {5, "440"}, {758, "230"}});
  ChannelRecord& two = Memory(2);
  two.TxOffset.Assign("000060000");
  two.OffsetDir = 1;
  two.Name.AssignWithNul("RPT1");
  two.Step = 4;
  two.Power = 2;
  two.RxToneType = 1;
  two.RxCtcss = 8;
  two.TxToneType = 1;
  two.TxCtcss = 51;
  two.OptSignal = 1;
  two.DtmfPttId = 3;
  ChannelRecord& five = Memory(5);
  five.TxOffset.Assign("000500000");
  five.OffsetDir = 2;
  five.Bandwidth = 2;
  five.Power = 3;
  five.RxToneType = 2;
  five.RxDcs = 19;
  five.RxDcsInvert = 1;
  five.TxToneType = 2;
  five.TxDcs = 19;
  five.OptSignal = 3;
  five.FiveTonePttId = 2;
  Memory(758).Name.AssignWithNul("AIR");
  Open();

  EXPECT_EQ(form->windowTitle(), "LRP7140KR_USA[VZ7140KR][File:new.dat]");
  const QStringList header = {"CH",    "RX Frequency",      "TX Frequency",      "Name",       "Step",
                              "Bandwidth", "Offset",        "Power",             "CTCSS/DCS\nDecode",
                              "CTCSS/DCS\nEncode",          "Signalling",        "More",       ""};
  EXPECT_EQ(RowTexts(0), header);
  EXPECT_EQ(RowTexts(1), QStringList({"1", "430.00000", "430.00000", "", "2.5K", "Wide", "", "High", "Off", "Off",
                                      "Off", ">>", ""}));
  EXPECT_EQ(RowTexts(2), QStringList({"2", "145.50000", "144.90000", "RPT1", "12.5K", "Wide", "", "Mid2", "85.4",
                                      "Custom", "DTMF M4", ">>", ""}));
  EXPECT_EQ(RowTexts(3), QStringList({"3", "", "", "", "", "", "", "", "", "", "", ">>", ""}));
  EXPECT_EQ(RowTexts(5), QStringList({"5", "440.00000", "445.00000", "", "2.5K", "Narrow", "", "Low", "D023I",
                                      "D023N", "5tone 2", ">>", ""}));
  EXPECT_EQ(RowTexts(758), QStringList({"758", "230.00000", "", "AIR", "2.5K", "Wide", "", "High", "Off", "Off",
                                        "Off", ">>", ""}));

  FlexGrid* grid = Grid();
  for (int c = 0; c < 13; ++c) EXPECT_EQ(grid->CellForeColor(0, c), QColor(0, 0, 155)) << c;
  EXPECT_EQ(grid->CellForeColor(758, 0), QColor(0, 0, 255));
  for (int c = 1; c < 13; ++c) {
    EXPECT_EQ(grid->CellBackColor(2, c), QColor(250, 250, 240)) << c;
    EXPECT_EQ(grid->CellBackColor(758, c), QColor(250, 250, 240)) << c;
    EXPECT_FALSE(grid->CellBackColor(1, c).isValid()) << c;
    EXPECT_FALSE(grid->CellBackColor(757, c).isValid()) << c;
  }
  // Widths in twips, kept in whole pixels of 15 twips.
  const std::pair<int, double> widths[] = {{0, 800}, {3, 1200}, {5, 1500}, {6, 0}, {7, 1200}, {8, 1400}, {9, 1400}};
  for (auto [col, width] : widths) EXPECT_NEAR(grid->ColWidth(col), width, 7.5) << col;
  EXPECT_NEAR(grid->RowHeight(0), 500, 7.5);
}

// One row is redrawn from the data; a row without a channel is blanked, label and ">>" kept.
TEST_F(ChannelGridTest, ReShowGridRedrawsOneRow) {
  AddChannels({{4, "145"}, {9, "146"}});
  Open();
  // The channel at list position 0.
  ASSERT_EQ(G::ChannelList[0].Number, 1);
  G::ChannelList[0].Power = 3;
  form->ReShowGrid(0, 1, 0);
  EXPECT_EQ(Cell(1, 7), "Low");

  // The channel added last, deleted: its row goes blank rather than showing a stale copy.
  ModFreDataFun::DeleteChannel(9, 0);
  form->ReShowGrid(0, 9, 0);
  EXPECT_EQ(RowTexts(9), QStringList({"9", "", "", "", "", "", "", "", "", "", "", ">>", ""}));

  // Only the channel grid, only rows of channels.
  Memory(4).Power = 1;
  form->ReShowGrid(2, 4, 0);
  EXPECT_EQ(Cell(4, 7), "High");
  form->ReShowGrid(0, 0, 0);
  form->ReShowGrid(0, 65537, 0);
  form->ReShowGrid(0, -1, 0);
  EXPECT_EQ(Cell(0, 7), "Power");
  EXPECT_EQ(Cell(1, 7), "Low");

  // Limit and hyper kinds redraw from their own lists.
  ShowKind("mnuEditCH_Limit");
  G::DataImage.LimitChannels[2] = ModDataDefine::DefaultChannel(3, "144");
  form->ReShowGrid(0, 3, 1);
  EXPECT_EQ(Cell(3, 1), "144.00000");
  G::DataImage.LimitChannels[2].Used = 0;
  form->ReShowGrid(0, 3, 1);
  EXPECT_EQ(Cell(3, 1), "");
  ShowKind("mnuEditCH_Hyper2");
  G::DataImage.HyperSets[1].Channel(12).Power = 2;
  form->ReShowGrid(0, 12, 0);
  EXPECT_EQ(Cell(12, 7), "Mid2");
  EXPECT_EQ(Cell(12, 0), "HR-400");
}

// A refresh shows the data as they are now: rows without a channel are blanked.
TEST_F(ChannelGridTest, RefreshBlanksEveryRowWithoutAChannel) {
  AddChannels({{2, "145"}, {3, "146"}});
  Open();
  ASSERT_EQ(Cell(3, 1), "146.00000");
  // Something left in a row whose first column is empty goes too.
  Grid()->SetTextMatrix(4, 7, "stale");

  // Other data: channels 1 and 5.
  G::DataImage.ChannelCount = 1;
  AddChannels({{5, "147"}});
  form->ReShowListByData();
  EXPECT_EQ(Cell(1, 1), "430.00000");
  EXPECT_EQ(Cell(5, 1), "147.00000");
  for (int r : {2, 3, 4})
    EXPECT_EQ(RowTexts(r), QStringList({QString::number(r), "", "", "", "", "", "", "", "", "", "", ">>", ""})) << r;

  G::DataImage.ChannelCount = 0;
  G::DataFileName = "/tmp/radio.dat";
  form->ReShowListByData();
  for (int r : {1, 5}) EXPECT_EQ(Cell(r, 1), "") << r;
  EXPECT_EQ(form->windowTitle(), "LRP7140KR_USA[VZ7140KR][File:/tmp/radio.dat]");

  // Limit entries show only while Used is 1, also when they hold frequencies.
  G::DataImage.LimitChannels[0] = ModDataDefine::DefaultChannel(1, "144");
  G::DataImage.LimitChannels[1] = ModDataDefine::DefaultChannel(2, "148");
  G::DataImage.LimitChannels[1].Used = 2;
  ShowKind("mnuEditCH_Limit");
  EXPECT_EQ(Cell(1, 1), "144.00000");
  EXPECT_EQ(Cell(2, 1), "");

  // Hyper set 1 with channel 7 alone in use; the panel shows set 1.
  for (int n = 1; n <= 12; ++n) G::DataImage.HyperSets[1].Channel(n).Used = n == 7 ? 1 : 0;
  G::DataImage.HyperSets[1].Options.ModeLeft = 2;
  ShowKind("mnuEditCH_Hyper2");
  for (int r = 1; r <= 12; ++r) EXPECT_EQ(Cell(r, 1).isEmpty(), r != 7) << r;
  EXPECT_EQ(Combo2(0)->currentIndex(), 2);
}

// The TV/VFO grid is filled by every refresh, whichever page or channel kind is shown.
TEST_F(ChannelGridTest, TvVfoGridFollowsEveryRefresh) {
  Open();
  EXPECT_EQ(Grid(2)->Rows(), 130);
  EXPECT_EQ(Cell(0, 0, 2), "ID");
  EXPECT_EQ(Cell(0, 1, 2), "RX Frequency");
  EXPECT_EQ(Cell(128, 0, 2), "128");
  EXPECT_EQ(Cell(129, 0, 2), "VFO");
  EXPECT_EQ(Cell(129, 1, 2), "108.0000");
  EXPECT_EQ(Cell(3, 1, 2), "");
  ShowKind("mnuEditCH_Limit");
  G::DataImage.FrequencyList[2].Used = 1;
  G::DataImage.FrequencyList[2].Freq.Assign("01451250");
  form->ReShowListByData();
  EXPECT_EQ(Cell(3, 1, 2), "145.1250");
  form->MnuViewRadio_Click();
  G::DataImage.FrequencyList[2].Used = 0;
  G::DataImage.LimitChannels[5] = ModDataDefine::DefaultChannel(6, "145");
  form->ReShowListByData();
  EXPECT_EQ(Cell(3, 1, 2), "");
  EXPECT_EQ(Cell(6, 1), "145.00000") << "the hidden channel grid is refreshed too";

  // The hyper options belong to the channel grid's page: never laid over the TV/VFO list.
  ShowKind("mnuEditCH_Hyper1");
  ASSERT_TRUE(Control("Frame1")->isVisible());
  form->MnuViewRadio_Click();
  EXPECT_FALSE(Control("Frame1")->isVisible());
  EXPECT_TRUE(Grid(2)->isVisible());
}

// The choice lists keep their fixed order; a second set-up adds nothing; a language change
// reaches every list, the custom-tone entry included.
TEST_F(ChannelGridTest, ChoiceListsAndTheirLanguage) {
  Open();
  form->ShowListByData();
  auto list = [this](const char* name) { return Items(Control<QComboBox>(name)); };
  const QStringList steps = {"2.5K", "5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"};
  EXPECT_EQ(list("Combo1"), steps);
  EXPECT_EQ(list("ComboStep"), steps);
  EXPECT_EQ(list("ComboWN"), QStringList({"Wide", "Narrow"}));
  EXPECT_EQ(list("ComboPower"), QStringList({"High", "Mid1", "Mid2", "Low"}));
  EXPECT_EQ(list("ComboDe_CTC_Type"), QStringList({"Off", "CTCSS", "DCS"}));
  EXPECT_EQ(list("ComboEn_CTC_Type"), QStringList({"Off", "CTCSS", "DCS"}));
  EXPECT_EQ(list("ComboOptSig"), QStringList({"Off", "DTMF", "2Tone", "5Tone"}));
  for (const char* name : {"ComboCTCSS", "ComboDe_CTCSS", "ComboEn_CTCSS"}) {
    const QStringList items = list(name);
    ASSERT_EQ(items.size(), 52) << name;
    EXPECT_EQ(items[20], "127.3") << name;
    EXPECT_EQ(items[51], "Custom") << name;
  }
  for (const char* name : {"ComboDe_CDCSS", "ComboEn_CDCSS"}) {
    const QStringList items = list(name);
    ASSERT_EQ(items.size(), 1024) << name;
    EXPECT_EQ(items[19], "D023N") << name;
    EXPECT_EQ(items[512 + 19], "D023I") << name;
    EXPECT_EQ(items[1023], "D777I") << name;
  }
  EXPECT_EQ(Items(Combo2(6)), QStringList({"108 MHz", "220 MHz", "350 MHz", "400 MHz"}));
  EXPECT_EQ(Items(Combo2(7)), QStringList({"136 MHz", "400 MHz"}));
  EXPECT_EQ(Items(Combo2(11)), QStringList({"VFO", "CH"}));
  EXPECT_EQ(Items(Combo2(12)), QStringList({"Off", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}));
  EXPECT_EQ(Control<QLabel>("Label1(1)")->text(), "Normal Channel");
  EXPECT_EQ(Check1(12)->text(), "Bank D");
  // Each caption ends 50 twips (3 pixels) left of its list.
  const std::pair<int, int> captions[] = {{0, 0}, {1, 2}, {3, 6}, {5, 9}, {6, 10}};
  for (auto [label, combo] : captions) {
    const QWidget* l = Control(QString("Label1(%1)").arg(label).toUtf8().constData());
    EXPECT_EQ(l->geometry().right() + 1 + 3, Combo2(combo)->x()) << label;
  }

  ModFunLang::SetLanguage(2);
  form->Form_ReLoad();
  EXPECT_EQ(list("ComboCTCSS")[51], "自定义");
  EXPECT_EQ(list("ComboDe_CTCSS").size(), 52);
  EXPECT_EQ(list("ComboPower"), QStringList({"高", "中1", "中2", "低"}));
  EXPECT_EQ(Cell(0, 8), "亚音\n解码");
  EXPECT_EQ(Cell(1, 8), "关");
  EXPECT_EQ(form->windowTitle(), "LRP7140KR_USA[VZ7140KR][文件:new.dat]");
  EXPECT_EQ(Control<QLabel>("Label2(0)")->text(), "Left") << "fixed, never relabelled";
  ModFunLang::SetLanguage(1);
  form->Form_ReLoad();
  EXPECT_EQ(list("ComboCTCSS")[51], "Custom");
}

// The panel lies over the grid, its label column included, and hides it: where no control of its
// own is, it shows its own background.
TEST_F(ChannelGridTest, ThePanelIsOpaqueOverTheGrid) {
  Open();
  ShowKind("mnuEditCH_Hyper1");
  QWidget* panel = Control("Frame1");
  ASSERT_TRUE(panel->isVisible());
  const QRect onGrid = panel->geometry().intersected(Grid()->geometry());
  ASSERT_LT(onGrid.left(), Grid()->x() + Grid()->verticalHeader()->width()) << "over the label column";
  const QImage shown = Control("ClientArea")->grab().toImage();
  // The columns of the panel that none of its controls reaches into, top to bottom inside its frame.
  std::vector<bool> free(static_cast<std::size_t>(panel->width()), true);
  for (QWidget* w : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->isVisible())
      for (int x = std::max(0, w->x()); x <= std::min(panel->width() - 1, w->geometry().right()); ++x)
        free[static_cast<std::size_t>(x)] = false;
  const QColor background = panel->palette().color(QPalette::Window);
  int checked = 0;
  int seenThrough = 0;
  for (int x = 4; x < panel->width() - 4; ++x) {
    if (!free[static_cast<std::size_t>(x)]) continue;
    for (int y = 4; y < panel->height() - 4; ++y, ++checked)
      seenThrough += shown.pixelColor(panel->mapTo(Control("ClientArea"), QPoint(x, y))) != background;
  }
  ASSERT_GT(checked, 0);
  EXPECT_EQ(seenThrough, 0) << "pixels of the grid seen through the panel";
}

// Every control of the panel: the value it shows for a stored value, and what a pick stores.
TEST_F(ChannelGridTest, PanelControlsShowAndStoreTheirFields) {
  AddChannels({{12, "145"}, {3, "108"}, {150, "440"}});
  Open();
  ShowKind("mnuEditCH_Hyper1");
  EXPECT_EQ(Items(Combo2(2)), QStringList({"1", "3", "12", "150"}));
  EXPECT_EQ(Items(Combo2(3)), QStringList({"1", "12", "150"})) << "only channels that can transmit";

  HyperOptions& o = G::DataImage.HyperSets[0].Options;
  Integer& speaker = G::DataImage.HyperSpeaker[0];
  const struct {
    int index;
    std::function<Integer&()> field;
    Integer stored;
    const char* shown;
    int pick;
    Integer storedByPick;
  } combos[] = {
      {0, [&]() -> Integer& { return o.ModeLeft; }, 2, "Home", 1, 1},
      {0, [&]() -> Integer& { return o.ModeLeft; }, 7, "VFO", 2, 2},  // outside the list: the first item
      {1, [&]() -> Integer& { return o.ModeRight; }, 1, "Memory", 0, 0},
      {2, [&]() -> Integer& { return o.NormalIdLeft; }, 11, "12", 3, 149},
      {2, [&]() -> Integer& { return o.NormalIdLeft; }, 40, "1", 1, 2},  // no channel 41: the first listed
      {3, [&]() -> Integer& { return o.NormalIdRight; }, 149, "150", 1, 11},
      {3, [&]() -> Integer& { return o.NormalIdRight; }, 2, "1", 0, 0},  // channel 3 cannot transmit
      {4, [&]() -> Integer& { return o.HomeReturnLeft; }, 1, "Memory", 0, 0},
      {5, [&]() -> Integer& { return o.HomeReturnRight; }, 0, "VFO", 1, 1},
      {6, [&]() -> Integer& { return o.VfoLeft; }, 3, "400 MHz", 1, 1},
      {7, [&]() -> Integer& { return o.VfoRight; }, 4, "136 MHz", 1, 5},
      {7, [&]() -> Integer& { return o.VfoRight; }, 5, "400 MHz", 0, 4},
      {8, [&]() -> Integer& { return o.DisplayMode; }, 2, "Name", 1, 1},
      {9, [&]() -> Integer& { return o.SubDisplay; }, 1, "Name", 2, 2},
      {10, [&]() -> Integer& { return o.MainSide; }, 1, "Right", 0, 0},
      {11, [&]() -> Integer& { return o.TvMode; }, 1, "CH", 0, 0},
      {12, [&]() -> Integer& { return o.CurrentBankLeft; }, 4, "D", 10, 10},
      {13, [&]() -> Integer& { return o.CurrentBankRight; }, 0, "Off", 1, 1},
      {14, [&]() -> Integer& { return o.BankModeLeft; }, 1, "Linked", 0, 0},
      {15, [&]() -> Integer& { return o.BankModeRight; }, 0, "Single", 1, 1},
      {16, [&]() -> Integer& { return o.BankSwitchLeft; }, 1, "On", 0, 0},
      {17, [&]() -> Integer& { return o.BankSwitchRight; }, 0, "Off", 1, 1},
      {18, [&]() -> Integer& { return speaker; }, 2, "Both", 0, 0},
  };
  for (const auto& c : combos) {
    c.field() = c.stored;
    form->ReShowListByData();
    EXPECT_EQ(Combo2(c.index)->currentText(), c.shown) << "Combo2(" << c.index << ") shows " << c.stored;
    EXPECT_EQ(c.field(), c.stored) << "Combo2(" << c.index << "): showing stored nothing";
    Pick(Combo2(c.index), c.pick);
    EXPECT_EQ(c.field(), c.storedByPick) << "Combo2(" << c.index << ") picks item " << c.pick;
  }

  const int words[] = {15, 13, 12, 11, 18, 17, 16, 10, 19, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};
  for (int i = 0; i < 19; ++i) {
    for (Integer value : {1, 0}) {
      o.Word(words[i]) = value;
      form->ReShowListByData();
      EXPECT_EQ(Check1(i)->isChecked(), value == 1) << "Check1(" << i << ")";
      Check1(i)->click();
      EXPECT_EQ(o.Word(words[i]), value == 1 ? 0 : 1) << "Check1(" << i << ") stores word " << words[i];
    }
  }

  // What the user can reach: five rows of lists, the speaker list and five check boxes.
  for (int i = 0; i < 19; ++i) {
    const bool shownCombo = QList<int>({0, 1, 2, 3, 6, 7, 9, 10, 18}).contains(i);
    const bool shownCheck = QList<int>({0, 1, 2, 3, 7}).contains(i);
    EXPECT_EQ(Combo2(i)->isVisible(), shownCombo) << "Combo2(" << i << ")";
    EXPECT_EQ(Check1(i)->isVisible(), shownCheck) << "Check1(" << i << ")";
  }
}

// A pick stores into the hyper set shown and nowhere else; outside the hyper kinds nothing.
TEST_F(ChannelGridTest, APanelPickChangesOnlyItsOwnSet) {
  Open();
  const ::DataImage before = G::DataImage;
  ShowKind("mnuEditCH_Hyper1");
  Pick(Combo2(7), 1);
  EXPECT_EQ(G::DataImage.HyperSets[0].Options.VfoRight, 5);
  EXPECT_TRUE(G::DataImage.HyperSets[1] == before.HyperSets[1]);

  ShowKind("mnuEditCH_Hyper2");
  EXPECT_EQ(Combo2(7)->currentIndex(), 0) << "set 1 still has its own value";
  Pick(Combo2(7), 1);
  Pick(Combo2(18), 2);
  EXPECT_EQ(G::DataImage.HyperSets[1].Options.VfoRight, 5);
  EXPECT_EQ(G::DataImage.HyperSpeaker[1], 2);
  EXPECT_EQ(G::DataImage.HyperSpeaker[0], before.HyperSpeaker[0]);

  const ::DataImage changed = G::DataImage;
  for (const char* kind : {"mnuEditCH_Normal", "mnuEditCH_Limit"}) {
    ShowKind(kind);
    Pick(Combo2(0), 2);
    Check1(0)->click();
    form->Combo2_Click(19);
    form->Check1_Click(-1);
  }
  EXPECT_TRUE(G::DataImage == changed);
}

// Looking at the data changes none of them, also values the panel's lists cannot show.
TEST_F(ChannelGridTest, ViewingLeavesTheDataUnmodified) {
  HyperOptions& o = G::DataImage.HyperSets[0].Options;
  o.ModeLeft = 7;
  o.NormalIdLeft = 500;
  o.VfoRight = 9;
  G::DataImage.HyperSpeaker[1] = 5;
  ModPreFile::CopyDataToImage();
  Open();
  for (const char* kind : {"mnuEditCH_Hyper1", "mnuEditCH_Hyper2", "mnuEditCH_Limit", "mnuEditCH_Normal",
                           "mnuEditCH_Hyper1"})
    ShowKind(kind);
  form->MnuViewRadio_Click();
  form->Form_ReLoad();
  EXPECT_FALSE(ModPreFile::IsDataModified());
  EXPECT_EQ(o.ModeLeft, 7);
  EXPECT_EQ(o.NormalIdLeft, 500);
  EXPECT_EQ(o.VfoRight, 9);
}

// Opening other data (or new data) shows their channels in the panel's lists at once.
TEST_F(ChannelGridTest, PanelChannelListsFollowOpenedData) {
  AddChannels({{20, "145"}, {30, "118"}});
  G::DataFileName = dir.File("other.dat");
  ASSERT_TRUE(ModPreFile::WriteDataFile());
  ModDataDefine::InitAllData();
  AddChannels({{7, "146"}});
  Open();
  ShowKind("mnuEditCH_Hyper2");
  EXPECT_EQ(Items(Combo2(2)), QStringList({"1", "7"}));

  ASSERT_TRUE(ModPreFile::ReadDataFile(dir.File("other.dat")));
  EXPECT_EQ(Items(Combo2(2)), QStringList({"1", "20", "30"}));
  EXPECT_EQ(Items(Combo2(3)), QStringList({"1", "20"}));
  EXPECT_TRUE(form->windowTitle().endsWith("other.dat]"));

  ModPreFile::NewData();
  EXPECT_EQ(Items(Combo2(2)), QStringList({"1"}));
  EXPECT_FALSE(ModPreFile::IsDataModified());
}
