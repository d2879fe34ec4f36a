#include "idle_calls.h"

#include "platform/ui/application.h"
#include "platform/ui/idle.h"

#include <QCoreApplication>
#include <QTimer>

#include <deque>
#include <utility>

namespace platform::ui {
namespace {

int modal_depth = 0;
// A call that lets events run (DoEvents, a wait for a reply) never runs the next call
// inside itself: the calls stay one after the other, however many are queued.
bool running = false;

std::deque<std::function<void()>>& Pending() {
  static std::deque<std::function<void()>> pending;
  return pending;
}

void RunPending();

void Schedule() { QTimer::singleShot(0, QCoreApplication::instance(), RunPending); }

class RunningGuard {
 public:
  RunningGuard() { running = true; }
  // A call that failed leaves the others to a later pass.
  ~RunningGuard() {
    running = false;
    if (modal_depth == 0 && !Pending().empty()) Schedule();
  }
  RunningGuard(const RunningGuard&) = delete;
  RunningGuard& operator=(const RunningGuard&) = delete;
};

void RunPending() {
  if (running) return;
  const RunningGuard guard;
  while (modal_depth == 0 && !Pending().empty()) {
    std::function<void()> call = std::move(Pending().front());
    Pending().pop_front();
    call();
  }
}

}  // namespace

void CallWhenIdle(std::function<void()> call) {
  EnsureApplication();
  Pending().push_back(std::move(call));
  Schedule();
}

namespace detail {

ModalScope::ModalScope() { ++modal_depth; }

ModalScope::~ModalScope() {
  if (--modal_depth == 0 && !Pending().empty()) Schedule();
}

}  // namespace detail
}  // namespace platform::ui
