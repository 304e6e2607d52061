#pragma once
// Window layouts and grid sizes are reckoned in twips, 15 to a pixel, as the program's stored
// window placement is.
#include <cmath>

namespace TwipUnits {

inline constexpr double kTwipsPerPixel = 15.0;

inline int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double Twips(int px) { return px * kTwipsPerPixel; }

}  // namespace TwipUnits
