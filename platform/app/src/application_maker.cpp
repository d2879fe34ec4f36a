/*
 * Keeps one replaceable maker in a function-local static, built on first use, so it can be
 * installed even during static initialization.
 */
#include "platform/app/application_maker.h"

#include <utility>

namespace platform::app {
namespace {

std::function<void()>& Maker() {
  static std::function<void()> maker;
  return maker;
}

}  // namespace

void SetApplicationMaker(std::function<void()> maker) { Maker() = std::move(maker); }

bool MakeApplication() {
  if (!Maker()) return false;
  Maker()();
  return true;
}

}  // namespace platform::app
