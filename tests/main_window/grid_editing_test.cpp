// In-place editing of the channel grid and the TV/VFO list, through the real widgets on the
// offscreen platform: mouse and keys on the grids, typing into the editors, picks in the lists.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>

#include "core/band_table.h"
#include "core/channel_store.h"
#include "core/data_files.h"
#include "core/defaults.h"
#include "core/hyper_bands.h"
#include "core/hyper_channel.h"
#include "grid_window_fixture.h"
#include "main_window/command_table.h"
#include "main_window/grid_rows.h"
#include "widgets/cell_editing.h"

namespace {

namespace G = ModGlobeV;
using A = Prompter::Answer;

const char* const kEditors[] = {"TextFreRx",        "TextFreTx",     "TextName",      "ComboStep",
                                "ComboWN",          "ComboPower",    "ComboDe_CTC_Type", "ComboDe_CTCSS",
                                "ComboDe_CDCSS",    "ComboEn_CTC_Type", "ComboEn_CTCSS", "ComboEn_CDCSS",
                                "ComboOptSig"};

// No editor open and no cell remembered from an earlier test.
class GridEditingTest : public GridWindowTest {
 protected:
  void SetUp() override {
    GridWindowTest::SetUp();
    ModMain::ClearGridEditState();
    G::CurrentChannelId = 0;
  }

  // The row of the TV/VFO list's open cell.
  int ListEditRow() const { return CellEditing::Of(Grid(2))->Row(); }
  // The channel grid's open cell.
  std::pair<int, int> OpenCell() const { return {CellEditing::Of(Grid())->Row(), CellEditing::Of(Grid())->Col()}; }
  QPoint CellCenter(int row, int col, int grid) const {
    FlexGrid* g = Grid(grid);
    g->ScrollToCell(row, col);
    return g->visualItemRect(g->item(row - 1, col - 1)).center();
  }
  void ClickCell(int row, int col, int grid = 0) {
    QTest::mouseClick(Grid(grid)->viewport(), Qt::LeftButton, {}, CellCenter(row, col, grid));
  }
  // As the window system delivers a double click: press, release, double click, release.
  void DoubleClickCell(int row, int col) {
    QWidget* viewport = Grid()->viewport();
    const QPoint at = CellCenter(row, col, 0);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
  }
  QLineEdit* Text(const char* name) const { return Control<QLineEdit>(name); }
  QComboBox* Combo(const char* name) const { return Control<QComboBox>(name); }
  // The editors shown over the channel grid.
  QStringList OpenEditors() const {
    QStringList open;
    for (const char* name : kEditors)
      if (!Control(name)->isHidden()) open << name;
    return open;
  }
  static void Press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(w, key, mods); }
  // Typed characters; one beyond ASCII comes as the window system gives it, with no key code.
  static void Type(QWidget* w, const QString& text) {
    for (QChar c : text) {
      if (c.unicode() < 128) {
        QTest::keyClick(w, c.toLatin1());
        continue;
      }
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &press);
    }
  }
  static ChannelRecord* Memory(int n) {
    const Integer p = ModPreFile::FindChannelIndex(static_cast<Integer>(n));
    return p < 0 ? nullptr : &G::ChannelList[static_cast<std::size_t>(p)];
  }
  // What a row shows for the channel of the kind shown.
  QStringList Row(int row) const {
    QStringList texts;
    for (int c = 1; c <= 10; ++c) texts << Cell(row, c);
    return texts;
  }
  static QStringList Drawn(const ChannelRecord& r) {
    const auto cells = GridRows::RenderChannelRow(r, GridRows::RowTexts::FromLanguage());
    QStringList texts;
    for (int c = 1; c <= 10; ++c) texts << QString::fromStdString(cells[static_cast<std::size_t>(c)]);
    return texts;
  }
  static QStringList Blank() { return QStringList(10, QString()); }
};

}  // namespace

// ---- Text editors ----

