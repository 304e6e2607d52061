// The function settings dialog through its controls: what a load shows, what a user's choices
// and OK store, and the keys of the boxes.
#include "signalling/dialogs/frm_option.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

#include <functional>

#include "core/data_files.h"
#include "core/dialogs/text_keys.h"
#include "dialog_fixture.h"
#include "signalling/frm_option_view.h"

namespace {

class FrmOptionTest : public DialogFixture {
 public:
  // The option record inside the global data image; cases write it before a load and read it after
  // OK.
  OptionSet& Option() { return ModGlobeV::DataImage.Functions.Option; }

  FrmOption& Load() { return Open<FrmOption>(); }
  QComboBox* List(int i) const { return Control<QComboBox>("Combo1", i); }
  QCheckBox* Check(int i) const { return Control<QCheckBox>("Check1", i); }
  QLineEdit* Box(const char* base, int i = -1) const { return Control<QLineEdit>(base, i); }
  QCheckBox* Check2() const { return Control<QCheckBox>("Check2"); }
  bool Hidden(const char* name) const { return Control(name)->isHidden(); }
  // The user's pick of an item.
  void Choose(int list, int position) const {
    QComboBox* combo = List(list);
    combo->setCurrentIndex(position);
    emit combo->activated(position);
  }
  // A text the user puts in a box in place of what it holds.
  void Type(QLineEdit* box, const char* text) const {
    box->selectAll();
    box->del();
    QTest::keyClicks(box, text);
  }
  // A character typed into the box with the focus, once the box has taken it (a box selects its
  // text when the event loop next runs).
  static void TypeChar(const QString& c) {
    // Lets a newly focused box select its text first, so the character replaces what the box
    // holds.
    QApplication::processEvents();
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, c);
    // Sent to whichever widget has the focus, so when a box passes the focus on, the next
    // character lands in the next box.
    QApplication::sendEvent(QApplication::focusWidget(), &key);
  }
};

// Built with an explicit length, so expected values with embedded NULs keep every byte; a plain C
// string would end at the first NUL.
std::string Raw(const char* bytes, std::size_t n) { return std::string(bytes, n); }

}  // namespace

// A fresh configuration: long press 1.0 s, no password, "Welcome" in the visible boxes; OK
// without changes stores the same bytes and leaves the data unmodified.
TEST_F(FrmOptionTest, FreshConfigurationComesBackUnchanged) {
  const OptionSet before = Option();
  FrmOption& dialog = Load();
  EXPECT_EQ(List(10)->currentText(), "1.0s");
  EXPECT_EQ(Box("Text2")->text(), "");
  EXPECT_TRUE(Box("Text2")->isHidden());
  // One character per box: the 14-character text spreads over Text1(0) to Text1(13), and only the
  // first seven are shown.
  const char* welcome[7] = {"W", "e", "l", "c", "o", "m", "e"};
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(Box("Text1", i)->text().toStdString(), i < 7 ? welcome[i] : "") << i;
    EXPECT_EQ(Box("Text1", i)->isHidden(), i >= 7) << i;
  }
  Click("CommandOK");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Option(), before);
  // The fresh password is a NUL and six spaces, seven bytes; the text is "Welcome" padded with
  // seven spaces to 14.
  EXPECT_EQ(Option().PowerOnPassword.Raw(), Raw("\0      ", 7));
  EXPECT_EQ(Option().PowerOnText.Raw(), "Welcome       ");
  EXPECT_FALSE(ModPreFile::IsDataModified());
}

