/*
 * Gives each main-window test a fresh window setup: a placement store file in the test's program
 * folder, language 1, freshly set program state, test mode off and FactoryFres 0. Tests call Open
 * to build and show the form, then find its parts by name through Control, Button, Tree and Node.
 * TearDown destroys the form before it puts the language, test mode and feature flags back and
 * detaches the placement store.
 */
#pragma once
// A main window on the offscreen platform, in a temporary program folder with its own
// placement store, in English with the default feature switches and band variant 0.
#include <QApplication>
#include <QMenu>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

#include "core/globals.h"
#include "core/language.h"
#include "core/program_state.h"
#include "core/test_data.h"
#include "dialog_fixture.h"
#include "main_window/frm_main.h"
#include "platform/qt_window_placement.h"
#include "program_dir.h"
#include "scripted_prompter.h"

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowPlacement::SetStoreForTesting(dir.File("placement.ini"));
    ModFunLang::SetLanguage(1);
    ModMain::InitProgramState();
    ModTestData::TestMode = false;
    ModGlobeV::FactoryFres = 0;
  }
  void TearDown() override {
    // The form is destroyed first, so whatever its destruction does still runs against the store
    // and settings the test used.
    form.reset();
    ModFunLang::SetLanguage(1);
    ModTestData::TestMode = false;
    ModFunEnable::InitFeatureFlags();
    // An empty path detaches the store from the folder, which goes away with the fixture.
    WindowPlacement::SetStoreForTesting("");
  }

  frmMain& Open() {
    form = std::make_unique<frmMain>();
    form->show();
    // Processing events lets work queued by showing the window run before the test inspects it.
    QApplication::processEvents();
    return *form;
  }

  template <class T = QWidget>
  T* Control(const char* name) const {
    return FindControl<T>(form.get(), name);
  }
  QAction* Button(const char* key) const { return Control<QAction>(key); }
  QTreeWidget* Tree() const { return Control<QTreeWidget>("tvTreeView"); }
  QTreeWidgetItem* Node(const QString& key) const {
    // The iterator walks the tree depth first and the first node whose user-role key matches is
    // returned; a key no node has gives null.
    for (QTreeWidgetItemIterator it(Tree()); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
    return nullptr;
  }
  // The keys of the tree's nodes, depth first.
  QStringList NodeKeys() const {
    QStringList keys;
    for (QTreeWidgetItemIterator it(Tree()); *it; ++it) keys << (*it)->data(0, Qt::UserRole).toString();
    return keys;
  }

  ProgramDir dir;
  ScriptedPrompter prompter;
  std::unique_ptr<frmMain> form;
};
