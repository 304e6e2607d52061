#include "core/dialogs/form_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>

#include "core/language.h"
#include "platform/number_text.h"

namespace ModFunLang {
namespace {

QString Lang(int id) { return QString::fromStdString(GetLangText(id)); }

// The number a property or text holds, when it is one.
bool AsId(const QVariant& v, int& id) {
  if (!v.isValid()) return false;
  const std::string s = v.toString().toStdString();
  if (!NumberText::IsNumeric(s)) return false;
  auto n = NumberText::CLng(s);
  if (!n) return false;
  id = *n;
  return true;
}

// A tooltip id defined in the tooltip text itself is moved into the property on the first
// relabelling, so later relabellings take the same id in the other language.
bool ToolTipIdOf(QObject* obj, const QString& currentToolTip, int& id) {
  if (AsId(obj->property("tooltipId"), id)) return true;
  if (AsId(currentToolTip, id)) {
    obj->setProperty("tooltipId", id);
    return true;
  }
  return false;
}

// A button of a toolbar that is not also a menu item: only its tooltip is relabelled. An action
// shared by a menu and the toolbar is relabelled as the menu item it also is.
bool IsToolbarButtonOnly(QAction* a) {
  if (a->menu()) return false;
  bool onToolbar = false;
  for (QObject* o : a->associatedObjects()) {
    if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o)) return false;
    if (qobject_cast<QToolBar*>(o)) onToolbar = true;
  }
  return onToolbar;
}

void RelabelMenuItem(QAction* a) {
  int id = 0;
  if (AsId(a->property("tag"), id)) {
    a->setText(Lang(id));
  } else if (AsId(a->text(), id)) {
    a->setProperty("tag", id);
    a->setText(Lang(id));
  }
  if (ToolTipIdOf(a, a->toolTip(), id) && id > 0) a->setToolTip(Lang(id));
}

void RelabelToolbarButton(QAction* a) {
  int id = 0;
  if (ToolTipIdOf(a, a->toolTip(), id)) a->setToolTip(Lang(id));
}

void RelabelTabs(QTabWidget* tabs) {
  for (int i = 0; i < tabs->count(); ++i) {
    QVariantMap ids = tabs->tabBar()->tabData(i).toMap();
    int id = 0;
    if (AsId(ids.value("tag"), id)) tabs->setTabText(i, Lang(id));
    // A tooltip id written as the tab's tooltip is kept with the tab's ids, like a control's.
    if (!ids.contains("tooltipId") && AsId(tabs->tabToolTip(i), id)) {
      ids.insert("tooltipId", id);
      tabs->tabBar()->setTabData(i, ids);
    }
    if (AsId(ids.value("tooltipId"), id) && id > 0) tabs->setTabToolTip(i, Lang(id));
  }
}

void RelabelOther(QWidget* w) {
  int id = 0;
  if (!AsId(w->property("tag"), id)) id = 0;
  if (id > 0) SetCaption(w, Lang(id));
  int tip = 0;
  if (ToolTipIdOf(w, w->toolTip(), tip) && tip > 0) w->setToolTip(Lang(tip));
}

}  // namespace

void SetTag(QObject* obj, int id) { obj->setProperty("tag", id); }
void SetToolTipId(QObject* obj, int id) { obj->setProperty("tooltipId", id); }

void SetTabIds(QTabWidget* tabs, int index, int captionId, int tooltipId) {
  QVariantMap ids;
  ids.insert("tag", captionId);
  ids.insert("tooltipId", tooltipId);
  tabs->tabBar()->setTabData(index, ids);
}

void SetCaption(QObject* obj, const QString& text) {
  if (auto* l = qobject_cast<QLabel*>(obj)) l->setText(text);
  else if (auto* b = qobject_cast<QAbstractButton*>(obj)) b->setText(text);
  else if (auto* g = qobject_cast<QGroupBox*>(obj)) g->setTitle(text);
  else if (auto* m = qobject_cast<QMenu*>(obj)) m->setTitle(text);
  else if (auto* a = qobject_cast<QAction*>(obj)) a->setText(text);
  else if (obj->metaObject()->indexOfProperty("text") >= 0) obj->setProperty("text", text);
  else if (obj->metaObject()->indexOfProperty("title") >= 0) obj->setProperty("title", text);
}

void ApplyFormLanguage(QWidget* form) {
  if (!form) return;
  int id = 0;
  // 1. The window's caption.
  if (AsId(form->property("tag"), id)) form->setWindowTitle(Lang(id));
  // 2. The window's font: name text 20, size text 21.
  QFont font = form->font();
  const QString family = Lang(20);
  if (!family.isEmpty()) font.setFamily(family);
  if (AsId(Lang(21), id) && id > 0) font.setPointSize(id);
  form->setFont(font);
  // 3. Every control in the window's order. A control that inherits the window's font has it
  // already; setting it again would only send each control and its children another font
  // change (a list's font change rebuilds its popup's layout), so only a control whose font
  // differs gets it set.
  for (QObject* obj : form->findChildren<QObject*>()) {
    if (auto* w = qobject_cast<QWidget*>(obj); w && w->font() != font) w->setFont(font);
    if (auto* a = qobject_cast<QAction*>(obj)) {
      if (IsToolbarButtonOnly(a)) RelabelToolbarButton(a);
      else RelabelMenuItem(a);
    } else if (auto* m = qobject_cast<QMenu*>(obj)) {
      RelabelMenuItem(m->menuAction());
    } else if (auto* l = qobject_cast<QLabel*>(obj)) {
      if (AsId(l->property("tag"), id)) l->setText(Lang(id));
      int tip = 0;
      if (ToolTipIdOf(l, l->toolTip(), tip) && tip > 0) l->setToolTip(Lang(tip));
    } else if (auto* t = qobject_cast<QTabWidget*>(obj)) {
      RelabelTabs(t);
    } else if (qobject_cast<QToolBar*>(obj)) {
      // Its buttons are actions, relabelled above.
    } else if (auto* w = qobject_cast<QWidget*>(obj)) {
      RelabelOther(w);
    }
  }
}

void SetCloseCaption(QWidget* form) {
  if (auto* b = form->findChild<QAbstractButton*>("CommandClose"))
    b->setText(QString::fromStdString(Current(CloseCaption)));
}

void SetHelpCaption(QWidget* form) {
  if (auto* b = form->findChild<QAbstractButton*>("CommandHelp"))
    b->setText(QString::fromStdString(Current(HelpCaption)));
}

void SetCloseHelpCaptions(QWidget* form) {
  SetCloseCaption(form);
  SetHelpCaption(form);
}

}  // namespace ModFunLang

namespace ModPubFun {
void SetOkCancelCaptions(QWidget* form) {
  if (auto* ok = form->findChild<QAbstractButton*>("CommandOK"))
    ok->setText(QString::fromStdString(ModFunLang::GetLangText(101)));
  if (auto* cancel = form->findChild<QAbstractButton*>("CommandCancel"))
    cancel->setText(QString::fromStdString(ModFunLang::GetLangText(102)));
}
}  // namespace ModPubFun
