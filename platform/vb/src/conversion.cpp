/*
 * Turns variants and texts into numbers, texts, booleans and dates, and raises a numbered error
 * where the target kind cannot hold the value. Texts go through one scanner, ScanNumber: Val
 * accepts whatever number starts the text, with a point as separator, while ReadNumber wants the
 * whole trimmed text used up and takes the regional separator. NumberOf brings Null, text and
 * number kinds onto one path to a double, and the narrowing conversions check the range before
 * they cast. Nothing is kept between calls.
 */
#include "platform/vb/conversion.h"

#include "date_range.h"
#include "number_text.h"
#include "platform/vb/dates.h"
#include "platform/vb/error.h"
#include "platform/vb/locale.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace platform::vb {
namespace {

// `length` counts every character used, sign and exponent included, so that a caller can tell a
// number at the start of a text from a text that is a number throughout.
struct ScannedNumber {
  double value = 0;
  std::size_t length = 0;
};

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// -1 both for a character that is no digit and for one too large for the radix: '9' in radix 8
// ends the number.
int DigitValue(char ch, int radix) {
  int digit = radix;
  if (IsDigit(ch)) digit = ch - '0';
  if (ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
  return digit < radix ? digit : -1;
}

// "&H" and "&O" numbers: up to 16 bits they are the two's complement of an Integer
// ("&HFFFF" is -1), up to 32 bits of a Long.
std::optional<ScannedNumber> ScanRadixNumber(std::string_view text) {
  if (text.size() < 2 || text[0] != '&') return std::nullopt;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])));
  const int radix = letter == 'H' ? 16 : (letter == 'O' ? 8 : 0);
  if (radix == 0) return std::nullopt;
  std::uint64_t value = 0;
  std::size_t end = 2;
  for (; end < text.size() && DigitValue(text[end], radix) >= 0; ++end) {
    value = value * radix + DigitValue(text[end], radix);
    // Checked after every digit, so the value stays below 2^32 before the next multiplication and
    // the 64-bit sum cannot wrap, however long the text is.
    if (value > 0xFFFFFFFFu) Raise(kOverflow);
  }
  if (end == 2) return std::nullopt;
  // The value decides the width, not the count of digits: "&H8000" and "&H00008000" are both
  // -32768, while "&H10000" is 65536 and goes on to the 32-bit line.
  if (value <= 0xFFFFu) return ScannedNumber{static_cast<double>(static_cast<std::int16_t>(value)), end};
  return ScannedNumber{static_cast<double>(static_cast<std::int32_t>(value)), end};
}

