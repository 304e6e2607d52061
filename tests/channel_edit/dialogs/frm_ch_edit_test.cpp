// The channel dialog on Qt, through its controls: what it shows, its interlocks, what OK stores,
// deletes or refuses, and its keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "channel_edit/dialogs/frm_ch_edit.h"
#include "channel_edit/frm_ch_edit_view.h"
#include "core/channel_store.h"
#include "core/data_files.h"
#include "core/defaults.h"
#include "core/dialogs/text_keys.h"
#include "core/hyper_channel.h"
#include "channel_records.h"
#include "dialog_fixture.h"
#include "undecodable_texts.h"

namespace {

namespace G = ModGlobeV;
using namespace ChannelRecords;

// Opens FrmCHEdit on a channel chosen through the globals ChannelKind and CurrentChannelId. It
// keeps the result of each close in closed, so tests can check whether and how the dialog
// finished.
class ChannelDialogTest : public DialogFixture {
 protected:
  FrmCHEdit& OpenOn(Integer kind, Integer id) {
    // Both globals are set before Open, because the dialog reads them while it loads.
    G::ChannelKind = kind;
    G::CurrentChannelId = id;
    FrmCHEdit& d = Open<FrmCHEdit>();
    QObject::connect(&d, &QDialog::finished, [this](int result) { closed.push_back(result); });
    return d;
  }
  // Shown and active, for the keys that move the focus.
  void ShowDialog() {
    Dialog()->show();
    QApplication::setActiveWindow(Dialog());
    QApplication::processEvents();
  }

  // The controls by name, also for the tables' edits.
 public:
  QLineEdit* Box(const char* base, int index = -1) const { return Control<QLineEdit>(base, index); }
  QComboBox* List(const char* base, int index = -1) const { return Control<QComboBox>(base, index); }
  QCheckBox* Tick(const char* base, int index = -1) const { return Control<QCheckBox>(base, index); }

 protected:

  // What a control shows: a list's chosen item, a box's text, a check box's "1" or "0".
  std::string Value(const std::string& name) const {
    // Looks the control up by its object name, such as "Combo1(5)", and reads it according to its
    // type. A name that matches no list, box or check box fails the test and gives an empty
    // string.
    QWidget* w = Dialog()->findChild<QWidget*>(QString::fromStdString(name));
    if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText().toStdString();
    if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text().toStdString();
    if (auto* check = qobject_cast<QCheckBox*>(w)) return check->isChecked() ? "1" : "0";
    ADD_FAILURE() << "no control " << name;
    return {};
  }
  bool Hidden(const std::string& name) const {
    return Dialog()->findChild<QWidget*>(QString::fromStdString(name))->isHidden();
  }

  // Types into a box as the user does: its text replaced by the keys.
  static void Retype(QLineEdit* box, const QString& text) {
    // The emptying and the typing both go through the keys, as they do for a user. This matters
    // where a key resets other controls, as in the AM test.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
  }

