// The three editors under a real X server whose window manager frames their windows once
// they are shown: each comes back at the size and the place it had when it last closed,
// start after start, a move by the window manager included.
#include "programme_suite.h"
#include "sous_xvfb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Editeur {
  std::string nom;
  std::string binaire;
  std::string catalogue;
};

void PrintTo(const Editeur& editeur, std::ostream* os) { *os << editeur.nom; }

class TailleFenetreTest : public testing::TestWithParam<Editeur> {};

// The line's fields: left, top, width, height (twips) and state.
std::vector<long> Champs(const std::string& ligne) {
  std::vector<long> champs;
  std::istringstream texte(ligne);
  for (std::string champ; std::getline(texte, champ, ',');) champs.push_back(std::stol(champ));
  return champs;
}

TEST_P(TailleFenetreTest, AFramedWindowComesBackAtTheSizeAndPlaceItClosedWith) {
  if (std::system("command -v twm > /dev/null") != 0) GTEST_SKIP() << "no window manager (twm) on this machine";
  if (std::system("command -v xdotool > /dev/null") != 0) GTEST_SKIP() << "no xdotool on this machine";
  const Editeur& editeur = GetParam();
  Suite_Programme suite(editeur.nom, editeur.binaire);
  const std::filesystem::path reglages = suite.Hote("TMP\\twmrc");
  std::ofstream(reglages) << "RandomPlacement\nUsePPosition \"on\"\nTitleFont \"fixed\"\nMenuFont \"fixed\"\n"
                             "IconFont \"fixed\"\nResizeFont \"fixed\"\nIconManagerFont \"fixed\"\n";
  const std::filesystem::path journal = suite.Hote("TMP\\taille.txt");
  const std::string commande = "timeout 180 xvfb-run -a -s '-screen 0 1280x1024x24' sh -c \"twm -f '" +
                               reglages.string() + "' & env QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 '" +
                               TAILLE_FENETRE + "' '" + suite.principal + "' " + editeur.nom + " " + editeur.catalogue +
                               "\" > '" + journal.string() + "' 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0) << Tout_Lire(journal);
  std::istringstream lignes(Tout_Lire(journal));
  std::vector<std::string> geometries;
  for (std::string ligne; std::getline(lignes, ligne);) {
    if (!ligne.empty() && ligne.find_first_not_of("0123456789,-") == std::string::npos) geometries.push_back(ligne);
  }
  ASSERT_EQ(geometries.size(), 3U) << Tout_Lire(journal);
  const std::vector<long> premiere = Champs(geometries[0]);
  const std::vector<long> deplacee = Champs(geometries[1]);
  ASSERT_EQ(premiere.size(), 5U) << geometries[0];
  ASSERT_EQ(deplacee.size(), 5U) << geometries[1];
  // Moved to 300,200 pixels (15 twips each), the frame around it or not.
  EXPECT_NEAR(deplacee[0], 300 * 15, 20 * 15) << geometries[1];
  EXPECT_NEAR(deplacee[1], 200 * 15, 40 * 15) << geometries[1];
  for (std::size_t k = 2; k < 5; ++k) EXPECT_EQ(deplacee[k], premiere[k]) << geometries[1];
  EXPECT_EQ(geometries[2], geometries[1]);
}

INSTANTIATE_TEST_SUITE_P(Editeurs, TailleFenetreTest,
                         testing::Values(Editeur{"DOVRANE", DOVRANE_PROGRAM, "DEPARTEMENTS"},
                                         Editeur{"HEXOLAR", HEXOLAR_PROGRAM, "PAC"},
                                         Editeur{"MISTREL", MISTREL_PROGRAM, "STATIONS"}),
                         [](const testing::TestParamInfo<Editeur>& cas) { return cas.param.nom; });

}  // namespace
