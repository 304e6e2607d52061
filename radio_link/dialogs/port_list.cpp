/*
 * Builds the port combo box from PortTable::List and reads the chosen port back from the item
 * data. FillPortList rebuilds the items only when they differ from the fresh table. It then
 * reselects by port number, so ChosenPort afterwards gives the same value FillPortList returned.
 */
#include "radio_link/dialogs/port_list.h"

#include <QComboBox>

#include "platform/port_table.h"

namespace ModSetComm2 {

namespace {

// Items match only when the count, and each item's data and text in order, all agree; a port whose
// text changed counts as a change and refills the list.
bool SameItems(const QComboBox* list, const std::vector<PortTable::Entry>& ports) {
  if (list->count() != static_cast<int>(ports.size())) return false;
  for (int i = 0; i < list->count(); ++i) {
    const PortTable::Entry& e = ports[static_cast<std::size_t>(i)];
    if (list->itemData(i).toInt() != e.port || list->itemText(i) != QString::fromStdString(e.text)) return false;
  }
  return true;
}

void Fill(QComboBox* list, const std::vector<PortTable::Entry>& ports) {
  list->clear();
  for (const PortTable::Entry& e : ports) list->addItem(QString::fromStdString(e.text), e.port);
}

}  // namespace

int FillPortList(QComboBox* list, int keptPort) {
  const std::vector<PortTable::Entry> ports = PortTable::List();
  if (!SameItems(list, ports)) Fill(list, ports);
  if (ports.empty()) {
    list->setCurrentIndex(-1);
    return 0;
  }
  // findData gives -1 when keptPort is no longer listed, e.g. keptPort 33 after its adapter is
  // unplugged selects item 0 and returns that item's port instead.
  const int index = list->findData(keptPort);
  list->setCurrentIndex(index >= 0 ? index : 0);
  return ChosenPort(list);
}

int ChosenPort(const QComboBox* list) {
  return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}

}  // namespace ModSetComm2
