/*
 * Draws the report on a QPrinter. The constructor picks the paint device: a QPdfWriter writing
 * into a memory buffer when the printer outputs PDF, otherwise the printer itself. It also takes
 * the printable area in pixels at the printer's resolution. A run goes BeginJob, then StartPage
 * and DrawText per page, then FinishJob or AbortJob, all through one painter on that device. Every
 * measure and draw builds the font afresh from the family and the base class's size and bold
 * setting. Failures throw PrintError naming the PDF path or the printer.
 */
#include "printing/dialogs/qt_page_surface.h"

#include <QApplication>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrinter>

#include "core/file_problems.h"
#include "core/language.h"
#include "platform/safe_file.h"

namespace {

// The language file's font for its texts (text 20), else the program's.
QString PrintFamily() {
  // Language text 20 names the family; when it is empty, the application font's family is used.
  const QString family = QString::fromStdString(ModFunLang::GetLangText(20));
  return family.isEmpty() ? QApplication::font().family() : family;
}

}  // namespace

QtPageSurface::QtPageSurface(QPrinter& printer) : printer_(printer), family_(PrintFamily()) {
  if (printer_.outputFormat() == QPrinter::PdfFormat) {
    pdfPath_ = printer_.outputFileName().toStdString();
    buffer_ = std::make_unique<QBuffer>();
    buffer_->open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(buffer_.get());
    // The writer takes the printer's resolution and layout, so coordinates computed in printer
    // pixels land in the same place in the PDF.
    pdf_->setResolution(printer_.resolution());
    pdf_->setPageLayout(printer_.pageLayout());
    pdf_->setTitle(printer_.docName());
    pdf_->setCreator(QApplication::applicationName());
    device_ = pdf_.get();
  } else {
    device_ = &printer_;
  }
  const QRect area = device_->pageLayout().paintRectPixels(printer_.resolution());
  width_ = area.width();
  height_ = area.height();
}

// Ends a painter that is still open when neither FinishJob nor AbortJob ran.
QtPageSurface::~QtPageSurface() {
  if (painter_.isActive()) painter_.end();
}

QFont QtPageSurface::CurrentFont() const {
  QFont font(family_);
  font.setPointSizeF(FontSize());
  font.setBold(Bold());
  return font;
}

double QtPageSurface::FontLineHeight() { return QFontMetricsF(CurrentFont(), device_).lineSpacing(); }

double QtPageSurface::MeasureText(std::string_view text) {
  return QFontMetricsF(CurrentFont(), device_).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

void QtPageSurface::BeginJob() {
  if (!painter_.begin(device_))
    throw PrintError(pdfPath_.empty() ? printer_.printerName().toStdString() : pdfPath_);
}

void QtPageSurface::StartPage() {
  if (!device_->newPage()) throw PrintError(pdfPath_.empty() ? printer_.printerName().toStdString() : pdfPath_);
}

void QtPageSurface::DrawText(double x, double y, std::string_view text) {
  const QFont font = CurrentFont();
  painter_.setFont(font);
  // The caller's y is the top of the line, but drawText takes a baseline. With y = 100 and an
  // ascent of 40, the text sits on 140.
  const double ascent = QFontMetricsF(font, device_).ascent();
  painter_.drawText(QPointF(x, y + ascent), QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

void QtPageSurface::FinishJob() {
  const bool ended = painter_.end();
  if (pdfPath_.empty()) {
    if (!ended) throw PrintError(printer_.printerName().toStdString());
    return;
  }
  pdf_.reset();  // completes the document in the buffer
  const QByteArray& bytes = buffer_->data();
  // The writer is released before this check, so a failed end still frees it before the throw.
  if (!ended) throw PrintError(pdfPath_);
  const std::string_view document(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (const SafeFile::WriteResult written = SafeFile::WriteAll(pdfPath_, document); !written)
    throw PrintError(FileProblems::WriteProblem(pdfPath_, written.failure));
}

void QtPageSurface::AbortJob() {
  // For PDF output, dropping the writer and buffer discards the document in memory, and no file is
  // written because only FinishJob writes one.
  if (pdfPath_.empty()) printer_.abort();
  if (painter_.isActive()) painter_.end();
  pdf_.reset();
  buffer_.reset();
}
