#include "platform/window_placement.h"

#include <algorithm>

namespace WindowPlacement {

namespace {

// One axis: the length held to the room, then the start moved in from the far and the near end.
void Fit(int& start, int& length, int roomStart, int roomLength) {
  length = std::min(length, roomLength);
  start = std::min(start, roomStart + roomLength - length);
  start = std::max(start, roomStart);
}

}  // namespace

Rect FitToScreen(const Rect& saved, const Rect& available) {
  Rect r = saved;
  Fit(r.left, r.width, available.left, available.width);
  Fit(r.top, r.height, available.top, available.height);
  return r;
}

}  // namespace WindowPlacement