// The longest number at the start of the text: sign, digits with `separator` as the
// decimal point, exponent. Nothing when the text does not start with one.
std::optional<ScannedNumber> ScanNumber(std::string_view text, char separator) {
  if (auto radix = ScanRadixNumber(text)) return radix;

  std::size_t at = 0;
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  // Up to 15 digits and nothing after them that continues the number: the digits' value is
  // exact as a double, with no spelling for the parser.
  const std::size_t first_digit = at;
  std::int64_t digits = 0;
  for (; at < text.size() && IsDigit(text[at]) && at - first_digit < 15; ++at) digits = digits * 10 + (text[at] - '0');
  const bool continued = at < text.size() && (IsDigit(text[at]) || text[at] == separator || text[at] == 'E' ||
                                               text[at] == 'e');
  if (at > first_digit && !continued) {
    const auto value = static_cast<double>(digits);
    return ScannedNumber{negative ? -value : value, at};
  }
  // The slower path keeps the digits already passed and goes on from `at`, so a 16th digit is
  // appended here rather than lost.
  std::string whole(text.substr(first_digit, at - first_digit));
  std::string fraction;
  for (; at < text.size() && IsDigit(text[at]); ++at) whole += text[at];
  if (at < text.size() && text[at] == separator) {
    for (++at; at < text.size() && IsDigit(text[at]); ++at) fraction += text[at];
  }
  // A lone sign or separator is no number, but digits on one side are enough: with a comma as
  // separator, "5," and ",5" both pass.
  if (whole.empty() && fraction.empty()) return std::nullopt;

  int exponent = 0;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    std::size_t exponent_at = at + 1;
    const bool exponent_negative = exponent_at < text.size() && text[exponent_at] == '-';
    if (exponent_at < text.size() && (text[exponent_at] == '-' || text[exponent_at] == '+')) ++exponent_at;
    const std::size_t digits_at = exponent_at;
    long magnitude = 0;
    for (; exponent_at < text.size() && IsDigit(text[exponent_at]); ++exponent_at) {
      // The cap keeps a long run of exponent digits from overflowing while the loop still moves
      // past all of them.
      magnitude = std::min(magnitude * 10 + (text[exponent_at] - '0'), 100000L);
    }
    // An "E" without digits after it is left out of the number: "1E" gives 1 with length 1, which
    // Val accepts and ReadNumber refuses.
    if (exponent_at > digits_at) {
      exponent = static_cast<int>(exponent_negative ? -magnitude : magnitude);
      at = exponent_at;
    }
  }

  // from_chars knows only the point, so the number is spelled anew whatever the separator was:
  // "12,5E3" becomes "12.5e3". The sign is left out and put back on return.
  const std::string spelled =
      (whole.empty() ? "0" : whole) + (fraction.empty() ? "" : "." + fraction) + "e" + std::to_string(exponent);
  double value = 0;
  const auto parsed = std::from_chars(spelled.data(), spelled.data() + spelled.size(), value);
  if (parsed.ec == std::errc::result_out_of_range) {
    // Too large, or so small that it is 0: tell them apart by the place of the first digit.
    const std::size_t leading = whole.find_first_not_of('0');
    // "12E400" gives 2 + 400 = 402, an overflow; "0,001E-400" gives -400 - 2 = -402, which becomes
    // 0.
    const long first_digit_place = leading != std::string::npos
                                       ? static_cast<long>(whole.size() - leading) + exponent
                                       : exponent - static_cast<long>(fraction.find_first_not_of('0'));
    if (first_digit_place > 0) Raise(kOverflow);
    value = 0;
  }
  return ScannedNumber{negative ? -value : value, at};
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A whole text read as a number with the regional separator.
std::optional<double> ReadNumber(std::string_view text) {
  const std::string_view number = TrimBlanks(text);
  const auto scanned = ScanNumber(number, DecimalSeparator());
  // "12 kg" scans as 12 with length 2 out of 5, so it is refused; an empty text already fails in
  // the scan.
  if (!scanned || scanned->length != number.size()) return std::nullopt;
  return scanned->value;
}

// The common way in for the numeric conversions. Null and unreadable text raise different errors;
// a text too large for a double raises an overflow from within the scan.
double NumberOf(const Variant& value) {
  if (value.IsNull()) Raise(kInvalidUseOfNull);
  if (value.IsString()) {
    const auto number = ReadNumber(value.StringValue());
    if (!number) Raise(kTypeMismatch);
    return *number;
  }
  return value.NumberValue();
}

template <typename Integer>
Integer ToInteger(const Variant& value) {
  const double rounded = RoundHalfEven(NumberOf(value));
  // The range is checked after rounding: for a 16-bit target 32767.4 passes as 32767, while
  // 32767.5 rounds to 32768 and overflows. The negated form also catches NaN, which fails every
  // comparison and must not reach the cast.
  if (!(rounded >= std::numeric_limits<Integer>::min() && rounded <= std::numeric_limits<Integer>::max())) {
    Raise(kOverflow);
  }
  return static_cast<Integer>(rounded);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string IntegerText(double value) { return std::to_string(static_cast<long long>(value)); }

}  // namespace

