// The DTMF settings and the special call through their controls: keys, Enter, the special
// call's target box and code, OK at once, and the dialog against its view.
#include "signalling/dialogs/frm_dtmf.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "dialog_fixture.h"
#include "signalling/dialogs/frm_dtmf_special.h"
#include "signalling/frm_dtmf_view.h"
#include "../stored_fields.h"
#include "typed_keys.h"

namespace {


void Paste(QLineEdit* box, const QString& text) {
  QApplication::clipboard()->setText(text);
  box->paste();
}

class DtmfDialog : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    Live().OwnId.Assign("456");
    Live().Separator = 10;  // "A"
  }
  static DtmfSet& Live() { return ModGlobeV::DataImage.Functions.Dtmf; }

  FrmDTMF& OpenShown() { return DialogFixture::OpenShown<FrmDTMF>(); }
  QLineEdit* Box(int i) const { return Control<QLineEdit>("Text2", i); }
  QString Text(int i) const { return Box(i)->text(); }
  void Focus(QWidget* w) const {
    w->setFocus();
    QApplication::processEvents();
  }
  // Runs `act` on the special call once it is open; false when none opened.
  bool WithSpecial(const std::function<void(FrmDTMFSpecial&)>& act) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
      if (auto* special = qobject_cast<FrmDTMFSpecial*>(QApplication::activeModalWidget())) {
        opened = true;
        act(*special);
        if (special->isVisible()) special->reject();
      }
    });
    Click("CommandSpecial");
    QApplication::processEvents();
    return opened;
  }
};

}  // namespace

// What each box takes: the code boxes DTMF keys in upper case, the own ID and the party code
// digits; no clipboard key, and no paste brings in what the keys refuse.
TEST_F(DtmfDialog, BoxesTakeOnlyTheirKeys) {
  FrmDTMF& form = Open<FrmDTMF>();
  FrmDTMFSpecial special(form);
  const std::function<QLineEdit*()> boxes[] = {
      [&] { return Box(0); }, [&] { return Box(18); }, [&] { return form.Text3(); },
      [&] { return FindControl<QLineEdit>(&special, "Text1"); }};
  enum { Memory, Kill, OwnId, Party };
  QApplication::clipboard()->setText("123");
  const struct {
    int box;
    const char* name;
    std::function<void(QLineEdit*)> keys;
    const char* text;
  } cases[] = {
      {Memory, "keys, lower case raised", [](QLineEdit* b) { Type(b, "12ab*#cd"); }, "12AB*#CD"},
      {Memory, "no other character", [](QLineEdit* b) { Type(b, "eEfFgx -+.,é中"); }, ""},
      {Memory, "24 at most", [](QLineEdit* b) { Type(b, QString(30, '7')); }, "777777777777777777777777"},
      {Kill, "14 at most", [](QLineEdit* b) { Type(b, QString(20, '#')); }, "##############"},
      {OwnId, "digits only", [](QLineEdit* b) { Type(b, "a*5#9xD3"); }, "593"},
      {OwnId, "three at most", [](QLineEdit* b) { Type(b, "12345"); }, "123"},
      {Party, "digits only, three at most", [](QLineEdit* b) { Type(b, "#7b8*90"); }, "789"},
      {Memory, "Ctrl+V", [](QLineEdit* b) { Key(b, Qt::Key_V, "\x16", Qt::ControlModifier); }, ""},
      {OwnId, "Ctrl+V", [](QLineEdit* b) { Key(b, Qt::Key_V, "\x16", Qt::ControlModifier); }, ""},
      {Party, "Ctrl+V", [](QLineEdit* b) { Key(b, Qt::Key_V, "\x16", Qt::ControlModifier); }, ""},
      {Memory, "a paste of keys", [](QLineEdit* b) { Paste(b, "1a*"); }, "1A*"},
      {Memory, "a paste with a refused character", [](QLineEdit* b) { Paste(b, "12X4"); }, ""},
      {OwnId, "a paste with a key", [](QLineEdit* b) { Paste(b, "1*"); }, ""},
      {Party, "a paste of four digits", [](QLineEdit* b) { Paste(b, "1234"); }, ""},
      {Party, "a paste of digits", [](QLineEdit* b) { Paste(b, "12"); }, "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QLineEdit* box = boxes[c.box]();
    box->clear();
    c.keys(box);
    EXPECT_EQ(box->text(), c.text);
  }
}

TEST_F(DtmfDialog, OwnIdIsFilledOnTheRightWhenLeft) {
  FrmDTMF& form = OpenShown();
  Box(0)->setText("123A456");
  Box(1)->setText("A456");
  Focus(form.Text3());
  Type(form.Text3(), "5");  // the whole ID was selected on entering
  EXPECT_EQ(form.Text3()->text(), "5");
  Key(form.Text3(), Qt::Key_Return, "\r");
  EXPECT_NE(QApplication::focusWidget(), form.Text3());
  EXPECT_EQ(form.Text3()->text(), "500");
  EXPECT_EQ(Text(0), "123A500");
  EXPECT_EQ(Text(1), "A500");
}

// Enter moves on from a box, a list and the check box; it never presses OK.
TEST_F(DtmfDialog, EnterNeverClosesTheDialog) {
  FrmDTMF& form = OpenShown();
  for (QWidget* w : {static_cast<QWidget*>(Box(3)), static_cast<QWidget*>(Box(19)), static_cast<QWidget*>(form.Text3()),
                     static_cast<QWidget*>(Control("Combo1", 5)), static_cast<QWidget*>(Control("Combo1", 12)),
                     static_cast<QWidget*>(Control("Check1")), static_cast<QWidget*>(Control("CommandSpecial"))}) {
    SCOPED_TRACE(w->objectName().toStdString());
    Focus(w);
    ASSERT_TRUE(w->hasFocus());
    Key(w, Qt::Key_Return, "\r");
    QApplication::processEvents();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.result(), 0);
    EXPECT_NE(QApplication::focusWidget(), w) << "the focus moved on";
  }
  EXPECT_FALSE(FindControl<QPushButton>(&form, "CommandOK")->isDefault());
  EXPECT_FALSE(FindControl<QPushButton>(&form, "CommandOK")->autoDefault());
}

