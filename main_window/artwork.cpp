/*
 * Draws the program's radio and toolbar pictures with QPainter and turns them into QIcons.
 * DrawRadio lays out the radio in its own units and scales that layout into any rectangle,
 * centred. RadioIcon and ToolbarIcon paint onto transparent square pixmaps at several sizes and
 * add each pixmap to a single icon. ProgramIcon builds its icon on the first call only.
 */
#include "main_window/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace Artwork {

void DrawRadio(QPainter& p, const QRectF& box) {
  // Proportions of the radio: 1 wide, 2.4 high (antenna included).
  const double unit = std::min(box.width() / 1.0, box.height() / 2.4);
  const double w = unit, h = unit * 2.4;
  // The top-left corner that centres the radio in the box; in the 48×48 example it sits at x 14.
  const QPointF o(box.center().x() - w / 2, box.center().y() - h / 2);
  // These map radio units (0..1 across, 0..2.4 down) to painter coordinates.
  auto at = [&](double x, double y) { return QPointF(o.x() + x * unit, o.y() + y * unit); };
  auto rect = [&](double x, double y, double rw, double rh) {
    return QRectF(at(x, y), QSizeF(rw * unit, rh * unit));
  };

  // Saving and restoring keeps this pen, brush and hint from reaching the caller's later drawing,
  // which is why DrawTransfer sets antialiasing again.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Antenna and its knob.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 44));
  p.drawRoundedRect(rect(0.16, 0.0, 0.14, 0.78), 0.06 * unit, 0.06 * unit);
  p.setBrush(QColor(70, 70, 76));
  p.drawRoundedRect(rect(0.62, 0.42, 0.22, 0.30), 0.05 * unit, 0.05 * unit);
  // Body.
  const QRectF body = rect(0.04, 0.66, 0.92, 1.74);
  QLinearGradient shade(body.topLeft(), body.topRight());
  shade.setColorAt(0, QColor(58, 60, 66));
  shade.setColorAt(0.5, QColor(86, 89, 97));
  shade.setColorAt(1, QColor(46, 48, 53));
  p.setBrush(shade);
  // At least one pixel wide, so the outline survives at 16 pixels, where unit is about 6.7 and
  // 0.025 × unit is under 1.
  p.setPen(QPen(QColor(25, 25, 28), std::max(1.0, unit * 0.025)));
  p.drawRoundedRect(body, 0.14 * unit, 0.14 * unit);
  // Display.
  QLinearGradient lcd(rect(0.16, 0.84, 0, 0).topLeft(), rect(0.16, 1.22, 0, 0).topLeft());
  lcd.setColorAt(0, QColor(168, 222, 196));
  lcd.setColorAt(1, QColor(104, 176, 146));
  p.setBrush(lcd);
  p.setPen(QPen(QColor(20, 40, 30), std::max(1.0, unit * 0.02)));
  p.drawRoundedRect(rect(0.16, 0.84, 0.68, 0.38), 0.04 * unit, 0.04 * unit);
  // Keypad.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(190, 192, 198));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      p.drawRoundedRect(rect(0.18 + col * 0.23, 1.36 + row * 0.17, 0.16, 0.11), 0.03 * unit, 0.03 * unit);
  // Speaker grille.
  p.setPen(QPen(QColor(30, 31, 35), std::max(1.0, unit * 0.03), Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 3; ++i) p.drawLine(at(0.26, 1.94 + i * 0.12), at(0.74, 1.94 + i * 0.12));
  p.restore();
}

namespace {

QPixmap Canvas(int size) {
  QPixmap pm(size, size);
  // A QPixmap starts with undefined content, so it is cleared to let unpainted corners show
  // through.
  pm.fill(Qt::transparent);
  return pm;
}

QIcon RadioIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) {
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    DrawRadio(p, QRectF(0, 0, size, size));
    icon.addPixmap(pm);
  }
  return icon;
}

// An arrow from one side of the picture to the other, beside a small radio.
void DrawTransfer(QPainter& p, int size, bool towardsRadio) {
  // The radio takes the right 45% of the picture, and the arrow spans 0.04 to 0.56 of the width
  // beside it.
  DrawRadio(p, QRectF(size * 0.55, 0, size * 0.45, size));
  p.setRenderHint(QPainter::Antialiasing);
  const double y = size * 0.62, left = size * 0.04, right = size * 0.56, head = size * 0.22;
  QPainterPath arrow;
  // The tip is at the radio's side for a write and at the far side for a read.
  const double tip = towardsRadio ? right : left;
  const double back = towardsRadio ? right - head : left + head;
  const double tail = towardsRadio ? left : right;
  arrow.moveTo(tail, y - size * 0.07);
  arrow.lineTo(back, y - size * 0.07);
  arrow.lineTo(back, y - size * 0.18);
  arrow.lineTo(tip, y);
  arrow.lineTo(back, y + size * 0.18);
  arrow.lineTo(back, y + size * 0.07);
  arrow.lineTo(tail, y + size * 0.07);
  arrow.closeSubpath();
  const QColor colour = towardsRadio ? QColor(204, 86, 32) : QColor(36, 112, 196);
  p.setPen(QPen(colour.darker(140), std::max(1.0, size / 24.0)));
  p.setBrush(colour);
  p.drawPath(arrow);
}

// A nine-pin serial connector seen from the front.
void DrawSerialPort(QPainter& p, int size) {
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  QPainterPath shell;
  shell.moveTo(s * 0.06, s * 0.28);
  shell.lineTo(s * 0.94, s * 0.28);
  shell.lineTo(s * 0.82, s * 0.72);
  shell.lineTo(s * 0.18, s * 0.72);
  shell.closeSubpath();
  p.setPen(QPen(QColor(60, 62, 70), std::max(1.0, s / 20.0)));
  p.setBrush(QColor(176, 182, 194));
  p.drawPath(shell);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 42, 48));
  const double r = s * 0.055;
  // Five pins on top, four below offset by half a pitch (0.07).
  for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(s * (0.22 + i * 0.14), s * 0.42), r, r);
  for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(s * (0.29 + i * 0.14), s * 0.58), r, r);
}

}  // namespace

QIcon ProgramIcon() {
  // Built on the first call and then reused.
  static const QIcon icon = RadioIcon();
  return icon;
}

QIcon ToolbarIcon(ToolPicture picture) {
  QIcon icon;
  for (int size : {16, 24, 32}) {
    QPixmap pm = Canvas(size);
    QPainter p(&pm);
    switch (picture) {
      case ToolPicture::ReadRadio: DrawTransfer(p, size, false); break;
      case ToolPicture::WriteRadio: DrawTransfer(p, size, true); break;
      case ToolPicture::SerialPort: DrawSerialPort(p, size); break;
    }
    icon.addPixmap(pm);
  }
  return icon;
}

}  // namespace Artwork
