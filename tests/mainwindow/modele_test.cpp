// The template window made with another program's design or profile: the undo buttons of a
// main toolbar with an extra first button, and the départements editor's own behaviour that
// another program's window does not run.
#include "arbres_fixture.h"

#include "platform/files/paths.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "profiles/profils.h"
#include "suite_fixture.h"
#include "test_support/window_check.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;

// The tab strip stands over its pages, and the intro frame over both.
const platform::ui::layout::Rules kPages{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}};

// Dovrane's design with a first main-toolbar button before "annule", as Hexolar's has.
Dessin_Fenetre Dessin_Avec_Bouton_Familles() {
  Dessin_Fenetre dessin = Dessin_Dovrane();
  for (Dessin_Fenetre::Barre& barre : dessin.barres) {
    if (barre.nom != "Toolbar_principale") continue;
    barre.boutons.insert(barre.boutons.begin(),
                         {.cle = "Familles", .legende = "Familles", .bulle = "Gestion des Familles", .image = 1});
  }
  return dessin;
}

class ModeleTest : public ArbresTest {
 protected:
  platform::ui::Button& Principal(const std::string& cle) { return fenetre->Toolbar_principale.Buttons()(cle); }
  bool Contient(std::int16_t code) {
    const std::vector<std::int16_t> codes = Codes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  }
};

TEST_F(ModeleTest, UndoAndRedoAreTheButtonsOfTheirKeysWhateverButtonComesFirst) {
  Demarrer_Demo("RIEN",
                [] { return std::make_unique<principale>(Profil_Bibliotheque_Dovrane(), Dessin_Avec_Bouton_Familles()); });
  ASSERT_EQ(fenetre->Toolbar_principale.Buttons()(1).Key(), "Familles");
  user::ProcessEvents();
  user::ClickNode(Arbre(), Noeud("Bretagne"));
  user::ClickButton(fenetre->Toolbar_reseau(0), fenetre->Toolbar_reseau(0).Buttons()("ajout"));
  const auto code = static_cast<std::int16_t>(platform::vb::Val(fenetre->Element_Courant[0]));
  ASSERT_GT(code, 0);
  ASSERT_TRUE(Contient(code));
  EXPECT_TRUE(Principal("annule").Enabled());
  EXPECT_EQ(Principal("annule").ToolTipText(), "Annule la dernière action : Ajout d'un élément");
  EXPECT_EQ(Principal("Familles").ToolTipText(), "Gestion des Familles");
  EXPECT_EQ(Principal("Familles").Tag(), "");

  user::ClickButton(fenetre->Toolbar_principale, Principal("annule"));
  EXPECT_FALSE(Contient(code));
  EXPECT_TRUE(Principal("retablie").Enabled());
  EXPECT_EQ(Principal("retablie").ToolTipText(), "Rétablie Ajout d'un élément");
  user::ClickButton(fenetre->Toolbar_principale, Principal("retablie"));
  EXPECT_TRUE(Contient(code));
  EXPECT_TRUE(Principal("annule").Enabled());
  test_support::CheckWindow(*fenetre, "principale_bouton_familles", kPages);
}

// A window of the template whose tab table shows a page of its own for "rechercher", at a
// negative page number as Mistrel's station pages are, with a sheet that sizes no such page.
class Fiche_Page_Propre : public Fiche {
 public:
  using Fiche::Fiche;
  void fiche_resize(std::int16_t& page) override {
    if (page >= 0) Fiche::fiche_resize(page);
  }
};

class Fenetre_Page_Propre : public principale {
 public:
  Fenetre_Page_Propre() : principale(Profil_Bibliotheque_Dovrane(), Dessin_Dovrane()) {
    Fiche_Services = std::make_unique<Fiche_Page_Propre>(Controles_Fiche());
    propre = std::make_unique<platform::ui::Frame>(fond(0), "DETAIL", 1);
    propre->Visible(false);
  }
  std::unique_ptr<platform::ui::Frame> propre;

 protected:
  const std::vector<Onglet_Page>& Onglets_Pages() const override {
    static const std::vector<Onglet_Page> pages = {{"Techniques", 0}, {"Graphique", 1}, {"rechercher", -1}};
    return pages;
  }
  platform::ui::Frame* Cadre_Page(std::int16_t page) override {
    return page == -1 ? propre.get() : principale::Cadre_Page(page);
  }
};

