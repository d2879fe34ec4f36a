// The exchange end to end: the main window on a copy of the demo départements, with the
// demo standard catalogues in the settings folder and the real catalogue chooser as
// window 5, both driven through their controls as the user drives them.
#include "echange_fixture.h"

#include "dialogs/feuil_catalogue_select.h"
#include "framework/cls_programme.h"
#include "framework/noeuds_arbre.h"
#include "platform/app/program_identity.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "suite_fixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

namespace simulated_user = platform::ui::simulated_user;
using platform::ui::Node;

class EchangeChoixTest : public EchangeTest {
 public:
  // The main window goes first: its closing still reaches the chooser.
  ~EchangeChoixTest() override { fenetre.reset(); }

  void SetUp() override {
    std::filesystem::copy_file(Suite_Demo() / "PARAMETR" / "SITES_STD.CAT", suite_->Hote("PARAMETR\\SITES_STD.CAT"));
    Demarrer_Demo();
    Affichage(0, Affichage_Fiche);
  }

  platform::ui::Form* Fenetre_Choix() override { return &choix; }

  // Shows the element, then presses the record sheet's button that asks the chooser.
  void Demander_Au_Choix(const std::string& famille, std::int16_t code) {
    Choisir(Noeud_Element(famille, code));
    simulated_user::Click(fenetre->saisie_c(1));
  }
  // Clicks the element of that code in the chooser's tree under tab t's catalogue, opening
  // its families as the user does.
  void Piquer(std::int16_t t, const std::string& code) {
    platform::ui::TreeView& arbre = choix.TreeView1;
    const std::string racine = "N0C" + std::to_string(t);
    Node* catalogue = Noeud_Cle(arbre, racine);
    ASSERT_NE(catalogue, nullptr);
    for (Node* famille = catalogue->Child(); famille != nullptr; famille = famille->Next()) {
      simulated_user::ExpandNode(arbre, *famille);
    }
    Node* element = Premier_Noeud(arbre, [&](const Node& n) { return n.Tag() == code && n.Key().starts_with(racine); });
    ASSERT_NE(element, nullptr) << "no element " << code << " on tab " << t;
    simulated_user::ClickNode(arbre, *element);
  }
  void Choix_Cliquer(const std::string& cle) {
    simulated_user::ClickButton(choix.Toolbar_principale, choix.Toolbar_principale.Buttons()(cle));
  }
  // The text of the record sheet's field that shows property p.
  std::string Champ_Fiche(std::int16_t p) {
    for (platform::ui::Saisie* champ : fenetre->Saisie1.Elements()) {
      if (Code_De(champ->Tag()) == p) return champ->Text();
    }
    ADD_FAILURE() << "no field shows property " << p;
    return "";
  }
  std::int16_t Onglet_Choix() const { return choix.onglet.SelectedItem()->Index(); }
  std::int32_t Fenetre_Active() const { return Programme().Fenetre_Active(); }

  feuil_catalogue_select choix{Profil_Bibliotheque_Dovrane().dialecte};
};

TEST_F(EchangeChoixTest, TheRecordSheetButtonOpensTheChooserOnTheDepartementsTab) {
  Demander_Au_Choix("Bretagne", 29);
  EXPECT_TRUE(choix.Visible());
  EXPECT_EQ(Fenetre_Active(), 5);
  EXPECT_EQ(Onglet_Choix(), 1);
  EXPECT_TRUE(choix.Toolbar_principale.Buttons()("selection").Visible());
  EXPECT_EQ(choix.Commande_Reste, "Bretagne;");
  EXPECT_EQ(Commande(5), "") << "the chooser read the request";
}

