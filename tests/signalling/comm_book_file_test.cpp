// The book's stored forms, the book file and the book dialog's view, without a window.
#include "signalling/comm_book_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "bounded_call.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "core/language.h"
#include "platform/ansi_codec.h"
#include "program_dir.h"
#include "signalling/frm_commu_book_view.h"
#include "temp_dir.h"
#include "undecodable_texts.h"
#include "view_fixture.h"

namespace {

std::string Hex(const std::uint8_t* bytes, std::size_t n) {
  std::string s;
  static const char* digits = "0123456789ABCDEF";
  for (std::size_t i = 0; i < n; ++i) {
    if (i) s += ' ';
    s += digits[bytes[i] >> 4];
    s += digits[bytes[i] & 15];
  }
  return s;
}
template <std::size_t N>
std::string Hex(const FixedText<N>& field) {
  return Hex(field.bytes.data(), N);
}

// A book with a call ID and a name in a few entries, the rest as a new configuration has them.
CommBook SampleBook() {
  ModDataDefine::InitAllData();
  CommBook book = ModGlobeV::DataImage.CommBook;
  BookFile::CommitCell(book[0], 1, "12");
  BookFile::CommitCell(book[0], 2, "AB");
  BookFile::CommitCell(book[7], 1, "12345");
  BookFile::CommitCell(book[7], 2, "BASE 7");
  BookFile::CommitCell(book[99], 1, "");
  return book;
}

}  // namespace

// What a typed cell stores, byte for byte, and what it then shows.
TEST(BookCells, StoreTheTypedTextInItsFixedForm) {
  const struct {
    int col;
    const char* typed;
    const char* stored;
    const char* shown;
  } cases[] = {
      {1, "12", "31 32 00 20 20", "12"},
      {1, "12345", "31 32 33 34 35", "12345"},
      {1, "", "00 00 20 20 20", ""},
      {1, "7  ", "37 00 20 20 20", "7"},
      {2, "AB", "41 42 00 20 20 20 20", "AB"},
      {2, "ABCDEFG", "41 42 43 44 45 46 47", "ABCDEFG"},
      {2, "", "00 20 20 20 20 20 20", ""},
      {2, "A B", "41 20 42 00 20 20 20", "A B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("column ") + std::to_string(c.col) + " \"" + c.typed + "\"");
    // An entry that shows something else, so that every typed text is an edit.
    CommBookEntry entry;
    entry.CallId.SetRaw(std::string("9\0   ", 5));
    entry.Name.SetRaw(std::string("Z\0     ", 7));
    const CommBookEntry before = entry;
    EXPECT_EQ(BookFile::CommitCell(entry, c.col, c.typed), c.shown);
    EXPECT_EQ(c.col == 1 ? Hex(entry.CallId) : Hex(entry.Name), c.stored);
    if (c.col == 1) EXPECT_EQ(entry.Name, before.Name) << "the other field stays";
    else EXPECT_EQ(entry.CallId, before.CallId) << "the other field stays";
  }
}

// A cell left as it shows keeps the entry's bytes, whatever the code page can show; an edited cell
// is stored in its fixed form.
TEST(BookCells, AnUneditedCellKeepsItsBytes) {
  for (const StoredBytesCase& c : StoredBytesCases()) {
    SCOPED_TRACE(c.name);
    CodePageScope page(c.page);
    CommBookEntry entry;
    entry.CallId.SetRaw(c.raw.substr(0, 5));
    entry.Name.SetRaw(c.raw);
    const CommBookEntry before = entry;
    BookFile::CommitCell(entry, 1, BookFile::ShownCallId(entry));
    BookFile::CommitCell(entry, 2, BookFile::ShownName(entry));
    EXPECT_EQ(entry, before);
    EXPECT_EQ(BookFile::CommitCell(entry, 2, "CD"), "CD");
    EXPECT_EQ(Hex(entry.Name), "43 44 00 20 20 20 20");
  }
}

