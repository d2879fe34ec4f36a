#pragma once
// The pictures of the numbered resources: one tile colour and one symbol each, drawn on
// a 32 x 32 canvas, so that every icon of the programs looks alike.

#include <QImage>

#include <optional>

namespace icon_shapes {

constexpr int kSize = 32;

// Nothing for a number that has no picture.
std::optional<QImage> Icon(int number);
std::optional<QImage> Cursor(int number);

}  // namespace icon_shapes
