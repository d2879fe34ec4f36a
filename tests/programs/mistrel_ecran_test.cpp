// Mistrel on the demo suite under a real X server: the screen pictures are kept in the build
// folder as test artefacts; in SELECTION, Ctrl+Return on its window sends the caller the
// station shown.
#include "sous_xvfb.h"
#include "platform/ui/screenshot.h"
#include "platform/vb/events.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>

namespace {

TEST(MistrelEcran, TheDemoStudyIsDrawnUnderARealXServerAndTheScreenIsKept) {
  Suite_Programme suite("MISTREL", MISTREL_PROGRAM);
  const std::filesystem::path image = std::filesystem::path(ARTEFACTS) / "mistrel_demo.png";
  const std::filesystem::path journal = suite.Hote("TMP\\ecran.txt");
  ASSERT_EQ(Sous_Xvfb(MISTREL_ECRAN, suite, image, journal), 0) << Tout_Lire(journal);
  const auto faits = platform::ui::screenshot::ReadImageFacts(image.string());
  ASSERT_TRUE(faits.has_value()) << Tout_Lire(journal);
  EXPECT_EQ(faits->width, 1280);
  EXPECT_EQ(faits->height, 1024);
  EXPECT_GT(faits->distinct_colors, 30);
}

// The demo study remembers its station 7150: the caller receives it, then the window closes.
TEST(MistrelEcran, CtrlReturnInSelectionSendsTheCallerTheStationShown) {
  Suite_Programme suite("MISTREL", MISTREL_PROGRAM);
  const std::filesystem::path journal = suite.Hote("TMP\\selection.txt");
  // The caller answers from this thread while the helper runs.
  std::future<int> aide = std::async(std::launch::async, [&] {
    return Sous_Xvfb(MISTREL_SELECTION, suite, std::filesystem::path(ARTEFACTS) / "mistrel_selection.png", journal);
  });
  EXPECT_TRUE(suite.Attendre_Recus(1, std::chrono::seconds(120))) << Tout_Lire(journal);
  while (aide.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) platform::vb::DoEvents();
  EXPECT_EQ(aide.get(), 0) << Tout_Lire(journal);
  ASSERT_GE(suite.recus.size(), 1U);
  EXPECT_EQ(suite.recus[0].rfind("CATALOGUE;STATIONS;", 0), 0U) << suite.recus[0];
  EXPECT_TRUE(suite.recus[0].ends_with(";SELECTION;7150")) << suite.recus[0];
}

}  // namespace
