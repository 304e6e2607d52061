#pragma once
// A page surface that records every text printed on it, with fake font metrics that need no
// printer: a line of an s-point font is 9.7 x s units high and each character s x 5 units wide
// (10 points: 97 and 50), on a page 4800 x 6800 units unless the test chooses another (about A4
// at 600 dots an inch, where the report's 10-point lines do not all fit).
#include <string>
#include <string_view>
#include <vector>

#include "printing/page_surface.h"

class RecordingSurface : public PageSurface {
 public:
  struct Text {
    int page;  // the sheet it is on, from 1
    double x;
    double y;
    double size;
    bool bold;
    std::string text;
  };

  explicit RecordingSurface(double width = 4800, double height = 6800) : width_(width), height_(height) {}

  double Width() const override { return width_; }
  double Height() const override { return height_; }

  static double LineHeight(double size) { return 9.7 * size; }
  static double CharWidth(double size) { return 5 * size; }
  // Characters, not bytes, of a UTF-8 text.
  static int Characters(std::string_view text) {
    int n = 0;
    for (unsigned char c : text)
      if ((c & 0xC0) != 0x80) ++n;
    return n;
  }

  const std::vector<Text>& texts() const { return texts_; }
  // The texts of one sheet, in the order printed.
  std::vector<std::string> OnSheet(int sheet) const {
    std::vector<std::string> t;
    for (const auto& x : texts_)
      if (x.page == sheet) t.push_back(x.text);
    return t;
  }
  // The first text printed that equals `text`; nullptr when none.
  const Text* Find(std::string_view text) const {
    for (const auto& x : texts_)
      if (x.text == text) return &x;
    return nullptr;
  }
  int sheets() const { return sheets_; }
  bool finished() const { return finished_; }
  bool aborted() const { return aborted_; }

  // Failures on demand: the job that cannot begin, the drawing that fails (counted from 1).
  std::string failBegin;
  int failAtDrawing = 0;
  std::string failReason = "the device failed";

 protected:
  double FontLineHeight() override { return LineHeight(FontSize()); }
  double MeasureText(std::string_view text) override { return Characters(text) * CharWidth(FontSize()); }
  void BeginJob() override {
    if (!failBegin.empty()) throw PrintError(failBegin);
    sheets_ = 1;
  }
  void StartPage() override { ++sheets_; }
  void DrawText(double x, double y, std::string_view text) override {
    if (++drawings_ == failAtDrawing) throw PrintError(failReason);
    texts_.push_back({sheets_, x, y, FontSize(), Bold(), std::string(text)});
  }
  void FinishJob() override { finished_ = true; }
  void AbortJob() override { aborted_ = true; }

 private:
  double width_;
  double height_;
  std::vector<Text> texts_;
  int sheets_ = 0;
  int drawings_ = 0;
  bool finished_ = false;
  bool aborted_ = false;
};
