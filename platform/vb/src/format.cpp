/*
 * Writes a value by a pattern, either as date parts or as a number. Format chooses the way from
 * the value's kind and from whether the pattern holds digit placeholders, and turns numeric text
 * into a Double first. A number becomes decimal digits, its sign picks one of the sections between
 * semicolons, and the digits are rounded to the section's decimals before the whole part and the
 * fraction are laid out separately. Rounding works on the digit characters, so binary arithmetic
 * adds no error at that step.
 */
#include "platform/vb/conversion.h"
#include "platform/vb/dates.h"
#include "platform/vb/locale.h"

#include "number_text.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace platform::vb {
namespace {

bool IsPlaceholder(char ch) { return ch == '0' || ch == '#'; }

bool IsDateLetter(char ch) {
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return lower == 'd' || lower == 'm' || lower == 'y' || lower == 'h' || lower == 'n' || lower == 's';
}

// A pattern without digit placeholders that names a part of a date.
bool IsDatePattern(const std::string& pattern) {
  bool names_date_part = false;
  for (char ch : pattern) {
    // A single placeholder anywhere makes it a number pattern, whatever letters stand beside it.
    if (IsPlaceholder(ch)) return false;
    names_date_part = names_date_part || IsDateLetter(ch);
  }
  return names_date_part;
}

std::string Digits(int number, std::size_t run) {
  char text[16];
  std::snprintf(text, sizeof text, run >= 2 ? "%02d" : "%d", number);
  return text;
}

std::string FormatDate(double serial, const std::string& pattern) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size();) {
    const char ch = pattern[at];
    if (!IsDateLetter(ch)) {
      text += ch;
      ++at;
      continue;
    }
    // A run is made of the very same character, so "Dd" is two runs of one, not one run of two.
    std::size_t run = 1;
    while (at + run < pattern.size() && pattern[at + run] == ch) ++run;
    at += run;
    switch (std::tolower(static_cast<unsigned char>(ch))) {
      case 'd': text += Digits(Day(serial), run); break;
      case 'm': text += Digits(Month(serial), run); break;
      // Three or more letters give the full year, fewer give two digits: 2005 is "2005" or "05".
      // The 4 only asks for padding; Digits pads to two places.
      case 'y': text += run >= 3 ? Digits(Year(serial), 4) : Digits(Year(serial) % 100, 2); break;
      case 'h': text += Digits(Hour(serial), run); break;
      case 'n': text += Digits(Minute(serial), run); break;
      default: text += Digits(Second(serial), run); break;
    }
  }
  return text;
}

std::vector<std::string> Sections(const std::string& pattern) {
  // Starts with one empty section, so that the first always exists; "0;;-" gives "0", "" and "-".
  std::vector<std::string> sections(1);
  for (char ch : pattern) {
    if (ch == ';') {
      sections.emplace_back();
    } else {
      sections.back() += ch;
    }
  }
  return sections;
}

struct FixedDigits {
  std::string whole;     // without leading zeros, "" below 1
  std::string fraction;  // exactly the requested number of digits
};

// |number| with `decimals` decimal digits, halves rounded away from zero.
FixedDigits RoundToDecimals(const detail::DecimalDigits& number, std::size_t decimals) {
  const std::string& digits = number.digits;
  const int point = number.point;
  FixedDigits fixed;
  std::string rest;
  if (point > 0) {
    // `point` is the number of digits before the decimal point: "125" with point 1 is 1.25, and
    // "5" with point 3 is filled up to 500. Below 1 it counts zeros instead: "5" with point -2 is
    // 0.005.
    const auto whole_count = static_cast<std::size_t>(point);
    fixed.whole = digits.substr(0, whole_count);
    fixed.whole.resize(whole_count, '0');
    rest = digits.size() > whole_count ? digits.substr(whole_count) : "";
  } else {
    rest = std::string(static_cast<std::size_t>(-point), '0') + digits;
  }
  fixed.fraction = rest.substr(0, std::min(decimals, rest.size()));
  fixed.fraction.resize(decimals, '0');
  // The first dropped digit alone decides: 1.25 to one decimal sees the 5 and becomes 1.3.
  if (rest.size() > decimals && rest[decimals] >= '5') {
    std::string all = fixed.whole + fixed.fraction;
    // The carry runs left over the nines. 9.99 to one decimal is "99", turns into "00" and gets a
    // 1 in front: "100", so whole "10" and fraction "0". With no decimals, 0.5 starts from an
    // empty text and becomes "1".
    std::size_t at = all.size();
    while (at > 0 && all[at - 1] == '9') all[--at] = '0';
    if (at == 0) {
      all.insert(all.begin(), '1');
    } else {
      ++all[at - 1];
    }
    // Split from the right, because the carry may have added a digit on the left.
    fixed.fraction = all.substr(all.size() - decimals);
    fixed.whole = all.substr(0, all.size() - decimals);
    fixed.whole.erase(0, std::min(fixed.whole.find_first_not_of('0'), fixed.whole.size()));
  }
  return fixed;
}