// 145.5 and Enter in column 1 of an empty row creates the row's channel; emptying the text
// deletes it again, except in a hyper set, whose channels cannot be deleted.
TEST_F(GridEditingTest, TypedReceiveFrequencyCreatesTheChannelAndEmptyingDeletesIt) {
  const struct {
    const char* kind;
    int row;
    bool keptWhenEmptied;
  } kinds[] = {{"mnuEditCH_Normal", 5, false}, {"mnuEditCH_Limit", 3, false}, {"mnuEditCH_Hyper1", 1, true}};
  Open();
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    ShowKind(k.kind);
    if (G::ChannelKind == 0) {
      ASSERT_FALSE(ModShowFreFun::ChannelExists(5));
    }
    DoubleClickCell(k.row, 1);
    QLineEdit* rx = Text("TextFreRx");
    ASSERT_EQ(OpenEditors(), QStringList{"TextFreRx"});
    EXPECT_EQ(rx->geometry().size(), Grid()->CellRect(k.row, 1).size());
    rx->selectAll();
    QTest::keyClicks(rx, "145.5");
    Press(rx, Qt::Key_Return);
    EXPECT_TRUE(OpenEditors().isEmpty());
    EXPECT_EQ(form->focusWidget(), Grid()) << "Enter moves on to the grid";
    ASSERT_TRUE(ModShowFreFun::ChannelExists(static_cast<Integer>(k.row)));
    const ChannelRecord* shown = GridRows::RecordOfRow(G::ChannelKind, k.row);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->RxFreq.Raw(), "014550000");
    EXPECT_EQ(Cell(k.row, 1), "145.50000");
    EXPECT_EQ(Row(k.row), Drawn(*shown));

    DoubleClickCell(k.row, 1);
    EXPECT_EQ(rx->selectedText(), "145.50000") << "the whole text is selected";
    Press(rx, Qt::Key_Backspace);
    Press(rx, Qt::Key_Return);
    EXPECT_EQ(ModShowFreFun::ChannelExists(static_cast<Integer>(k.row)), k.keptWhenEmptied);
    EXPECT_EQ(Row(k.row), k.keptWhenEmptied ? Drawn(*GridRows::RecordOfRow(G::ChannelKind, k.row)) : Blank());
  }
}

// A row without a receive frequency takes nothing else: the receive frequency editor opens instead.
TEST_F(GridEditingTest, AnEmptyRowOpensItsReceiveFrequencyFirst) {
  Open();
  for (int col : {2, 3, 4, 8, 10}) {
    SCOPED_TRACE(col);
    DoubleClickCell(7, col);
    EXPECT_EQ(OpenEditors(), QStringList{"TextFreRx"});
    EXPECT_EQ(Grid()->Col(), 1);
    EXPECT_EQ(OpenCell(), (std::pair{7, 1}));
    EXPECT_EQ(Text("TextFreRx")->geometry().topLeft(),
              Grid()->mapTo(Control("ClientArea"), Grid()->CellRect(7, 1).topLeft()));
  }
  EXPECT_FALSE(ModShowFreFun::ChannelExists(7));
}

// The transmit frequency and the name store on Enter; each editor takes only its characters, up
// to its length, and a receive frequency that is not a number deletes the channel.
TEST_F(GridEditingTest, TextEditorsTakeTheirCharactersAndStoreOnCommit) {
  AddChannels({{5, "145.5"}});
  Open();
  const struct {
    int col;
    const char* editor;
    const char* typed;
    const char* kept;
  } cases[] = {
      {2, "TextFreTx", "144.9x", "144.9"},
      {3, "TextName", "R\\P~T 1\xC3\xA9XYZ", "RPT 1XY"},
      {1, "TextFreRx", "1a.2.3 4567890", "1.2.34567"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.editor);
    DoubleClickCell(5, c.col);
    QLineEdit* box = Text(c.editor);
    ASSERT_EQ(OpenEditors(), QStringList{c.editor});
    box->selectAll();
    Type(box, QString::fromUtf8(c.typed));
    EXPECT_EQ(box->text(), c.kept);
    Press(box, Qt::Key_Return);
  }
  // Typed into channel 5 before the last case deleted it.
  EXPECT_EQ(Memory(5), nullptr) << "1.2.34567 is not a number";
  EXPECT_EQ(Row(5), Blank());

  AddChannels({{5, "145.5"}});
  form->ReShowListByData();
  DoubleClickCell(5, 2);
  QTest::keyClicks(Text("TextFreTx"), "144.9");
  Press(Text("TextFreTx"), Qt::Key_Enter, Qt::KeypadModifier);
  DoubleClickCell(5, 3);
  QTest::keyClicks(Text("TextName"), "RPT 1");
  ClickCell(6, 1);  // a click elsewhere commits too
  EXPECT_TRUE(OpenEditors().isEmpty());
  EXPECT_EQ(Memory(5)->OffsetDir, 1);
  EXPECT_EQ(Memory(5)->TxOffset.Raw(), "000060000");
  EXPECT_EQ(Memory(5)->Name.Raw(), "RPT 1  ");
  EXPECT_EQ(Cell(5, 2), "144.90000");
  EXPECT_EQ(Cell(5, 3), "RPT 1");
}

// An open editor stays over its cell while the grid scrolls, and goes beneath the grid when the
// cell leaves the view.
TEST_F(GridEditingTest, AnOpenEditorFollowsItsCell) {
  Open();
  DoubleClickCell(5, 1);
  QWidget* rx = Control("TextFreRx");
  QWidget* area = Control("ClientArea");
  const auto cellTop = [this, area] { return Grid()->mapTo(area, Grid()->CellRect(5, 1).topLeft()); };
  QScrollBar* bar = Grid()->verticalScrollBar();
  bar->setValue(bar->value() + 2);
  EXPECT_EQ(rx->geometry().topLeft(), cellTop());
  const auto above = [area](QWidget* a, QWidget* b) { return area->children().indexOf(a) > area->children().indexOf(b); };
  EXPECT_TRUE(above(rx, Grid()));
  bar->setValue(bar->value() + 100);
  EXPECT_FALSE(above(rx, Grid())) << "hidden beneath the grid";
  bar->setValue(0);
  EXPECT_TRUE(above(rx, Grid()));
  EXPECT_EQ(rx->geometry().topLeft(), cellTop());
  EXPECT_FALSE(rx->isHidden()) << "still open";
}

