#pragma once
// Window layouts and grid sizes are reckoned in twips, 15 to a pixel, as the program's stored
// window placement is.
#include <QRect>

#include <cmath>

namespace TwipUnits {

inline constexpr double kTwipsPerPixel = 15.0;

inline int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double Twips(int px) { return px * kTwipsPerPixel; }
// A control's place on its form, given in twips.
inline QRect Rect(double left, double top, double width, double height) {
  return {Px(left), Px(top), Px(width), Px(height)};
}

}  // namespace TwipUnits
