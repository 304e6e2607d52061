#pragma once
// The page a report is printed on: a printable area measured in the device's own units from its
// top left corner, a current position, a font (size in points, bold or not), and printing a text
// at the position, which always ends its line. Plain C++; the printer (and PDF file) behind it is
// a Qt class, the tests use a surface that records what was printed.
//
// The job begins at the first text drawn, and a new page takes effect only when something is
// drawn after it: a new page asked for right before the end of the document leaves no empty
// sheet.
#include <stdexcept>
#include <string>
#include <string_view>

// A failure while printing. Its text is the reason, as far as it is known ("" when not).
class PrintError : public std::runtime_error {
 public:
  explicit PrintError(const std::string& reason) : std::runtime_error(reason) {}
};

class PageSurface {
 public:
  virtual ~PageSurface() = default;

  // The printable width and height.
  virtual double Width() const = 0;
  virtual double Height() const = 0;

  void SetFontSize(double points) { fontSize_ = points; }
  double FontSize() const { return fontSize_; }
  void SetBold(bool bold) { bold_ = bold; }
  bool Bold() const { return bold_; }

  // The width of a text in the current font.
  double TextWidth(std::string_view text) { return MeasureText(text); }
  // How far a line end moves down in the current font: the font's line height, but no more than
  // the cap set for its size.
  double LineAdvance();
  // Caps the line advance of one font size (0: no cap).
  void CapLineAdvance(double points, double advance);

  // The current position.
  double CurrentX = 0;
  double CurrentY = 0;

  // Prints the text at the current position and ends its line: the position goes to the left
  // edge, one line further down. A carriage return and line feed inside the text starts a
  // further line at the left edge, one line down. Throws PrintError when the device fails.
  void Print(std::string_view text);
  // Ends the page; the next drawing starts a new one. The page number counts on at once.
  void NewPage();
  // The number of the current page, from 1.
  int Page() const { return page_; }
  // Ends the document and hands it over (the printer's job, the PDF file); a document with
  // nothing drawn is not handed over. Throws PrintError when it cannot be handed over.
  void EndDoc();
  // Drops the document: nothing of it reaches the printer or the file.
  void Abort();

 protected:
  // The device: the natural line height and width of a text in the current font; the job's
  // start, a new sheet, a text drawn with its top left corner at (x, y), the end, the abort.
  virtual double FontLineHeight() = 0;
  virtual double MeasureText(std::string_view text) = 0;
  virtual void BeginJob() = 0;
  virtual void StartPage() = 0;
  virtual void DrawText(double x, double y, std::string_view text) = 0;
  virtual void FinishJob() = 0;
  virtual void AbortJob() = 0;

 private:
  void Draw(double x, double y, std::string_view text);

  double fontSize_ = 10;
  bool bold_ = false;
  double cappedSize_ = 0;
  double cap_ = 0;
  int page_ = 1;
  bool begun_ = false;
  bool pageWanted_ = false;
  bool ended_ = false;
};
