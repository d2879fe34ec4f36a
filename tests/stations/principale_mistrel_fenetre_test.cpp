// Mistrel's window driven as a person drives it, on the demo stations: the tabs and the
// station pages they show with their status texts, the tree clicks that change the station
// under a station page, the detail toolbar's selection, and the layout at several sizes.
#include "mistrel_demo.h"

#include "framework/cls_programme.h"
#include "platform/ui/form.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "test_support/window_check.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;

const char* const kNoElement = "Aucun élément n'est sélectionné... Les noms des familles peuvent être modifiés...";

class MistrelFenetreTest : public FenetreDemoTest {
 protected:
  principale_mistrel& Mistrel() { return static_cast<principale_mistrel&>(*fenetre); }
  std::string Statut() const { return fenetre->StatusBar1.Panels()(3).Text(); }

  // The record sheet on the first station of the family.
  platform::ui::Node& Station_Montrer(const std::string& famille = "Littoral") {
    Demarrer(kMistrel);
    Fiche_Afficher();
    platform::ui::Node& station = Premier_Element(famille);
    user::ClickNode(fenetre->TreeView1(0), station);
    return station;
  }

  // The names of the page frames shown: "fiche3", "DETAIL1".
  std::vector<std::string> Pages_Montrees() {
    std::vector<std::string> montrees;
    for (platform::ui::Frame* page : fenetre->fiche.Elements()) {
      if (page->Visible()) montrees.push_back("fiche" + std::to_string(page->Index()));
    }
    for (platform::ui::Frame* page : Mistrel().DETAIL.Elements()) {
      if (page->Visible()) montrees.push_back("DETAIL" + std::to_string(page->Index()));
    }
    return montrees;
  }

  std::int16_t Element() const { return static_cast<std::int16_t>(platform::vb::Val(fenetre->Element_Courant[0])); }
};

TEST_F(MistrelFenetreTest, TheFirstActivationHeadsTheRowsOfBothFrequencyGrids) {
  Demarrer(kMistrel);
  for (std::int16_t k : {0, 1}) {
    platform::ui::Grid& grille = Mistrel().vaSpread2(k);
    grille.Col(0);
    grille.Row(0);
    EXPECT_EQ(grille.Text(), "Temp. Ext");
    grille.Row(1);
    EXPECT_EQ(grille.Text(), "Nb jours");
  }
}

// The study's catalogue opens with its families folded, the remembered station shown.
TEST_F(MistrelFenetreTest, AStudysCatalogueOpensWithItsFamiliesFolded) {
  Demarrer(kMistrel, "SAISIE");
  for (const char* famille : {"Littoral", "Montagne"}) EXPECT_FALSE(Noeud(famille).Expanded()) << famille;
}

// Mistrel has no catalogue chooser of its own: a reply left in its entry, of the climatic
// sites too, goes to the exchange at the next activation, which refuses it with its box,
// and does not stay there.
TEST_F(MistrelFenetreTest, AChooserReplyOfTheClimaticSitesIsRefusedAndDoesNotStayInTheEntry) {
  Demarrer(kMistrel);
  CLS_Fenetre& entree = *Programme().fenetre(1);
  entree.Commande(platform::vb::Variant(std::string("SITES; 4;")));
  boxes.ExpectBox("Err : Complement / Gestion_Echange /CP 01");
  platform::ui::Form autre("Autre");
  autre.Show();
  user::ClickWindow(autre);
  user::ClickWindow(*fenetre);
  EXPECT_EQ(platform::vb::CStr(entree.Commande()), "");
}

// A tab clicked on the shown strip with a station shown: its page alone, its page number,
// the status text left shown (the technical page's field that takes the focus writes its
// own; the monthly data writes none and leaves the one before).
struct Onglet_Cas {
  std::string nom;
  std::string cle;
  std::string page;
  std::int16_t numero;
  std::optional<std::string> statut;
};

class MistrelOngletTest : public MistrelFenetreTest, public testing::WithParamInterface<Onglet_Cas> {};

TEST_P(MistrelOngletTest, ShowsItsPageAloneWithItsStatusText) {
  const Onglet_Cas& cas = GetParam();
  Station_Montrer();
  // From another page than the tab's own, so that the click changes the page.
  Onglet_Cliquer(cas.cle == "rechercher" ? "DM" : "rechercher");
  const std::string avant = Statut();
  Onglet_Cliquer(cas.cle);
  EXPECT_EQ(Pages_Montrees(), std::vector<std::string>{cas.page});
  EXPECT_EQ(fenetre->Page_Fiche, cas.numero);
  EXPECT_EQ(Statut(), cas.statut.value_or(avant));
}

INSTANTIATE_TEST_SUITE_P(
    Onglets, MistrelOngletTest,
    testing::Values(Onglet_Cas{"Techniques", "Techniques", "fiche0", 0,
                               "Modifier la propriété 'Nom' de l'élément sélectionné..."},
                    Onglet_Cas{"Frequence", "FREQUENCE", "DETAIL1", -1, "Détail des propriétés de l'élément..."},
                    Onglet_Cas{"DonneeMensuelle", "DM", "DETAIL2", -2, std::nullopt},
                    Onglet_Cas{"Rechercher", "rechercher", "fiche3", 3,
                               "Appuyez sur 'Entrée' pour effectuer la recherche..."}),
    [](const testing::TestParamInfo<Onglet_Cas>& cas) { return cas.param.nom; });

