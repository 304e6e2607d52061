#include "core/dialogs/ok_cancel_row.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* MakeOkCancelRow(QWidget* form, QPushButton*& ok, QPushButton*& cancel) {
  ok = new QPushButton(form);
  ok->setObjectName("CommandOK");
  ok->setDefault(true);
  cancel = new QPushButton(form);
  cancel->setObjectName("CommandCancel");
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}
