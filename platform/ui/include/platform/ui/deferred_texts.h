#pragma once
// Texts given later: a tree node or a list sub-item that has one takes its text from the
// source the first time the text is needed, when the view paints it or a caller reads it.

#include <cstdint>
#include <string>

namespace platform::ui {

class DeferredTexts {
 public:
  virtual ~DeferredTexts() = default;
  virtual std::string Text(std::int32_t item) const = 0;
};

}  // namespace platform::ui
