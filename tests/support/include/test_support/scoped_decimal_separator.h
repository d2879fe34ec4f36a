#pragma once
// Sets the regional decimal separator for one test and goes back to the locale's after it.

#include "platform/vb/locale.h"

namespace test_support {

class ScopedDecimalSeparator {
 public:
  explicit ScopedDecimalSeparator(char separator) { platform::vb::SetDecimalSeparator(separator); }
  ~ScopedDecimalSeparator() { platform::vb::SetDecimalSeparator(std::nullopt); }
  ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
  ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;
};

}  // namespace test_support
