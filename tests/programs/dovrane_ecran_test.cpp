// Dovrane on the demo suite under a real X server (Xvfb, started here): the screen pictures
// are kept in the build folder as test artefacts.
#include "sous_xvfb.h"
#include "platform/ui/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(DovraneEcran, TheDemoStudyIsDrawnUnderARealXServerAndTheScreenIsKept) {
  Suite_Programme suite("DOVRANE", DOVRANE_PROGRAM);
  const std::filesystem::path image = std::filesystem::path(ARTEFACTS) / "dovrane_demo.png";
  const std::filesystem::path journal = suite.Hote("TMP\\ecran.txt");
  ASSERT_EQ(Sous_Xvfb(DOVRANE_ECRAN, suite, image, journal), 0) << Tout_Lire(journal);
  const auto faits = platform::ui::screenshot::ReadImageFacts(image.string());
  ASSERT_TRUE(faits.has_value()) << Tout_Lire(journal);
  EXPECT_EQ(faits->width, 1280);
  EXPECT_EQ(faits->height, 1024);
  EXPECT_GT(faits->distinct_colors, 30);
}

TEST(DovraneEcran, F7PressedOnTheWindowThroughTheXServerOpensThePrintRequest) {
  Suite_Programme suite("DOVRANE", DOVRANE_PROGRAM);
  const std::filesystem::path journal = suite.Hote("TMP\\touches.txt");
  EXPECT_EQ(Sous_Xvfb(DOVRANE_TOUCHES, suite, std::filesystem::path(ARTEFACTS) / "dovrane_f7.png", journal), 0)
      << Tout_Lire(journal);
}

}  // namespace
