// Dovrane on the demo suite under a real X server (Xvfb, started here): the screen picture
// is kept in the build folder as a test artefact.
#include "dovrane_suite.h"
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

TEST(DovraneEcran, TheDemoStudyIsDrawnUnderARealXServerAndTheScreenIsKept) {
  Dovrane_Suite suite;
  const std::filesystem::path image = DOVRANE_SCREENSHOT;
  std::filesystem::create_directories(image.parent_path());
  std::filesystem::remove(image);
  const std::filesystem::path journal = suite.Hote("TMP\\ecran.txt");
  const std::string commande = "timeout 180 xvfb-run -a -s '-screen 0 1280x1024x24' env QT_QPA_PLATFORM=xcb "
                               "ASAN_OPTIONS=detect_leaks=0 '" DOVRANE_ECRAN "' '" +
                               suite.principal + "' '" + image.string() + "' > '" + journal.string() + "' 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0) << Tout_Lire(journal);
  const auto faits = platform::ui::screenshot::ReadImageFacts(image.string());
  ASSERT_TRUE(faits.has_value()) << Tout_Lire(journal);
  EXPECT_EQ(faits->width, 1280);
  EXPECT_EQ(faits->height, 1024);
  EXPECT_GT(faits->distinct_colors, 30);
}

}  // namespace