// As the sheet's set-up leaves it for a catalogue that does not show both monthly series.
TEST_F(MistrelFenetreTest, WithoutTheMonthlyDataTabTheSearchTabStillShowsTheSearch) {
  Station_Montrer();
  fenetre->onglet->Tabs().Remove(3);
  Onglet_Cliquer("rechercher");
  EXPECT_EQ(Pages_Montrees(), std::vector<std::string>{"fiche3"});
  EXPECT_EQ(Statut(), "Appuyez sur 'Entrée' pour effectuer la recherche...");
}

TEST_F(MistrelFenetreTest, TheFrequencyTabPutsTheFocusInTheFirstFrequencyGrid) {
  Station_Montrer();
  Onglet_Cliquer("FREQUENCE");
  user::ProcessEvents();
  EXPECT_TRUE(Mistrel().vaSpread2(0).HasFocus());
}

TEST_F(MistrelFenetreTest, TheFrequencyTabOnAFamilyTellsThatNoStationIsShown) {
  Demarrer(kMistrel);
  Fiche_Afficher();
  user::ClickNode(fenetre->TreeView1(0), Noeud("Littoral"));
  Onglet_Cliquer("FREQUENCE");
  EXPECT_EQ(Statut(), kNoElement);
  EXPECT_TRUE(fenetre->Fiche_intro->Visible());
  EXPECT_FALSE(Mistrel().vaSpread2(0).HasFocus());
}

TEST_F(MistrelFenetreTest, BackFromTheMonthlyDataToTheTechnicalPage) {
  Station_Montrer();
  Onglet_Cliquer("DM");
  Onglet_Cliquer("Techniques");
  EXPECT_EQ(Pages_Montrees(), std::vector<std::string>{"fiche0"});
  EXPECT_EQ(fenetre->Page_Fiche, 0);
}

// The station page stays on show for the station clicked next.
TEST_F(MistrelFenetreTest, AnotherStationClickedKeepsTheFrequencyPage) {
  platform::ui::Node& premiere = Station_Montrer();
  Onglet_Cliquer("FREQUENCE");
  ASSERT_NE(premiere.Next(), nullptr);
  platform::ui::Node& suivante = *premiere.Next();
  user::ClickNode(fenetre->TreeView1(0), suivante);
  EXPECT_EQ(Element(), platform::vb::Val(suivante.Tag()));
  EXPECT_EQ(Pages_Montrees(), std::vector<std::string>{"DETAIL1"});
  EXPECT_EQ(fenetre->Page_Fiche, -1);
}

TEST_F(MistrelFenetreTest, DoubleClickingAStationShowsTheTechnicalPage) {
  platform::ui::Node& station = Station_Montrer();
  Onglet_Cliquer("FREQUENCE");
  user::DoubleClickNode(fenetre->TreeView1(0), station);
  EXPECT_EQ(Pages_Montrees(), std::vector<std::string>{"fiche0"});
}

// The station page stays as it was: the double click in table mode picks no tab.
TEST_F(MistrelFenetreTest, DoubleClickingInTableModeOnlySelectsTheStation) {
  platform::ui::Node& premiere = Station_Montrer();
  Onglet_Cliquer("FREQUENCE");
  Bouton_Cliquer("tableau");
  ASSERT_NE(premiere.Next(), nullptr);
  platform::ui::Node& suivante = *premiere.Next();
  user::ClickNode(fenetre->TreeView1(0), suivante);
  user::DoubleClickNode(fenetre->TreeView1(0), suivante);
  EXPECT_EQ(Element(), platform::vb::Val(suivante.Tag()));
  EXPECT_EQ(fenetre->Page_Fiche, -1);
}

// Without a catalogue chooser the selection could only end in the launcher's refusal.
TEST_F(MistrelFenetreTest, TheDetailToolbarsSelectionIsDisabled) {
  Demarrer(kMistrel);
  EXPECT_FALSE(fenetre->Toolbar_details->Buttons()("selection").Enabled());
  EXPECT_TRUE(fenetre->Toolbar_details->Buttons()("ajout").Enabled());
}

// The layout at a few window sizes, the station pages shown by their tabs: each page has the
// record-sheet pages' rectangle, the frequency grids stand at a third and two thirds of it.
// A window asked below its minimum comes back to it. The whole layout check runs where the
// title and the tab captions fit (not at the minimum width: see the report of this change).
struct Taille_Cas {
  std::string nom;
  std::int32_t largeur;
  std::int32_t hauteur;
  std::string cle;
  bool controle_complet;
};

class MistrelTailleTest : public MistrelFenetreTest, public testing::WithParamInterface<Taille_Cas> {};