// ---- List editors ----

// Each pick is stored at once and the row redrawn; the tone columns go from the type on to its
// value when the type is picked from the closed list.
TEST_F(GridEditingTest, ListEditorsStoreTheChoiceAtOnce) {
  const struct {
    const char* what;
    int row;
    int col;
    std::vector<std::pair<const char*, int>> picks;
    std::function<std::vector<int>(const ChannelRecord&)> fields;
    std::vector<int> stored;
    const char* cell;
    const char* stillOpen;
  } cases[] = {
      {"step", 5, 4, {{"ComboStep", 3}}, [](auto& r) { return std::vector<int>{r.Step}; }, {3}, "10K", "ComboStep"},
      {"bandwidth in an amateur band", 5, 5, {{"ComboWN", 1}}, [](auto& r) { return std::vector<int>{r.Bandwidth}; },
       {0}, "Wide", "ComboWN"},
      {"bandwidth elsewhere", 6, 5, {{"ComboWN", 1}}, [](auto& r) { return std::vector<int>{r.Bandwidth}; }, {2},
       "Narrow", "ComboWN"},
      {"power", 5, 7, {{"ComboPower", 2}}, [](auto& r) { return std::vector<int>{r.Power}; }, {2}, "Mid2", "ComboPower"},
      {"optional signalling", 5, 10, {{"ComboOptSig", 1}}, [](auto& r) { return std::vector<int>{r.OptSignal}; }, {1},
       "DTMF M1", "ComboOptSig"},
      {"decode CTCSS", 5, 8, {{"ComboDe_CTC_Type", 1}, {"ComboDe_CTCSS", 11}},
       [](auto& r) { return std::vector<int>{r.RxToneType, r.RxCtcss}; }, {1, 11}, "94.8", "ComboDe_CTCSS"},
      {"decode custom tone", 5, 8, {{"ComboDe_CTC_Type", 1}, {"ComboDe_CTCSS", 51}},
       [](auto& r) { return std::vector<int>{r.RxToneType, r.RxCtcss}; }, {1, 51}, "Custom", "ComboDe_CTCSS"},
      {"encode DCS inverted", 5, 9, {{"ComboEn_CTC_Type", 2}, {"ComboEn_CDCSS", 531}},
       [](auto& r) { return std::vector<int>{r.TxToneType, r.TxDcs, r.TxDcsInvert}; }, {2, 19, 1}, "D023I",
       "ComboEn_CDCSS"},
      {"decode DCS", 5, 8, {{"ComboDe_CTC_Type", 2}, {"ComboDe_CDCSS", 19}},
       [](auto& r) { return std::vector<int>{r.RxToneType, r.RxDcs, r.RxDcsInvert}; }, {2, 19, 0}, "D023N",
       "ComboDe_CDCSS"},
      {"tone off", 6, 9, {{"ComboEn_CTC_Type", 0}}, [](auto& r) { return std::vector<int>{r.TxToneType}; }, {0}, "Off",
       "ComboEn_CTC_Type"},
  };
  AddChannels({{5, "145.5"}, {6, "155"}});
  Memory(6)->TxToneType = 1;
  const auto channels = G::ChannelList;
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    G::ChannelList = channels;
    form->ReShowListByData();
    DoubleClickCell(c.row, c.col);
    const QRect typeCell = Combo(c.picks.front().first)->geometry();
    for (const auto& [name, position] : c.picks) {
      ASSERT_EQ(OpenEditors(), QStringList{name});
      Pick(Combo(name), position);
    }
    EXPECT_EQ(c.fields(*Memory(c.row)), c.stored);
    EXPECT_EQ(Cell(c.row, c.col), c.cell);
    EXPECT_EQ(OpenEditors(), QStringList{c.stillOpen});
    EXPECT_EQ(Control(c.stillOpen)->geometry().topLeft(), typeCell.topLeft()) << "the value list takes the type's place";
    Press(Combo(c.stillOpen), Qt::Key_Return);
    EXPECT_TRUE(OpenEditors().isEmpty());
  }
}