  std::vector<int> closed;  // the results the dialog closed with
};

// ---- What the load shows ----

struct DisplayCase {
  // One load: the channel kind and number to open, a setUp that fills the data, the text each
  // named control must show, and the controls that must be visible or hidden.
  const char* what;
  Integer kind;
  Integer id;
  std::function<void()> setUp;
  std::vector<std::pair<std::string, std::string>> values;
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
};

// The tone value lists, the inverted DCS boxes and the code lists. A channel with no tones and no
// signalling shows none of them.
const std::vector<std::string> kValueLists = {"Combo3(0)", "Combo3(1)", "Combo3(2)", "Combo3(3)", "Check2(0)",
                                              "Check2(1)", "Combo4(0)", "Combo4(1)", "Combo4(2)"};

TEST_F(ChannelDialogTest, ShowsEveryFieldOfTheChannelAsItsLoadEnds) {
  // Channel 5 at 145 MHz, changed by edit before the dialog opens.
  const auto at145 = [](Edit edit) { return [edit] { AddChannel(5, "145", edit); }; };
  const auto offset = [](Integer direction) {
    return [direction](ChannelRecord& r) {
      // An offset of 600 kHz. The transmit box shows 145 for direction 0, 145 − 0.6 = 144.4 for
      // direction 1, and 145 + 0.6 = 145.6 for direction 2.
      r.TxOffset.Assign("000060000");
      r.OffsetDir = direction;
    };
  };
  const DisplayCase cases[] = {
      {"a blank channel", ChannelKinds::kMemory, 9, [] {},
       {{"Text1(0)", ""}, {"Text1(10)", ""}, {"Text1(2)", ""}, {"Text1(8)", ""}, {"Combo1(16)", "Skip"},
        {"Combo1(5)", "Off"}, {"Combo1(10)", "Off"}, {"Combo1(4)", "Off"}},
       {"Text1(2)", "Combo1(16)"}, kValueLists},
      {"simplex", 0, 5, at145(offset(0)), {{"Text1(0)", "145.00000"}, {"Text1(10)", "145.00000"}}, {}, {}},
      {"transmit below", 0, 5, at145(offset(1)), {{"Text1(10)", "144.40000"}}, {}, {}},
      {"transmit above", 0, 5, at145(offset(2)), {{"Text1(10)", "145.60000"}}, {}, {}},
      {"a receive-only band", 0, 5, [] { AddChannel(5, "230", [](ChannelRecord& r) { r.OffsetDir = 2; }); },
       {{"Text1(0)", "230.00000"}, {"Text1(10)", ""}}, {}, {}},
      {"an offset of \"0\" and blanks", 0, 5,
       at145([](ChannelRecord& r) {
         // An offset of "0" padded with blanks reads as zero, so the transmit frequency equals the
         // receive frequency.
         r.TxOffset.SetRaw("0        ");
         r.OffsetDir = 1;
       }),
       {{"Text1(10)", "145.00000"}}, {}, {}},
      {"lists by position", 0, 5,
       at145([](ChannelRecord& r) {
         // The name stops at its NUL: A and B fill the first two boxes, and the third shows
         // nothing.
         r.Name.Assign(std::string_view("AB\0CD", 5));
         // Each list shows the item at the stored position: step 2 is 6.25K, group 3 is C,
         // scrambler 10 is Custom1, scan 2 is P Scan, and DTMF PTT-ID 3 is M4.
         r.Step = 2;
         r.Bandwidth = 2;
         r.OptSignal = 1;
         r.DtmfPttId = 3;
         r.Group = 3;
         r.Scrambler = 10;
         r.Scan = 2;
       }),
       {{"Text1(2)", "A"}, {"Text1(3)", "B"}, {"Text1(4)", ""}, {"Combo1(0)", "6.25K"}, {"Combo1(1)", "Narrow"},
        {"Combo1(4)", "DTMF"}, {"Combo4(0)", "M4"}, {"Combo1(17)", "C"}, {"Combo1(6)", "Custom1"},
        {"Combo1(16)", "P Scan"}},
       {"Combo4(0)"}, {"Combo4(1)", "Combo4(2)"}},
      {"the custom tone", 0, 5,
       at145([](ChannelRecord& r) {
         r.RxToneType = 1;
         // Index 51 is the custom item. CustomCtcss is held in tenths, so 1511 shows as 151.1.
         r.RxCtcss = 51;
         r.CustomCtcss = 1511;
       }),
       {{"Combo1(5)", "CTCSS"}, {"Combo3(0)", "Custom"}, {"Text3", "151.1"}}, {"Combo3(0)"}, {"Combo3(2)", "Check2(0)"}},
      {"an inverted DCS code", 0, 5,
       at145([](ChannelRecord& r) {
         r.RxToneType = 2;
         // DCS code 19 shows in octal as 023, and its invert flag shows as a ticked box.
         r.RxDcs = 19;
         r.RxDcsInvert = 1;
       }),
       {{"Combo3(2)", "023"}, {"Check2(0)", "1"}}, {"Combo3(2)", "Check2(0)"}, {"Combo3(0)"}},
      {"reverse and talkaround", 0, 5,
       at145([](ChannelRecord& r) {
         // With both set, talkaround shows ticked and reverse does not.
         r.Reverse = 1;
         r.Talkaround = 1;
       }),
       {{"Check4(0)", "0"}, {"Check4(1)", "1"}}, {}, {}},
      {"a 2-Tone code that is defined", 0, 5,
       [&] {
         // The first list defines the 2-Tone codes 0, 3 and 5. Code 5 is shown as itself.
         DefineCodes({0, 3, 5}, {});
         AddChannel(5, "145", [](ChannelRecord& r) { r.OptSignal = 2, r.TwoTonePttId = 5; });
       },
       {{"Combo1(4)", "2Tone"}, {"Combo4(1)", "5"}}, {"Combo4(1)"}, {"Combo4(0)", "Combo4(2)"}},
      {"a 2-Tone code that is not", 0, 5,
       [&] {
         DefineCodes({0, 3, 5}, {});
         // Code 4 is not defined, so the list shows 0, the first defined code.
         AddChannel(5, "145", [](ChannelRecord& r) { r.OptSignal = 2, r.TwoTonePttId = 4; });
       },
       {{"Combo4(1)", "0"}}, {"Combo4(1)"}, {}},
      {"no 2-Tone code at all", 0, 5,
       [&] {
         // With no code defined, the list is shown but empty.
         DefineCodes({}, {});
         AddChannel(5, "145", [](ChannelRecord& r) { r.OptSignal = 2, r.TwoTonePttId = 4; });
       },
       {{"Combo4(1)", ""}}, {"Combo4(1)"}, {}},
      {"values beyond their lists", 0, 5, [] { AddChannel(5, "150", BeyondTheirLists); },
       {{"Text1(10)", "150.00000"}, {"Check4(1)", "1"}, {"Combo1(0)", "2.5K"}, {"Combo1(5)", "Off"}, {"Combo1(7)", "Off"},
        {"Combo1(9)", "Carrier"}, {"Combo1(1)", "Narrow"}, {"Check1", "1"}, {"Check5", "1"}, {"Combo1(6)", "Off"},
        {"Combo1(13)", "Off"}, {"Combo1(16)", "Off"}, {"Combo1(15)", "FM"}, {"Combo1(2)", "High"},
        {"Combo1(4)", "Off"}, {"Combo1(17)", "Off"}},
       {}, kValueLists},
      {"tones and codes beyond their lists", 0, 5, [] { AddChannel(5, "145", TonesAndCodesBeyondTheirLists); },
       {{"Combo3(0)", "62.5"}, {"Combo3(3)", "000"}, {"Check2(1)", "1"}, {"Combo4(0)", "M1"}},
       {"Combo3(0)", "Combo3(3)", "Check2(1)", "Combo4(0)"}, {}},
      {"negative values", 0, 5,
       at145([](ChannelRecord& r) {
         // Negative values show each list's first item (2.5K, High, DCS 000, CTCSS 62.5, Carrier),
         // and the transmit box shows simplex.
         r.TxOffset.Assign("000060000");
         r.OffsetDir = -1;
         r.Step = -1;
         r.RxToneType = 2;
         r.RxDcs = -5;
         r.TxToneType = 1;
         r.TxCtcss = -2;
         r.SquelchMode = -1;
         r.Power = -1;
       }),
       {{"Text1(10)", "145.00000"}, {"Combo1(0)", "2.5K"}, {"Combo1(2)", "High"}, {"Combo3(2)", "000"}, {"Combo3(1)", "62.5"},
        {"Combo1(9)", "Carrier"}},
       {}, {}},
      {"limit number 11", ChannelKinds::kLimit, 11,
       [] { G::DataImage.LimitChannels[0] = ModDataDefine::DefaultChannel(1, "146"); },
       {{"Text1(0)", "146.00000"}}, {"Text1(2)", "Combo1(16)"}, {}},
      // No row has number 0; a number 0 would name the slot before the first.
      {"limit number 0", ChannelKinds::kLimit, 0,
       [] { G::DataImage.LimitChannels[0] = ModDataDefine::DefaultChannel(1, "147"); },
       {{"Text1(0)", "147.00000"}}, {}, {}},
      {"hyper number 0", ChannelKinds::kHyper2, 0, [] {}, {{"Text1(0)", "108.00000"}}, {}, {}},
      {"hyper number 13", ChannelKinds::kHyper1, 13, [] {},
       {{"Text1(0)", "108.00000"}, {"Text1(10)", "108.00000"}}, {},
       {"Label1(2)", "Text1(2)", "Text1(8)", "Label2(16)", "Combo1(16)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from fresh program state, so channels and codes from the previous case are
    // gone.
    ModMain::InitProgramState();
    c.setUp();
    OpenOn(c.kind, c.id);
    for (const auto& [name, value] : c.values) EXPECT_EQ(Value(name), value) << name;
    for (const auto& name : c.shown) EXPECT_FALSE(Hidden(name)) << name;
    for (const auto& name : c.hidden) EXPECT_TRUE(Hidden(name)) << name;
    // Memory channels keep their number, while limit and hyper channels end their load as number
    // 1. Both limit cases show slot 0's frequency.
    EXPECT_EQ(G::CurrentChannelId, c.kind == ChannelKinds::kMemory ? c.id : 1);
    // A load never prompts, whatever values it meets.
    EXPECT_TRUE(prompter.texts().empty());
  }
}

// A blank channel can only be given a receive frequency: every other control but OK and Cancel
// is disabled.
TEST_F(ChannelDialogTest, ABlankChannelTakesOnlyAReceiveFrequency) {
  OpenOn(ChannelKinds::kMemory, 9);
  // Counts the visible edit boxes, lists and buttons other than the receive box, OK and Cancel.
  // All 25 of them must be disabled.
  int disabled = 0;
  for (QWidget* w : Dialog()->findChildren<QWidget*>()) {
    if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractButton*>(w)) continue;
    // Hidden controls are left out, so only what a user could reach is counted.
    if (!w->isVisibleTo(Dialog())) continue;
    const QString name = w->objectName();
    const bool usable = name == "Text1(0)" || name == "CommandOK" || name == "CommandCancel";
    EXPECT_EQ(w->isEnabled(), usable) << name.toStdString();
    disabled += usable ? 0 : 1;
  }
  EXPECT_EQ(disabled, 25);
}

// A power above the list shows the first power and leaves 0 in the edit buffer, not in the list.
TEST_F(ChannelDialogTest, ItsLoadMendsThePowerInItsBufferOnly) {
  AddChannel(5, "145", [](ChannelRecord& r) { r.Power = 5; });
  OpenOn(ChannelKinds::kMemory, 5);
  // Power 5 is past the end of the list. The list shows its first item, High, and the edit buffer
  // holds 0, while the stored channel keeps 5.
  EXPECT_EQ(Value("Combo1(2)"), "High");
  EXPECT_EQ(G::CurrentChannelRecord.Power, 0);
  EXPECT_EQ(Memory(5)->Power, 5);
}

// The dialog shows what its view holds, and showing it changes no enabled state.
TEST_F(ChannelDialogTest, ShowsItsViewAndKeepsItsStatesWhenShown) {
  DefineCodes({1, 2}, {4});
  const ChannelRecord& r = AddChannel(5, "145.5", [](ChannelRecord& c) {
    c.Name.Assign("REPEAT1");
    c.TxOffset.Assign("000060000");
    c.OffsetDir = 1;
    c.RxToneType = 1;
    c.RxCtcss = 9;
    c.TxToneType = 2;
    c.TxDcs = 19;
    c.OptSignal = 3;
    c.FiveTonePttId = 4;
    c.SquelchMode = 4;
    c.Reverse = 1;
  });
  OpenOn(ChannelKinds::kMemory, 5);
  // The loaded controls must match the view built from the same record and kind.
  ExpectShows(FrmCHEditView(r, ChannelKinds::kMemory));

  std::vector<std::pair<QString, bool>> before;
  // The comparison relies on findChildren returning the widgets in the same order both times.
  for (QWidget* w : Dialog()->findChildren<QWidget*>()) before.push_back({w->objectName(), w->isEnabled()});
  ShowDialog();
  std::size_t k = 0;
  for (QWidget* w : Dialog()->findChildren<QWidget*>()) {
    EXPECT_EQ(w->isEnabled(), before[k].second) << before[k].first.toStdString();
    ++k;
  }
}

// ---- Interlocks ----

TEST_F(ChannelDialogTest, AmOnlyFrom100To200MhzAndRetypingResetsIt) {
  // 120 MHz with modulation 1 loads as AM, inside the 100 to 200 MHz range where AM is offered.
  AddChannel(5, "120", [](ChannelRecord& r) { r.Modulation = 1; });
  OpenOn(ChannelKinds::kMemory, 5);
  QLineEdit* rx = Box("Text1", 0);
  QComboBox* modulation = List("Combo1", 15);
  EXPECT_TRUE(modulation->isEnabled());
  EXPECT_EQ(modulation->currentText(), "AM");

  // Each retype ends on FM. 99.99 and 200 lie outside the range and disable the list, while 199.99
  // lies inside it and leaves the list enabled.
  const std::pair<const char*, bool> typed[] = {{"99.99", false}, {"200", false}, {"199.99", true}};
  for (const auto& [text, am] : typed) {
    Retype(rx, text);
    EXPECT_EQ(modulation->isEnabled(), am) << text;
    EXPECT_EQ(modulation->currentText(), "FM") << text;
  }
  modulation->setCurrentIndex(1);
  QTest::keyClick(rx, Qt::Key_Backspace);  // "199.9" still allows AM
  EXPECT_EQ(modulation->currentText(), "AM");
  rx->selectAll();
  QTest::keyClick(rx, '1');  // the first key of a new frequency
  EXPECT_FALSE(modulation->isEnabled());
  EXPECT_EQ(modulation->currentText(), "FM");
}

TEST_F(ChannelDialogTest, ToneTypesShowTheirValuesAndTheInvertedBox) {
  AddChannel(5, "145");
  OpenOn(ChannelKinds::kMemory, 5);
  for (int side : {0, 1}) {
    SCOPED_TRACE(side == 0 ? "receive" : "transmit");
    // Receive uses type list 5, CTCSS list 0, DCS list 2 and invert box 0. Transmit uses type list
    // 10 and the next index of each of the others.
    QComboBox* type = List("Combo1", side == 0 ? 5 : 10);
    // Type 2 is DCS, starting at code 000 and not inverted.
    type->setCurrentIndex(2);
    EXPECT_FALSE(Hidden(ControlName("Combo3", 2 + side)));
    EXPECT_EQ(Value(ControlName("Combo3", 2 + side)), "000");
    EXPECT_FALSE(Hidden(ControlName("Check2", side)));
    EXPECT_TRUE(Tick("Check2", side)->isEnabled());
    EXPECT_EQ(Value(ControlName("Check2", side)), "0");
    // Type 1 is CTCSS, starting at 62.5.
    type->setCurrentIndex(1);
    EXPECT_TRUE(Hidden(ControlName("Combo3", 2 + side)));
    EXPECT_FALSE(Hidden(ControlName("Combo3", side)));
    EXPECT_EQ(Value(ControlName("Combo3", side)), "62.5");
    type->setCurrentIndex(0);
    for (const std::string& name : {ControlName("Combo3", side), ControlName("Combo3", 2 + side), ControlName("Check2", side)})
      EXPECT_TRUE(Hidden(name)) << name;
  }
}

TEST_F(ChannelDialogTest, SquelchModesFollowTonesReverseTalkaroundAndSignalling) {
  AddChannel(5, "145", [](ChannelRecord& r) {
    r.RxToneType = 1;
    r.SquelchMode = 1;
  });
  OpenOn(ChannelKinds::kMemory, 5);
  QComboBox* squelch = List("Combo1", 9);
  const auto offered = [squelch] {
    std::vector<std::string> items;
    for (int i = 0; i < squelch->count(); ++i) items.push_back(squelch->itemText(i).toStdString());
    return items;
  };
  using Items = std::vector<std::string>;
  // A receive tone allows Carrier and Tone, and the loaded mode 1 is Tone.
  EXPECT_EQ(offered(), (Items{"Carrier", "Tone"}));
  EXPECT_EQ(squelch->currentText(), "Tone");

  // Reverse: the transmit side, without a tone, governs.
  Tick("Check4", 0)->setChecked(true);
  EXPECT_EQ(offered(), Items{"Carrier"});
  EXPECT_EQ(squelch->currentText(), "Carrier");
  // Talkaround unticks reverse: the receive side governs again.
  Tick("Check4", 1)->setChecked(true);
  EXPECT_FALSE(Tick("Check4", 0)->isChecked());
  EXPECT_EQ(offered(), (Items{"Carrier", "Tone"}));
  // Tone is chosen again, so that the next step can show it is kept.
  squelch->setCurrentIndex(1);
  // Signalling offers all five and keeps the choice.
  List("Combo1", 4)->setCurrentIndex(1);
  EXPECT_EQ(offered(), (Items{"Carrier", "Tone", "Signalling", "Tone and Signalling", "Tone or Signalling"}));
  EXPECT_EQ(squelch->currentText(), "Tone");
  // The DTMF code list appears with its first code.
  EXPECT_FALSE(Hidden("Combo4(0)"));
  EXPECT_EQ(Value("Combo4(0)"), "M1");
}

TEST_F(ChannelDialogTest, FiveToneShowsItsFirstCodeAlone) {
  // 2-Tone code 1 and 5-Tone codes 2 and 7 are defined, and the channel loads with 2-Tone.
  DefineCodes({1}, {2, 7});
  AddChannel(5, "145", [](ChannelRecord& r) {
    r.OptSignal = 2;
    r.TwoTonePttId = 1;
  });
  OpenOn(ChannelKinds::kMemory, 5);
  // Signalling choice 3 switches to 5-Tone. Only its list shows, starting at the first defined
  // code, 2.
  List("Combo1", 4)->setCurrentIndex(3);
  EXPECT_FALSE(Hidden("Combo4(2)"));
  EXPECT_EQ(Value("Combo4(2)"), "2");
  EXPECT_TRUE(Hidden("Combo4(0)"));
  EXPECT_TRUE(Hidden("Combo4(1)"));
}

// ---- OK ----
// What OK stores from each control is tested without a window (frm_ch_edit_store_test.cpp);
// these go through the controls.

// OK without touching the name boxes gives the name's bytes back, whatever the code page can show.
TEST_F(ChannelDialogTest, OkKeepsTheBytesOfAnUneditedName) {
  // Each case stores raw name bytes under a code page. OK with no edit must give back exactly
  // those bytes.
  for (const StoredBytesCase& c : StoredBytesCases()) {
    SCOPED_TRACE(c.name);
    CodePageScope page(c.page);
    ModMain::InitProgramState();
    AddChannel(5, "145.5", [&c](ChannelRecord& r) { r.Name.SetRaw(c.raw); });
    OpenOn(ChannelKinds::kMemory, 5);
    Click("CommandOK");
    ASSERT_NE(Memory(5), nullptr);
    EXPECT_EQ(Memory(5)->Name.Raw(), c.raw);
  }
}

TEST_F(ChannelDialogTest, ANewMemoryChannelGoesAfterTheLastOne) {
  // Channels 9 and 3 are added out of order. Number 5 is new, so OK appends it at the end of the
  // list rather than in number order.
  AddChannel(9, "440");
  AddChannel(3, "145");
  const int count = G::DataImage.ChannelCount;
  OpenOn(ChannelKinds::kMemory, 5);
  Retype(Box("Text1", 0), "146");
  Click("CommandOK");
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 9, 3, 5}));
  EXPECT_EQ(G::DataImage.ChannelCount, count + 1);
  // Exactly one row redraw, for the new channel 5.
  EXPECT_EQ(window.rowRedraws, (std::vector<std::array<int, 3>>{{0, 5, 0}}));
  EXPECT_EQ(closed, std::vector<int>{QDialog::Accepted});
}

