/*
 * Tags, compares and prints variants. The kind is kept beside the stored value, so kinds can share
 * a storage type. Equality needs the same kind and value, while Compare orders across kinds, so
 * two values can compare as 0 and still not be equal.
 */
#include "platform/vb/variant.h"

#include "number_text.h"

namespace platform::vb {
namespace {

// A NaN is neither below nor above anything, so it compares as 0 with every number.
int CompareNumbers(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

int CompareTexts(const std::string& a, const std::string& b) {
  // The order is that of the bytes, so case counts: "B" comes before "a".
  const int order = a.compare(b);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

const char* KindName(VarType kind) {
  switch (kind) {
    case VarType::Empty: return "Empty";
    case VarType::Null: return "Null";
    case VarType::Integer: return "Integer";
    case VarType::Long: return "Long";
    case VarType::Single: return "Single";
    case VarType::Double: return "Double";
    case VarType::Date: return "Date";
    case VarType::String: return "String";
    case VarType::Boolean: return "Boolean";
    case VarType::Byte: return "Byte";
  }
  return "?";
}

}  // namespace

Variant Variant::Null() {
  Variant null;
  null.kind_ = VarType::Null;
  return null;
}

Variant Variant::Date(double serial) {
  Variant date(serial);
  // The serial is stored as a double, and only the kind tells it from a plain number.
  date.kind_ = VarType::Date;
  return date;
}

bool Variant::HoldsNumber() const {
  return kind_ != VarType::Empty && kind_ != VarType::Null && kind_ != VarType::String;
}

// A value stored as neither a whole number nor a double, such as a text, counts as 0.
double Variant::NumberValue() const {
  if (const auto* whole = std::get_if<std::int32_t>(&value_)) return *whole;
  if (const auto* real = std::get_if<double>(&value_)) return *real;
  return 0;
}

bool operator==(const Variant& a, const Variant& b) { return a.kind_ == b.kind_ && a.value_ == b.value_; }

int Compare(const Variant& a, const Variant& b) {
  // Null sorts below everything else: with only `a` Null this is 0 - 1 = -1, and two Nulls give 0.
  if (a.IsNull() || b.IsNull()) return static_cast<int>(b.IsNull()) - static_cast<int>(a.IsNull());
  if (a.IsString() || b.IsString()) {
    if (a.IsString() && b.IsString()) return CompareTexts(a.StringValue(), b.StringValue());
    // Against a text, Empty counts as ""; against a number it goes on to the numeric comparison
    // below.
    if (a.IsEmpty()) return CompareTexts("", b.StringValue());
    if (b.IsEmpty()) return CompareTexts(a.StringValue(), "");
    return a.IsString() ? 1 : -1;  // a number is below every text
  }
  return CompareNumbers(a.NumberValue(), b.NumberValue());
}

std::ostream& operator<<(std::ostream& out, const Variant& v) {
  out << KindName(v.type());
  switch (v.type()) {
    case VarType::Empty:
    case VarType::Null:
      return out;
    case VarType::String:
      return out << "(\"" << v.StringValue() << "\")";
    case VarType::Boolean:
      return out << (v.NumberValue() != 0 ? "(True)" : "(False)");
    default:
      // The point and the leading zero are fixed here, so the output does not follow
      // DecimalSeparator: a Single of one half prints as Single(0.5).
      return out << '(' << detail::GeneralNumberText(v.NumberValue(), detail::SignificantDigits(v), '.', true)
                 << ')';
  }
}

}  // namespace platform::vb
