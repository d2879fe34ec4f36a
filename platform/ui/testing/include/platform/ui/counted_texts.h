#pragma once
// Texts given later for tests: the prefix and the item's number, counting the texts made.

#include "platform/ui/deferred_texts.h"

#include <string>
#include <utility>

namespace platform::ui {

struct Counted_Texts : DeferredTexts {
  explicit Counted_Texts(std::string prefix) : prefix(std::move(prefix)) {}
  std::string Text(std::int32_t item) const override {
    ++made;
    return prefix + std::to_string(item);
  }
  std::string prefix;
  mutable int made = 0;
};

}  // namespace platform::ui