TEST_F(ChannelDialogTest, AChannelNumberOutsideItsListIsRefusedAndTheDialogStays) {
  // Numbers 0 and 759 are both refused with the same prompt.
  for (Integer id : {0, 759}) {
    SCOPED_TRACE(id);
    prompter.Clear();
    window.rowRedraws.clear();
    const int count = G::DataImage.ChannelCount;
    OpenOn(ChannelKinds::kMemory, id);
    ShowDialog();
    Retype(Box("Text1", 0), "145");
    // A custom tone of 300, which shows repaired to 151.1 after OK even though the store is
    // refused.
    TextKeys::SetText(Box("Text3"), "300");
    // The focus is moved off the receive box, so the refusal can be seen to return it there.
    Box("Text1", 10)->setFocus();
    Click("CommandOK");
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Channel ID Error!"});
    EXPECT_EQ(prompter.shown()[0].buttons, Prompter::Buttons::Ok);
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(Dialog()->isVisible());
    EXPECT_TRUE(Box("Text1", 0)->hasFocus());
    EXPECT_EQ(Value("Text3"), "151.1");
    // Nothing is stored or redrawn.
    EXPECT_EQ(G::DataImage.ChannelCount, count);
    EXPECT_TRUE(window.rowRedraws.empty());
  }
}

