#pragma once
// A printed page as the drawings on it, placed in twips from the paper's top-left corner.
// Pages are composed once and then drawn on any device: a PDF file, a printer, a preview.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::print {

// An RGB value as the suite stores colours: red in the low byte, blue in the third.
using Colour = std::int32_t;

struct Font {
  std::string family;  // the layout's name; printed in the project's font of its kind
  double points = 10;
  bool bold = false;
  bool italic = false;
};

struct Box {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

enum class Alignment { kLeft, kCentre, kRight };

// One line of text, aligned inside its box and drawn from the box's top.
struct Text {
  Box box;
  std::string text;
  Font font;
  Alignment alignment = Alignment::kLeft;
  Colour colour = 0;
};

struct Line {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  double width = 15;  // pen width in twips
  Colour colour = 0;
};

// The language's fill styles, by their numbers.
enum class Fill { kSolid = 0, kNone, kHorizontal, kVertical, kUpwardDiagonal, kDownwardDiagonal, kCross, kDiagonalCross };

// A rectangle, an ellipse inside the box or a pie slice of that ellipse. Angles are in
// radians, counter-clockwise from three o'clock.
struct Shape {
  enum class Kind { kRectangle, kEllipse, kPie };
  Kind kind = Kind::kRectangle;
  Box box;
  Colour pen = 0;
  double pen_width = 15;
  Fill fill = Fill::kNone;
  Colour fill_colour = 0;
  double start_angle = 0;
  double span_angle = 0;
};

using Drawing = std::variant<Text, Line, Shape>;

struct Page {
  std::vector<Drawing> drawings;
};

struct PageSize {
  double width = 11906;  // A4 upright
  double height = 16838;
};

}  // namespace platform::print
