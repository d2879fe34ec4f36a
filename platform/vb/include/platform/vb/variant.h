#pragma once
// The language's variant value: the kind of a value matters (a 16-bit 0 is not "" nor
// Empty), and conversions follow the language's rules (see conversion.h).

#include <cstdint>
#include <ostream>
#include <string>
#include <variant>

namespace platform::vb {

// Kinds, numbered as the language numbers them (VarType).
enum class VarType : std::int16_t {
  Empty = 0,
  Null = 1,
  Integer = 2,  // 16-bit
  Long = 3,     // 32-bit
  Single = 4,
  Double = 5,
  Date = 7,  // days since 30 December 1899, the time as a fraction
  String = 8,
  Boolean = 11,
  Byte = 17,
};

class Variant {
 public:
  Variant() = default;  // Empty
  Variant(std::int16_t v) : kind_(VarType::Integer), value_(static_cast<std::int32_t>(v)) {}
  Variant(std::int32_t v) : kind_(VarType::Long), value_(v) {}
  Variant(float v) : kind_(VarType::Single), value_(static_cast<double>(v)) {}
  Variant(double v) : kind_(VarType::Double), value_(v) {}
  Variant(bool v) : kind_(VarType::Boolean), value_(static_cast<std::int32_t>(v ? -1 : 0)) {}
  Variant(std::uint8_t v) : kind_(VarType::Byte), value_(static_cast<std::int32_t>(v)) {}
  Variant(std::string v) : kind_(VarType::String), value_(std::move(v)) {}
  Variant(const char* v) : Variant(std::string(v)) {}

  static Variant Null();
  static Variant Date(double serial);

  VarType type() const { return kind_; }
  bool IsEmpty() const { return kind_ == VarType::Empty; }
  bool IsNull() const { return kind_ == VarType::Null; }
  bool IsString() const { return kind_ == VarType::String; }
  // Integer, Long, Single, Double, Byte, Boolean or Date: kinds that hold a number.
  bool HoldsNumber() const;

  // The stored value without conversion; only for the matching kind.
  const std::string& StringValue() const { return std::get<std::string>(value_); }
  // The number held by a kind for which HoldsNumber() is true (True is -1); 0 otherwise.
  double NumberValue() const;

  // Same kind and same value.
  friend bool operator==(const Variant& a, const Variant& b);

 private:
  VarType kind_ = VarType::Empty;
  std::variant<std::monostate, std::int32_t, double, std::string> value_;
};

// Ordering of the language's comparison, -1, 0 or 1: Null below everything; numbers by
// value, below every text; texts by their bytes; Empty counts as 0 against a number and
// as "" against a text.
int Compare(const Variant& a, const Variant& b);

// Kind and value, for test messages: Integer(12), String("AIN").
std::ostream& operator<<(std::ostream& out, const Variant& v);

}  // namespace platform::vb