// The special call writes into the code box that last had the focus, M1 when none had it, and
// does not open after a kill or stun box.
TEST_F(DtmfDialog, SpecialCallGoesToTheLastFocusedCodeBox) {
  const struct {
    int focused;  // -1: no code box since the load
    int target;   // -1: the special call does not open
  } cases[] = {{-1, 0}, {2, 2}, {17, 17}, {16, 16}, {18, -1}, {19, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focused);
    FrmDTMF& form = OpenShown();
    if (c.focused >= 0) Focus(Box(c.focused));
    Focus(Control("Combo1", 6));  // another control keeps the last code box
    const bool opened = WithSpecial([](FrmDTMFSpecial& s) { FindControl<QPushButton>(&s, "CommandOK")->click(); });
    EXPECT_EQ(opened, c.target >= 0);
    for (int i = 0; i < FrmDTMFBoxes::kCount; ++i) EXPECT_EQ(Text(i), i == c.target ? "000A456" : "") << i;
    EXPECT_TRUE(form.isVisible());
  }
}

TEST_F(DtmfDialog, SpecialCallComposesItsCode) {
  const struct {
    const char* name;
    std::function<void(FrmDTMFSpecial&)> act;
    const char* code;
  } cases[] = {
      {"OK at once", [](FrmDTMFSpecial& s) { FindControl<QPushButton>(&s, "CommandOK")->click(); }, "000A456"},
      {"party code 7",
       [](FrmDTMFSpecial& s) {
         auto* party = FindControl<QLineEdit>(&s, "Text1");
         party->clear();
         Type(party, "7");  // filled by OK
         FindControl<QPushButton>(&s, "CommandOK")->click();
       },
       "700A456"},
      {"party code 7, left by Enter",
       [](FrmDTMFSpecial& s) {
         auto* party = FindControl<QLineEdit>(&s, "Text1");
         party->setFocus();
         QApplication::processEvents();
         party->clear();
         Type(party, "7");
         Key(party, Qt::Key_Return, "\r");
         EXPECT_EQ(party->text(), "700");
         EXPECT_TRUE(s.isVisible());
         FindControl<QPushButton>(&s, "CommandOK")->click();
       },
       "700A456"},
      {"PTTID",
       [](FrmDTMFSpecial& s) {
         Type(FindControl<QLineEdit>(&s, "Text1"), "9");
         auto* type = FindControl<QComboBox>(&s, "Combo1(0)");
         type->setCurrentIndex(1);
         emit type->activated(1);
         EXPECT_FALSE(FindControl<QGroupBox>(&s, "Frame1")->isVisible()) << "the party code is hidden";
         FindControl<QPushButton>(&s, "CommandOK")->click();
       },
       "A456"},
      {"Cancel", [](FrmDTMFSpecial& s) { FindControl<QPushButton>(&s, "CommandCancel")->click(); }, "9"},
      {"Escape", [](FrmDTMFSpecial& s) { Key(FindControl<QLineEdit>(&s, "Text1"), Qt::Key_Escape); }, "9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FrmDTMF& form = OpenShown();
    Focus(Box(5));
    Type(Box(5), "9");
    EXPECT_TRUE(WithSpecial([&](FrmDTMFSpecial& s) {
      EXPECT_EQ(s.parentWidget(), &form);
      EXPECT_TRUE(FindControl<QGroupBox>(&s, "Frame1")->isVisible());
      EXPECT_EQ(FindControl<QLineEdit>(&s, "Text1")->text(), "000");
      c.act(s);
    }));
    EXPECT_EQ(Text(5), c.code);
  }
  // A composed code follows a change of the separator.
  FrmDTMF& form = OpenShown();
  WithSpecial([](FrmDTMFSpecial& s) { FindControl<QPushButton>(&s, "CommandOK")->click(); });
  auto* separator = form.Combo1(5);
  separator->setCurrentIndex(1);
  emit separator->activated(1);
  EXPECT_EQ(Text(0), "000B456");
}

// OK stores at once and closes; equal kill and stun codes keep the dialog open on the kill box.
TEST_F(DtmfDialog, OkStoresAtOnce) {
  FrmDTMF& form = OpenShown();
  Box(4)->setText("12#");
  form.Combo1(6)->setCurrentIndex(0);  // the group code off
  Click("CommandOK");
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(Live().Codes[4].Code.Raw().substr(0, 4), "12F ");
  EXPECT_EQ(Live().Codes[4].Length, 3);
  EXPECT_EQ(Live().GroupCode, 255);

  FrmDTMF& again = OpenShown();
  const DtmfSet before = Live();
  Box(18)->setText("123");
  Box(19)->setText("123");
  Box(0)->setText("1");
  Focus(Box(3));
  Click("CommandOK");
  QApplication::processEvents();
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"The kill code and the stun code must not be the same."});
  EXPECT_TRUE(again.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Box(18));
  EXPECT_EQ(again.CurDTMFEditID, 18);
  EXPECT_EQ(Live(), before) << "nothing stored";

  // Cancel and Escape store nothing either.
  Key(Box(0), Qt::Key_Escape);
  EXPECT_EQ(again.result(), QDialog::Rejected);
  EXPECT_EQ(Live(), before);
}

