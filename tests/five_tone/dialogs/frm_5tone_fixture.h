#pragma once
// Tests of the 5-Tone dialog through its controls: the dialog shown and active, its grid, the
// keys and the messages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <string>
#include <vector>

#include "core/trim_at_nul.h"
#include "dialog_fixture.h"
#include "five_tone/dialogs/frm_5tone.h"
#include "widgets/flex_grid.h"

inline FiveToneSet& Live() { return ModGlobeV::DataImage.Functions.FiveTone; }
inline FiveToneSet& Working() { return ModGlobeV::FunctionEdit.FiveTone; }
inline std::string CodeOf(const FiveToneCode& c) { return ModShowFreFun::TrimAtNul(c.Code.Raw()); }

class Frm5ToneFixture : public DialogFixture {
 protected:
  // The dialog shown and active, so that focus and mouse act as for a user.
  Frm5Tone& OpenShown() { return DialogFixture::OpenShown<Frm5Tone>(); }
  Frm5Tone& d() const { return *static_cast<Frm5Tone*>(Dialog()); }
  FlexGrid* Grid() const { return Control<FlexGrid>("MSHFlexGrid1"); }
  QString Cell(int row, int col) const { return Grid()->TextMatrix(row, col); }
  QPoint CellCentre(int row, int col) const {
    Grid()->ScrollToCell(row, col);
    return Grid()->visualItemRect(Grid()->item(row - 1, col - 1)).center();
  }
  void ClickCell(int row, int col) const { QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, CellCentre(row, col)); }
  // A user's double click: a click, then the second press.
  void DoubleClickCell(int row, int col) const {
    ClickCell(row, col);
    QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, CellCentre(row, col));
  }
  static QWidget* Focus() { return QApplication::focusWidget(); }
  static void Type(const QString& text) { QTest::keyClicks(Focus(), text); }
  static void Key(int key) { QTest::keyClick(Focus(), static_cast<Qt::Key>(key)); }
  bool Shown(const char* editor) const { return !Control(editor)->isHidden(); }
  std::vector<std::string> Messages() const { return prompter.texts(); }
  static std::string OwnIdMessage() { return "The own ID must have 5 digits."; }
};
