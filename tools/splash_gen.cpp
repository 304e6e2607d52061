// Draws the splash pictures StartE.jpg (English) and StartC.jpg (Chinese) into the folder given:
// the program's radio beside the model name and the program's title. The build places them
// beside the program.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cstdio>

#include "main_window/artwork.h"

namespace {

// The texts of one splash picture and the font family they are drawn in; file stays a plain C
// string so main can print it with fprintf when the save fails.
struct Words {
  const char* file;
  QString kind;
  QString purpose;
  QString version;
  QString family;
};

// Paints one 560 by 340 picture and saves it as a JPEG of quality 92 in folder; false only when
// the save fails.
bool Draw(const QString& folder, const Words& w) {
  const int width = 560, height = 340;
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  QLinearGradient sky(0, 0, width, height);
  sky.setColorAt(0, QColor(16, 42, 82));
  sky.setColorAt(1, QColor(10, 96, 122));
  p.fillRect(image.rect(), sky);
  // Radio waves spreading from the antenna.
  const QPointF antenna(90, 46);
  // Five arcs of radius 34 to 170 with alpha 51, 42, 33, 24 and 15, so each outer wave is fainter;
  // drawArc takes sixteenths of a degree, so each arc spans 20 to 90 degrees, up and right of the
  // antenna.
  for (int i = 1; i <= 5; ++i) {
    p.setPen(QPen(QColor(255, 255, 255, 60 - i * 9), 3));
    p.setBrush(Qt::NoBrush);
    const double r = i * 34.0;
    p.drawArc(QRectF(antenna.x() - r, antenna.y() - r, 2 * r, 2 * r), 20 * 16, 70 * 16);
  }
  QRadialGradient glow(QPointF(120, 190), 140);
  glow.setColorAt(0, QColor(255, 255, 255, 40));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(image.rect(), glow);
  Artwork::DrawRadio(p, QRectF(50, 40, 140, 270));

  // Each line is drawn left-aligned and vertically centred in a box from x 230 to 540, 2.2 times
  // its point size tall: the 34-point model name gets a 74.8-pixel box from y 96.
  auto text = [&](const QString& s, int y, double points, bool bold, QColor colour) {
    QFont f(w.family);
    f.setPointSizeF(points);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRectF(230, y, width - 250, points * 2.2), Qt::AlignLeft | Qt::AlignVCenter, s);
  };
  text("LRP7140KR_USA", 62, 13, false, QColor(170, 210, 235));
  text("VZ7140KR", 96, 34, true, Qt::white);
  text(w.kind, 170, 14, false, QColor(220, 236, 245));
  text(w.purpose, 200, 14, false, QColor(220, 236, 245));
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  p.drawLine(QPointF(232, 250), QPointF(width - 30, 250));
  text(w.version, 262, 10, false, QColor(170, 210, 235));
  // Ending the painter first leaves every stroke in the image before it is written.
  p.end();
  return image.save(folder + "/" + w.file, "JPG", 92);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: splash_gen FOLDER\n");
    // Exit code 2 marks wrong usage, unlike 1 for a picture that cannot be written.
    return 2;
  }
  // Fonts and text drawing need a QGuiApplication before the first QFont is made.
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString version = LRP_VERSION;
  const Words english{"StartE.jpg", "Dual-band two-way radio", "Programming software",
                      "Version " + version, "DejaVu Sans"};
  const Words chinese{"StartC.jpg", "双频段对讲机", "编程软件", "版本 " + version, "WenQuanYi Micro Hei"};
  // Stops at the first failed picture, so the Chinese one is not drawn when the English one fails.
  for (const Words& w : {english, chinese}) {
    if (!Draw(folder, w)) {
      std::fprintf(stderr, "splash_gen: cannot write %s\n", w.file);
      return 1;
    }
  }
  return 0;
}
