/*
 * Rounds a double to a number of significant decimal digits and lays them out as plain or exponent
 * text. GeneralNumberText writes short whole numbers directly and sends the rest through
 * ToDecimalDigits, whose digit string and point position then choose the form.
 */
#include "number_text.h"

#include "platform/vb/error.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform::vb::detail {
namespace {

constexpr int kSmallestFixedExponent = -4;

// The powers of ten up to the most digits a double holds whole.
constexpr int kMostDigits = 15;
constexpr std::array<double, kMostDigits + 1> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The exponent has at least two digits: 5 gives "E+05", -12 gives "E-12" and 100 gives "E+100".
std::string ExponentText(int exponent) {
  std::string text = exponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

}  // namespace

DecimalDigits ToDecimalDigits(double value, int significant) {
  if (!std::isfinite(value)) Raise(kOverflow);
  DecimalDigits result;
  if (value == 0) return result;
  result.negative = value < 0;

  // "d.ddde+XX"
  std::array<char, 64> buffer{};
  // One digit stands before the point, so the precision asked for is one less than the significant
  // digits.
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                     std::chars_format::scientific, significant - 1);
  const std::string text(buffer.data(), written.ptr);
  const std::size_t exponent_at = text.find('e');
  for (std::size_t i = 0; i < exponent_at; ++i) {
    if (text[i] != '.') result.digits += text[i];
  }
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  // The scientific exponent counts from behind the first digit, `point` from before it: 1234.5 is
  // "1.2345...e+03", which gives the digits "12345" and point 4.
  result.point = std::atoi(text.c_str() + exponent_at + 1) + 1;
  return result;
}

int SignificantDigits(const Variant& number) { return number.type() == VarType::Single ? 7 : 15; }

std::string GeneralNumberText(double value, int significant, char separator, bool leading_zero) {
  // A whole number of no more digits than are shown is written as it is, without rounding.
  if (std::fabs(value) < kPowersOfTen[static_cast<std::size_t>(std::clamp(significant, 0, kMostDigits))] &&
      value == std::trunc(value)) {
    // The bound of at most 1e15 tested above keeps this cast in range.
    return std::to_string(static_cast<long long>(value));
  }
  const DecimalDigits number = ToDecimalDigits(value, significant);
  if (number.digits.empty()) return "0";

  std::string text = number.negative ? "-" : "";
  const int exponent = number.point - 1;
  const auto count = static_cast<int>(number.digits.size());
  // The exponent is the one after rounding: 9999999.6 at 7 digits becomes 1.000000e+07, so it is
  // written "1E+07".
  if (exponent >= significant || exponent < kSmallestFixedExponent) {
    text += number.digits[0];
    if (count > 1) text += separator + number.digits.substr(1);
    return text + ExponentText(exponent);
  }
  // 0.05 has the digits "5" and point -1, so one zero goes between the separator and the 5.
  if (number.point <= 0) {
    if (leading_zero) text += '0';
    return text + separator + std::string(-number.point, '0') + number.digits;
  }
  // Zeros lost with the trailing ones are put back: 1999999.9 at 7 digits has the digits "2" and
  // point 7, and becomes "2000000".
  if (count <= number.point) return text + number.digits + std::string(number.point - count, '0');
  return text + number.digits.substr(0, number.point) + separator + number.digits.substr(number.point);
}

}  // namespace platform::vb::detail
