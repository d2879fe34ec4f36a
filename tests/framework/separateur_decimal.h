#pragma once
// Sets the regional decimal separator for one test and forgets the separator GESTWIN
// learned from it, before and after, so that no test depends on the machine's locale or on
// the test before it.

#include "framework/gestwin.h"
#include "test_support/scoped_decimal_separator.h"

namespace framework_test {

class SeparateurDecimal {
 public:
  explicit SeparateurDecimal(char separateur) : regional_(separateur) {
    GESTWIN::Separateur_Decimal_Oublier();
  }
  ~SeparateurDecimal() { GESTWIN::Separateur_Decimal_Oublier(); }
  SeparateurDecimal(const SeparateurDecimal&) = delete;
  SeparateurDecimal& operator=(const SeparateurDecimal&) = delete;

 private:
  test_support::ScopedDecimalSeparator regional_;
};

}  // namespace framework_test
