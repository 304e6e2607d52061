// The 2-Tone areas: the header's mixed byte order, the entries and their bitmap.
#include "radio_link/two_tone_codec.h"

#include <gtest/gtest.h>

#include "image_fixture.h"

using namespace image_test;

namespace {


// Tests the 2-Tone codec on the shared image fixture. SetCommDataBy2Tone writes the global TwoTone
// record into the image, and GetCommDataBy2Tone reads it back. Tests fill fields, encode, check
// bytes at fixed image addresses, then clear the record and decode to check the round trip. SetUp
// marks every entry empty, so only entries a test fills are present. Entry i occupies 16 bytes at
// 0x0B00 + 16*i, with its name at offset 8.
class TwoToneArea : public ImageTest {
 protected:
  TwoToneSet& TwoTone() { return ModGlobeV::DataImage.Functions.TwoTone; }
  void SetUp() override {
    ImageTest::SetUp();
    for (auto& e : TwoTone().Entries) e.Empty = 1;
  }
};

TEST_F(TwoToneArea, HeaderBytesInTheirMixedOrder) {
  // Image address of each header byte: the format's tones and dividers are big-endian in the
  // record and little-endian in the image; the tone boxes the other way round.
  const std::pair<int, int> placeOfHeader[24] = {
      {0, 0x0301}, {1, 0x0300}, {2, 0x0303}, {3, 0x0302}, {4, 0x030F}, {5, 0x0305},
      {6, 0x0304}, {7, 0x0307}, {8, 0x0306}, {9, 0x030D}, {10, 0x0308}, {11, 0x030E},
      {12, 0x0311}, {13, 0x0310}, {14, 0x0313}, {15, 0x0312}, {16, 0x0315}, {17, 0x0314},
      {18, 0x0317}, {19, 0x0316}, {20, 0x0309}, {21, 0x030A}, {22, 0x030B}, {23, 0x030C},
  };
  // Header[4] gets 12, not 0xA4, because a format above 14 decodes as 0 and would break the round
  // trip.
  for (int i = 0; i < 24; ++i) TwoTone().Header[i] = static_cast<Byte>(i == 4 ? 12 : 0xA0 + i);
  ModComm::SetCommDataBy2Tone();
  ASSERT_TRUE(ModGlobeV::WriteDataOk);
  // Each pair gives a header index and its image address. Header[0] and Header[1] land swapped at
  // 0x0301 and 0x0300.
  for (const auto& [header, address] : placeOfHeader)
    EXPECT_EQ(At(address), TwoTone().Header[header]) << "Header[" << header << "]";

  const TwoToneSet sent = TwoTone();
  // Cleared so the values compared below can only come from decoding the image.
  TwoTone() = TwoToneSet{};
  ModComm::GetCommDataBy2Tone();
  for (int i = 0; i < 24; ++i) EXPECT_EQ(TwoTone().Header[i], sent.Header[i]) << i;
}

TEST_F(TwoToneArea, ToneBoxAndFormatToneExamples) {
  TwoTone().Header[12] = 0xD6;  // tone box A 2043.8 Hz, little-endian in the record
  TwoTone().Header[13] = 0x4F;
  TwoTone().Header[0] = 0x0C;  // first tone 321.7 Hz, big-endian in the record
  TwoTone().Header[1] = 0x91;
  ModComm::SetCommDataBy2Tone();
  EXPECT_EQ(ImageSlice(0x0310, 2), (Bytes{0x4F, 0xD6}));
  EXPECT_EQ(ImageSlice(0x0300, 2), (Bytes{0x91, 0x0C}));
}

TEST_F(TwoToneArea, FormatAbove14ReadsAsZero) {
  // Byte 14 is kept as the format; 15 and 255 decode as 0.
  for (const auto& [byte, format] : std::vector<std::pair<int, int>>{{14, 14}, {15, 0}, {255, 0}}) {
    PutImage(0x030F, {static_cast<std::uint8_t>(byte)});
    ModComm::GetCommDataBy2Tone();
    EXPECT_EQ(TwoTone().Header[4], format) << byte;
  }
}

TEST_F(TwoToneArea, EntryBytesAndName) {
  TwoToneEntry& e = TwoTone().Entries[5];
  e.Empty = 0;
  e.DividerA[0] = 0x12;
  e.DividerA[1] = 0x34;
  e.DividerB[0] = 0x56;
  e.DividerB[1] = 0x78;
  e.ToneA[0] = 0x9A;
  e.ToneA[1] = 0xBC;
  e.ToneB[0] = 0xDE;
  e.ToneB[1] = 0xF0;
  e.Name.SetRaw(WithNul("AB"));
  TwoTone().Entries[6].Name.SetRaw(WithNul(""));
  TwoTone().Entries[7].Name.SetRaw("SEVENCH");
  ModComm::SetCommDataBy2Tone();
  ASSERT_TRUE(ModGlobeV::WriteDataOk);
  // Entry 5 sits at 0x0B50. Each two-byte field is swapped, and the name is padded with spaces to
  // 7 bytes followed by 0x00.
  EXPECT_EQ(ImageSlice(0x0B50, 16),
            (Bytes{0x34, 0x12, 0x78, 0x56, 0xBC, 0x9A, 0xF0, 0xDE, 'A', 'B', ' ', ' ', ' ', ' ', ' ', 0x00}));
  EXPECT_EQ(ImageSlice(0x0B68, 7), Bytes(7, 0x00)) << "an empty name is 7 bytes 0x00";
  EXPECT_EQ(ImageSlice(0x0B78, 7), (Bytes{'S', 'E', 'V', 'E', 'N', 'C', 'H'}));

  const TwoToneEntry sent = e;
  TwoTone() = TwoToneSet{};
  ModComm::GetCommDataBy2Tone();
  EXPECT_EQ(TwoTone().Entries[5].DividerA[0], sent.DividerA[0]);
  EXPECT_EQ(TwoTone().Entries[5].ToneB[1], sent.ToneB[1]);
  EXPECT_EQ(TwoTone().Entries[5].Name.Raw(), "AB     ") << "comes back padded";
  EXPECT_EQ(TwoTone().Entries[6].Name.Raw(), WithNul("") + "      ");
  EXPECT_EQ(TwoTone().Entries[7].Name.Raw(), "SEVENCH");
  // Overwrites entry 5's name bytes at 0x0B58.
  PutImage(0x0B58, {'X', 0xFF, 'Y'});
  ModComm::GetCommDataBy2Tone();
  EXPECT_EQ(TwoTone().Entries[5].Name.Raw(), WithNul("X") + "     ") << "a name ends at 0xFF";
}

TEST_F(TwoToneArea, BitmapBitsAreOnlyClearedForEntriesWithACode) {
  // Entry i is bit i mod 8 of 0x038D + i / 8.
  const std::vector<std::pair<int, Bytes>> cases = {
      {0, {0xFE, 0xFF, 0xFF}}, {7, {0x7F, 0xFF, 0xFF}}, {9, {0xFF, 0xFD, 0xFF}}, {23, {0xFF, 0xFF, 0x7F}}};
  for (const auto& [entry, bitmap] : cases) {
    // Resets the record so that only this case's entry is present.
    SetUp();
    TwoTone().Entries[entry].Empty = 0;
    TwoTone().Entries[entry].Name.SetRaw("SET");
    // Entry 3's name starts at 0x0B38.
    TwoTone().Entries[3].Name.SetRaw("EMPTY");  // an empty entry still has its bytes written
    ModComm::SetCommDataBy2Tone();
    EXPECT_EQ(ImageSlice(0x038D, 3), bitmap) << entry;
    EXPECT_EQ(At(0x0B38), 'E');
    ModComm::GetCommDataBy2Tone();
    for (int i = 0; i < 24; ++i) EXPECT_EQ(TwoTone().Entries[i].Empty, i == entry ? 0 : 1) << i;
  }
}

TEST_F(TwoToneArea, ReadReplacesTheWholeRecord) {
  for (auto& e : TwoTone().Entries) e.Name.SetRaw("OLDNAME");
  TwoTone().Header[7] = 0x33;
  ModComm::GetCommDataBy2Tone();  // from the fill: every entry empty, all bytes 0
  EXPECT_EQ(TwoTone().Header[7], 0);
  for (const auto& e : TwoTone().Entries) {
    EXPECT_EQ(e.Empty, 1);
    EXPECT_EQ(e.Name.Raw(), WithNul("") + "      ");
  }
}

TEST_F(TwoToneArea, ValuesThatCannotBeSentFailTheEncoder) {
  // Empty takes only 0 or 1 here; 2 makes the encoder fail.
  TwoTone().Entries[2].Empty = 2;
  ExpectEncoderFails(ModComm::SetCommDataBy2Tone, "SetCommDataBy2ToneError");
  EXPECT_EQ(ImageSlice(0x038D, 3), (Bytes{0xFF, 0xFF, 0xFF})) << "no bit is carried into a neighbour";

  SetUp();
  // The name is given in UTF-8 and stored in the active code page.
  TwoTone().Entries[0].Name.Assign("\xC3\xA9t\xC3\xA9");  // "été" fits windows-1252
  ModComm::SetCommDataBy2Tone();
  EXPECT_TRUE(ModGlobeV::WriteDataOk);
  CodePageScope gbk(AnsiCodec::CodePage::Gbk);
  TwoTone().Entries[0].Name.Assign("A\xE4\xB8\xAD");  // a double-byte character under GBK
  ExpectEncoderFails(ModComm::SetCommDataBy2Tone, "SetCommDataBy2ToneError");
}

}  // namespace
