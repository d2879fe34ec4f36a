// Mistrel's main window as a person sees it, on the demo stations: the toolbars and tabs of
// its design by key, its fields with the properties they show, its station pages and their
// grids built once from its design, no stations panel, and the layout check in each
// display.
#include "mistrel_demo.h"

#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "test_support/window_check.h"

#include <map>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;

// The headers of a grid's row 0 from column 1, or of its column 0 from row 1.
std::vector<std::string> Entetes(platform::ui::Grid& grille, bool colonnes) {
  std::vector<std::string> entetes;
  for (std::int32_t k = 1; k <= (colonnes ? grille.MaxCols() : grille.MaxRows()); ++k) {
    grille.Col(colonnes ? k : 0);
    grille.Row(colonnes ? 0 : k);
    entetes.push_back(grille.Text());
  }
  return entetes;
}

std::vector<std::string> Suite(int premiere, int derniere) {
  std::vector<std::string> textes;
  for (int t = premiere; t <= derniere; ++t) textes.push_back(std::to_string(t));
  return textes;
}

class MistrelTest : public FenetreDemoTest {
 protected:
  principale_mistrel& Mistrel() { return static_cast<principale_mistrel&>(*fenetre); }
};

TEST_F(MistrelTest, ToolbarsHaveTheTemplatesButtonsByKey) {
  Demarrer(kMistrel);
  EXPECT_EQ(Cles(fenetre->Toolbar_principale),
            (std::vector<std::string>{"annule", "retablie", "", "maj", "saisie", "imprime", "", "annuler", "selection",
                                      "quitter"}));
  EXPECT_EQ(Cles(fenetre->Toolbar_reseau(0)),
            (std::vector<std::string>{"ajout", "suppression", "", "copie", "couper", "coller", "", "Chemise", "",
                                      "tableau", "fiche", "", "plus", "plus2"}));
  EXPECT_EQ(Cles(*fenetre->Toolbar_details), (std::vector<std::string>{"ajout", "suppression", "", "selection"}));
}

TEST_F(MistrelTest, TheRecordSheetHasTheTechnicalStationAndSearchTabs) {
  Demarrer(kMistrel);
  EXPECT_EQ(Onglets(), (std::vector<std::pair<std::string, std::string>>{{"Techniques", "Techniques"},
                                                                       {"FREQUENCE", "Fréquence"},
                                                                       {"DM", "Donnée mensuelle"},
                                                                       {"rechercher", "Rechercher"}}));
}

// Every property of a station from 2 to 18 has one field on the technical page, the
// département its combo.
TEST_F(MistrelTest, EveryPropertyOfTheStationsHasOneField) {
  Demarrer(kMistrel);
  std::map<int, int> champs;  // property -> fields showing it
  const auto compter = [&](const platform::ui::Control& champ, const std::string& tag) {
    const int propriete = static_cast<int>(platform::vb::Val(tag));
    if (&champ.ParentContainer() == &fenetre->fiche(0) && propriete != 0) ++champs[propriete];
  };
  for (platform::ui::Saisie* champ : fenetre->Saisie1.Elements()) {
    if (!champ->style_titre()) compter(*champ, champ->Tag());
  }
  for (platform::ui::ComboBox* combo : fenetre->fiche_combo.Elements()) compter(*combo, combo->Tag());
  std::map<int, int> attendus;
  for (int propriete = 2; propriete <= 18; ++propriete) attendus[propriete] = 1;
  EXPECT_EQ(champs, attendus);
  EXPECT_EQ(platform::vb::Val(fenetre->fiche_combo(0).Tag()), 7);
}

TEST_F(MistrelTest, TheStationsPanelIsNotBuilt) {
  Demarrer(kMistrel);
  EXPECT_EQ(fenetre->SSPanel1, nullptr);
  EXPECT_EQ(fenetre->saisie_cx, nullptr);
  for (const char* nom : {"SSPanel1", "ListView2", "ListView3", "C_ajouter", "C_enlever", "saisie_cx"}) {
    EXPECT_EQ(fenetre->Find(nom), nullptr) << nom;
  }
}