// Scrolling over an open list editor does not change its channel.
TEST_F(GridEditingTest, AWheelOverAListEditorStoresNothing) {
  AddChannels({{5, "145.5"}});
  Memory(5)->Step = 4;
  ModPreFile::CopyDataToImage();
  Open();
  DoubleClickCell(5, 4);
  ASSERT_EQ(OpenEditors(), QStringList{"ComboStep"});
  QWidget* editor = Control("ComboStep");
  const QPointF at(editor->width() / 2.0, editor->height() / 2.0);
  QWheelEvent wheel(at, editor->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(editor, &wheel);
  EXPECT_EQ(Memory(5)->Step, 4);
  EXPECT_FALSE(ModPreFile::IsDataModified());
}

// Every editor opens on what the channel holds, and opening or leaving one without a choice
// changes nothing, also values that a store would correct.
TEST_F(GridEditingTest, OpeningEditorsWithoutChoosingChangesNothing) {
  AddChannels({{5, "145.5"}});
  ChannelRecord& five = *Memory(5);
  five.Bandwidth = 2;  // as a radio may hold it, though the amateur band would make it 0
  five.Step = 4;
  five.Power = 3;
  five.Name.AssignWithNul("A~B");
  five.RxToneType = 2;
  five.RxDcs = 19;
  five.RxDcsInvert = 1;
  five.TxToneType = 1;
  five.TxCtcss = 30;
  five.OptSignal = 2;
  G::DataImage.HyperSets[0].Options.NormalIdLeft = 500;  // a channel that does not exist
  ModPreFile::CopyDataToImage();
  Open();
  const struct {
    int col;
    std::vector<std::pair<const char*, const char*>> shown;  // each editor Enter leads to, with its text
  } cases[] = {
      {1, {{"TextFreRx", "145.50000"}}},
      {2, {{"TextFreTx", "145.50000"}}},
      {3, {{"TextName", "A~B"}}},
      {4, {{"ComboStep", "12.5K"}}},
      {5, {{"ComboWN", "Narrow"}}},
      {7, {{"ComboPower", "Low"}}},
      {8, {{"ComboDe_CTC_Type", "DCS"}, {"ComboDe_CDCSS", "D023I"}}},
      {9, {{"ComboEn_CTC_Type", "CTCSS"}, {"ComboEn_CTCSS", "167.9"}}},
      {10, {{"ComboOptSig", "2Tone"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.col);
    DoubleClickCell(5, c.col);
    for (const auto& [name, text] : c.shown) {
      ASSERT_EQ(OpenEditors(), QStringList{name});
      QWidget* editor = Control(name);
      if (auto* box = qobject_cast<QLineEdit*>(editor)) {
        EXPECT_EQ(box->text(), text);
      }
      if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        EXPECT_EQ(combo->currentText(), text);
      }
      Press(editor, Qt::Key_Return);
    }
    EXPECT_TRUE(OpenEditors().isEmpty());
  }
  // The kind commands open an editor at the grid's cell; the next command commits it.
  for (const char* kind : {"mnuEditCH_Hyper1", "mnuEditCH_Limit", "mnuEditCH_Normal", "mnuEditCH_Hyper2"}) ShowKind(kind);
  DoubleClickCell(2, 1);
  ClickCell(3, 1);
  EXPECT_FALSE(ModPreFile::IsDataModified());
  EXPECT_EQ(G::DataImage.HyperSets[0].Options.NormalIdLeft, 500);
}

// An arrow key drops a tone type list down on the stored type and stores nothing; a type chosen
// in the dropped list with Enter is stored and its value list opens, on the channel's own tone.
TEST_F(GridEditingTest, ATypeChosenInTheDroppedListOpensItsValueList) {
  AddChannels({{5, "145.5"}});
  Open();
  DoubleClickCell(5, 8);
  QComboBox* type = Combo("ComboDe_CTC_Type");
  ASSERT_EQ(type->currentIndex(), 0);
  Press(type, Qt::Key_Down);
  EXPECT_TRUE(type->view()->isVisible()) << "dropped down";
  EXPECT_EQ(type->view()->currentIndex().row(), 0) << "on the stored type";
  EXPECT_EQ(Memory(5)->RxToneType, 0);
  EXPECT_EQ(Cell(5, 8), "Off");
  EXPECT_EQ(OpenEditors(), QStringList{"ComboDe_CTC_Type"});
  Press(type->view(), Qt::Key_Down);
  EXPECT_EQ(Memory(5)->RxToneType, 0) << "a highlight stores nothing";
  Press(type->view(), Qt::Key_Return);
  EXPECT_EQ(Memory(5)->RxToneType, 1);
  EXPECT_EQ(Cell(5, 8), "127.3");
  EXPECT_EQ(OpenEditors(), QStringList{"ComboDe_CTCSS"});
  EXPECT_EQ(Combo("ComboDe_CTCSS")->currentText(), "127.3");
  EXPECT_EQ(Memory(5)->RxCtcss, 20);
  EXPECT_EQ(form->focusWidget(), Combo("ComboDe_CTCSS"));
}

// The list editors' keys: the list and the box never disagree, and only Enter or a click in the
// open list stores. After each step: whether the list is open and what it highlights, what the
// channel holds, what the box and the cell show.
TEST_F(GridEditingTest, ListEditorsStoreOnlyWhatIsChosenInTheOpenList) {
  enum Action { Down, Up, Enter, Escape, Click };
  struct Step {
    Action action;
    int clicked;      // the item a click picks
    int highlighted;  // -1: the list is closed
    int stored;
    const char* shown;
  };
  const struct {
    const char* what;
    int col;
    const char* editor;
    std::function<int(const ChannelRecord&)> field;
    std::vector<Step> steps;
  } cases[] = {
      {"step", 4, "ComboStep", [](const ChannelRecord& r) { return r.Step; },
       {{Down, 0, 4, 4, "12.5K"},
        {Down, 0, 5, 4, "12.5K"},
        {Down, 0, 6, 4, "12.5K"},
        {Up, 0, 5, 4, "12.5K"},
        {Escape, 0, -1, 4, "12.5K"},
        {Up, 0, 4, 4, "12.5K"},
        {Up, 0, 3, 4, "12.5K"},
        {Enter, 0, -1, 3, "10K"},
        {Down, 0, 3, 3, "10K"},
        {Click, 7, -1, 7, "25K"}}},
      {"tone type", 9, "ComboEn_CTC_Type", [](const ChannelRecord& r) { return r.TxToneType; },
       {{Up, 0, 0, 0, "Off"},
        {Down, 0, 1, 0, "Off"},
        {Down, 0, 2, 0, "Off"},
        {Escape, 0, -1, 0, "Off"},
        {Down, 0, 0, 0, "Off"},
        {Down, 0, 1, 0, "Off"},
        {Up, 0, 0, 0, "Off"},
        {Enter, 0, -1, 0, "Off"}}},
      {"tone value", 8, "ComboDe_CTCSS", [](const ChannelRecord& r) { return r.RxCtcss; },
       {{Down, 0, 8, 8, "85.4"},
        {Down, 0, 9, 8, "85.4"},
        {Escape, 0, -1, 8, "85.4"},
        {Up, 0, 8, 8, "85.4"},
        {Up, 0, 7, 8, "85.4"},
        {Up, 0, 6, 8, "85.4"},
        {Enter, 0, -1, 6, "79.7"},
        {Up, 0, 6, 6, "79.7"},
        {Click, 51, -1, 51, "Custom"}}},
  };
  AddChannels({{5, "145.5"}});
  Memory(5)->Step = 4;
  Memory(5)->RxToneType = 1;
  Memory(5)->RxCtcss = 8;
  const auto channels = G::ChannelList;
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    G::ChannelList = channels;
    form->ReShowListByData();
    DoubleClickCell(5, c.col);
    if (std::string(c.editor) == "ComboDe_CTCSS") Press(Combo("ComboDe_CTC_Type"), Qt::Key_Return);
    QComboBox* combo = Combo(c.editor);
    ASSERT_EQ(OpenEditors(), QStringList{c.editor});
    int n = 0;
    for (const Step& s : c.steps) {
      SCOPED_TRACE(++n);
      const bool open = combo->view()->isVisible();
      switch (s.action) {
        case Down:
        case Up: {
          // Keys go to the box while its list is closed, to the list while it is open.
          QWidget* target = open ? static_cast<QWidget*>(combo->view()) : combo;
          Press(target, s.action == Down ? Qt::Key_Down : Qt::Key_Up);
          break;
        }
        case Enter: Press(combo->view(), Qt::Key_Return); break;
        case Escape: Press(combo->view(), Qt::Key_Escape); break;
        case Click: {
          const QModelIndex item = combo->model()->index(s.clicked, 0);
          combo->view()->scrollTo(item);
          const QPoint at = combo->view()->visualRect(item).center();
          QTest::mouseClick(combo->view()->viewport(), Qt::LeftButton, {}, at);
          break;
        }
      }
      EXPECT_EQ(combo->view()->isVisible(), s.highlighted >= 0);
      if (s.highlighted >= 0) {
        EXPECT_EQ(combo->view()->currentIndex().row(), s.highlighted);
      }
      EXPECT_EQ(c.field(*Memory(5)), s.stored);
      EXPECT_EQ(combo->currentText(), s.shown);
      EXPECT_EQ(Cell(5, c.col), s.shown);
    }
    Press(combo, Qt::Key_Return);
  }
}

// At the default column widths every list editor shows each of its items whole ("6.25K"), in
// either language.
TEST_F(GridEditingTest, ListEditorsShowEveryItemWhole) {
  const struct {
    int col;
    const char* type;  // the type editor whose pick opens the list; nullptr: the cell's own editor
    int pick;
    const char* editor;
  } editors[] = {
      {4, nullptr, 0, "ComboStep"},          {5, nullptr, 0, "ComboWN"},
      {7, nullptr, 0, "ComboPower"},         {10, nullptr, 0, "ComboOptSig"},
      {8, nullptr, 0, "ComboDe_CTC_Type"},   {9, nullptr, 0, "ComboEn_CTC_Type"},
      {8, "ComboDe_CTC_Type", 1, "ComboDe_CTCSS"}, {9, "ComboEn_CTC_Type", 1, "ComboEn_CTCSS"},
      {8, "ComboDe_CTC_Type", 2, "ComboDe_CDCSS"}, {9, "ComboEn_CTC_Type", 2, "ComboEn_CDCSS"},
  };
  AddChannels({{5, "145.5"}});
  for (Integer language : {1, 2}) {
    ModFunLang::SetLanguage(language);
    Open();
    for (const auto& e : editors) {
      SCOPED_TRACE(std::string(e.editor) + (language == 1 ? " English" : " Chinese"));
      DoubleClickCell(5, e.col);
      if (e.type) Pick(Combo(e.type), e.pick);
      QComboBox* combo = Combo(e.editor);
      ASSERT_EQ(OpenEditors(), QStringList{e.editor});
      QStyleOptionComboBox option;
      option.initFrom(combo);
      option.frame = combo->hasFrame();
      const QRect field =
          combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
      int widest = 0;
      QString longest;
      for (int i = 0; i < combo->count(); ++i) {
        const int w = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
        if (w > widest) {
          widest = w;
          longest = combo->itemText(i);
        }
      }
      EXPECT_GE(field.width(), widest) << longest.toStdString();
      form->SaveOldData();
    }
  }
}

// Limit and hyper rows open their tone editors on the tones of the channel shown, and a pick is
// stored there, not in the memory channel of the same number.
TEST_F(GridEditingTest, ToneEditorsOfLimitAndHyperRowsStartFromTheChannelShown) {
  AddChannels({{2, "146"}});
  G::ChannelKind = 1;
  ModFreDataFun::CreateChannelWithRxFreq(2, "145.5");
  ChannelRecord& limit = G::DataImage.LimitChannels[1];
  limit.RxToneType = 2;
  limit.RxDcs = 19;
  limit.RxDcsInvert = 1;
  ChannelRecord hyper = ModHyperChannel::GetHyperChannel(2, 1);
  hyper.TxToneType = 1;
  hyper.TxCtcss = 30;
  ModHyperChannel::PutHyperChannel(2, 1, hyper);
  G::ChannelKind = 0;
  const ChannelRecord memory = *Memory(2);
  Open();

  ShowKind("mnuEditCH_Limit");
  DoubleClickCell(2, 8);
  EXPECT_EQ(Combo("ComboDe_CTC_Type")->currentText(), "DCS");
  Press(Combo("ComboDe_CTC_Type"), Qt::Key_Return);
  EXPECT_EQ(Combo("ComboDe_CDCSS")->currentText(), "D023I");
  Pick(Combo("ComboDe_CDCSS"), 20);
  EXPECT_EQ(G::DataImage.LimitChannels[1].RxDcs, 20);
  EXPECT_EQ(G::DataImage.LimitChannels[1].RxDcsInvert, 0);

  ShowKind("mnuEditCH_Hyper2");
  DoubleClickCell(2, 9);
  EXPECT_EQ(Combo("ComboEn_CTC_Type")->currentText(), "CTCSS");
  Press(Combo("ComboEn_CTC_Type"), Qt::Key_Return);
  EXPECT_EQ(Combo("ComboEn_CTCSS")->currentText(), "167.9");
  Pick(Combo("ComboEn_CTCSS"), 31);
  EXPECT_EQ(ModHyperChannel::GetHyperChannel(2, 1).TxCtcss, 31);
  EXPECT_EQ(Cell(2, 9), "171.3");
  EXPECT_TRUE(*Memory(2) == memory);
}

// ---- Clipboard keys ----

TEST_F(GridEditingTest, ClipboardKeysCopyPasteAndCutWholeMemoryChannels) {
  AddChannels({{5, "145.5"}, {9, "440"}});
  Memory(5)->Name.AssignWithNul("FIVE");
  Open();
  FlexGrid* grid = Grid();
  const auto key = [grid](int row, Qt::Key k) {
    grid->SetCurrentCell(row, 1);
    QTest::keyClick(grid, k, Qt::ControlModifier);
  };
  const ChannelRecord five = *Memory(5);
  const auto sameAsFive = [&five](int n) {
    ChannelRecord r = five;
    r.Number = static_cast<Integer>(n);
    return Memory(n) && *Memory(n) == r;
  };

  key(5, Qt::Key_C);
  key(9, Qt::Key_V);
  EXPECT_TRUE(sameAsFive(9)) << "pasted over channel 9";
  EXPECT_EQ(Cell(9, 3), "FIVE");

  key(5, Qt::Key_X);
  EXPECT_EQ(Memory(5), nullptr);
  EXPECT_EQ(Row(5), Blank());
  key(12, Qt::Key_V);
  EXPECT_TRUE(sameAsFive(12)) << "the cut channel pasted as a new one";
  EXPECT_EQ(Cell(12, 1), "145.50000");
  EXPECT_EQ(G::ChannelList[static_cast<std::size_t>(G::DataImage.ChannelCount - 1)].Number, 12);

  key(20, Qt::Key_C);  // an empty row
  key(9, Qt::Key_V);
  EXPECT_EQ(Memory(9), nullptr) << "an empty copy empties the row it is pasted on";
  EXPECT_EQ(Row(9), Blank());
  EXPECT_EQ(OpenEditors(), QStringList{}) << "the keys open no editor";
}

// Before any copy, Ctrl+V pastes nothing; the references are repaired all the same.
TEST_F(GridEditingTest, PasteBeforeAnyCopyOnlyRepairsTheReferences) {
  AddChannels({{5, "145.5"}});
  G::ChannelClipboard = *Memory(5);  // left from earlier data: new data cleared the grid's flag
  G::DataImage.Functions.Alarm.EmergencyChannel = 99;
  const auto channels = G::ChannelList;
  Open();
  Grid()->SetCurrentCell(7, 1);
  QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(G::DataImage.ChannelCount, 2);
  EXPECT_TRUE(G::ChannelList == channels);
  EXPECT_EQ(G::DataImage.Functions.Alarm.EmergencyChannel, 4);  // the last channel, 5
}

// The clipboard holds memory channels: on limit and hyper rows the keys change nothing.
TEST_F(GridEditingTest, ClipboardKeysLeaveLimitAndHyperChannelsAlone) {
  AddChannels({{2, "146"}});
  Open();
  const auto channels = G::ChannelList;
  const ::DataImage data = G::DataImage;
  for (const char* kind : {"mnuEditCH_Limit", "mnuEditCH_Hyper1"}) {
    ShowKind(kind);
    Grid()->SetCurrentCell(1, 1);
    QTest::keyClick(Grid(), Qt::Key_X, Qt::ControlModifier);
    Grid()->SetCurrentCell(2, 1);
    QTest::keyClick(Grid(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
    Grid()->SetCurrentCell(1, 1);
    QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
  }
  EXPECT_TRUE(G::ChannelList == channels);
  EXPECT_TRUE(G::DataImage == data);
}

// ---- An open editor and the commands ----

// A typed frequency lands in the channel it was typed for, before a tree click switches kinds.
TEST_F(GridEditingTest, ATreeClickCommitsTheTypedFrequencyFirst) {
  Open();
  const auto limits = G::DataImage.LimitChannels;
  DoubleClickCell(5, 1);
  QTest::keyClicks(Text("TextFreRx"), "146.5");
  QTreeWidgetItem* node = Node("N101");
  QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, Tree()->visualItemRect(node).center());
  EXPECT_EQ(G::ChannelKind, 1);
  ASSERT_NE(Memory(5), nullptr);
  EXPECT_EQ(Memory(5)->RxFreq.Raw(), "014650000");
  EXPECT_TRUE(G::DataImage.LimitChannels == limits);
}

// The close question sees what was typed but not yet entered.
TEST_F(GridEditingTest, TheCloseQuestionSeesTheTypedText) {
  Open();
  ASSERT_FALSE(ModPreFile::IsDataModified());
  DoubleClickCell(5, 1);
  QTest::keyClicks(Text("TextFreRx"), "146.5");
  prompter.Answer({A::Cancel});
  EXPECT_FALSE(form->close());
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"The data have been modified. Save them now?"});
  EXPECT_NE(Memory(5), nullptr);
  EXPECT_TRUE(OpenEditors().isEmpty());
}

