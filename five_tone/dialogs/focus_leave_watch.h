#pragma once
// The focus leaving a control of a dialog for another control of the same dialog, for the boxes
// whose check runs when they are left. A message box, a list's drop-down or another window taking
// the focus is no leaving. The watch ends when the dialog closes (Stop from its done()) and, as a
// member of the dialog, when the dialog is destroyed: before its window hides and its controls
// go, whose focus changes must not reach a half-destroyed dialog.
#include <QApplication>
#include <QDialog>
#include <functional>

class FocusLeaveWatch {
 public:
  // left: the control the focus left (any widget); now: the control of the dialog it went to.
  using Handler = std::function<void(QWidget* left, QWidget* now)>;

  FocusLeaveWatch(QDialog* dialog, Handler handler)
      : connection_(QObject::connect(qApp, &QApplication::focusChanged, dialog,
                                     [dialog, handler = std::move(handler)](QWidget* old, QWidget* now) {
                                       if (now && now->window() == dialog) handler(old, now);
                                     })) {}
  ~FocusLeaveWatch() { Stop(); }
  FocusLeaveWatch(const FocusLeaveWatch&) = delete;
  FocusLeaveWatch& operator=(const FocusLeaveWatch&) = delete;

  void Stop() { QObject::disconnect(connection_); }

 private:
  QMetaObject::Connection connection_;
};
