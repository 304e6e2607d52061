// The communication book, the notes, and the scan and alarm areas.
#include "radio_link/comm_book_codec.h"

#include <gtest/gtest.h>

#include "image_fixture.h"
#include "core/trim_at_nul.h"
#include "radio_link/scan_alert_codec.h"

using namespace image_test;

namespace {


// Fixture whose SetUp gives each book entry its index as Slot and an empty call ID and name, so
// only the entries a test fills hold anything.
class BookArea : public ImageTest {
 protected:
  CommBook& Book() { return ModGlobeV::DataImage.CommBook; }
  // Tests call SetUp again to reset the book; it runs the base SetUp first, then rewrites all
  // kCommBookEntries entries.
  void SetUp() override {
    ImageTest::SetUp();
    for (int n = 0; n < kCommBookEntries; ++n) {
      Book()[n].Slot = static_cast<Integer>(n);
      Book()[n].CallId.SetRaw(WithNul(""));
      Book()[n].Name.SetRaw(WithNul(""));
    }
  }
};

TEST_F(BookArea, EntryBytes) {
  Book()[0].CallId.SetRaw("12345");
  Book()[0].Name.SetRaw(WithNul("BOB"));
  Book()[1].CallId.SetRaw(WithNul("7"));
  Book()[1].Name.SetRaw("SEVENCH");
  ModComm::SetCommDataByDTMFCommuBook();
  ASSERT_TRUE(ModGlobeV::WriteDataOk);
  // Call IDs start at 0x1980 and names at 0x1CA0, 8 bytes per entry. IDs are padded with zero
  // bytes and names with spaces (0x20): "12345" is followed by three zeros, and "BOB" by five
  // spaces.
  EXPECT_EQ(ImageSlice(0x1980, 8), (Bytes{0x31, 0x32, 0x33, 0x34, 0x35, 0, 0, 0}));
  EXPECT_EQ(ImageSlice(0x1CA0, 8), (Bytes{0x42, 0x4F, 0x42, 0x20, 0x20, 0x20, 0x20, 0x20}));
  // "7" sorts after "12345" (key 7BBBB).
  EXPECT_EQ(ImageSlice(0x1988, 8), (Bytes{'7', 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ImageSlice(0x1CA8, 8), (Bytes{'S', 'E', 'V', 'E', 'N', 'C', 'H', ' '}));
  EXPECT_EQ(ImageSlice(0x1990, 8), Bytes(8, 0x00)) << "an empty ID";
  EXPECT_EQ(ImageSlice(0x1CB0, 8), Bytes(8, 0x20)) << "an empty name";

  // Read back, an ID is 5 characters and a name 7. A shorter value ends in a NUL and is padded
  // with spaces: "7" comes back as "7", NUL, then 3 spaces.
  ModComm::GetCommDataByDTMFCommuBook();
  EXPECT_EQ(Book()[0].CallId.Raw(), "12345");
  EXPECT_EQ(Book()[0].Name.Raw(), WithNul("BOB") + "   ");
  EXPECT_EQ(Book()[1].CallId.Raw(), WithNul("7") + "   ");
  EXPECT_EQ(Book()[1].Name.Raw(), "SEVENCH");
  EXPECT_EQ(Book()[2].CallId.Raw(), WithNul("") + "    ");
  EXPECT_EQ(Book()[2].Name.Raw(), WithNul("") + "      ");
}

// Sending sorts the entries first, and the sorted order is left in the book as well as in the
// image.
TEST_F(BookArea, TheBookIsSortedBeforeItIsSentAndStaysSorted) {
  const char* ids[] = {"300", "12345", "", "2", "45"};
  for (int n = 0; n < 5; ++n) {
    Book()[n].CallId.SetRaw(WithNul(ids[n]));
    Book()[n].Name.SetRaw(WithNul(std::string("N") + ids[n]));
  }
  ModComm::SetCommDataByDTMFCommuBook();
  ASSERT_TRUE(ModGlobeV::WriteDataOk);
  // Keys: 12345, 2BBBB, 300BB, 45BBB, then the empty IDs (BBBBB).
  const char* sorted[] = {"12345", "2", "300", "45"};
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(ModShowFreFun::TrimAtNul(Book()[n].CallId.Raw()), sorted[n]);
    EXPECT_EQ(ModShowFreFun::TrimAtNul(Book()[n].Name.Raw()), std::string("N") + sorted[n]) << "names travel along";
    // Only the first byte is checked; it is enough to show the image order matches the sorted
    // book.
    EXPECT_EQ(ImageSlice(0x1980 + 8 * n, 1)[0], sorted[n][0]);
  }
  // IDs and names move during the sort, but each Slot still equals its position, so slot numbers
  // do not travel with the entries.
  for (int n = 0; n < kCommBookEntries; ++n) EXPECT_EQ(Book()[n].Slot, n);
}

TEST_F(BookArea, CallIdsReadFromTheRadioEndAtTheFirstNonDigit) {
  const std::vector<std::pair<Bytes, std::string>> cases = {
      {{'1', '2', 'A', '4', '5', 0, 0, 0}, WithNul("12") + "  "},
      {{'1', '2', '3', '4', '5', '6', 0, 0}, "12345"},  // at most 5
      {{' ', '1', 0, 0, 0, 0, 0, 0}, WithNul("") + "    "},
      {Bytes(8, 0xFF), WithNul("") + "    "},
  };
  for (const auto& [bytes, id] : cases) {
    // Entry 42's ID starts at 0x1980 + 336 = 0x1AD0. Each case overwrites it and decodes the whole
    // book again.
    PutImage(0x1980 + 8 * 42, bytes);
    ModComm::GetCommDataByDTMFCommuBook();
    EXPECT_EQ(Book()[42].CallId.Raw(), id);
    EXPECT_EQ(Book()[42].Slot, 42);
  }
}

// Names end at a NUL or 0xFF byte and are cut to 7 characters. Trailing padding spaces are
// dropped, but leading spaces are kept.
TEST_F(BookArea, NamesReadFromTheRadio) {
  const std::vector<std::pair<Bytes, std::string>> cases = {
      {{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, "ABCDEFG"},  // 8 characters: cut to 7
      {{'A', 'B', 0, 'X', ' ', ' ', ' ', ' '}, WithNul("AB") + "    "},
      {{'A', 'B', 0xFF, 'X', 0, 0, 0, 0}, WithNul("AB") + "    "},
      {{' ', 'A', ' ', ' ', ' ', ' ', ' ', ' '}, WithNul(" A") + "    "},  // leading spaces stay
  };
  for (const auto& [bytes, name] : cases) {
    PutImage(0x1CA0, bytes);
    ModComm::GetCommDataByDTMFCommuBook();
    EXPECT_EQ(Book()[0].Name.Raw(), name);
  }
}

TEST_F(BookArea, IdsThatAreNotNumbersAreSentEmpty) {
  // " 12" is a number with a leading space: its characters go as they are.
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {WithNul("1A"), Bytes(8, 0)}, {WithNul(" 12"), {' ', '1', '2', 0, 0, 0, 0, 0}}};
  for (const auto& [id, bytes] : cases) {
    // Entry 0 is reset before each case so the cases do not affect each other.
    SetUp();
    Book()[0].CallId.SetRaw(id);
    ModComm::SetCommDataByDTMFCommuBook();
    ASSERT_TRUE(ModGlobeV::WriteDataOk);
    EXPECT_EQ(ImageSlice(0x1980, 8), bytes);
  }
}

// The invalid ID "12G" in entry 1 fails the whole send. The book is not even sorted, although "9"
// is ahead of "1", and the ID area still holds its zeros.
TEST_F(BookArea, AFailureLeavesTheBookAsItWas) {
  Book()[0].CallId.SetRaw(WithNul("9"));
  Book()[1].CallId.SetRaw(WithNul("12G"));
  Book()[2].CallId.SetRaw(WithNul("1"));
  const CommBook before = Book();
  ExpectEncoderFails(ModComm::SetCommDataByDTMFCommuBook, "SetCommDataByDTMFCommuBookError");
  EXPECT_EQ(Book(), before);
  EXPECT_EQ(ImageSlice(0x1980, 8), Bytes(8, 0x00)) << "nothing was sent";

  // A name character that does not fit one byte.
  SetUp();
  CodePageScope gbk(AnsiCodec::CodePage::Gbk);
  Book()[0].CallId.SetRaw(WithNul("1"));
  Book()[0].Name.Assign("\xE4\xB8\xAD");
  // A name that cannot be encoded fails with the same error name as a bad ID.
  ExpectEncoderFails(ModComm::SetCommDataByDTMFCommuBook, "SetCommDataByDTMFCommuBookError");
}

// ---- Notes ----

TEST_F(ImageTest, NotesAreWrittenWithEightCodesAndReadBackWithSeven) {
  struct Case {
    std::string note;
    Bytes codes;
    std::string back;
  };
  // Digits give codes 0 to 9 and 'A' to 'Z' give 10 to 35. Any other character, such as a space or
  // 'z', is sent as 36, and 36 pads out the 8 codes. On reading, the first 36 ends the note: "CH1
  // A" returns as "CH1", and "z9" returns empty.
  const std::vector<Case> cases = {
      {WithNul("CH1 A"), {12, 17, 1, 36, 10, 36, 36, 36}, "CH1"},
      {"ABCDEFGH", {10, 11, 12, 13, 14, 15, 16, 17}, "ABCDEFG"},
      {WithNul("z9"), {36, 9, 36, 36, 36, 36, 36, 36}, ""},
      {WithNul(""), Bytes(8, 36), ""},
      {WithNul("09AZ"), {0, 9, 10, 35, 36, 36, 36, 36}, "09AZ"},
  };
  // Unused notes hold "Q" (code 26). Case i goes to note 3*i, and each note is 8 bytes, so note
  // 3*i starts at 0x0C80 + 24*i and note 1 starts at 0x0C88.
  for (int n = 0; n < 16; ++n) ModGlobeV::DataImage.Notes.Text[n].SetRaw(WithNul("Q"));
  for (std::size_t i = 0; i < cases.size(); ++i) ModGlobeV::DataImage.Notes.Text[3 * i].SetRaw(cases[i].note);
  ModGlobeV::DataImage.Notes.Newest = 4;
  ModComm::SetCommDataByNote();
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(ImageSlice(0x0C80 + 24 * i, 8), cases[i].codes) << i;
  EXPECT_EQ(ImageSlice(0x0C88, 8), (Bytes{26, 36, 36, 36, 36, 36, 36, 36}));

  // Every note is overwritten first, so each one checked must have been replaced by the read.
  for (auto& t : ModGlobeV::DataImage.Notes.Text) t.SetRaw("OLD");
  ModComm::GetCommDataByNote();
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(ModGlobeV::DataImage.Notes.Text[3 * i].Raw(), WithNul(cases[i].back) + std::string(7 - cases[i].back.size(), ' ')) << i;
  EXPECT_EQ(ModGlobeV::DataImage.Notes.Newest, 4) << "the newest-note index travels with the hyper blocks";

  // A code of 36 or more ends the note.
  PutImage(0x0C80, {1, 200, 2});
  ModComm::GetCommDataByNote();
  EXPECT_EQ(ModGlobeV::DataImage.Notes.Text[0].Raw(), WithNul("1") + "      ");
}

// ---- Scan and alarm ----

TEST_F(ImageTest, ScanAndAlarmAreTheirFileForms) {
  ModGlobeV::DataImage.Functions.Scan = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0x7FFF, 0x0102};
  ModGlobeV::DataImage.Functions.Alarm = {1, 2, 3, 4, 5, 6, 7, 0x0809, 10, 11, 12, 13};
  ModComm::SetCommDataByScan();
  ModComm::SetCommDataByAlert();
  // The image holds ToBytes of each set as it is. In Scan, the first 10 values take a byte each
  // and the last two take two bytes each, low byte first (0x7FFF at 0x03BA). Alarm is 13 bytes,
  // with 0x0809 at 0x03A7.
  EXPECT_EQ(ImageSlice(0x03B0, 14), ToBytes(ModGlobeV::DataImage.Functions.Scan));
  EXPECT_EQ(ImageSlice(0x03BA, 2), (Bytes{0xFF, 0x7F}));
  EXPECT_EQ(ImageSlice(0x03A0, 13), ToBytes(ModGlobeV::DataImage.Functions.Alarm));
  EXPECT_EQ(ImageSlice(0x03A7, 2), (Bytes{0x09, 0x08}));
  // The bytes after each set (3 after the alarm, 2 after the scan) stay zero.
  EXPECT_EQ(ImageSlice(0x03AD, 3), Bytes(3, 0x00));
  EXPECT_EQ(ImageSlice(0x03BE, 2), Bytes(2, 0x00));

  const FunctionSet sent = ModGlobeV::DataImage.Functions;
  // Both sets are reset to their defaults so the comparison shows that the read restored every
  // field.
  ModGlobeV::DataImage.Functions.Scan = ScanSet{};
  ModGlobeV::DataImage.Functions.Alarm = AlarmSet{};
  ModComm::GetCommDataByScan();
  ModComm::GetCommDataByAlert();
  EXPECT_EQ(ModGlobeV::DataImage.Functions.Scan, sent.Scan);
  EXPECT_EQ(ModGlobeV::DataImage.Functions.Alarm, sent.Alarm);
}

}  // namespace