// Text typed before new data replace the old ones reaches the old data only.
TEST_F(GridEditingTest, NewDataTakeNoTypedText) {
  Open();
  DoubleClickCell(5, 1);
  QTest::keyClicks(Text("TextFreRx"), "147");
  form->MenuItem("MnuViewRadio")->trigger();
  ClickCell(3, 1, 2);
  QTest::keyClicks(Text("Text2"), "145");
  prompter.Answer({A::No, A::Ok});  // do not save; clear the data
  form->MenuItem("mnuFileNew")->trigger();
  ASSERT_EQ(prompter.texts().size(), 2u);
  EXPECT_EQ(Memory(5), nullptr);
  EXPECT_EQ(G::DataImage.FrequencyList[2].Used, 0);
  EXPECT_TRUE(Control("Text2")->isHidden());
  ClickCell(4, 1, 2);
  ClickCell(5, 1, 2);
  ShowKind("mnuEditCH_Normal");
  ClickCell(6, 1);
  EXPECT_EQ(Memory(5), nullptr);
  EXPECT_EQ(G::DataImage.FrequencyList[2].Used, 0);
  EXPECT_FALSE(ModPreFile::IsDataModified());
}

// Column 11 commits the open editor and hands the row to the channel dialog.
TEST_F(GridEditingTest, ColumnElevenOpensTheChannelDialog) {
  std::vector<std::vector<int>> calls;
  const auto previous = MainCommands::ReplaceForTesting("FrmCHEdit", [this, &calls](frmMain&) {
    calls.push_back({G::CurrentChannelId, OpenCell().first, OpenCell().second, Memory(5) ? 1 : 0});
  });
  Open();
  DoubleClickCell(5, 1);
  QTest::keyClicks(Text("TextFreRx"), "146.5");
  DoubleClickCell(7, 11);
  Grid()->SetCurrentCell(8, 11);
  Press(Grid(), Qt::Key_Return);
  MainCommands::ReplaceForTesting("FrmCHEdit", previous);
  EXPECT_EQ(calls, (std::vector<std::vector<int>>{{7, 7, 11, 1}, {8, 8, 11, 1}}));
  EXPECT_TRUE(OpenEditors().isEmpty());
}

