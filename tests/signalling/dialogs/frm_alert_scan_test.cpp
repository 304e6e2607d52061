// The emergency-alarm and scan dialogs through their controls.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "../signalling_fixture.h"
#include "dialog_fixture.h"
#include "signalling/dialogs/frm_alert.h"
#include "signalling/dialogs/frm_scan.h"
#include "signalling/frm_alert_view.h"
#include "signalling/frm_scan_view.h"
#include "widgets/twips.h"

namespace {

// Helpers that find the open dialog's controls by a base name and an optional index, so a test
// opens a dialog before calling any of them.
class SettingsDialogs : public DialogFixture {
 protected:
  // The user's choice of an item by its text.
  void Pick(const char* base, int index, const QString& item) const {
    QComboBox* list = Control<QComboBox>(base, index);
    const int i = list->findText(item);
    // A failed ASSERT here returns only from Pick, so the calling test goes on with the list as it
    // was.
    ASSERT_GE(i, 0) << item.toStdString();
    list->setCurrentIndex(i);
    // Qt emits activated only for a user's choice, never for setCurrentIndex, so it is emitted
    // here to reach whatever reacts to a real pick.
    emit list->activated(i);
  }
  bool Enabled(const char* base, int index = -1) const { return Control(base, index)->isEnabled(); }
  QString Shown(const char* base, int index = -1) const { return Control<QComboBox>(base, index)->currentText(); }
  bool Check1Ticked() const { return Control<QCheckBox>("Check1")->isChecked(); }
  // Every label shown ends 100 twips left of its list.
  void ExpectLabelsBeforeLists(const char* labels, const char* lists, std::initializer_list<int> indexes) const {
    // The geometry is settled only once the dialog is shown and its pending events have run;
    // before that, mapTo would compare positions that have not been laid out.
    Dialog()->show();
    QApplication::processEvents();
    for (int i : indexes) {
      const QLabel* label = Control<QLabel>(labels, i);
      const QWidget* list = Control(lists, i);
      // The label's right edge and the list's left edge are both mapped into dialog coordinates,
      // so the gap holds whatever the parent widgets are.
      EXPECT_EQ(label->mapTo(Dialog(), QPoint(label->width(), 0)).x() + TwipUnits::Px(100),
                list->mapTo(Dialog(), QPoint(0, 0)).x())
          << labels << i;
      EXPECT_EQ(label->alignment() & Qt::AlignRight, Qt::AlignRight);
      // A size hint wider than the label would mean its caption is clipped.
      EXPECT_LE(label->sizeHint().width(), label->width()) << "the whole caption shows";
    }
  }
};

}  // namespace

// The dialog shows its view in both languages; the user's choices run the interlocks; OK stores
// the copy, disabled lists included; the view leaves the live record as it was.
TEST_F(SettingsDialogs, AlertAgreesWithItsViewAndStoresOnlyAtOk) {
  Channels({10, 2, 33});
  // Only DTMF codes 1 and 4 get a length; with IdCode 4 the ID-code list shows M5.
  ModGlobeV::DataImage.Functions.Dtmf.Codes[1].Length = 2;
  ModGlobeV::DataImage.Functions.Dtmf.Codes[4].Length = 4;
  AlarmSet& live = ModGlobeV::DataImage.Functions.Alarm;
  live.IdType = 1;
  live.IdCode = 4;
  live.EmergencyChannel = 9;
  live.AutoDetect = 2;
  live.AlarmCycle = 3;
  // This is kept both to check that opening and showing the view leave the live record alone and
  // to build the record expected after OK.
  const AlarmSet before = live;
  for (Integer language : {1, 2}) {
    UseLanguage(language);
    Open<FrmAlert>();
    ExpectShows(FrmAlertView(live));
  }
  ExpectLabelsBeforeLists("Label1", "Combo1", {0, 1, 2, 3, 4, 5, 6, 8, 9});
  ExpectLabelsBeforeLists("Label2", "Combo2", {0, 1});
  // The picks below name English item texts.
  UseLanguage(1);

  Open<FrmAlert>();
  EXPECT_EQ(Shown("Combo1", 2), "M5");
  EXPECT_FALSE(Check1Ticked());
  EXPECT_FALSE(Enabled("Combo2", 0));
  Pick("Combo1", 0, "Silent Alarm");
  EXPECT_FALSE(Enabled("Combo1", 3));
  EXPECT_TRUE(Enabled("Combo1", 4));
  Pick("Combo1", 1, "5Tone");
  EXPECT_EQ(Shown("Combo1", 2), "0") << "no 5-Tone code: the single item";
  Pick("Combo1", 1, "DTMF");
  EXPECT_EQ(Shown("Combo1", 2), "M5") << "back to the code as loaded";
  Pick("Combo1", 6, "Current Channel");
  EXPECT_FALSE(Enabled("Combo1", 8));
  // This list was just disabled by Current Channel; its pick must still be stored at OK.
  Pick("Combo1", 8, "2");
  Control<QCheckBox>("Check1")->click();
  EXPECT_TRUE(Enabled("Combo2", 1));
  Pick("Combo2", 1, "60");
  Click("CommandOK");
  // Any field the picks did not set must come back as it was before opening.
  AlarmSet expected = before;
  expected.AlarmMode = 3;
  expected.AlarmTime = expected.TxTime = expected.RxTime = 1;
  expected.ChannelSelect = 1;
  expected.EmergencyChannel = 1;
  expected.AutoDetect = 1;
  expected.LoneWorkerTime = 60;
  EXPECT_EQ(live, expected);
}

