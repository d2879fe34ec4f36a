#pragma once
// Sets the regional decimal separator for one test and forgets everything learned from it
// at the end, so that no test depends on the machine's locale or on the test before it.

#include "framework/gestwin.h"
#include "platform/vb/locale.h"

namespace framework_test {

class SeparateurDecimal {
 public:
  explicit SeparateurDecimal(char separateur) {
    platform::vb::SetDecimalSeparator(separateur);
    GESTWIN::Separateur_Decimal_Oublier();
  }
  ~SeparateurDecimal() {
    platform::vb::SetDecimalSeparator(std::nullopt);
    GESTWIN::Separateur_Decimal_Oublier();
  }
  SeparateurDecimal(const SeparateurDecimal&) = delete;
  SeparateurDecimal& operator=(const SeparateurDecimal&) = delete;
};

}  // namespace framework_test