// ">>" opens the channel dialog itself, modally, on the channel of its row in every channel kind.
TEST_F(GridEditingTest, TheDialogColumnOpensTheChannelDialogOnItsRow) {
  AddChannels({{5, "145.5"}});
  G::DataImage.LimitChannels[2] = ModDataDefine::DefaultChannel(3, "146.5");
  struct Case {
    const char* kind;
    int row;
    const char* rx;  // the receive frequency of the row's channel
  };
  const Case cases[] = {
      {"mnuEditCH_Normal", 5, "145.50000"},
      {"mnuEditCH_Limit", 3, "146.50000"},
      {"mnuEditCH_Hyper1", 2, "220.00000"},   // the hyper channels' defaults
      {"mnuEditCH_Hyper2", 10, "400.00000"},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Grid()->SetCurrentCell(0, 0);  // a kind shown opens the editor of the current cell: none here
    ShowKind(c.kind);
    QString dialog, rx;
    QTimer watch;  // closes the dialog once it is open
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        watch.stop();
        dialog = d->objectName();
        rx = d->findChild<QLineEdit*>("Text1(0)")->text();
        d->reject();
      }
    });
    watch.start(5);
    DoubleClickCell(c.row, 11);
    watch.stop();
    EXPECT_EQ(dialog, "FrmCHEdit");
    EXPECT_EQ(rx.toStdString(), c.rx);
    EXPECT_EQ(G::CurrentChannelId, c.row);
  }
}