TEST_F(ChannelDialogTest, CancelAndEscapeStoreAndRedrawNothing) {
  AddChannel(5, "145");
  const ChannelRecord before = *Memory(5);
  for (const char* how : {"Cancel", "Escape"}) {
    SCOPED_TRACE(how);
    closed.clear();
    OpenOn(ChannelKinds::kMemory, 5);
    ShowDialog();
    // The receive box is emptied, an edit that would show if anything were stored.
    Retype(Box("Text1", 0), "");
    if (std::string(how) == "Cancel")
      Click("CommandCancel");
    else
      QTest::keyClick(Dialog(), Qt::Key_Escape);
    EXPECT_EQ(closed, std::vector<int>{QDialog::Rejected});
    // The channel compares equal to its copy from before the dialog opened.
    EXPECT_TRUE(*Memory(5) == before);
    EXPECT_TRUE(window.rowRedraws.empty());
  }
}

// ---- Keys ----

TEST_F(ChannelDialogTest, EachBoxTakesItsOwnCharacters) {
  struct Case {
    const char* box;
    const char* text;
    bool pasted;
    const char* result;
  };
  const Case cases[] = {
      {"Text1(0)", "1.2.", false, "1.2"},   {"Text1(0)", "1.2.", true, ""},   {"Text1(0)", "14a5.5", false, "145.5"},
      {"Text1(2)", "\\", false, ""},        {"Text1(2)", "~", false, ""},      {"Text1(10)", "abc", false, "abc"},
      {"Text3", "6a2.5", false, "62.5"},   {"Text3", "6a2.5", true, ""},      {"Text3", "123456", false, "12345"},
  };
  // An empty name, so the name boxes start empty.
  AddChannel(5, "145", [](ChannelRecord& r) { r.Name.Assign(""); });
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + (c.pasted ? " pasted " : " typed ") + c.text);
    OpenOn(ChannelKinds::kMemory, 5);
    QLineEdit* box = Dialog()->findChild<QLineEdit*>(c.box);
    TextKeys::SetText(box, "");
    if (c.pasted)
      box->insert(c.text);
    else
      QTest::keyClicks(box, c.text);
    EXPECT_EQ(box->text().toStdString(), c.result);
  }
}