// OK stores the code boxes as they stand. A click on OK from the own-ID box leaves it first, so
// its rewrite runs once; from any other control nothing is rewritten, and a refused OK changes
// no box.
TEST_F(DtmfDialog, OkStoresTheCodeBoxesAsTheyStand) {
  auto clickOk = [this] {
    QTest::mouseClick(Control<QPushButton>("CommandOK"), Qt::LeftButton);
    QApplication::processEvents();
  };

  // Own ID 456 changed to 789 with separator A, then separator B, then OK from the kill box.
  FrmDTMF& form = OpenShown();
  Box(0)->setText("123B456");
  Box(1)->setText("123A456");
  Focus(form.Text3());
  Type(form.Text3(), "789");
  Focus(form.Combo1(5));
  form.Combo1(5)->setCurrentIndex(1);
  form.Combo1_Click(5);
  Focus(Box(18));
  clickOk();
  ASSERT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(DigitsOf(Live().Codes[0]), "123B456");
  EXPECT_EQ(DigitsOf(Live().Codes[1]), "123B789");
  EXPECT_EQ(Live().OwnId.Raw(), "789");

  // OK straight from the own-ID box: its leave rewrites the codes to the typed ID.
  FrmDTMF& fromOwnId = OpenShown();
  Box(4)->setText("123B999");
  Focus(fromOwnId.Text3());
  Type(fromOwnId.Text3(), "12");
  clickOk();
  ASSERT_EQ(fromOwnId.result(), QDialog::Accepted);
  EXPECT_EQ(DigitsOf(Live().Codes[4]), "123B120");
  EXPECT_EQ(Live().OwnId.Raw(), "120");

  // A refused OK leaves every box as it was.
  FrmDTMF& refused = OpenShown();
  refused.Text3()->setText("3");
  Box(2)->setText("B999");  // separator B since the first OK
  Box(18)->setText("55");
  Box(19)->setText("55");
  Focus(Box(2));
  clickOk();
  EXPECT_TRUE(refused.isVisible());
  EXPECT_EQ(refused.Text3()->text(), "3");
  EXPECT_EQ(Text(2), "B999");
  EXPECT_EQ(QApplication::focusWidget(), Box(18));
}

