// The whole programming report into a PDF file (target: under 1 s): a full configuration of 758
// channels, 100 5-Tone calls and a full communication book, every section ticked, printed through
// the printer's page surface as the program does after its print dialog. Offscreen.
#include <benchmark/benchmark.h>

#include <QPrinter>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/language.h"
#include "core/program_state.h"
#include "full_configuration.h"
#include "offscreen_main.h"
#include "platform/app_paths.h"
#include "printing/dialogs/qt_page_surface.h"
#include "printing/mod_print.h"
#include "printing/print_device.h"
#include "printing/print_texts.h"

namespace {

// The print dialog answered with a PDF file.
class PdfDevice : public PrintDevice::Interface {
 public:
  explicit PdfDevice(const std::string& path) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(QString::fromStdString(path));
  }
  PageSurface* ShowPrintDialog() override {
    surface_ = std::make_unique<QtPageSurface>(printer_);
    return surface_.get();
  }
  void ShowPageSetup() override {}

 private:
  QPrinter printer_{QPrinter::HighResolution};
  std::unique_ptr<QtPageSurface> surface_;
};

void BM_PrintFullReportToPdf(benchmark::State& state) {
  AppPaths::SetProgramDirForTesting(LRP_BIN_DIR);
  ModFunLang::SetLanguage(1);
  ModMain::InitProgramState();
  ModPrintEnglish::InitPrintText();
  FillFullConfiguration(kMaxChannels);
  const std::string path = (std::filesystem::temp_directory_path() / "lrp-report-bench.pdf").string();
  PdfDevice device(path);
  PrintDevice::Install(&device);
  for (auto _ : state) {
    ModPrint::PrintChoice = {1, 0, 0, 1, 1, 1, 1, 1, 1, 1};
    ModPrint::PrintSelected();
    if (ModPrint::PrintDone != -1) throw std::runtime_error("the report was not printed");
  }
  PrintDevice::Install(nullptr);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_PrintFullReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
