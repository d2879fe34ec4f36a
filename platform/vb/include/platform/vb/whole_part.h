#pragma once
// A stored or read number as an integer type, without the undefined conversion of a number
// that the type cannot hold.

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace platform::vb {

// The whole part of the number (toward zero) when `Integer` holds it; none for NaN, the
// infinities and numbers beyond its range.
template <std::integral Integer>
std::optional<Integer> WholePart(double value) {
  const double whole = std::trunc(value);
  const double lowest = static_cast<double>(std::numeric_limits<Integer>::min());
  const double beyond = std::ldexp(1.0, std::numeric_limits<Integer>::digits);
  if (!(whole >= lowest && whole < beyond)) return std::nullopt;
  return static_cast<Integer>(whole);
}

}  // namespace platform::vb