TEST_F(EchangeChoixTest, ThePickReplacesTheShownElementByTheCopyAndUndoPutsItBack) {
  Demander_Au_Choix("Bretagne", 29);
  const std::vector<std::int16_t> avant = Codes();
  const std::string numero = Propriete(29, 2);
  const std::string nom_source = Nom_Element(kSource);
  const std::string nom_affiche = Champ_Fiche(3);
  Piquer(1, std::to_string(kSource));
  Choix_Cliquer("selection");

  EXPECT_TRUE(boxes.Shown().empty()) << "the shown element is replaced without a question";
  EXPECT_EQ(Fenetre_Active(), 1);
  const std::int16_t copie = Code_De(fenetre->Element_Courant[0]);
  EXPECT_EQ(std::count(avant.begin(), avant.end(), copie), 0) << "the shown element is a new one";
  // Out of a user family only: the shown element keeps its number in the catalogue.
  EXPECT_EQ(Propriete(copie, 2), numero + "01");
  EXPECT_EQ(Nom_Element(copie), nom_source);
  EXPECT_EQ(Champ_Fiche(3), platform::vb::Trim(nom_source));
  ASSERT_NE(Arbre().SelectedItem(), nullptr);
  EXPECT_EQ(Code_De(Arbre().SelectedItem()->Tag()), copie);
  EXPECT_EQ(Famille_Stockee("Bretagne"), "22;35;56;" + platform::vb::Str(platform::vb::Variant(copie)) + ";");
  EXPECT_EQ(Commande(1), "");

  Cliquer("annule");
  EXPECT_EQ(Codes(), avant);
  EXPECT_EQ(Famille_Stockee("Bretagne"), kBretagne);
  EXPECT_EQ(Propriete(29, 2), numero);
  EXPECT_EQ(Code_De(fenetre->Element_Courant[0]), 29) << "the sheet no longer shows the undone copy";
  ASSERT_NE(Arbre().SelectedItem(), nullptr);
  EXPECT_EQ(Code_De(Arbre().SelectedItem()->Tag()), 29);
  EXPECT_EQ(Champ_Fiche(3), nom_affiche);
}

// What the user does in the chooser that must leave the shown element as it is.
struct Geste_Cas {
  std::string nom;
  std::function<void(EchangeChoixTest&)> geste;
  std::string gardee;  // window 1's Commande afterwards
};

class GesteTest : public EchangeChoixTest, public testing::WithParamInterface<Geste_Cas> {
 public:
  using EchangeChoixTest::choix;
  using EchangeChoixTest::Choix_Cliquer;
  using EchangeChoixTest::Piquer;
};

TEST_P(GesteTest, TheShownElementStaysAndTheMainWindowIsActiveAgain) {
  const Geste_Cas& cas = GetParam();
  Demander_Au_Choix("Bretagne", 29);
  const std::vector<std::int16_t> avant = Codes();
  cas.geste(*this);
  Inchange(avant, " 29;");
  EXPECT_EQ(Commande(1), cas.gardee);
  EXPECT_EQ(Fenetre_Active(), 1);
  // A later activation finds the same.
  fenetre->Form_Activate();
  Inchange(avant, " 29;");
  EXPECT_EQ(Commande(1), cas.gardee);
}

INSTANTIATE_TEST_SUITE_P(
    Choix, GesteTest,
    testing::Values(Geste_Cas{"UnSiteAttend",
                              [](EchangeChoixTest& f) {
                                auto& g = static_cast<GesteTest&>(f);
                                simulated_user::ClickTab(g.choix.onglet, g.choix.onglet.Tabs()(2));
                                g.Piquer(2, "4");
                                g.Choix_Cliquer("selection");
                              },
                              "SITES; 4;;Bretagne;;"},
                    Geste_Cas{"Annuler",
                              [](EchangeChoixTest& f) {
                                auto& g = static_cast<GesteTest&>(f);
                                g.Piquer(1, std::to_string(kSource));
                                g.Choix_Cliquer("annuler");
                              },
                              ""}),
    [](const testing::TestParamInfo<Geste_Cas>& cas) { return cas.param.nom; });

TEST_F(EchangeChoixTest, TheDetailGridAsksTheChooserModallyAndItsPickReplacesNothing) {
  Choisir(Noeud_Element("##F1##", 22));
  const std::vector<std::int16_t> avant = Codes();
  simulated_user::ClickCell(*fenetre->vaSpread1, 1, 2);
  bool modale = false;
  std::string reste;
  boxes.WhenShown("feuil_catalogue_select", [&] {
    modale = Entree(5).Ouverture_Modale();
    reste = choix.Commande_Reste;
    Piquer(1, "29");
    Choix_Cliquer("selection");
  });
  simulated_user::ClickButton(*fenetre->Toolbar_details, fenetre->Toolbar_details->Buttons()("selection"));

  EXPECT_TRUE(modale);
  EXPECT_EQ(reste, " 2;");
  EXPECT_FALSE(choix.Loaded()) << "the pick closed the chooser";
  EXPECT_EQ(Codes(), avant);
  EXPECT_EQ(fenetre->Element_Courant[0], " 22;");
  EXPECT_EQ(Commande(1), "");
  EXPECT_EQ(fenetre->Echange_Attendu, Demande_Echange::Aucune) << "the reply came and was set aside";
  EXPECT_EQ(Fenetre_Active(), 1);
}

}  // namespace
