#pragma once
// The bytes of a 24-bit bitmap file of the given size in pixels, all black.

#include <string>

namespace test_support {

std::string Bitmap(int width, int height);

}  // namespace test_support
