#pragma once
// Outside programs the About box and the help command start: the system's information tool and
// the help viewer. Both run on their own; the program does not wait for them.
#include <string>

namespace SystemInfoTool {
// Starts the first hardware/system information program found on PATH; false when there is none
// or it could not be started.
bool Start();
}  // namespace SystemInfoTool

namespace HelpViewer {
// Opens a help file with the desktop's viewer for its kind; the result is not looked at.
void Show(const std::string& path);
}  // namespace HelpViewer
