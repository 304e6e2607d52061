#pragma once
// The rule that fits a saved window placement to the screen the window opens on (plain C++; the
// store itself is in qt_window_placement.*).
namespace WindowPlacement {

// A rectangle in pixels: left and top edge, width and height.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

// The saved outer rectangle of a window (title bar and border included) fitted to the available
// area of its screen: no wider and no higher than the area, and moved in so that its top edge,
// where the title bar is, and its lower-right corner lie on it. A placement that fits stays
// as it is.
Rect FitToScreen(const Rect& saved, const Rect& available);

}  // namespace WindowPlacement
