// Each record-sheet page where it belongs, as a person sees it on the shown window: what lies
// at the page's place after each mode and page change. A station page is seen only in the
// record sheet and under a station, filled with the station the tree names; under a family
// its place shows the family page; the search page stays a search page, and the family page's
// "Rechercher" reaches it in each of the three editors.
#include "editeurs_demo.h"

#include "platform/files/paths.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/locale.h"
#include "suite_fixture.h"
#include "test_support/window_check.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;


bool Contient(const std::vector<std::string>& noms, const std::string& nom) {
  return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

std::string Texte(const std::vector<std::string>& noms) {
  std::string texte;
  for (const std::string& nom : noms) texte += (texte.empty() ? "" : " < ") + nom;
  return texte;
}

std::string Cellule(platform::ui::Grid& grille, std::int32_t col, std::int32_t row) {
  grille.Col(col);
  grille.Row(row);
  return grille.Text();
}

class PagesNoeudTest : public FenetreDemoTest {
 protected:
  principale_mistrel& Mistrel() { return static_cast<principale_mistrel&>(*fenetre); }

  // What a person sees at the place of the record sheet's pages.
  std::vector<std::string> Sur_La_Page() { return test_support::WhatLiesOver(fenetre->fiche(0)); }
  void Verifier(const std::string& vue) { test_support::CheckWindow(*fenetre, "pages_noeud_" + vue, kPages); }

  void Cliquer(const std::string& noeud) { user::ClickNode(fenetre->TreeView1(0), Noeud(noeud)); }
  // A station of a family, as a person reaches it: the family opened, the station clicked.
  void Station_Cliquer(const std::string& famille, const std::string& station) {
    user::ExpandNode(fenetre->TreeView1(0), Noeud(famille));
    Cliquer(station);
  }
};

// Leaving the record sheet or its station: the station page is no longer seen, what takes
// its place is.
enum class Sortie { Tableau, Arbre, Transfert, Famille, Departement, Son_Departement };

struct Sortie_Cas {
  std::string nom;
  std::string onglet;
  Sortie sortie;
  std::string vu;  // "" when the place lies outside pane 0
};

class PageStationQuitteeTest : public PagesNoeudTest, public testing::WithParamInterface<Sortie_Cas> {};

TEST_P(PageStationQuitteeTest, IsNoLongerSeen) {
  const Sortie_Cas& cas = GetParam();
  Demarrer(kMistrel, "SAISIE");
  Fiche_Afficher();
  Station_Cliquer("Littoral", "NICE");
  Onglet_Cliquer(cas.onglet);
  const std::string page = cas.onglet == "DM" ? "DETAIL(2)" : "DETAIL(1)";
  ASSERT_TRUE(Contient(Sur_La_Page(), page)) << Texte(Sur_La_Page());
  Verifier(cas.nom + "_avant");
  switch (cas.sortie) {
    case Sortie::Tableau:
      Bouton_Cliquer("tableau");
      break;
    case Sortie::Arbre:
      Bouton_Cliquer("fiche");
      break;
    case Sortie::Transfert:
      user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("maj"));
      ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
      break;
    case Sortie::Famille:
      Cliquer("Montagne");
      break;
    case Sortie::Departement:
      Cliquer("AIN");
      break;
    case Sortie::Son_Departement:
      Cliquer("ALPES-MARITIMES");
      break;
  }
  const std::vector<std::string> vu = Sur_La_Page();
  EXPECT_FALSE(Contient(vu, "DETAIL(1)") || Contient(vu, "DETAIL(2)")) << Texte(vu);
  if (!cas.vu.empty()) EXPECT_TRUE(Contient(vu, cas.vu)) << Texte(vu);
  for (platform::ui::Grid* grille : {&Mistrel().vaSpread2(0), &Mistrel().vaSpread2(1), Mistrel().vaSpread3.get()}) {
    EXPECT_FALSE(grille->CanTakeFocus()) << grille->Name();
  }
  Verifier(cas.nom);
}

INSTANTIATE_TEST_SUITE_P(
    Sorties, PageStationQuitteeTest,
    testing::Values(Sortie_Cas{"FrequenceVersTableau", "FREQUENCE", Sortie::Tableau, "ListView1(0)"},
                    Sortie_Cas{"MensuelleVersTableau", "DM", Sortie::Tableau, "ListView1(0)"},
                    Sortie_Cas{"FrequenceVersArbre", "FREQUENCE", Sortie::Arbre, "TreeView1(0)"},
                    Sortie_Cas{"MensuelleVersArbre", "DM", Sortie::Arbre, "TreeView1(0)"},
                    Sortie_Cas{"FrequenceVersTransfert", "FREQUENCE", Sortie::Transfert, ""},
                    Sortie_Cas{"FrequenceVersFamille", "FREQUENCE", Sortie::Famille, "Fiche_intro"},
                    Sortie_Cas{"MensuelleVersFamille", "DM", Sortie::Famille, "Fiche_intro"},
                    Sortie_Cas{"FrequenceVersDepartement", "FREQUENCE", Sortie::Departement, "Fiche_intro"},
                    Sortie_Cas{"MensuelleVersSonDepartement", "DM", Sortie::Son_Departement, "Fiche_intro"}),
    [](const testing::TestParamInfo<Sortie_Cas>& cas) { return cas.param.nom; });

