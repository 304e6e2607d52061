#pragma once
// The program's own drawings: the handheld radio of its icon and splash pictures, and the
// toolbar pictures the platform's icon set has no match for.
#include <QIcon>

class QPainter;
class QRectF;

namespace Artwork {

// A handheld radio standing in the rectangle (kept at its own proportions, centred).
void DrawRadio(QPainter& p, const QRectF& box);

// The program's icon.
QIcon ProgramIcon();

enum class ToolPicture { ReadRadio, WriteRadio, SerialPort };
QIcon ToolbarIcon(ToolPicture picture);

}  // namespace Artwork