// Control, input and stored value: each case sets the stored record, loads the dialog, checks
// what a control shows, acts as the user and presses OK.
TEST_F(FrmOptionTest, ControlsStoreTheirValues) {
  using Fixture = FrmOptionTest;
  // `stored` may be left empty, which the loop skips; act and expect run for every case.
  struct Case {
    const char* name;
    std::function<void(OptionSet&, ::DataImage&)> stored;
    std::function<void(Fixture&)> act;  // also checks what the dialog shows
    std::function<void(const OptionSet&, const ::DataImage&)> expect;
  };
  // Types a frequency in Hz into Text4(1) and checks Scrambler2. The pairs fit Hz × 8192 / 3000
  // rounded to the nearest: 1000 gives 2730.67, stored 2731; an emptied box stores 0.
  auto scrambler = [](const char* hz, Long stored) {
    return Case{hz,
                {},
                [hz](Fixture& f) { f.Type(f.Box("Text4", 1), hz); },
                [stored](const OptionSet& o, const ::DataImage&) { EXPECT_EQ(o.Scrambler2, stored); }};
  };
  // The other way round for Scrambler1: 65535 × 3000 / 8192 is 23999.63 and shows as 23999. OK
  // still stores 65535, which 23999 converted back (65534) would not give.
  auto shownScrambler = [](Long stored, const char* hz) {
    return Case{hz,
                [stored](OptionSet& o, ::DataImage&) { o.Scrambler1 = stored; },
                [hz](Fixture& f) { EXPECT_EQ(f.Box("Text4", 0)->text(), hz); },
                [stored](const OptionSet& o, const ::DataImage&) { EXPECT_EQ(o.Scrambler1, stored); }};
  };
  // Positions 0 to 3 store 10, 15, 20 and 25; the list shows a stored 10 as 1.0s and 20 as 2.0s.
  auto longPress = [](int position, Integer stored) {
    return Case{"long press",
                {},
                [position](Fixture& f) { f.Choose(10, position); },
                [stored](const OptionSet& o, const ::DataImage&) { EXPECT_EQ(o.LongPressTime, stored); }};
  };
  const Case cases[] = {
      scrambler("1000", 2731), scrambler("3000", 8192), scrambler("9999", 27305), scrambler("0", 0),
      scrambler("", 0),  // an emptied box
      shownScrambler(2731, "1000"), shownScrambler(8192, "3000"),
      shownScrambler(65535, "23999"),  // the radio's largest value survives
      longPress(0, 10), longPress(1, 15), longPress(2, 20), longPress(3, 25),
      {"a stored 20 shows 2.0",
       [](OptionSet& o, ::DataImage&) { o.LongPressTime = 20; },
       [](Fixture& f) { EXPECT_EQ(f.List(10)->currentText(), "2.0s"); },
       [](const OptionSet& o, const ::DataImage&) { EXPECT_EQ(o.LongPressTime, 20); }},
      {"values outside their lists survive",
       [](OptionSet& o, ::DataImage&) { o.LongPressTime = 0, o.SquelchLeft = 99, o.RfSquelchRight = -1; },
       [](Fixture& f) {
         // A stored 0 has no item: the list shows its first item, 1.0s, yet OK keeps 0 because
         // nothing was picked.
         EXPECT_EQ(f.List(10)->currentText(), "1.0s");
         EXPECT_EQ(f.List(1)->currentIndex(), 0);
       },
       [](const OptionSet& o, const ::DataImage&) {
         EXPECT_EQ(o.LongPressTime, 0);
         EXPECT_EQ(o.SquelchLeft, 99);
         EXPECT_EQ(o.RfSquelchRight, -1);
       }},
      {"display mode 1 shows its option",
       [](OptionSet& o, ::DataImage&) { o.ExtraDisplay = 1; },
       [](Fixture& f) {
         // List 18 is visible only while the display-mode list 0 holds 1; picking 1 shows it with
         // the stored ExtraDisplay selected.
         EXPECT_TRUE(f.List(18)->isHidden());
         f.Choose(0, 1);
         EXPECT_FALSE(f.List(18)->isHidden());
         EXPECT_EQ(f.List(18)->currentIndex(), 1);
       },
       [](const OptionSet& o, const ::DataImage&) {
         EXPECT_EQ(o.DisplayMode, 1);
         EXPECT_EQ(o.ExtraDisplay, 1);
       }},
      {"leaving display mode 1 stores option 0, also where the list showed item 0",
       [](OptionSet& o, ::DataImage&) { o.DisplayMode = 1, o.ExtraDisplay = 5; },
       [](Fixture& f) {
         EXPECT_FALSE(f.List(18)->isHidden());
         // A stored 5 is not in the list, which shows item 0; leaving mode 1 stores 0 either way.
         EXPECT_EQ(f.List(18)->currentIndex(), 0);
         f.Choose(0, 2);
         EXPECT_TRUE(f.List(18)->isHidden());
       },
       [](const OptionSet& o, const ::DataImage&) {
         EXPECT_EQ(o.DisplayMode, 2);
         EXPECT_EQ(o.ExtraDisplay, 0);
       }},
      {"a choice goes into its word",
       {},
       [](Fixture& f) { f.Choose(17, 18), f.Choose(27, 31), f.Choose(22, 4); },
       [](const OptionSet& o, const ::DataImage&) {
         // In these lists the position picked is the value stored.
         EXPECT_EQ(o.PaKey, 18);
         EXPECT_EQ(o.BackgroundBlue, 31);
         EXPECT_EQ(o.RfSquelchLeft, 4);
       }},
      {"hidden controls and characters 8 to 14 survive",
       [](OptionSet& o, ::DataImage&) {
         o.KeyLock = 1, o.MicLock = 1, o.SetupLock = 1, o.TxExpand = 1, o.AmMode = 1, o.ArtsAlarm = 1;
         o.PowerOnText.Assign("Welcome1234567");
       },
       [](Fixture& f) {
         // List 12 and these check boxes are hidden; their words keep their stored 1 through OK.
         EXPECT_TRUE(f.List(12)->isHidden());
         for (int i : {0, 2, 3, 4, 5}) EXPECT_TRUE(f.Check(i)->isHidden()) << i;
         // Text1(13) is hidden but holds the 14th character, so characters 8 to 14 go back as they
         // were.
         EXPECT_EQ(f.Box("Text1", 13)->text(), "7");
       },
       [](const OptionSet& o, const ::DataImage&) {
         for (Integer w : {o.KeyLock, o.MicLock, o.SetupLock, o.TxExpand, o.AmMode, o.ArtsAlarm}) EXPECT_EQ(w, 1);
         EXPECT_EQ(o.PowerOnText.Raw(), "Welcome1234567");
       }},
      {"a stored 5 shows ticked and survives",
       [](OptionSet& o, ::DataImage&) { o.MemoryClearLock = 5; },
       [](Fixture& f) { EXPECT_TRUE(f.Check(1)->isChecked()); },
       [](const OptionSet& o, const ::DataImage&) { EXPECT_EQ(o.MemoryClearLock, 5); }},
      {"a click stores 0 or 1",
       [](OptionSet& o, ::DataImage&) { o.MemoryClearLock = 5; },
       [](Fixture& f) { f.Check(1)->click(), f.Check(6)->click(); },
       [](const OptionSet& o, const ::DataImage&) {
         // Clicking a box ticked by a stored 5 unticks it and stores 0; clicking the unticked
         // Check1(6) stores 1 in Beep.
         EXPECT_EQ(o.MemoryClearLock, 0);
         EXPECT_EQ(o.Beep, 1);
       }},
      {"read at OK into the configuration",
       {},
       [](Fixture& f) { f.Choose(28, 1), f.Check(8)->click(); },
       [](const OptionSet&, const ::DataImage& d) {
         // Both are fields of the data image, not of the option record, and are set from the
         // controls at OK.
         EXPECT_EQ(d.BeepTone, 1);
         EXPECT_EQ(d.ExternalSpeaker, 1);
       }},
      {"read at OK: a beep tone outside its list becomes 0, a stored 5 ticked becomes 1",
       [](OptionSet& o, ::DataImage& d) { d.BeepTone = 7, d.ExternalSpeaker = 5, o.PowerOnPasswordOn = 5; },
       [](Fixture& f) {
         EXPECT_TRUE(f.Check(8)->isChecked());
         EXPECT_TRUE(f.Check2()->isChecked());
       },
       [](const OptionSet& o, const ::DataImage& d) {
         // Unlike the long press time, a beep tone outside its list is not kept: OK stores 0. A
         // stored 5 shows ticked and OK writes it back as 1.
         EXPECT_EQ(d.BeepTone, 0);
         EXPECT_EQ(d.ExternalSpeaker, 1);
         EXPECT_EQ(o.PowerOnPasswordOn, 1);
       }},
      {"unticking the password switch hides the box and keeps its text",
       [](OptionSet& o, ::DataImage&) { o.PowerOnPasswordOn = 1, o.PowerOnPassword.AssignWithNul("1234"); },
       [](Fixture& f) {
         EXPECT_FALSE(f.Box("Text2")->isHidden());
         EXPECT_EQ(f.Box("Text2")->text(), "1234");
         // Unticking hides the box and its label but keeps the text; OK stores the switch as 0 and
         // the password as 1234, a NUL and two spaces.
         f.Check2()->click();
         EXPECT_TRUE(f.Box("Text2")->isHidden());
         EXPECT_TRUE(f.Hidden("Label3"));
       },
       [](const OptionSet& o, const ::DataImage&) {
         EXPECT_EQ(o.PowerOnPasswordOn, 0);
         EXPECT_EQ(o.PowerOnPassword.Raw(), Raw("1234\0  ", 7));
       }},
      {"a typed password",
       [](OptionSet& o, ::DataImage&) { o.PowerOnPasswordOn = 1; },
       [](Fixture& f) { f.Type(f.Box("Text2"), "12a34567890"); },  // digits only, seven at most
       [](const OptionSet& o, const ::DataImage&) { EXPECT_EQ(o.PowerOnPassword.Raw(), "1234567"); }},
      {"a space shows as an empty box and is stored as a space",
       [](OptionSet& o, ::DataImage&) { o.PowerOnText.Assign("AB CD"); },
       [](Fixture& f) { EXPECT_EQ(f.Box("Text1", 2)->text(), ""); },
       [](const OptionSet& o, const ::DataImage&) { EXPECT_EQ(o.PowerOnText.Raw(), "AB CD         "); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // InitProgramState runs before each case's stored values, so a case sees only what it sets on
    // top of that state.
    ModMain::InitProgramState();
    if (c.stored) c.stored(Option(), ModGlobeV::DataImage);
    Load();
    c.act(*this);
    Click("CommandOK");
    c.expect(Option(), ModGlobeV::DataImage);
  }
}

// Seven characters typed fill the visible boxes and end in the display-mode list.
TEST_F(FrmOptionTest, TypingThePowerOnTextMovesThroughTheBoxes) {
  Load();
  ShowActive();
  Box("Text1", 0)->setFocus();
  // Each box takes one character and passes the focus on; the seventh, "!", moves it out of
  // Text1(6) into the display-mode list.
  for (const char* c : {"H", "e", "l", "l", "o", " ", "!"}) TypeChar(c);
  EXPECT_EQ(QApplication::focusWidget(), List(0));
  Click("CommandOK");
  // The space typed into Text1(5) is stored as a space, and the seven unused places are padded
  // with spaces.
  EXPECT_EQ(Option().PowerOnText.Raw(), "Hello !       ");
}

// Characters of the power-on boxes, typed and pasted: "\" and "~" never; one above 126 only when
// it is one byte of the system's code page, and then the focus stays.
TEST_F(FrmOptionTest, PowerOnBoxesTakeOnlyWhatTheRadioShows) {
  using AnsiCodec::CodePage;
  struct Case {
    CodePage page;
    const char* typed;
    bool taken;
    bool movesOn;
  };
  // windows-1252 takes "A" and moves on, takes "é" as one byte of its code page but keeps the
  // focus, and refuses "中". Under GBK neither "é" nor "中" is a single byte, so both are refused.
  const Case cases[] = {
      {CodePage::Windows1252, "A", true, true},    {CodePage::Windows1252, "\\", false, false},
      {CodePage::Windows1252, "~", false, false},  {CodePage::Windows1252, "é", true, false},
      {CodePage::Windows1252, "中", false, false}, {CodePage::Gbk, "é", false, false},
      {CodePage::Gbk, "中", false, false},
  };
  Load();
  ShowActive();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.page == CodePage::Gbk ? " under GBK" : " under windows-1252"));
    AnsiCodec::Select(c.page);
    const QString expected = c.taken ? QString::fromUtf8(c.typed) : QString();
    QLineEdit* typedInto = Box("Text1", 0);
    TextKeys::SetText(typedInto, "");
    typedInto->setFocus();
    TypeChar(QString::fromUtf8(c.typed));
    EXPECT_EQ(typedInto->text(), expected) << "typed";
    EXPECT_EQ(QApplication::focusWidget(), c.movesOn ? Box("Text1", 1) : typedInto);
    QLineEdit* pastedInto = Box("Text1", 2);
    TextKeys::SetText(pastedInto, "");
    // A paste of the same character must end as typing it did.
    QApplication::clipboard()->setText(QString::fromUtf8(c.typed));
    pastedInto->paste();
    EXPECT_EQ(pastedInto->text(), expected) << "pasted";
  }
  // Puts windows-1252 back after the last case, which selected GBK.
  AnsiCodec::Select(CodePage::Windows1252);
}

// Each label ends 30 twips (2 pixels) left of its control, in both languages.
TEST_F(FrmOptionTest, LabelsEndJustLeftOfTheirControls) {
  for (Integer language : {1, 2}) {
    SCOPED_TRACE(language == 1 ? "English" : "Chinese");
    UseLanguage(language);
    Load();
    ShowActive();
    std::vector<std::pair<QString, QString>> pairs = {{"Label2", "Text1(0)"}, {"Label5(0)", "Text4(0)"},
                                                      {"Label5(1)", "Text4(1)"}};
    for (int i = 0; i < 29; ++i)
      if (i != 12 && i != 18) pairs.push_back({QString("Label1(%1)").arg(i), QString("Combo1(%1)").arg(i)});
    for (const auto& [label, control] : pairs) {
      const QWidget* l = FindControl(Dialog(), label);
      const QWidget* c = FindControl(Dialog(), control);
      // Both edges are mapped into dialog coordinates, since a label and its control need not
      // share a parent; the label's right edge plus 2 pixels must meet the control's left edge.
      EXPECT_EQ(l->mapTo(Dialog(), QPoint(l->width(), 0)).x() + 2, c->mapTo(Dialog(), QPoint(0, 0)).x())
          << label.toStdString();
    }
  }
}
