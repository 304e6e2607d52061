#include "core/data_files.h"

#include "platform/main_window_hooks.h"

namespace ModPreFile {

// PLACEHOLDER: the data-files module replaces this body with the real one (the defaults and the
// model template of the band variant in force, taken as untitled new data). Until it lands,
// new data only redraw the main window, which is all the model dialog relies on.
void NewData() { MainWindow::Hooks().ReShowListByData(); }

}  // namespace ModPreFile
