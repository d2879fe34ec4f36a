#pragma once
// Conversions between numbers, texts and variants, as the language does them.
// Texts are read and written with the regional decimal separator (locale.h) unless a
// function says otherwise. A value that cannot be converted throws Error 13 (type
// mismatch), one out of range Error 6 (overflow), Null Error 94.

#include "platform/vb/variant.h"

#include <cstdint>
#include <string>

namespace platform::vb {

// The number that the beginning of the text spells: "." as decimal point, blanks (space,
// tab, line feed) ignored anywhere ("1 2" gives 12), an optional sign and exponent
// ("1E3"), "&H" hexadecimal and "&O" octal; 0 when the text does not begin with a number.
// "12,5" gives 12. A number beyond a Double throws Error 6.
double Val(const std::string& text);

// A number as text with "." as decimal point and a leading blank when >= 0
// (" 12", "-1.5", " .5"). A Single shows at most 7 significant digits, a Double 15.
// A text is first read as CDbl reads it; Null throws Error 94.
std::string Str(const Variant& number);

// Text form: numbers with the regional separator (Single 7 significant digits, Double 15,
// "0,5"; "1E+15" beyond), booleans "Vrai"/"Faux", dates dd/mm/yyyy (with hh:nn:ss when
// they hold a time), Empty "". Null throws Error 94.
std::string CStr(const Variant& value);

// Numbers from a variant. A text is read with the regional separator and may have
// blanks around it, a sign, an exponent and "&H"; a boolean gives -1 or 0, Empty 0,
// a date its serial. Integers round halves to even (2.5 gives 2, 3.5 gives 4).
std::int16_t CInt(const Variant& value);
std::int32_t CLng(const Variant& value);
std::uint8_t CByte(const Variant& value);
float CSng(const Variant& value);
double CDbl(const Variant& value);

// True for a non-zero number, for "Vrai" or "True" (any case) and for a text holding a
// non-zero number; False for 0, "Faux", "False" and a text holding 0.
bool CBool(const Variant& value);

// A date from a text (dd/mm/yyyy or dd/mm/yy, optionally followed by hh:nn[:ss]) or from
// a number taken as a serial.
double CDate(const Variant& value);

// True when CDbl would succeed.
bool IsNumeric(const Variant& value);

// Rounds halves to the even neighbour, as the integer conversions do.
double RoundHalfEven(double value);

// Format(value, pattern).
// Number patterns: up to three sections "positive;negative;zero"; "0" a digit always
// shown, "#" a digit shown when significant, "." the decimal separator (written with the
// regional separator), any other character copied. Rounding is half away from zero on
// the decimal digits: Format(2.345, "0.00") is "2,35" with a comma locale.
// The decimal separator is written only when a decimal digit follows it
// (Format(1, "0.#") is "1"). The section is chosen by the value before rounding.
// Date patterns (no "0" nor "#", and at least one of the letters below): d, dd, m, mm,
// yy, yyyy, h, hh, n, nn, s, ss; every other character copied. A number under a date
// pattern is taken as a serial (Error 6 outside the years 100 to 9999), a text as the
// date it reads as.
// An empty pattern gives CStr of the value. A text that reads as a number is formatted
// as that number; any other text is returned unchanged. Null, and Empty under a pattern,
// give "".
std::string Format(const Variant& value, const std::string& pattern = "");

}  // namespace platform::vb
