#pragma once
// Data files, templates and new data (ModPreFile).
namespace ModPreFile {

// Starts new data: the defaults and the model template of the band variant in force, then a
// redraw of the main window.
void NewData();

}  // namespace ModPreFile
