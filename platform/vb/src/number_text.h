#pragma once
// Decimal digits of numbers, shared by the text conversions and Format.

#include "platform/vb/variant.h"

#include <string>

namespace platform::vb::detail {

// A finite number as decimal digits: |value| = 0.digits x 10^point. The digits have no
// leading or trailing zero; zero has none.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int point = 0;
};

// The number rounded to `significant` significant digits (half away from zero on the
// exact binary value). A value that is not finite throws Error 6.
DecimalDigits ToDecimalDigits(double value, int significant);

// Significant digits that the text forms show for a number of this kind: 7 for a
// Single, 15 for the others.
int SignificantDigits(const Variant& number);

// The language's general text of a number: up to `significant` digits, no trailing zero,
// the exponent form "1E+15", "1,5E-05" when the exponent is at least `significant` or
// below -4. `leading_zero` writes "0,5" rather than ",5".
std::string GeneralNumberText(double value, int significant, char separator, bool leading_zero);

}  // namespace platform::vb::detail
