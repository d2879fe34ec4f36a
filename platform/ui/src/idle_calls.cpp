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

std::deque<std::function<void()>>& Pending() {
  static std::deque<std::function<void()>> pending;
  return pending;
}

void RunPending() {
  while (modal_depth == 0 && !Pending().empty()) {
    std::function<void()> call = std::move(Pending().front());
    Pending().pop_front();
    call();
  }
}

void Schedule() { QTimer::singleShot(0, QCoreApplication::instance(), RunPending); }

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