// Under a département or a family the technical page's fields are not seen and take no
// typing: the family page lies in their place.
struct Noeud_Cas {
  std::string nom;
  std::string noeud;
};

class FichePourUnNoeudTest : public PagesNoeudTest, public testing::WithParamInterface<Noeud_Cas> {};

TEST_P(FichePourUnNoeudTest, ShowsTheFamilyPageInPlaceOfTheStationsFields) {
  Demarrer(kMistrel, "SAISIE");
  Fiche_Afficher();
  Station_Cliquer("Littoral", "NICE");
  platform::ui::Saisie* nom = nullptr;
  for (platform::ui::Saisie* champ : fenetre->Saisie1.Elements()) {
    if (platform::vb::Val(champ->Tag()) == 3 && nom == nullptr) nom = champ;
  }
  ASSERT_NE(nom, nullptr);
  ASSERT_TRUE(Contient(test_support::WhatLiesOver(*nom), "fiche(0)"));
  Cliquer(GetParam().noeud);
  const std::vector<std::string> vu = test_support::WhatLiesOver(*nom);
  EXPECT_TRUE(Contient(vu, "Fiche_intro")) << Texte(vu);
  EXPECT_FALSE(Contient(vu, "fiche(0)")) << Texte(vu);
  EXPECT_FALSE(nom->CanTakeFocus());
  Verifier("Techniques_" + GetParam().nom);
}

INSTANTIATE_TEST_SUITE_P(Noeuds, FichePourUnNoeudTest,
                         testing::Values(Noeud_Cas{"Ain", "AIN"}, Noeud_Cas{"SonDepartement", "ALPES-MARITIMES"},
                                         Noeud_Cas{"Famille", "Montagne"}),
                         [](const testing::TestParamInfo<Noeud_Cas>& cas) { return cas.param.nom; });

// The first click on a station of another family shows that station on the page on show.
struct Remplie_Cas {
  std::string nom;
  std::string onglet;
  std::function<std::string(principale_mistrel&)> cellule;
  std::string nice;
  std::string vichy;
};

class PageStationRemplieTest : public PagesNoeudTest, public testing::WithParamInterface<Remplie_Cas> {};

TEST_P(PageStationRemplieTest, ShowsTheStationClicked) {
  const Remplie_Cas& cas = GetParam();
  platform::vb::SetDecimalSeparator('.');
  Demarrer(kMistrel, "SAISIE");
  Fiche_Afficher();
  Station_Cliquer("Littoral", "NICE");
  Onglet_Cliquer(cas.onglet);
  ASSERT_EQ(cas.cellule(Mistrel()), cas.nice);
  Station_Cliquer("ALLIER", "VICHY-CHARMEIL");
  EXPECT_EQ(platform::vb::Val(fenetre->Element_Courant[0]), 7380);
  EXPECT_EQ(cas.cellule(Mistrel()), cas.vichy);
  Verifier("Remplie_" + cas.nom);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageStationRemplieTest,
    testing::Values(
        // -10 °C in the first frequency grid; January's "Isolation" in the monthly grid.
        Remplie_Cas{"Frequence", "FREQUENCE",
                    [](principale_mistrel& m) { return Cellule(m.vaSpread2(0), 16, 1); }, "", "0,1"},
        Remplie_Cas{"Mensuelle", "DM", [](principale_mistrel& m) { return Cellule(*m.vaSpread3, 1, 1); },
                    "26,41", "24,04"}),
    [](const testing::TestParamInfo<Remplie_Cas>& cas) { return cas.param.nom; });

// With a family selected the search is reached by its tab and by the family page's button,
// and is seen in place of the family page, in each editor.
struct Recherche_Cas {
  std::string nom;
  const Programme_Demo* programme;
  std::string famille;
  bool par_le_bouton;
};

class RechercheSurUneFamilleTest : public PagesNoeudTest, public testing::WithParamInterface<Recherche_Cas> {};

