#pragma once
// Keys sent to a control as the keyboard sends them: a key press with its text, and text typed
// one character a key with no key code, as an input method delivers it.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

inline void Key(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(w, &press);
}
inline void Type(QWidget* w, const QString& text) {
  for (QChar c : text) Key(w, 0, QString(c));
}
