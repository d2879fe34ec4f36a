// Dovrane on the demo suite under a real X server (Xvfb, started here): the screen pictures
// are kept in the build folder as test artefacts.
#include "programme_suite.h"
#include "platform/ui/screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Tout_Lire(const std::filesystem::path& chemin) {
  std::ifstream fichier(chemin);
  std::stringstream texte;
  texte << fichier.rdbuf();
  return texte.str();
}

// Runs a helper program under its own X server, given the suite's main folder and the
// picture to keep; its output goes to `journal`.
int Sous_Xvfb(const std::string& programme, const Suite_Programme& suite, const std::filesystem::path& image,
              const std::filesystem::path& journal) {
  std::filesystem::create_directories(image.parent_path());
  std::filesystem::remove(image);
  const std::string commande = "timeout 180 xvfb-run -a -s '-screen 0 1280x1024x24' env QT_QPA_PLATFORM=xcb "
                               "ASAN_OPTIONS=detect_leaks=0 '" + programme + "' '" +
                               suite.principal + "' '" + image.string() + "' > '" + journal.string() + "' 2>&1";
  return std::system(commande.c_str());
}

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
