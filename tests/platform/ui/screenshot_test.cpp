// A sample form shown under a real X server (Xvfb, started here) is drawn: the screen
// picture has the server's size and far more than the one colour of an empty screen.

#include "platform/ui/screenshot.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(Screenshot, ASampleFormIsDrawnUnderARealXServer) {
  test_support::TempFolder folder;
  const std::string picture = (folder.host() / "ecran.png").string();
  const std::string log = (folder.host() / "sortie.txt").string();
  const std::string command = "timeout 120 xvfb-run -a -s '-screen 0 1024x768x24' env QT_QPA_PLATFORM=xcb "
                              "ASAN_OPTIONS=detect_leaks=0 '" UI_SAMPLE_FORM "' '" +
                              picture + "' > '" + log + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(log);
  const auto facts = platform::ui::screenshot::ReadImageFacts(picture);
  ASSERT_TRUE(facts.has_value()) << ReadAll(log);
  EXPECT_EQ(facts->width, 1024);
  EXPECT_EQ(facts->height, 768);
  EXPECT_GT(facts->distinct_colors, 30);
}

}  // namespace