TEST_F(ModeleTest, ATabOfTheWindowsTableShowsItsOwnPageAtANegativeNumberAndHidesItForTheNext) {
  Demarrer_Demo("RIEN", [] { return std::make_unique<Fenetre_Page_Propre>(); });
  auto& propre = *static_cast<Fenetre_Page_Propre&>(*fenetre).propre;
  user::ProcessEvents();
  Affichage(0, Affichage_Fiche);
  user::ClickNode(Arbre(), Noeud_Element("Bretagne", 29));
  ASSERT_TRUE(fenetre->fiche(0).Visible());
  platform::ui::TabCollection& onglets = fenetre->onglet->Tabs();
  platform::ui::Tab* recherche = nullptr;
  for (std::int16_t k = 1; k <= onglets.Count(); ++k) {
    if (onglets(k).Key() == "rechercher") recherche = &onglets(k);
  }
  ASSERT_NE(recherche, nullptr);

  user::ClickTab(*fenetre->onglet, *recherche);
  EXPECT_EQ(fenetre->Page_Fiche, -1);
  EXPECT_TRUE(propre.Visible());
  EXPECT_FALSE(fenetre->fiche(0).Visible());
  EXPECT_FALSE(fenetre->fiche(3).Visible());

  user::ClickTab(*fenetre->onglet, onglets(1));
  EXPECT_EQ(fenetre->Page_Fiche, 0);
  EXPECT_FALSE(propre.Visible());
  EXPECT_TRUE(fenetre->fiche(0).Visible());
}

// Dovrane's design without its stations panel, as the other programs' designs are.
Dessin_Fenetre Dessin_Sans_Panneau_Stations() {
  Dessin_Fenetre dessin = Dessin_Dovrane();
  std::set<std::string> panneau{"SSPanel1"};
  for (const Dessin_Fenetre::Controle& c : dessin.controles) {
    if (c.dans == "SSPanel1") panneau.insert(c.nom);
  }
  const auto du_panneau = [&panneau](const auto& entree) { return panneau.contains(entree.nom); };
  std::erase_if(dessin.controles, du_panneau);
  std::erase_if(dessin.colonnes, du_panneau);
  std::erase_if(dessin.images, du_panneau);
  return dessin;
}

// A window of Mistrel's profile on its standard catalogue: the station list is its own
// catalogue, which the départements editor's stations panel would open a second time.
class ModeleMistrelTest : public ModeleTest {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(Suite_Demo() / "PARAMETR" / "STATIONS_STD.CAT",
                               platform::files::HostPath(suite_->principal + "PARAMETR\\STATIONS_std.cat"),
                               std::filesystem::copy_options::overwrite_existing);
    Lancer("RIEN", Profil_Mistrel(),
           [] { return std::make_unique<principale>(Profil_Bibliotheque_Mistrel(), Dessin_Sans_Panneau_Stations()); });
    user::ProcessEvents();
  }
  // The element nodes of the tree, their families filled.
  std::vector<platform::ui::Node*> Elements() {
    std::vector<platform::ui::Node*> elements;
    platform::ui::NodeCollection& noeuds = Arbre().Nodes();
    for (std::int32_t k = 1; k <= noeuds.Count(); ++k) {
      platform::ui::Node& noeud = noeuds(k);
      if (noeud.Child() != nullptr && noeud.Child()->Tag() == "##...##") Magasin().Arbre_Chemise_MAJ(Arbre(), &noeud);
      if (noeud.Key().find('D') != std::string::npos) elements.push_back(&noeud);
    }
    return elements;
  }
};

TEST_F(ModeleMistrelTest, NeitherTheLoadNorTheSheetNorTheTreeClickReadsTheStationsPanelsCatalogue) {
  EXPECT_EQ(Magasin().Code_bibliotheqUE(), "STATIONS");
  EXPECT_EQ(fenetre->SSPanel1, nullptr);

  Affichage(0, Affichage_Fiche);
  const std::vector<platform::ui::Node*> elements = Elements();
  ASSERT_GE(elements.size(), 2u);
  user::ClickNode(Arbre(), *elements[0]);
  ASSERT_GT(platform::vb::Val(fenetre->Element_Courant[0]), 0);
  // The sheet's button that would show the départements' stations panel does nothing.
  if (fenetre->saisie_cx != nullptr && fenetre->saisie_cx->Visible()) user::Click(*fenetre->saisie_cx);
  user::ClickNode(Arbre(), *elements[1]);
  EXPECT_EQ(Magasin().quel_numero_table(), 1);
  test_support::CheckWindow(*fenetre, "principale_profil_mistrel", kPages);
}

}  // namespace