TEST_P(RechercheSurUneFamilleTest, ShowsTheSearchPage) {
  const Recherche_Cas& cas = GetParam();
  Demarrer(*cas.programme, "SAISIE");
  Fiche_Afficher();
  Cliquer(cas.famille);
  ASSERT_TRUE(Contient(Sur_La_Page(), "Fiche_intro")) << Texte(Sur_La_Page());
  if (cas.par_le_bouton) {
    test_support::ClickSeen(fenetre->fiche_rech_c(1));
  } else {
    Onglet_Cliquer("rechercher");
  }
  ASSERT_NE(fenetre->onglet->SelectedItem(), nullptr);
  EXPECT_EQ(fenetre->onglet->SelectedItem()->Key(), "rechercher");
  const std::vector<std::string> vu = test_support::WhatLiesOver(fenetre->rech_Combo(0));
  EXPECT_TRUE(Contient(vu, "fiche(3)")) << Texte(vu);
  EXPECT_FALSE(Contient(Sur_La_Page(), "Fiche_intro")) << Texte(Sur_La_Page());
  Verifier("Recherche_" + cas.nom);
  // Back to the first tab, the family page is seen again.
  Onglet_Cliquer("Techniques");
  EXPECT_TRUE(Contient(Sur_La_Page(), "Fiche_intro")) << Texte(Sur_La_Page());
}

INSTANTIATE_TEST_SUITE_P(Editeurs, RechercheSurUneFamilleTest,
                         testing::Values(Recherche_Cas{"MistrelOnglet", &kMistrel, "Littoral", false},
                                         Recherche_Cas{"MistrelBouton", &kMistrel, "Littoral", true},
                                         Recherche_Cas{"DovraneOnglet", &kDovrane, "Bretagne", false},
                                         Recherche_Cas{"DovraneBouton", &kDovrane, "Bretagne", true},
                                         Recherche_Cas{"HexolarBouton", &kHexolar, "Résidentiel", true}),
                         [](const testing::TestParamInfo<Recherche_Cas>& cas) { return cas.param.nom; });

// Leaving TRANSFERT after pane 0 was switched to the table: the display of before is seen
// again, with no table and no "plus2" left over it.
class TransfertQuitteTest : public PagesNoeudTest, public testing::WithParamInterface<Recherche_Cas> {};

TEST_P(TransfertQuitteTest, ShowsTheRecordSheetAgain) {
  const Recherche_Cas& cas = GetParam();
  Demarrer(*cas.programme, "SAISIE");
  Fiche_Afficher();
  Cliquer(cas.famille);
  user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("maj"));
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  Bouton_Cliquer("tableau");
  ASSERT_TRUE(Contient(test_support::WhatLiesOver(fenetre->ListView1(0)), "ListView1(0)"));
  Verifier("Transfert_" + cas.nom);
  user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("saisie"));
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Saisie);
  const std::vector<std::string> vu = Sur_La_Page();
  EXPECT_FALSE(Contient(vu, "ListView1(0)")) << Texte(vu);
  EXPECT_TRUE(Contient(vu, "Fiche_intro")) << Texte(vu);
  EXPECT_FALSE(fenetre->Toolbar_reseau(0).Buttons()("plus2").Visible());
  Verifier("Saisie_" + cas.nom);
}

INSTANTIATE_TEST_SUITE_P(Editeurs, TransfertQuitteTest,
                         testing::Values(Recherche_Cas{"Dovrane", &kDovrane, "Bretagne", false},
                                         Recherche_Cas{"Mistrel", &kMistrel, "Littoral", false}),
                         [](const testing::TestParamInfo<Recherche_Cas>& cas) { return cas.param.nom; });

// Dovrane's sheet after a command that changes what the tree names: it shows that node.
class DovranePagesTest : public PagesNoeudTest {
 protected:
  void SetUp() override {
    Demarrer(kDovrane, "SAISIE");
    Fiche_Afficher();
  }
  platform::ui::Saisie& Champ(std::int16_t propriete) {
    for (platform::ui::Saisie* champ : fenetre->Saisie1.Elements()) {
      if (platform::vb::Val(champ->Tag()) == propriete) return *champ;
    }
    ADD_FAILURE() << "no field " << propriete;
    return fenetre->Saisie1(0);
  }
  void Departement_Cliquer(const std::string& nom) { Station_Cliquer("Bretagne", nom); }
};

// The new family is what the tree names: its page is seen in place of the département.
TEST_F(DovranePagesTest, ANewFamilyShowsItsFamilyPage) {
  Departement_Cliquer("29 / Finistère");
  ASSERT_TRUE(Contient(Sur_La_Page(), "fiche(0)"));
  Bouton_Cliquer("Chemise");
  ASSERT_NE(fenetre->TreeView1(0).SelectedItem(), nullptr);
  EXPECT_EQ(fenetre->aide_ss(0).Text(), fenetre->TreeView1(0).SelectedItem()->Text());
  const std::vector<std::string> vu = Sur_La_Page();
  EXPECT_TRUE(Contient(vu, "Fiche_intro")) << Texte(vu);
  EXPECT_FALSE(Champ(3).CanTakeFocus());
  Verifier("Dovrane_Chemise");
}