// The dialog shows its view, the load's repairs included; labels stand where the layout puts them.
TEST_F(DtmfDialog, ShowsItsViewAndLaysOutItsLabels) {
  Live().GroupCode = 255;
  Live().PauseTime = 80;
  Live().Codes[7].Code.Assign("1E2F");
  Live().Codes[7].Length = 4;
  for (Integer language : {1, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    FrmDTMF& form = OpenShown();
    EXPECT_EQ(Live().GroupCode, 9) << "repaired by the load";
    DtmfSet copy = Live();
    ExpectShows(FrmDTMFView(copy));
    EXPECT_EQ(Text(7), "1*2#");

    const int comboLeft = form.Combo1(2)->x();
    for (int i = 0; i <= 12; ++i) {
      auto* label = Control<QLabel>("Label3", i);
      EXPECT_EQ(label->geometry().right() + 1, comboLeft - 7) << i;
    }
    for (int i = 16; i < 20; ++i)
      EXPECT_LT(Control<QLabel>("Label1", i)->geometry().bottom(), Box(i)->y()) << "above its box " << i;
    for (int i = 0; i < 16; ++i) EXPECT_LT(Control<QLabel>("Label1", i)->geometry().right(), Box(i)->x()) << "beside " << i;

    FrmDTMFSpecial special(form);
    for (const char* pair : {"Label1 Combo1(0)", "Label2 Text1"}) {
      const QStringList names = QString(pair).split(' ');
      auto* label = FindControl<QLabel>(&special, names[0]);
      auto* control = FindControl<QWidget>(&special, names[1]);
      EXPECT_EQ(label->geometry().right() + 1, control->x() - 7) << pair;
      EXPECT_FALSE(label->text().isEmpty()) << pair;
    }
    EXPECT_EQ(special.windowTitle(), "DTMF Special Call");
  }
}

// Cancel and the close box store nothing, but the load's repairs stay in the record.
TEST_F(DtmfDialog, CancelKeepsOnlyTheLoadsRepairs) {
  const std::function<void(FrmDTMF&)> ways[] = {[this](FrmDTMF&) { Click("CommandCancel"); },
                                                [](FrmDTMF& f) { f.close(); }};
  for (const auto& leave : ways) {
    ModMain::InitProgramState();
    Live().GroupCode = 255;
    Live().Separator = 0;
    Live().PauseTime = 80;
    FrmDTMF& form = OpenShown();
    form.Combo1(6)->setCurrentIndex(3);
    Box(2)->setText("55");
    leave(form);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(Live().GroupCode, 9);
    EXPECT_EQ(Live().Separator, 14);
    EXPECT_EQ(Live().PauseTime, 80) << "shown as off, kept until OK";
    EXPECT_EQ(Live().Codes[2].Length, 0);
  }
}