// A name box moves on once its character is in; Enter moves on everywhere, also on OK, which it
// never presses.
TEST_F(ChannelDialogTest, NameBoxesAndEnterMoveTheFocusOn) {
  AddChannel(5, "145", [](ChannelRecord& r) { r.Name.Assign(""); });
  OpenOn(ChannelKinds::kMemory, 5);
  ShowDialog();
  Box("Text1", 2)->setFocus();
  // A refused character leaves the focus in the box.
  QTest::keyClicks(Box("Text1", 2), "\\");
  EXPECT_TRUE(Box("Text1", 2)->hasFocus());
  // Each accepted character moves the focus on, so the second key lands in the next box.
  for (char c : {'A', 'B'}) QTest::keyClick(QApplication::focusWidget(), c);
  EXPECT_EQ(Value("Text1(2)"), "A");
  EXPECT_EQ(Value("Text1(3)"), "B");
  EXPECT_TRUE(Box("Text1", 4)->hasFocus());

  auto* ok = Control<QPushButton>("CommandOK");
  ok->setFocus();
  // Enter on OK moves the focus to Cancel without pressing OK: there is no close and no redraw.
  QTest::keyClick(ok, Qt::Key_Return);
  EXPECT_TRUE(Control<QPushButton>("CommandCancel")->hasFocus());
  EXPECT_TRUE(closed.empty());
  EXPECT_TRUE(window.rowRedraws.empty());
  Box("Text1", 0)->setFocus();
  // Enter in the receive box moves the focus to the transmit box, Text1(10).
  QTest::keyClick(Box("Text1", 0), Qt::Key_Return);
  EXPECT_TRUE(Box("Text1", 10)->hasFocus());
}

// The receive, offset and first name boxes open no context menu (no cut, copy or paste).
TEST_F(ChannelDialogTest, FirstBoxesOpenNoContextMenu) {
  AddChannel(5, "145");
  OpenOn(ChannelKinds::kMemory, 5);
  ShowDialog();
  for (int i : {0, 1, 2}) {
    QLineEdit* box = Box("Text1", i);
    bool opened = false;
    // Any popup the event opened is noted and closed on the next pass of the event loop, so the
    // test never waits on a menu.
    QTimer::singleShot(0, [&opened] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        opened = true;
        popup->close();
      }
    });
    // A mouse context-menu event, sent straight to the box as a right-click would deliver it.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(box, &menu);
    QApplication::processEvents();
    EXPECT_FALSE(opened) << i;
  }
}

}  // namespace
