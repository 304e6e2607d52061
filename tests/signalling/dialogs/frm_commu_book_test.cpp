// The communication-book dialog through its controls: the grid and its cell editor, the keys,
// OK, Cancel and the other closings, and the book files.
#include "signalling/dialogs/frm_commu_book.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <sys/stat.h>

#include <filesystem>

#include "bounded_call.h"
#include "core/defaults.h"
#include "dialog_fixture.h"
#include "grid_view_checks.h"
#include "signalling/comm_book_file.h"
#include "signalling/frm_commu_book_view.h"
#include "typed_keys.h"
#include "widgets/flex_grid.h"

namespace {

using ModGlobeV::CommBookEdit;

std::string Raw(const CommBookEntry& e) { return e.CallId.Raw(); }
std::string Bytes(const CommBook& book) {
  const auto b = BookFile::Bytes(book);
  return std::string(b.begin(), b.end());
}

class BookDialog : public DialogFixture {
 protected:
  FrmCommuBook& OpenShown() { return DialogFixture::OpenShown<FrmCommuBook>(); }
  FrmCommuBook& Book() const { return *static_cast<FrmCommuBook*>(Dialog()); }
  FlexGrid* Grid() const { return Control<FlexGrid>("MSFlexGrid1"); }
  QLineEdit* Editor() const { return Control<QLineEdit>("Text1"); }

  // A click on a data cell, as the user's: the grid scrolls to it first, and the click lands on
  // whatever lies there (the editor, when it is open over that cell).
  void ClickCell(int row, int col) const {
    Grid()->ScrollToCell(row, col);
    const QRect cell = Grid()->visualItemRect(Grid()->item(row - 1, col - 1));
    const QPoint at = Grid()->viewport()->mapTo(&Book(), cell.center());
    QWidget* target = Book().childAt(at);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&Book(), at));
  }
  // Types over the cell's text (the editor selects it when it opens).
  void Edit(int row, int col, const QString& text) const {
    ClickCell(row, col);
    EXPECT_EQ(QApplication::focusWidget(), Editor());
    Editor()->selectAll();
    QTest::keyClick(Editor(), Qt::Key_Backspace);
    Type(Editor(), text);
  }
  // The live book made of these call IDs at positions 0.., the rest as new data has them.
  static void LiveCallIds(std::initializer_list<const char*> ids) {
    int i = 0;
    for (const char* id : ids) BookFile::CommitCell(ModGlobeV::DataImage.CommBook[static_cast<std::size_t>(i++)], 1, id);
  }
  static std::vector<std::string> ShownIds(const CommBook& book, int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) ids.push_back(BookFile::ShownCallId(book[static_cast<std::size_t>(i)]));
    return ids;
  }

  TempDir files_dir;
};

}  // namespace

TEST_F(BookDialog, ShowsTheViewOfTheLiveBook) {
  LiveCallIds({"42", "7"});
  BookFile::CommitCell(ModGlobeV::DataImage.CommBook[1], 2, "BASE");
  for (Integer language : {1, 2}) {
    UseLanguage(language);
    Open<FrmCommuBook>();
    ExpectShowsViewWithGrid(Dialog(), FrmCommuBookView(ModGlobeV::DataImage.CommBook), "MSFlexGrid1");
  }
  EXPECT_EQ(Grid()->Rows(), 101);
  EXPECT_EQ(Grid()->Cols(), 3);
  EXPECT_EQ(Grid()->TextMatrix(2, 2), "BASE");
  EXPECT_DOUBLE_EQ(Grid()->ColWidth(0), 495);  // 500 twips in whole pixels
  EXPECT_DOUBLE_EQ(Grid()->ColWidth(1), 1005);
  EXPECT_DOUBLE_EQ(Grid()->ColWidth(2), 1500);
  EXPECT_EQ(Grid()->CellForeColor(0, 1), QColor(0, 0, 155));
  EXPECT_EQ(Grid()->CellForeColor(57, 0), QColor(0, 0, 255));
  EXPECT_TRUE(Editor()->isHidden());
  EXPECT_EQ(Book().CurBookEditRow(), 0);
  EXPECT_EQ(CommBookEdit, ModGlobeV::DataImage.CommBook);
}

