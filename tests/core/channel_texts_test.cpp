// The texts of a channel's fields and the choice lists that offer them: item i of every list is
// the text the grid, the dialogs and the report show for stored value i, in both languages.
#include "core/channel_texts.h"

#include <gtest/gtest.h>

#include <set>

#include "core/language.h"
#include "program_dir.h"
#include "view_fixture.h"

namespace {

using namespace GridRows;

ChannelRecord Signalling(Integer kind) {
  ChannelRecord r;
  r.OptSignal = kind;
  return r;
}

}  // namespace

// Tests that switch the language: English again at their end, after a failed assertion too.
class ChannelTextsInLanguages : public ViewFixture {};

TEST_F(ChannelTextsInLanguages, EveryListItemIsTheTextOfItsStoredValue) {
  for (Integer language : {1, 2}) {
    ModFunLang::SetLanguage(language);
    const RowTexts texts = RowTexts::FromLanguage();
    SCOPED_TRACE(language);

    const auto steps = StepItems();
    ASSERT_EQ(steps.size(), 10u);
    for (Integer i = 0; i < 10; ++i) EXPECT_EQ(steps[static_cast<std::size_t>(i)], StepText(i));

    EXPECT_EQ(BandwidthItems(texts), (std::vector<std::string>{texts.wide, texts.narrow}));

    const auto powers = PowerItems(texts);
    ASSERT_EQ(powers.size(), 4u);
    for (Integer i = 0; i < 4; ++i) EXPECT_EQ(powers[static_cast<std::size_t>(i)], PowerText(i, texts));

    const auto types = ToneTypeItems(texts);
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[0], ToneText(0, 5, 5, 0, texts));

    const auto ctcss = CtcssItems(texts);
    ASSERT_EQ(ctcss.size(), 52u);
    for (Integer i = 0; i < 52; ++i) EXPECT_EQ(ctcss[static_cast<std::size_t>(i)], ToneText(1, i, 0, 0, texts)) << i;

    const auto dcs = DcsItems();
    const auto codes = DcsCodeItems();
    ASSERT_EQ(dcs.size(), 1024u);
    ASSERT_EQ(codes.size(), 512u);
    for (Integer k = 0; k < 1024; ++k) {
      const std::string& item = dcs[static_cast<std::size_t>(k)];
      EXPECT_EQ(item, ToneText(2, 0, static_cast<Integer>(k % 512), static_cast<Integer>(k / 512), texts)) << k;
      // The report's DCS text: "D", the hidden list's entry of the code, "I" when inverted.
      const std::string& code = codes[static_cast<std::size_t>(k % 512)];
      EXPECT_EQ(item, "D" + code.substr(0, 3) + (k >= 512 ? "I" : "N")) << k;
    }

    const auto signalling = OptSignalItems(texts);
    ASSERT_EQ(signalling.size(), 4u);
    EXPECT_EQ(signalling[0], OptSignalText(Signalling(0), texts));
    EXPECT_EQ(signalling[0], texts.off);

    // Every list offers distinct, non-empty items.
    for (const auto& list : {steps, BandwidthItems(texts), powers, types, ctcss, dcs, codes, signalling}) {
      EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size()) << list.front();
      for (const std::string& item : list) EXPECT_FALSE(item.empty()) << list.front();
    }
  }
}

TEST(ChannelTexts, DcsTextsOfCodesAndFlags) {
  const struct {
    Integer code, invert;
    const char* text;
  } cases[] = {{0, 0, "D000N"}, {19, 0, "D023N"}, {19, 1, "D023I"}, {511, 2, "D777I"}, {512, 0, "D000N"}, {600, 1, "D000I"}};
  for (const auto& c : cases) EXPECT_EQ(DcsText(c.code, c.invert), c.text) << c.code << "/" << c.invert;
}