// The load writes its repairs at once; the reactions move the revert choice with the priority
// mode; OK stores the copy.
TEST_F(SettingsDialogs, ScanAgreesWithItsViewAndFollowsThePriorityMode) {
  Channels({7, 3, 12});
  ScanSet& live = ModGlobeV::DataImage.Functions.Scan;
  live = ScanSet{};
  live.RevertChannel = 6;
  live.EntryTone = 2;
  // RevertChannel and EntryTone are set out of range, so the load must repair them to 0.
  live.Priority1 = kNoChannelRef;
  for (Integer language : {1, 2}) {
    UseLanguage(language);
    // The expected view comes from a default ScanSet, since the load's repairs are what make the
    // dialog agree with it.
    ScanSet copy;
    const DialogView view = FrmScanView(copy);
    Open<FrmScan>();
    ExpectShows(view);
    Click("CommandCancel");
    EXPECT_EQ(live.RevertChannel, 0) << "the repairs stay after Cancel";
    EXPECT_EQ(live.EntryTone, 0);
  }
  ExpectLabelsBeforeLists("Label1", "Combo1", {0, 1, 2, 4, 6, 7, 8, 9, 10});
  UseLanguage(1);

  Open<FrmScan>();
  EXPECT_EQ(Control<QComboBox>("Combo1", 6)->count(), 4);
  EXPECT_FALSE(Enabled("Combo1", 1)) << "scan off: only the scan mode";
  EXPECT_FALSE(Enabled("Check1"));
  EXPECT_TRUE(Enabled("Combo1", 0));
  Pick("Combo1", 0, "On");
  EXPECT_TRUE(Enabled("Combo1", 1));
  EXPECT_FALSE(Enabled("Combo1", 2)) << "priority mode off: no priority channel";
  Pick("Combo1", 1, "Priority CH1 + Priority CH2");
  EXPECT_TRUE(Enabled("Combo1", 4));
  Pick("Combo1", 6, "Priority CH2 + Talkback");
  Pick("Combo1", 1, "Priority CH2");
  EXPECT_EQ(Shown("Combo1", 6), "Priority CH2 + Talkback") << "3 to 2 keeps 7";
  EXPECT_FALSE(Enabled("Combo1", 2));
  EXPECT_TRUE(Enabled("Combo1", 4));
  // Going back to both priority channels first makes the next pick a change from mode 3 to mode 1,
  // not from 2 to 1.
  Pick("Combo1", 1, "Priority CH1 + Priority CH2");
  Pick("Combo1", 1, "Priority CH1");
  EXPECT_EQ(Shown("Combo1", 6), "Selected Channel") << "3 to 1 with 7 gives 0";
  EXPECT_EQ(Control<QComboBox>("Combo1", 6)->count(), 6);
  EXPECT_EQ(Shown("Combo1", 2), "") << "no priority channel";
  // The shown channel 12 is stored as 11 in Priority2 below.
  Pick("Combo1", 4, "12");
  Click("CommandOK");
  ScanSet expected{};
  expected.Mode = 1;
  expected.PriorityMode = 1;
  expected.WaitTime = 2;
  expected.Priority1 = kNoChannelRef;
  // WaitTime 2 and the zeroed RevertChannel and EntryTone come from the load, since no pick sets
  // them.
  expected.Priority2 = 11;
  EXPECT_EQ(live, expected);
}