// What the editor takes: digits in the call-ID column; A-Z (from a-z), digits and space in the
// name column; never the clipboard keys, nor a paste of what typing refuses.
TEST_F(BookDialog, CellKeys) {
  const struct {
    int col;
    const char* typed;
    const char* holds;
  } cases[] = {
      {1, "12ab 3", "123"}, {1, "1234567", "12345"}, {2, "a", "A"},         {2, "-~\\", ""},
      {2, "a b", "A B"},    {2, "abcdefghi", "ABCDEFG"}, {2, "9z!", "9Z"}, {1, "\xc3\xa9", ""},
  };
  OpenShown();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.col) + " " + c.typed);
    Edit(5, c.col, QString::fromUtf8(c.typed));
    EXPECT_EQ(Editor()->text().toStdString(), c.holds);
  }
  Edit(5, 1, "7");
  QApplication::clipboard()->setText("99");
  Editor()->selectAll();
  QTest::keyClick(Editor(), Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(Editor(), Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(Editor(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Editor()->text(), "7") << "copy, cut and paste keys do nothing";
  EXPECT_EQ(QApplication::clipboard()->text(), "99");
  QApplication::clipboard()->setText("AB");
  Editor()->end(false);
  Editor()->paste();
  EXPECT_EQ(Editor()->text(), "7") << "a paste of letters into the call ID";
}

// Enter moves on without committing; entering another cell, OK and export commit.
TEST_F(BookDialog, EnterMovesOnAndEnteringACellCommits) {
  OpenShown();
  Edit(1, 1, "12");
  QTest::keyClick(Editor(), Qt::Key_Return);
  EXPECT_NE(QApplication::focusWidget(), Editor()) << "Enter moves the focus on";
  EXPECT_FALSE(Book().isHidden()) << "and does not press OK";
  EXPECT_EQ(Grid()->TextMatrix(1, 1), "");
  EXPECT_EQ(Raw(CommBookEdit[0]), std::string("\0    ", 5)) << "not committed";
  ClickCell(2, 2);
  EXPECT_EQ(Raw(CommBookEdit[0]), std::string("12\0  ", 5));
  EXPECT_EQ(Grid()->TextMatrix(1, 1), "12");
  EXPECT_EQ(Book().CurBookEditRow(), 2);
  EXPECT_EQ(Book().CurBookEditCol(), 2);

  // Clearing a cell stores the cleared forms, which show empty.
  Edit(1, 1, "");
  Edit(2, 2, "AB");
  Edit(2, 2, "");
  ClickCell(3, 1);
  EXPECT_EQ(Raw(CommBookEdit[0]), std::string("\0\0   ", 5));
  EXPECT_EQ(CommBookEdit[1].Name.Raw(), std::string("\0      ", 7));
  EXPECT_EQ(Grid()->TextMatrix(1, 1), "");

  // Neither the label column nor a click outside the cells moves the editor.
  ClickCell(3, 1);
  QHeaderView* labels = Grid()->verticalHeader();
  QTest::mouseClick(labels->viewport(), Qt::LeftButton, {},
                    QPoint(labels->width() / 2, labels->sectionViewportPosition(4) + labels->sectionSize(4) / 2));
  QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, QPoint(-1, -1));  // outside any cell
  EXPECT_EQ(Book().CurBookEditRow(), 3);
  EXPECT_EQ(Book().CurBookEditCol(), 1);
  EXPECT_EQ(Grid()->Row(), 3);
  EXPECT_FALSE(Editor()->isHidden());
}

// OK commits the open cell, stores the copy and sorts the live book: the IDs "123", "12", "13",
// then the empty entries, every slot its position, every ID's bytes as stored.
TEST_F(BookDialog, OkStoresAndSorts) {
  LiveCallIds({"", "", "77"});  // so that clearing row 3 is an edit
  OpenShown();
  Edit(1, 1, "12");
  Edit(2, 1, "123");
  Edit(3, 1, "");
  Edit(4, 1, "13");
  Edit(4, 2, "d");  // still open at OK
  Click("CommandOK");
  EXPECT_TRUE(Book().isHidden());
  const CommBook& live = ModGlobeV::DataImage.CommBook;
  EXPECT_EQ(ShownIds(live, 5), (std::vector<std::string>{"123", "12", "13", "", ""}));
  EXPECT_EQ(Raw(live[1]), std::string("12\0  ", 5));
  EXPECT_EQ(BookFile::ShownName(live[2]), "D");
  for (int i = 0; i < kCommBookEntries; ++i) EXPECT_EQ(live[static_cast<std::size_t>(i)].Slot, i);
  int cleared = 0;
  for (const auto& e : live.Entries) cleared += Raw(e) == std::string("\0\0   ", 5) ? 1 : 0;
  EXPECT_EQ(cleared, 1) << "the cleared ID keeps its bytes";
}

// Cancel, Escape and the close box discard the copy but sort the live book all the same.
TEST_F(BookDialog, EveryClosingSortsTheLiveBook) {
  const struct {
    const char* how;
    std::function<void()> close;
  } cases[] = {
      {"Cancel", [this] { Click("CommandCancel"); }},
      {"Escape", [this] { QTest::keyClick(Editor(), Qt::Key_Escape); }},
      {"the close box", [this] { Book().close(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    ModDataDefine::InitAllData();
    LiveCallIds({"5", "", "3"});
    OpenShown();
    Edit(1, 1, "1");
    ClickCell(1, 2);
    c.close();
    EXPECT_TRUE(Book().isHidden());
    const CommBook& live = ModGlobeV::DataImage.CommBook;
    EXPECT_EQ(ShownIds(live, 3), (std::vector<std::string>{"3", "5", ""})) << "the old texts, sorted";
    for (int i = 0; i < kCommBookEntries; ++i) EXPECT_EQ(live[static_cast<std::size_t>(i)].Slot, i);
  }
}

// A book that cannot be sorted (a call ID no key can be made of, from a foreign data file) stays
// as it is, and the dialog closes all the same.
TEST_F(BookDialog, ABookThatCannotBeSortedStaysAndTheDialogCloses) {
  LiveCallIds({"5", "3"});
  ModGlobeV::DataImage.CommBook[2].CallId.SetRaw("Z");
  const CommBook before = ModGlobeV::DataImage.CommBook;
  OpenShown();
  Click("CommandOK");
  EXPECT_TRUE(Book().isHidden());
  EXPECT_EQ(ModGlobeV::DataImage.CommBook, before);
  EXPECT_TRUE(prompter.shown().empty());
}

// Export then import of one file restores the copy byte for byte; export keeps what lies after
// the record; the import starts from the name last chosen, the export from CommBookFileName.
TEST_F(BookDialog, ExportAndImport) {
  const std::string path = files_dir.File("book.cb");
  std::string tail(600, '\x7E');
  files_dir.Write("book.cb", std::string(1400, '\0') + tail);
  OpenShown();
  Edit(1, 1, "4711");
  Edit(1, 2, "home");
  Edit(9, 2, "field");  // open: export commits it
  files.Choose({path});
  Click("CommandOutput");
  EXPECT_TRUE(prompter.shown().empty());
  const CommBook exported = CommBookEdit;
  EXPECT_EQ(BookFile::ShownName(exported[8]), "FIELD");
  EXPECT_EQ(files_dir.Read("book.cb"), Bytes(exported) + tail);
  EXPECT_EQ(ModGlobeV::CommBookFileName, path);
  ASSERT_EQ(files.shown().size(), 1u);
  EXPECT_TRUE(files.shown()[0].save);
  EXPECT_EQ(files.shown()[0].request.fileName, "new.cb");
  EXPECT_EQ(files.shown()[0].request.filter, "");
  EXPECT_EQ(files.shown()[0].request.defaultSuffix, "");

  Edit(1, 1, "99");
  ClickCell(2, 1);
  files.Choose({path});
  Click("CommandInput");
  EXPECT_EQ(files.shown()[1].request.fileName, path) << "the name last chosen";
  EXPECT_FALSE(files.shown()[1].save);
  EXPECT_EQ(Bytes(CommBookEdit), Bytes(exported));
  EXPECT_EQ(Grid()->TextMatrix(1, 1), "4711");
  EXPECT_EQ(Grid()->TextMatrix(9, 2), "FIELD");
  Click("CommandOK");
  EXPECT_EQ(BookFile::ShownCallId(ModGlobeV::DataImage.CommBook[0]), "4711");

  // A new opening: the import starts empty again.
  OpenShown();
  Click("CommandInput");
  EXPECT_EQ(files.shown().back().request.fileName, "");
}

// A file that is no book file, and an export that cannot be written (also over a file nobody may
// write, as root too): "file error." and a line naming the file and saying why, the dialog stays
// open, the file (its bytes and permissions) and the copy stay as they were (export: but for the
// committed cell), and CommBookFileName holds the chosen path.
TEST_F(BookDialog, FileFailures) {
  const auto good = BookFile::Bytes(CommBook{});
  auto withByte = [&good](int offset, std::uint8_t b) {
    auto bytes = good;
    bytes[static_cast<std::size_t>(offset)] = b;
    return std::string(bytes.begin(), bytes.end());
  };
  const struct {
    const char* name;
    bool save;
    std::function<void(const TempDir&)> make;  // in the folder, as "f"
    const char* reason;  // after "The book file "<path>" "
    AnsiCodec::CodePage page = AnsiCodec::CodePage::Windows1252;
    const char* file = "f";
  } cases[] = {
      {"import of a missing file", false, [](const TempDir&) {}, "does not exist."},
      {"import of a folder", false, [](const TempDir& d) { std::filesystem::create_directories(d.File("f")); },
       "is a folder."},
      {"import of 1,399 bytes", false, [&good](const TempDir& d) { d.Write("f", std::string(good.begin(), good.end() - 1)); },
       "is too short for a book file: it holds 1399 of the 1400 bytes."},
      {"import of a call ID with a letter", false, [&](const TempDir& d) { d.Write("f", withByte(14 * 3 + 2, 'x')); },
       "is no book file: the call ID at position 3 is not a number."},
      {"import of a double-byte name under GBK", false,
       [&](const TempDir& d) {
         auto b = withByte(14 * 3 + 7, 0xB0);
         b[14 * 3 + 8] = static_cast<char>(0xA1);
         d.Write("f", b);
       },
       "is no book file: the name at position 3 holds characters the radio cannot take.", AnsiCodec::CodePage::Gbk},
      {"export into a missing folder", true, [](const TempDir&) {}, "cannot be written: its folder does not exist.",
       AnsiCodec::CodePage::Windows1252, "none/f"},
      {"export over a file that cannot be read", true, [](const TempDir& d) { MakeNotAFile(NotAFile::Pipe, d.File("f")); },
       "is not a regular file."},
      {"export over a read-only file", true,
       [&good](const TempDir& d) {
         d.Write("f", std::string(good.begin(), good.end()) + "tail");
         ::chmod(d.File("f").c_str(), 0444);
       },
       "is read-only: you are not allowed to write it."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    AnsiCodec::Select(c.page);
    c.make(dir);
    const std::string path = dir.File(c.file);
    const auto before = std::filesystem::status(path).type();
    const auto permissions = std::filesystem::status(path).permissions();
    const std::string contents = std::filesystem::is_regular_file(path) ? dir.Read(c.file) : "";
    prompter.Clear();
    OpenShown();
    Edit(2, 1, "55");
    Edit(3, 2, "open");
    const CommBook copy = CommBookEdit;
    files.Choose({path});
    Click(c.save ? "CommandOutput" : "CommandInput");
    EXPECT_EQ(prompter.texts(),
              std::vector<std::string>{"file error.\r\n\r\nThe book file \"" + path + "\" " + c.reason});
    EXPECT_TRUE(Book().isVisible()) << "the dialog stays open";
    EXPECT_EQ(std::filesystem::status(path).type(), before) << "the file stays";
    EXPECT_EQ(std::filesystem::status(path).permissions(), permissions);
    if (!contents.empty()) {
      EXPECT_EQ(dir.Read(c.file), contents);
    }
    EXPECT_EQ(ModGlobeV::CommBookFileName, path);
    CommBook expected = copy;
    if (c.save) BookFile::CommitCell(expected[2], 2, "OPEN");
    EXPECT_EQ(CommBookEdit, expected);
    EXPECT_EQ(Editor()->isVisible(), true) << "the editor stays";
    EXPECT_EQ(Book().CurBookEditRow(), 3);
    Book().reject();
  }
  AnsiCodec::Select(AnsiCodec::CodePage::Windows1252);
}

// A cancelled file dialog changes nothing: no file, no message, the copy and CommBookFileName
// as they were.
TEST_F(BookDialog, CancelledFileDialogsChangeNothing) {
  OpenShown();
  Edit(2, 1, "8");
  const CommBook copy = CommBookEdit;
  files.Choose({std::nullopt, std::nullopt});
  Click("CommandInput");
  Click("CommandOutput");
  EXPECT_EQ(files.shown().size(), 2u);
  EXPECT_EQ(CommBookEdit, copy) << "not even the open cell is committed";
  EXPECT_EQ(ModGlobeV::CommBookFileName, "new.cb");
  EXPECT_TRUE(prompter.shown().empty());
  EXPECT_TRUE(std::filesystem::is_empty(files_dir.path()));
}

// An import closes the open editor without committing it: its text cannot land in the new book.
TEST_F(BookDialog, ImportOverAnOpenEditor) {
  CommBook book;
  for (int i = 0; i < kCommBookEntries; ++i) {
    book[static_cast<std::size_t>(i)].Slot = static_cast<Integer>(i);
    BookFile::CommitCell(book[static_cast<std::size_t>(i)], 1, std::to_string(900 - i));
  }
  files_dir.Write("in.cb", BookFile::Bytes(book));
  OpenShown();
  Edit(4, 2, "typed");
  files.Choose({files_dir.File("in.cb")});
  Click("CommandInput");
  EXPECT_TRUE(Editor()->isHidden());
  EXPECT_EQ(Book().CurBookEditRow(), 0);
  EXPECT_EQ(Book().CurBookEditCol(), 0);
  EXPECT_EQ(CommBookEdit, book);
  ClickCell(5, 1);
  Click("CommandOK");
  for (const auto& e : ModGlobeV::DataImage.CommBook.Entries) EXPECT_NE(BookFile::ShownName(e), "TYPED");
  EXPECT_EQ(BookFile::ShownCallId(ModGlobeV::DataImage.CommBook[0]), "801") << "sorted";
}

// The open editor stays over its cell when the grid scrolls.
TEST_F(BookDialog, EditorFollowsItsCellOnScrolling) {
  OpenShown();
  Edit(3, 2, "x");
  Grid()->verticalScrollBar()->setValue(Grid()->verticalScrollBar()->value() + 1);
  QApplication::processEvents();
  const QRect cell = Grid()->CellRect(3, 2);
  EXPECT_EQ(Editor()->geometry().topLeft(), Grid()->mapTo(&Book(), cell.topLeft()));
  EXPECT_EQ(Editor()->text(), "X");
}
