/*
 * Timers on QTimer: each timeout of the member QTimer calls Fire, which runs the callback.
 */
#include "platform/qt_timer.h"

#include <QTimer>

namespace {
class QtTimer : public Timer {
 public:
  QtTimer() {
    // Connected without a context object; timer_ is a member, so the connection ends with this
    // object.
    QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
  }
  void Start(int ms) override { timer_.start(ms); }
  void Stop() override { timer_.stop(); }
  bool IsActive() const override { return timer_.isActive(); }
  void SetSingleShot(bool s) override { timer_.setSingleShot(s); }

 private:
  QTimer timer_;
};
}  // namespace

std::unique_ptr<Timer> QtTimerFactory::Create() { return std::make_unique<QtTimer>(); }
