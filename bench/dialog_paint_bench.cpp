// Every dialog of the command table, from its command to the end of its first paint, on the xcb
// platform of an X server of the benchmark's own (Xvfb, started and stopped here), over the real
// main window with a full configuration of 758 memory channels, in English and in Chinese
// (target: a median of at most 50 ms each).
//
// One opening is one repetition: the dialog is built and run modally as its command does; the
// clock stops when the dialog's window has painted for the first time and handed its picture to
// the X server, and the dialog is then closed outside the clock. Each dialog is opened 15 times;
// the median, its variation and the slowest opening are reported, with the counters build_ms,
// show_ms, expose_ms and paint_ms telling where the time went. Run by hand (Xvfb must be
// installed; no display is needed):
//   build/bench/dialog_paint_bench [--benchmark_filter=Chinese]
// With LRP_DIALOG_SHOTS=<folder> set, each dialog's first paint is also saved there as
// <command>-<language>.png, to compare two builds picture by picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "bench_window.h"
#include "channel_edit/batch_options.h"
#include "core/dialogs/frm_language.h"
#include "full_configuration.h"
#include "main_window/command_table.h"
#include "platform/ansi_codec.h"
#include "platform/qt_prompter.h"
#include "printing/print_texts.h"

namespace {

using Clock = std::chrono::steady_clock;

// An X server for this run alone: Xvfb picks a free display and names it on a pipe.
class OwnXServer {
 public:
  OwnXServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
      }
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (pid_ > 0 && !number.empty()) display_ = ":" + number;
  }
  ~OwnXServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Watches one dialog until the end of its first paint: the window event (expose or update
// request) during which the dialog received its first paint event is delivered here, and the
// clock is read when it returns, so the paint of every control and the flush to the server are
// inside.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QDialog* dialog) : dialog_(dialog) { qApp->installEventFilter(this); }
  ~FirstPaint() override { qApp->removeEventFilter(this); }
  bool Done() const { return done_; }
  void AfterPaint(std::function<void()> f) { afterPaint_ = std::move(f); }
  // When the dialog received its show event, and began and ended the window event it painted in.
  Clock::time_point Shown() const { return shown_; }
  Clock::time_point PaintStart() const { return paintStart_; }
  Clock::time_point End() const { return end_; }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (done_) return false;
    if (receiver == dialog_ && event->type() == QEvent::Show) shown_ = Clock::now();
    if (receiver == dialog_ && event->type() == QEvent::Paint) {
      painted_ = true;
      return false;
    }
    const bool window = receiver == dialog_ || receiver == dialog_->windowHandle();
    const bool paintsWindow = event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
    if (!window || !paintsWindow || inside_) return false;
    inside_ = true;
    const auto start = Clock::now();
    receiver->event(event);
    inside_ = false;
    if (painted_) {
      end_ = Clock::now();
      paintStart_ = start;
      done_ = true;
      if (afterPaint_) afterPaint_();
      // Closed once the event has returned, as a user's Escape would.
      QTimer::singleShot(0, dialog_, [d = dialog_] { d->reject(); });
    }
    return true;
  }

 private:
  QDialog* dialog_;
  std::function<void()> afterPaint_;
  bool inside_ = false;
  bool painted_ = false;
  bool done_ = false;
  Clock::time_point shown_{};
  Clock::time_point paintStart_{};
  Clock::time_point end_{};
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The program's state in a language, as start-up leaves it, with the full configuration over
// 758 channels and the main window showing them; kept from one opening to the next.
class Session {
 public:
  static void Use(int language) {
    if (Current() && Current()->language_ == language) return;
    Current().reset();
    Current().reset(new Session(language));
  }
  // Closed before the application ends.
  static void End() { Current().reset(); }

 private:
  explicit Session(int language) : language_(language) {
    WindowPlacement::SetStoreForTesting((std::filesystem::temp_directory_path() / "lrp-bench-placement.ini").string());
    ResetBenchData();
    AnsiCodec::Select(language == 2 ? AnsiCodec::CodePage::Gbk : AnsiCodec::CodePage::Windows1252);
    ModFunLang::SetLanguage(language);
    ModFunLang::UseQtTexts();
    ModFunLang::InitMessageTexts();
    ModPrintEnglish::InitPrintText();
    // The batch dialog's fields as a first run selects them.
    ModCHBatch::SetDefaultBatchOptions();
    FillFullConfiguration(kMaxChannels);
    form_ = std::make_unique<frmMain>();
    form_->show();
    QApplication::processEvents();
    form_->resize(1280, 1000);
    QApplication::processEvents();
  }
  static std::unique_ptr<Session>& Current() {
    static std::unique_ptr<Session> current;
    return current;
  }
  int language_;
  std::unique_ptr<frmMain> form_;
};

void BM_OpenUntilPainted(benchmark::State& state, MainCommands::DialogFactory factory, int language,
                         const QString& shotName) {
  Session::Use(language);
  // LRP_DIALOG_SHOTS=<folder>: each dialog's window as painted, once, for comparing by eye.
  const QString shots = qEnvironmentVariable("LRP_DIALOG_SHOTS");
  static QSet<QString> taken;
  for (auto _ : state) {
    const auto start = Clock::now();
    std::unique_ptr<QDialog> dialog = factory();
    const auto built = Clock::now();
    FirstPaint watch(dialog.get());
    if (!shots.isEmpty() && !taken.contains(shotName)) {
      // What the server shows of the dialog at the end of its first paint (taken after the clock
      // stopped, before the dialog closes).
      watch.AfterPaint([&] {
        QGuiApplication::primaryScreen()->grabWindow(dialog->winId()).save(shots + "/" + shotName + ".png");
        taken.insert(shotName);
      });
    }
    dialog->exec();
    if (!watch.Done()) {
      state.SkipWithError("the dialog closed before it painted");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(watch.End() - start).count());
    // Where the time went: building and loading the dialog; showing it (polish, layout, the
    // window mapped); waiting for the server's expose; painting and flushing.
    state.counters["build_ms"] = Ms(built - start);
    state.counters["show_ms"] = Ms(watch.Shown() - built);
    state.counters["expose_ms"] = Ms(watch.PaintStart() - watch.Shown());
    state.counters["paint_ms"] = Ms(watch.End() - watch.PaintStart());
    dialog.reset();
    QApplication::processEvents();
  }
}

double Max(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

}  // namespace

int main(int argc, char** argv) {
  OwnXServer server;
  if (server.Display().empty()) {
    std::fprintf(stderr, "dialog_paint_bench: could not start Xvfb\n");
    return 1;
  }
  qputenv("DISPLAY", QByteArray::fromStdString(server.Display()));
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  QtPrompter prompter;
  Prompter::Install(&prompter);

  for (int language : {1, 2}) {
    for (const auto& [menuItem, factory] : MainCommands::Dialogs()) {
      const std::string languageName = language == 1 ? "English" : "Chinese";
      const std::string name = "BM_OpenUntilPainted/" + menuItem + "/" + languageName;
      const QString shotName = QString::fromStdString(menuItem + "-" + languageName);
      benchmark::RegisterBenchmark(name.c_str(), BM_OpenUntilPainted, factory, language, shotName)
          ->UseManualTime()
          ->Iterations(1)
          ->Repetitions(15)
          ->ComputeStatistics("max", Max)
          ->ReportAggregatesOnly(true)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Session::End();
  return 0;
}
