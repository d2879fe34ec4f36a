#pragma once
// The regional settings the runtime formats and reads numbers with.

#include <optional>

namespace platform::vb {

// "," or ".": the decimal separator of the regional settings. Taken from the process
// locale (LC_ALL, then LC_NUMERIC, then LANG: "," for a language that writes a decimal
// comma, such as fr_FR; "." otherwise) unless a test has set it.
char DecimalSeparator();

// Sets the separator for the rest of the run (tests); nothing goes back to the locale.
void SetDecimalSeparator(std::optional<char> separator);

}  // namespace platform::vb
