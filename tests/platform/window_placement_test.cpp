/*
 * Checks that FitToScreen shrinks a saved window rectangle to the screen's available area and
 * moves it onto that area, using a table of saved, screen and expected rectangles. Each rectangle
 * is rendered as text, so a failure prints both sides.
 */
#include "platform/window_placement.h"

#include <gtest/gtest.h>

using WindowPlacement::FitToScreen;
using WindowPlacement::Rect;

namespace {

// Formats as "left,top WxH", so EXPECT_EQ compares strings and a mismatch shows both rectangles
// readably.
std::string Text(const Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

}  // namespace

// A placement saved on one screen, opened on another: it shrinks to the available area and moves
// in until its title bar and its lower-right corner are on the screen.
TEST(WindowPlacement, ASavedPlacementIsFittedToTheScreen) {
  const Rect small{0, 0, 1024, 768};
  // The available area starts below a 32-pixel panel and still ends at y 768.
  const Rect panelOnTop{0, 32, 1024, 736};
  // Offset to x 1920: in "on a second monitor", 900 + 600 = 1500 passes 1024, so top becomes 1024
  // - 600 = 424.
  const Rect rightMonitor{1920, 0, 1280, 1024};
  const struct {
    const char* what;
    Rect saved;
    Rect screen;
    Rect fitted;
  } cases[] = {
      {"fits already", {40, 30, 500, 400}, small, {40, 30, 500, 400}},
      {"exactly the screen", {0, 0, 1024, 768}, small, {0, 0, 1024, 768}},
      {"saved on a 1600x1000 screen", {0, 0, 1600, 1000}, small, {0, 0, 1024, 768}},
      {"large and off to the lower right", {600, 400, 1600, 1000}, small, {0, 0, 1024, 768}},
      {"too wide only", {100, 50, 1300, 600}, small, {0, 50, 1024, 600}},
      {"right edge past the screen", {900, 100, 400, 300}, small, {624, 100, 400, 300}},
      {"bottom edge past the screen", {100, 600, 400, 300}, small, {100, 468, 400, 300}},
      {"title bar above the screen", {-50, -20, 400, 300}, small, {0, 0, 400, 300}},
      {"title bar under a top panel", {10, 5, 400, 300}, panelOnTop, {10, 32, 400, 300}},
      {"taller than below the panel", {10, 0, 400, 768}, panelOnTop, {10, 32, 400, 736}},
      {"on a second monitor", {2000, 900, 800, 600}, rightMonitor, {2000, 424, 800, 600}},
      {"left of a second monitor", {1800, 10, 800, 600}, rightMonitor, {1920, 10, 800, 600}},
  };
  // c.what names the failing case; for "right edge past the screen", 900 + 400 passes 1024, so
  // left becomes 624.
  for (const auto& c : cases) EXPECT_EQ(Text(FitToScreen(c.saved, c.screen)), Text(c.fitted)) << c.what;
}