double Val(const std::string& text) {
  // Declared outside the branch because the scanner's view points into it. Blanks are dropped
  // inside numbers too, so "1 2 a" reads as 12; a text without blanks is scanned in place, with no
  // copy.
  std::string compact;
  const bool blanks = std::any_of(text.begin(), text.end(), IsBlank);
  if (blanks) {
    for (char ch : text) {
      if (!IsBlank(ch)) compact += ch;
    }
  }
  const auto scanned = ScanNumber(blanks ? std::string_view(compact) : std::string_view(text), '.');
  return scanned ? scanned->value : 0;
}

std::string Str(const Variant& number) {
  const double value = NumberOf(number);
  const std::string text = detail::GeneralNumberText(value, detail::SignificantDigits(number), '.', false);
  // The leading space holds the place of the sign: 5 gives " 5" and -5 gives "-5".
  return value >= 0 ? " " + text : text;
}

std::string CStr(const Variant& value) {
  switch (value.type()) {
    case VarType::Empty: return "";
    // Raise throws, so this case does not run on into the next.
    case VarType::Null: Raise(kInvalidUseOfNull);
    case VarType::String: return value.StringValue();
    case VarType::Boolean: return value.NumberValue() != 0 ? "Vrai" : "Faux";
    case VarType::Integer:
    case VarType::Long:
    case VarType::Byte: return IntegerText(value.NumberValue());
    case VarType::Date: {
      const double serial = value.NumberValue();
      std::string text = ShortDate(serial);
      // The time is added only when a rounded part of it is not zero, so a date at midnight shows
      // the day alone.
      if (Hour(serial) != 0 || Minute(serial) != 0 || Second(serial) != 0) text += Format(value, " hh:nn:ss");
      return text;
    }
    case VarType::Single:
    case VarType::Double: break;
  }
  return detail::GeneralNumberText(value.NumberValue(), detail::SignificantDigits(value), DecimalSeparator(), true);
}

std::int16_t CInt(const Variant& value) { return ToInteger<std::int16_t>(value); }
std::int32_t CLng(const Variant& value) { return ToInteger<std::int32_t>(value); }
std::uint8_t CByte(const Variant& value) { return ToInteger<std::uint8_t>(value); }

float CSng(const Variant& value) {
  const double number = NumberOf(value);
  // Must come before the cast, which is undefined for a double outside the float range.
  if (std::fabs(number) > std::numeric_limits<float>::max()) Raise(kOverflow);
  return static_cast<float>(number);
}

double CDbl(const Variant& value) { return NumberOf(value); }

bool CBool(const Variant& value) {
  // The words count in French and English, in any case. Any other text has to read as a number:
  // "2" is true, "0" is false, "abc" is a type mismatch.
  if (value.IsString()) {
    const std::string_view text = TrimBlanks(value.StringValue());
    if (EqualsIgnoringCase(text, "Vrai") || EqualsIgnoringCase(text, "True")) return true;
    if (EqualsIgnoringCase(text, "Faux") || EqualsIgnoringCase(text, "False")) return false;
  }
  return NumberOf(value) != 0;
}

double CDate(const Variant& value) {
  // A text is read only as a date, never as a serial: "12" is a type mismatch although the number
  // 12 is accepted.
  if (value.IsString()) {
    const auto date = ParseDate(value.StringValue());
    if (!date) Raise(kTypeMismatch);
    return *date;
  }
  const double serial = NumberOf(value);
  if (!detail::IsInDateRange(serial)) Raise(kOverflow);
  return serial;
}

bool IsNumeric(const Variant& value) {
  if (value.IsNull()) return false;
  // Every kind but Null and text counts as numeric, Empty and Date included.
  if (!value.IsString()) return true;
  try {
    return ReadNumber(value.StringValue()).has_value();
  } catch (const Error&) {
    return false;  // too large for a Double
  }
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5, with -3 below it, gives -2.
// NaN and the infinities come out unchanged for the caller's range check.
double RoundHalfEven(double value) {
  const double below = std::floor(value);
  const double above_by = value - below;
  if (above_by < 0.5) return below;
  if (above_by > 0.5) return below + 1;
  return std::fmod(below, 2) == 0 ? below : below + 1;
}

}  // namespace platform::vb
