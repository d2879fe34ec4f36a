#include "platform/vb/events.h"

#include <utility>

namespace platform::vb {
namespace {

std::function<void()>& Handler() {
  static std::function<void()> handler;
  return handler;
}

}  // namespace

void DoEvents() {
  // A copy, so that a handler replaced while it runs is not destroyed under it.
  const auto handler = Handler();
  if (handler) handler();
}

void SetDoEventsHandler(std::function<void()> handler) { Handler() = std::move(handler); }

}  // namespace platform::vb
