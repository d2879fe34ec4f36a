// The spooler's preview on the demo suite under a real X server (Xvfb, started here): the
// screen picture is kept in the build folder as a test artefact. The preview window is
// Qt's own print preview, not one of our forms, so no layout check runs on it.
#include "suite_fixture.h"
#include "platform/files/paths.h"
#include "platform/ui/screenshot.h"
#include "printing/enregistrement_impression.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Tout_Lire(const fs::path& chemin) {
  std::ifstream fichier(chemin, std::ios::binary);
  std::stringstream texte;
  texte << fichier.rdbuf();
  return texte.str();
}

Enregistrement_Impression Ligne(const std::string& texte, std::int32_t y, std::int16_t mode = 0) {
  Enregistrement_Impression e;
  e.Nature = Nature_Ligne;
  e.Texte = texte;
  e.Y = y;
  e.Mode = mode;
  e.Police = "Arial";
  e.Taille = 11;
  return e;
}

// The suite's standard layout with its two page sections, then a few lines and a table,
// as the print document would assemble them.
std::string Travail(const fs::path& mise_en_forme) {
  const std::string octets = Tout_Lire(mise_en_forme);
  std::string travail;
  int separateurs = 0;
  for (std::size_t debut = 0; debut < octets.size() && separateurs < 2; debut += Enregistrement_Impression::kLongueur) {
    Enregistrement_Impression e =
        Enregistrement_Impression::Depuis_Octets(std::string_view(octets).substr(debut, Enregistrement_Impression::kLongueur));
    if (debut >= 2 * Enregistrement_Impression::kLongueur && e.Separateur() && ++separateurs == 2) e.Attributs = 1;
    travail += e.Octets();
  }
  travail += Ligne("Liste des Départements", 0, 2).Octets();
  Enregistrement_Impression entete;
  entete.Nature = Nature_Titre;
  entete.Mode = 2;
  travail += entete.Octets();
  const char* cellules[][2] = {{"Numéro", "Nom"}, {"29", "Finistère"}, {"56", "Morbihan"}, {"22", "Côtes-d'Armor"}};
  for (std::int32_t r = 0; r < 4; ++r) {
    for (std::int16_t c = 0; c < 2; ++c) {
      Enregistrement_Impression cellule = Ligne(cellules[r][c], r + 1);
      cellule.Nature = r == 0 ? Nature_Titre : Nature_Donnee;
      cellule.Sous_Nature = static_cast<std::int16_t>(c + 1);
      cellule.X = r == 0 ? 2500 : 100;
      cellule.Remplissage = 3 + (r == 3 ? 4 : 0);
      cellule.Attributs = r == 0 ? 1 : 0;
      travail += cellule.Octets();
    }
  }
  return travail;
}

TEST(SpoolerEcran, ThePreviewOfAJobIsDrawnUnderARealXServerAndClosesAsTheSuiteClosesIt) {
  const test_support::TempFolder racine;
  demo::Options_Suite options = Options_Demo(racine.host() / "ZOLTWIN");
  options.programmes["ZOLT_SPL.EXE"] = SPOOLER_PROGRAM;
  ASSERT_TRUE(demo::Suite_Construire(options).reussi);
  std::ofstream(options.dossier / "TMP" / "~~IMPA1.TMP", std::ios::binary)
      << Travail(options.dossier / "PARAMETR" / "IMP_STD.DAT");

  const fs::path image = SPOOLER_SCREENSHOT;
  fs::create_directories(image.parent_path());
  fs::remove(image);
  const fs::path journal = racine.host() / "ecran.txt";
  const std::string principal = platform::files::WindowsPath(options.dossier) + "\\";
  const std::string commande = "timeout 180 xvfb-run -a -s '-screen 0 1280x1024x24' env QT_QPA_PLATFORM=xcb "
                               "ASAN_OPTIONS=detect_leaks=0 '" SPOOLER_ECRAN "' '" +
                               principal + "' 'Départements de Bretagne' '" + image.string() + "' > '" +
                               journal.string() + "' 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0) << Tout_Lire(journal);
  const auto faits = platform::ui::screenshot::ReadImageFacts(image.string());
  ASSERT_TRUE(faits.has_value()) << Tout_Lire(journal);
  EXPECT_EQ(faits->width, 1280);
  EXPECT_GT(faits->distinct_colors, 30);
  EXPECT_FALSE(fs::exists(options.dossier / "TMP" / "~~IMPA1.TMP")) << "the spooler took its queue file";
}

}  // namespace