// The whole part: placeholders take the digits from the right, the leftmost one also
// takes any digits left over; "0" shows a digit always, "#" only a significant one.
std::string FormatWholePart(const std::string& pattern, const std::string& whole) {
  std::size_t placeholders = 0;
  for (char ch : pattern) placeholders += IsPlaceholder(ch) ? 1 : 0;
  std::string text;
  std::size_t from_right = placeholders;
  for (char ch : pattern) {
    if (!IsPlaceholder(ch)) {
      text += ch;
      continue;
    }
    --from_right;
    // Only the leftmost placeholder takes the surplus: "00" with 12345 writes "123" and "4" there,
    // then "5". Literals keep their place, so "0-0" with 123 gives "12-3".
    if (from_right == placeholders - 1 && whole.size() > placeholders) {
      text += whole.substr(0, whole.size() - placeholders);
    }
    if (from_right < whole.size()) {
      text += whole[whole.size() - 1 - from_right];
    } else if (ch == '0') {
      text += '0';
    }
  }
  // Without placeholders the whole part would be lost, so it is appended: ".00" still shows 12.5
  // with its 12.
  return placeholders == 0 ? text + whole : text;
}

std::string FormatFraction(const std::string& pattern, const std::string& fraction) {
  const std::size_t significant = fraction.find_last_not_of('0') + 1;  // 0 when all zeros
  std::string text;
  std::size_t index = 0;
  for (char ch : pattern) {
    if (!IsPlaceholder(ch)) {
      text += ch;
    } else if (ch == '0' || index < significant) {
      text += fraction[index];
    }
    index += IsPlaceholder(ch) ? 1 : 0;
  }
  return text;
}

std::string FormatSection(const detail::DecimalDigits& number, const std::string& section) {
  const std::size_t point = section.find('.');
  const std::string whole_pattern = section.substr(0, point);
  const std::string fraction_pattern = point == std::string::npos ? "" : section.substr(point + 1);
  std::size_t decimals = 0;
  for (char ch : fraction_pattern) decimals += IsPlaceholder(ch) ? 1 : 0;

  const FixedDigits fixed = RoundToDecimals(number, decimals);
  const std::string fraction = FormatFraction(fraction_pattern, fixed.fraction);
  std::string text = FormatWholePart(whole_pattern, fixed.whole);
  // The separator appears only if a digit follows it: 3 under "0.##" is "3", with nothing
  // trailing.
  if (fraction.find_first_of("0123456789") != std::string::npos) text += DecimalSeparator();
  return text + fraction;
}

std::string FormatNumber(const Variant& value, const std::string& pattern) {
  const detail::DecimalDigits number =
      detail::ToDecimalDigits(value.NumberValue(), detail::SignificantDigits(value));
  const std::vector<std::string> sections = Sections(pattern);
  // An empty section counts as absent, so "0;;" formats negative numbers and zero by the first
  // section.
  const auto has_section = [&](std::size_t index) { return sections.size() > index && !sections[index].empty(); };
  if (number.digits.empty()) return FormatSection(number, sections[has_section(2) ? 2 : 0]);
  // No minus sign here, since the section brings its own marks: -5 under "0;(0)" is "(5)".
  if (number.negative && has_section(1)) return FormatSection(number, sections[1]);
  return (number.negative ? "-" : "") + FormatSection(number, sections[0]);
}

}  // namespace

std::string Format(const Variant& value, const std::string& pattern) {
  if (value.IsNull() || (value.IsEmpty() && !pattern.empty())) return "";
  if (pattern.empty()) return CStr(value);
  if (value.IsString()) {
    const std::string& text = value.StringValue();
    // A text that is no date is not given up yet: if numeric, it is taken below as a serial.
    if (IsDatePattern(pattern)) {
      if (const auto date = ParseDate(text)) return FormatDate(*date, pattern);
    }
    // Calls itself once at most, as the new variant is a Double. Text that is not numeric comes
    // back unchanged, whatever the pattern.
    return IsNumeric(value) ? Format(Variant(CDbl(value)), pattern) : text;
  }
  if (IsDatePattern(pattern)) return FormatDate(value.NumberValue(), pattern);
  return FormatNumber(value, pattern);
}

}  // namespace platform::vb
