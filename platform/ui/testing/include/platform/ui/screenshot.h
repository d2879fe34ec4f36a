#pragma once
// Pictures of the screen, for the tests that check what was drawn.

#include <optional>
#include <string>

namespace platform::ui::screenshot {

// Saves the whole screen as a PNG file (host path); false when it could not.
bool SaveScreen(const std::string& host_path);

struct ImageFacts {
  int width = 0;
  int height = 0;
  int distinct_colors = 0;  // counted up to 1000
};

// Nothing when the file is no readable picture.
std::optional<ImageFacts> ReadImageFacts(const std::string& host_path);

}  // namespace platform::ui::screenshot