// ---- The TV/VFO list ----

TEST_F(GridEditingTest, TvVfoEnterMovesDownAndWrapsFromTheVfoEntry) {
  Open();
  form->MenuItem("MnuViewRadio")->trigger();
  QLineEdit* text2 = Text("Text2");
  ClickCell(3, 1, 2);
  ASSERT_FALSE(text2->isHidden());
  QTest::keyClicks(text2, "1a45.125");
  EXPECT_EQ(text2->text(), "145.125");
  Press(text2, Qt::Key_Return);
  const FrequencyEntry& three = G::DataImage.FrequencyList[2];
  EXPECT_EQ(three.Used, 1);
  EXPECT_EQ(three.Freq.Raw(), "01451250");
  EXPECT_EQ(Cell(3, 1, 2), "145.1250");
  EXPECT_EQ(ListEditRow(), 4);
  EXPECT_EQ(text2->geometry().topLeft(), Grid(2)->mapTo(Control("ClientArea"), Grid(2)->CellRect(4, 1).topLeft()));

  ClickCell(129, 1, 2);
  EXPECT_EQ(text2->text(), "108.0000");
  Press(text2, Qt::Key_Return);
  EXPECT_EQ(ListEditRow(), 1);
  EXPECT_EQ(Grid(2)->Row(), 1);
  EXPECT_TRUE(prompter.texts().empty());
  EXPECT_FALSE(text2->isHidden());
}

TEST_F(GridEditingTest, TheVfoEntryCannotBeEmptied) {
  FrequencyEntry& seven = G::DataImage.FrequencyList[6];
  seven.Used = 1;
  seven.Freq.Assign("01460000");
  Open();
  form->MenuItem("MnuViewRadio")->trigger();
  QLineEdit* text2 = Text("Text2");
  for (int row : {7, 129}) {
    ClickCell(row, 1, 2);
    text2->selectAll();
    Press(text2, Qt::Key_Backspace);
    Press(text2, Qt::Key_Return);
  }
  EXPECT_EQ(seven.Used, 0);
  EXPECT_EQ(seven.Freq.Raw(), "        ");
  EXPECT_EQ(Cell(7, 1, 2), "");
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"TV VFO can't be null!"});
  const FrequencyEntry& vfo = G::DataImage.FrequencyList[128];
  EXPECT_EQ(vfo.Used, 1);
  EXPECT_EQ(vfo.Freq.Raw(), "01080000");
  EXPECT_EQ(Cell(129, 1, 2), "108.0000");
  EXPECT_EQ(ListEditRow(), 1) << "the editor moves on all the same";
}
