// Hexolar on the demo suite under a real X server (Xvfb, started here): its screen picture
// kept in the build folder as a test artefact, and the selection reply that Ctrl+Enter on
// its window sends to the caller.
#include "programme_suite.h"
#include "sous_xvfb.h"
#include "platform/ui/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string>

namespace {

TEST(HexolarEcran, TheDemoStudyIsDrawnUnderARealXServerAndTheScreenIsKept) {
  Suite_Programme suite("HEXOLAR", HEXOLAR_PROGRAM);
  const std::filesystem::path image = std::filesystem::path(ARTEFACTS) / "hexolar_demo.png";
  const std::filesystem::path journal = suite.Hote("TMP\\ecran.txt");
  ASSERT_EQ(Sous_Xvfb(HEXOLAR_ECRAN, suite, image, journal), 0) << Tout_Lire(journal);
  const auto faits = platform::ui::screenshot::ReadImageFacts(image.string());
  ASSERT_TRUE(faits.has_value()) << Tout_Lire(journal);
  EXPECT_EQ(faits->width, 1280);
  EXPECT_EQ(faits->height, 1024);
  EXPECT_GT(faits->distinct_colors, 30);
}

// The study's catalogue remembers heat pump 1: in SELECTION it is the current element, and the
// shortcut of "selection" sends it to the caller named on the command line, then Hexolar ends.
TEST(HexolarEcran, CtrlEnterInSelectionSendsTheRememberedHeatPumpToTheCaller) {
  Suite_Programme suite("HEXOLAR", HEXOLAR_PROGRAM);
  const std::filesystem::path journal = suite.Hote("TMP\\selection.txt");
  // The caller answers in this process while the helper waits for Hexolar's end.
  std::future<int> aide = std::async(std::launch::async, [&] {
    return Sous_Xvfb(HEXOLAR_SELECTION, suite, std::filesystem::path(ARTEFACTS) / "hexolar_selection.png", journal);
  });
  const bool recu = suite.Attendre_Recus(1, std::chrono::seconds(90));
  ASSERT_EQ(aide.get(), 0) << Tout_Lire(journal);
  ASSERT_TRUE(recu);
  EXPECT_EQ(suite.recus.front(), "CATALOGUE;PAC;DEMO : Catalogue de l'étude DEMO;SELECTION;1");
}

}  // namespace