// The frequency grids head their columns with the temperatures they count, the monthly
// grid its columns with the series and its rows with the months.
TEST_F(MistrelTest, TheStationPagesAreBuiltOnceFromItsDesign) {
  Demarrer(kMistrel);
  principale_mistrel& mistrel = Mistrel();
  ASSERT_EQ(mistrel.DETAIL.Count(), 2);
  ASSERT_EQ(mistrel.vaSpread2.Count(), 2);
  ASSERT_NE(mistrel.vaSpread3, nullptr);
  for (std::int16_t n : {1, 2}) {
    EXPECT_EQ(mistrel.Find("DETAIL", n), &mistrel.DETAIL(n));
    EXPECT_EQ(&mistrel.DETAIL(n).ParentContainer(), &mistrel.fond(0));
    EXPECT_FALSE(mistrel.DETAIL(n).Visible());
  }
  EXPECT_EQ(mistrel.Find("vaSpread3"), mistrel.vaSpread3.get());
  EXPECT_EQ(&mistrel.vaSpread2(0).ParentContainer(), &mistrel.DETAIL(1));
  EXPECT_EQ(&mistrel.vaSpread3->ParentContainer(), &mistrel.DETAIL(2));
  EXPECT_EQ(mistrel.vaSpread2(0).MaxRows(), 1);
  EXPECT_EQ(Entetes(mistrel.vaSpread2(0), true), Suite(-25, -5));
  EXPECT_EQ(mistrel.vaSpread2(1).MaxRows(), 1);
  EXPECT_EQ(Entetes(mistrel.vaSpread2(1), true), Suite(-4, 18));
  EXPECT_EQ(mistrel.vaSpread2(0).Height(), 1140);
  EXPECT_EQ(mistrel.vaSpread2(1).Height(), 1065);
  EXPECT_EQ(Entetes(*mistrel.vaSpread3, true),
            (std::vector<std::string>{"Isolation", "Donnée Journalière", "Température"}));
  EXPECT_EQ(Entetes(*mistrel.vaSpread3, false),
            (std::vector<std::string>{"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Aout",
                                      "Septembre", "Octobre", "Novembre", "Décembre"}));
  EXPECT_EQ(mistrel.vaSpread3->Width(), 5625);
  EXPECT_EQ(mistrel.vaSpread3->Height(), 3675);
}

// The window in each display, at its size and at 1024 x 768, each reached as a person does.
struct Vue_Cas {
  std::string nom;
  Vue vue;
};

class MistrelVueTest : public MistrelTest, public testing::WithParamInterface<Vue_Cas> {};

TEST_P(MistrelVueTest, PassesTheLayoutCheck) {
  Vue_Montrer(kMistrel, GetParam().vue, "Littoral", "Littoral");
  test_support::CheckWindow(*fenetre, "mistrel_" + GetParam().nom, kPages);
}

INSTANTIATE_TEST_SUITE_P(Vues, MistrelVueTest,
                         testing::Values(Vue_Cas{"Techniques", Vue::Techniques}, Vue_Cas{"Rechercher", Vue::Rechercher},
                                         Vue_Cas{"Famille", Vue::Famille}, Vue_Cas{"Tableau", Vue::Tableau},
                                         Vue_Cas{"Arbre", Vue::Arbre}, Vue_Cas{"Transfert", Vue::Transfert}),
                         [](const testing::TestParamInfo<Vue_Cas>& cas) { return cas.param.nom; });

// The station pages take the place of the technical page, as their tabs show them.
class MistrelPageTest : public MistrelTest, public testing::WithParamInterface<std::int16_t> {};

TEST_P(MistrelPageTest, PassesTheLayoutCheck) {
  Demarrer(kMistrel);
  Fiche_Afficher();
  user::ClickNode(fenetre->TreeView1(0), Premier_Element("Littoral"));
  Onglet_Cliquer(GetParam() == 1 ? "FREQUENCE" : "DM");
  ASSERT_TRUE(Mistrel().DETAIL(GetParam()).CanTakeFocus());
  test_support::CheckWindow(*fenetre, "mistrel_DETAIL" + std::to_string(GetParam()), kPages);
}

INSTANTIATE_TEST_SUITE_P(Pages, MistrelPageTest, testing::Values(std::int16_t{1}, std::int16_t{2}),
                         [](const testing::TestParamInfo<std::int16_t>& cas) {
                           return cas.param == 1 ? std::string("Frequence") : std::string("DonneeMensuelle");
                         });

}  // namespace
