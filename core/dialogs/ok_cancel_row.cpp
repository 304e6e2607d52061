/*
 * Builds a dialog's OK and Cancel buttons, and optionally a right-aligned row holding them. With
 * OkIsDefault, OK is the default button. With NoDefault, neither button can become default. When
 * the form is a QDialog, an event filter also turns a plain Escape into a click on Cancel, so
 * Cancel's own handler decides what happens.
 */
#include "core/dialogs/ok_cancel_row.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {

class EscapeFilter : public QObject {
 public:
  // Parented to the dialog, so the filter is deleted with it.
  EscapeFilter(QDialog* dialog, QPushButton* button) : QObject(dialog), button_(button) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The QPointer is null once the button is deleted; from then on every key passes through.
    if (event->type() != QEvent::KeyPress || !button_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Escape with any modifier, such as Shift+Escape, is left alone.
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
    button_->click();
    // Swallowing the key keeps QDialog from rejecting on its own; the click handler alone decides.
    return true;
  }

 private:
  QPointer<QPushButton> button_;
};

}  // namespace

void MakeOkCancelButtons(QWidget* form, QPushButton*& ok, QPushButton*& cancel, OkCancel kind) {
  ok = new QPushButton(form);
  ok->setObjectName("CommandOK");
  cancel = new QPushButton(form);
  cancel->setObjectName("CommandCancel");
  if (kind == OkCancel::OkIsDefault) {
    ok->setDefault(true);
  } else {
    // Dialog push buttons are auto-default, so a focused one would take Enter; this turns that off
    // for both.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    if (auto* dialog = qobject_cast<QDialog*>(form)) EscapePresses(dialog, cancel);
  }
}

QHBoxLayout* MakeOkCancelRow(QWidget* form, QPushButton*& ok, QPushButton*& cancel, OkCancel kind) {
  MakeOkCancelButtons(form, ok, cancel, kind);
  auto* row = new QHBoxLayout;
  // The stretch pushes both buttons to the right edge, with OK before Cancel.
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

void EscapePresses(QDialog* dialog, QPushButton* button) {
  if (dialog && button) dialog->installEventFilter(new EscapeFilter(dialog, button));
}
