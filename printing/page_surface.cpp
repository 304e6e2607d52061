/*
 * Draws text on a device page by page, starting the job and each new sheet only when something is
 * actually drawn. Print splits a text at CR LF and moves the position down per line, and NewPage
 * only flags the next sheet. EndDoc and Abort act once, and only on a job that has begun.
 */
#include "printing/page_surface.h"

#include <algorithm>

double PageSurface::LineAdvance() {
  const double natural = FontLineHeight();
  // The cap holds only while the current size equals the capped size. For example, a cap of 12 for
  // size 10 with a natural height of 14 gives 12, while at size 25 the natural height stands.
  if (cap_ > 0 && fontSize_ == cappedSize_) return std::min(natural, cap_);
  return natural;
}

void PageSurface::CapLineAdvance(double points, double advance) {
  cappedSize_ = points;
  cap_ = advance;
}

void PageSurface::Print(std::string_view text) {
  // Each line of the text, the first at the position, the others at the left edge.
  for (;;) {
    const auto end = text.find("\r\n");
    const std::string_view line = text.substr(0, end);
    // Empty lines draw nothing, so a text of only CR LF moves the position without starting the
    // job or a pending page.
    if (!line.empty()) Draw(CurrentX, CurrentY, line);
    CurrentX = 0;
    CurrentY += LineAdvance();
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 2);
  }
}

void PageSurface::Draw(double x, double y, std::string_view text) {
  if (!begun_) {
    BeginJob();
    begun_ = true;
  } else if (pageWanted_) {
    StartPage();
  }
  pageWanted_ = false;
  DrawText(x, y, text);
}

void PageSurface::NewPage() {
  pageWanted_ = true;
  ++page_;
  CurrentX = 0;
  CurrentY = 0;
}

void PageSurface::EndDoc() {
  if (ended_) return;
  ended_ = true;
  // Nothing drawn, nothing handed over.
  if (begun_) FinishJob();
}

void PageSurface::Abort() {
  if (ended_) return;
  ended_ = true;
  if (begun_) AbortJob();
}