TEST(BookFile, RoundTripIsByteExactAndSlotsArePositions) {
  TempDir dir;
  const CommBook book = SampleBook();
  const auto bytes = BookFile::Bytes(book);
  ASSERT_EQ(bytes.size(), BookFile::kRecordSize);
  EXPECT_EQ(Hex(&bytes[14 * 0 + 2], 5), "31 32 00 20 20") << "entry i at offset 14 x i, its call ID after the slot";
  EXPECT_EQ(Hex(&bytes[14 * 7], 2), "07 00");

  ASSERT_TRUE(BookFile::Write(dir.File("a.cb"), book));
  EXPECT_EQ(dir.Read("a.cb"), std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(BookFile::Read(dir.File("a.cb")).book, book);

  // Slots from a foreign file become positions; bytes after the record are not read.
  auto foreign = bytes;
  foreign[14 * 3] = 0x63;
  foreign[14 * 4] = 0xFF;
  foreign[14 * 4 + 1] = 0xFF;
  foreign.resize(1500, 'x');
  dir.Write("foreign.cb", foreign);
  EXPECT_EQ(BookFile::Read(dir.File("foreign.cb")).book, book);
}

// Export writes over the first 1,400 bytes of an existing file and keeps the rest.
TEST(BookFile, WriteKeepsTheBytesAfterTheRecord) {
  TempDir dir;
  std::string tail;
  for (int i = 0; i < 600; ++i) tail += static_cast<char>('a' + i % 26);
  dir.Write("long.cb", std::string(1400, '\x55') + tail);
  ASSERT_TRUE(BookFile::Write(dir.File("long.cb"), SampleBook()));
  const std::string now = dir.Read("long.cb");
  ASSERT_EQ(now.size(), 2000u);
  const auto record = BookFile::Bytes(SampleBook());
  EXPECT_EQ(now.substr(0, 1400), std::string(record.begin(), record.end()));
  EXPECT_EQ(now.substr(1400), tail);
}

// A file that is no book file gives no book; a write that cannot be done leaves the file as it was.
TEST(BookFile, RefusesWhatIsNoBookFile) {
  const auto good = BookFile::Bytes(SampleBook());
  const struct {
    const char* name;
    std::function<void(const TempDir&, const std::string&)> make;
    AnsiCodec::CodePage page = AnsiCodec::CodePage::Windows1252;
  } cases[] = {
      {"missing", [](const TempDir&, const std::string&) {}},
      {"a folder", [](const TempDir&, const std::string& p) { std::filesystem::create_directories(p); }},
      {"a named pipe", [](const TempDir&, const std::string& p) { MakeNotAFile(NotAFile::Pipe, p); }},
      {"1,399 bytes", [&good](const TempDir& d, const std::string&) {
         d.Write("book.cb", std::vector<std::uint8_t>(good.begin(), good.end() - 1));
       }},
      {"a call ID with a letter", [&good](const TempDir& d, const std::string&) {
         auto b = good;
         b[14 * 5 + 2] = '1';
         b[14 * 5 + 3] = 'A';
         d.Write("book.cb", b);
       }},
      {"a call ID with a space inside", [&good](const TempDir& d, const std::string&) {
         auto b = good;
         b[14 * 5 + 2] = '1';
         b[14 * 5 + 3] = ' ';
         b[14 * 5 + 4] = '2';
         d.Write("book.cb", b);
       }},
      {"a double-byte name under GBK", [&good](const TempDir& d, const std::string&) {
         auto b = good;
         b[14 * 9 + 7] = 0xD6;  // 中
         b[14 * 9 + 8] = 0xD0;
         b[14 * 9 + 9] = 0;
         d.Write("book.cb", b);
       },
       AnsiCodec::CodePage::Gbk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    AnsiCodec::Select(c.page);
    c.make(dir, dir.File("book.cb"));
    const auto read = Within([&] { return BookFile::Read(dir.File("book.cb")); });
    ASSERT_TRUE(read.has_value()) << "the read returns";
    EXPECT_FALSE(read->book.has_value());
    if (std::string(c.name) == "missing") {
      EXPECT_FALSE(std::filesystem::exists(dir.File("book.cb"))) << "the read creates nothing";
    }
  }
  AnsiCodec::Select(AnsiCodec::CodePage::Windows1252);

  // Under windows-1252 every byte is one character: the same name is taken.
  TempDir dir;
  auto b = good;
  b[14 * 9 + 7] = 0xD6;
  b[14 * 9 + 8] = 0xD0;
  b[14 * 9 + 9] = 0;
  dir.Write("book.cb", b);
  EXPECT_TRUE(BookFile::Read(dir.File("book.cb")).book.has_value());

  for (auto kind : {NotAFile::Pipe, NotAFile::Folder}) {
    SCOPED_TRACE(Name(kind));
    MakeNotAFile(kind, dir.File("not-a-file"));
    const auto written = Within([&] { return BookFile::Write(dir.File("not-a-file"), SampleBook()); });
    ASSERT_TRUE(written.has_value());
    EXPECT_FALSE(*written);
  }
  EXPECT_TRUE(std::filesystem::is_fifo(dir.File("not-a-file")) || std::filesystem::is_directory(dir.File("not-a-file")));
  EXPECT_FALSE(BookFile::Write(dir.File("no-such-folder/book.cb"), SampleBook()));
  EXPECT_FALSE(std::filesystem::exists(dir.File("no-such-folder")));
}

// Tests that switch the language: English again at their end, after a failed assertion too.
class FrmCommuBookViewTest : public ViewFixture {};

TEST_F(FrmCommuBookViewTest, ShowsEveryEntryByPositionInBothLanguages) {
  const struct {
    Integer language;
    const char* caption;
    std::vector<std::string> header;
    const char* input;
  } cases[] = {
      {1, "Communication Book", {"No.", "Call ID", "Name"}, "Import..."},
      {2, "通信簿", {"序号", "Call ID", "名称"}, "导入..."},
  };
  for (const auto& c : cases) {
    ModFunLang::SetLanguage(c.language);
    const DialogView view = FrmCommuBookView(SampleBook());
    EXPECT_EQ(view.caption, c.caption);
    EXPECT_EQ(view.Text("CommandInput"), c.input);
    const auto& cells = view.Find("MSFlexGrid1")->cells;
    ASSERT_EQ(cells.size(), 101u);
    EXPECT_EQ(cells[0], c.header);
    EXPECT_EQ(cells[1], (std::vector<std::string>{"0", "12", "AB"}));
    EXPECT_EQ(cells[8], (std::vector<std::string>{"7", "12345", "BASE 7"}));
    EXPECT_EQ(cells[100], (std::vector<std::string>{"99", "", ""}));
  }
  ModFunLang::SetLanguage(1);
  ModDataDefine::InitAllData();
  const DialogView fresh = FrmCommuBookView(ModGlobeV::DataImage.CommBook);
  const auto& cells = fresh.Find("MSFlexGrid1")->cells;
  for (int r = 1; r <= 100; ++r)
    EXPECT_EQ(cells[static_cast<std::size_t>(r)], (std::vector<std::string>{std::to_string(r - 1), "", ""})) << r;
}
