#include "signalling/dialogs/form_helpers.h"

#include <QString>
#include <QWidget>

void ApplyEnables(const Enables& enables, QWidget* form) {
  for (const auto& [name, on] : enables)
    if (auto* w = form->findChild<QWidget*>(QString::fromStdString(name))) w->setEnabled(on);
}
