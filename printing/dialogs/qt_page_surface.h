#pragma once
// The report's page surface on a QPrinter, in the printer's device pixels. Text is measured on
// the printer (never on the screen) in the font of the language's texts. A printer set to write
// a PDF file gets the whole document in memory first: the file is written under a temporary
// name beside it and renamed over it only when complete, so a failed or dropped run leaves no
// partial file and an older file untouched.
#include <QFont>
#include <QPainter>

#include <memory>
#include <string>

#include "printing/page_surface.h"

class QBuffer;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

class QtPageSurface : public PageSurface {
 public:
  explicit QtPageSurface(QPrinter& printer);
  ~QtPageSurface() override;

  double Width() const override { return width_; }
  double Height() const override { return height_; }

 protected:
  double FontLineHeight() override;
  double MeasureText(std::string_view text) override;
  void BeginJob() override;
  void StartPage() override;
  void DrawText(double x, double y, std::string_view text) override;
  void FinishJob() override;
  void AbortJob() override;

 private:
  QFont CurrentFont() const;

  QPrinter& printer_;
  std::string pdfPath_;  // empty: the document goes to the printer
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QPdfWriter> pdf_;
  QPagedPaintDevice* device_ = nullptr;
  QPainter painter_;
  QString family_;
  double width_ = 0;
  double height_ = 0;
};