TEST_P(MistrelTailleTest, TheStationPagesFitTheRecordSheet) {
  const Taille_Cas& cas = GetParam();
  Station_Montrer();
  Onglet_Cliquer(cas.cle);
  fenetre->Move(0, 0, cas.largeur, cas.hauteur);
  user::ProcessEvents();
  EXPECT_EQ(fenetre->Width(), std::max(cas.largeur, Programme().fenetre(1)->minilargeur()));
  EXPECT_EQ(fenetre->Height(), std::max(cas.hauteur, Programme().fenetre(1)->miniHauteur()));
  principale_mistrel& m = Mistrel();
  for (std::int16_t n : {1, 2}) {
    EXPECT_EQ(m.DETAIL(n).Left(), m.fiche(0).Left());
    EXPECT_EQ(m.DETAIL(n).Top(), m.fiche(0).Top());
    EXPECT_EQ(m.DETAIL(n).Width(), m.fiche(0).Width());
    EXPECT_EQ(m.DETAIL(n).Height(), m.fiche(0).Height());
  }
  EXPECT_EQ(m.vaSpread2(0).Top(), m.DETAIL(1).Height() / 3);
  EXPECT_EQ(m.vaSpread2(1).Top(), 2 * m.DETAIL(1).Height() / 3);
  for (const platform::ui::Control* grille : {&m.vaSpread2(0), &m.vaSpread2(1)}) {
    EXPECT_GE(grille->Left(), 0);
    EXPECT_LE(grille->Left() + grille->Width(), m.DETAIL(1).Width());
  }
  EXPECT_GE(m.vaSpread3->Left(), 0);
  EXPECT_LE(m.vaSpread3->Left() + m.vaSpread3->Width(), m.DETAIL(2).Width());
  EXPECT_LE(m.vaSpread3->Top() + m.vaSpread3->Height(), m.DETAIL(2).Height());
  if (cas.controle_complet) test_support::CheckWindow(*fenetre, "mistrel_" + cas.nom, kPages);
}

INSTANTIATE_TEST_SUITE_P(Tailles, MistrelTailleTest,
                         testing::Values(Taille_Cas{"Frequence_Dessin", 12000, 9000, "FREQUENCE", true},
                                         Taille_Cas{"Mensuel_Dessin", 12000, 9000, "DM", true},
                                         Taille_Cas{"Frequence_Minimum", 8000, 7000, "FREQUENCE", false},
                                         Taille_Cas{"Mensuel_Minimum", 8000, 7000, "DM", false},
                                         Taille_Cas{"Mensuel_SousLeMinimum", 6000, 5000, "DM", false},
                                         Taille_Cas{"Frequence_Grande", 19000, 14000, "FREQUENCE", true}),
                         [](const testing::TestParamInfo<Taille_Cas>& cas) { return cas.param.nom; });

// A window narrower than the toolbar and 3000 twips is not laid out: the window's minimum is
// at least that width (it fits the toolbar's buttons and the sheet), the window comes back to
// it and is laid out there, and wider.
TEST_F(MistrelFenetreTest, AWindowNarrowerThanTheToolbarAndThreeThousandIsWidenedBackToIt) {
  Station_Montrer();
  CLS_Fenetre& entree = *Programme().fenetre(1);
  const std::int32_t limite = fenetre->Toolbar_principale.Width() + 3000;
  fenetre->Move(0, 0, limite - 15, 9000);
  user::ProcessEvents();
  EXPECT_GE(entree.minilargeur(), limite);
  EXPECT_GE(fenetre->Width(), limite);
  EXPECT_EQ(entree.Largeur(), fenetre->Width());
  EXPECT_EQ(fenetre->fond(0).Width(), fenetre->Width() - fenetre->fond(0).Left() - 200);
  const std::int32_t plus_large = fenetre->Width() + 600;
  fenetre->Move(0, 0, plus_large, 9000);
  user::ProcessEvents();
  EXPECT_EQ(fenetre->fond(0).Width(), plus_large - fenetre->fond(0).Left() - 200);
}

// The import's button lies over no word of the status bar, at the design size and wider.
TEST_F(MistrelFenetreTest, NothingLiesOverTheStatusBarsText) {
  Station_Montrer();
  for (const std::int32_t largeur : {12000, 16000}) {
    fenetre->Move(0, 0, largeur, 9000);
    user::ProcessEvents();
    const float ligne = static_cast<float>(fenetre->ScaleHeight() - fenetre->StatusBar1.Height() / 2);
    for (float x = 100; x < static_cast<float>(fenetre->ScaleWidth()); x += 300) {
      EXPECT_EQ(user::ControlAt(*fenetre, x, ligne), &fenetre->StatusBar1) << largeur << " at " << x;
    }
    EXPECT_EQ(user::ControlSeenAt(fenetre->Command1), &fenetre->Command1) << largeur;
    test_support::CheckWindow(*fenetre, "mistrel_barre_etat_" + std::to_string(largeur), kPages);
  }
}

// The run mode of a caller's selection, its window checked as the others are.
TEST_F(MistrelFenetreTest, TheSelectionModePassesTheLayoutCheck) {
  Demarrer(kMistrel, "SELECTION");
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Selection);
  test_support::CheckWindow(*fenetre, "mistrel_Selection", kPages);
}

}  // namespace