// After a cut the sheet shows the département the tree names, not the one cut.
TEST_F(DovranePagesTest, ACutShowsTheDepartementTheTreeNames) {
  Departement_Cliquer("29 / Finistère");
  boxes.ExpectMenuChoice("Couper la sélection");
  user::ClickNode(fenetre->TreeView1(0), *fenetre->TreeView1(0).SelectedItem(), platform::ui::vbRightButton);
  const platform::ui::Node* noeud = fenetre->TreeView1(0).SelectedItem();
  ASSERT_NE(noeud, nullptr);
  ASSERT_EQ(noeud->Text().find("Finistère"), std::string::npos);
  const std::string nom = noeud->Text().substr(noeud->Text().find("/ ") + 2);
  EXPECT_EQ(Champ(3).Text(), nom);
  EXPECT_TRUE(Contient(Sur_La_Page(), "fiche(0)")) << Texte(Sur_La_Page());
  Verifier("Dovrane_Couper");
}

// After a search the tree names the family of its results: the technical tab shows that
// family's page, not a sheet of values that are no element's.
TEST_F(DovranePagesTest, TheTechnicalTabAfterASearchShowsTheResultsFamily) {
  Departement_Cliquer("56 / Morbihan");
  Onglet_Cliquer("rechercher");
  Verifier("Dovrane_Recherche");
  test_support::ClickSeen(fenetre->fiche_rech_c(0));
  EXPECT_EQ(fenetre->Famille_Courante[0], "Recherche");
  Onglet_Cliquer("Techniques");
  const std::vector<std::string> vu = Sur_La_Page();
  EXPECT_TRUE(Contient(vu, "Fiche_intro")) << Texte(vu);
  EXPECT_EQ(fenetre->aide_ss(0).Text(), "Recherche");
  EXPECT_FALSE(Champ(3).CanTakeFocus());
  Verifier("Dovrane_Recherche_Techniques");
}

// A name committed in the sheet is the node's text in the tree.
TEST_F(DovranePagesTest, ANameCommittedIsTheTreesText) {
  Departement_Cliquer("29 / Finistère");
  platform::ui::Node* noeud = fenetre->TreeView1(0).SelectedItem();
  ASSERT_NE(noeud, nullptr);
  platform::ui::Saisie& nom = Champ(3);
  test_support::ClickSeen(nom);
  nom.Text("");
  user::Type(nom, "Penn-ar-Bed");
  user::PressKey(nom, platform::ui::vbKeyReturn);
  EXPECT_NE(noeud->Text().find("Penn-ar-Bed"), std::string::npos) << noeud->Text();
}

// The stations panel lies below the tabs and above its own button, which closes it; it goes
// with the technical page.
TEST_F(DovranePagesTest, TheStationsPanelLeavesItsButtonAndTheTabsSeen) {
  std::filesystem::copy_file(Suite_Demo() / "PARAMETR" / "STATIONS_STD.CAT",
                             platform::files::HostPath(suite_->principal + "PARAMETR\\STATIONS_std.cat"),
                             std::filesystem::copy_options::overwrite_existing);
  Departement_Cliquer("29 / Finistère");
  test_support::ClickSeen(*fenetre->saisie_cx);
  ASSERT_TRUE(fenetre->SSPanel1->Visible());
  EXPECT_TRUE(Contient(test_support::WhatLiesOver(*fenetre->ListView2), "SSPanel1"));
  // The tabs, along the strip's top.
  const auto [x, y] = user::WindowPoint(*fenetre->onglet, 400, 150);
  const std::vector<std::string> onglets = test_support::WhatLiesAt(*fenetre, x, y);
  EXPECT_TRUE(!onglets.empty() && onglets.front() == "onglet") << Texte(onglets);
  test_support::CheckWindow(*fenetre, "pages_noeud_Dovrane_Stations",
                            {{{"SSPanel1", "fond"}, {"fiche", "onglet"}, {"Fiche_intro", "onglet"},
                              {"Fiche_intro", "fiche"}}});
  test_support::ClickSeen(*fenetre->saisie_cx);
  EXPECT_FALSE(fenetre->SSPanel1->Visible());
  test_support::ClickSeen(*fenetre->saisie_cx);
  ASSERT_TRUE(fenetre->SSPanel1->Visible());
  Bouton_Cliquer("tableau");
  EXPECT_FALSE(Contient(test_support::WhatLiesOver(fenetre->ListView1(0)), "SSPanel1"));
  Verifier("Dovrane_Stations_Tableau");
}

}  // namespace
