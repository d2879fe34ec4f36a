// Hexolar's element and family commands on the demo heat pumps, driven on the shown window:
// the buttons of the element toolbars, the items of the tree's menu and the keyboard; each
// change undone and redone from the main toolbar, and the refusals, which leave the last
// change undoable.
#include "hexolar_fixture.h"

#include "framework/cls_programme.h"
#include "framework/noeuds_arbre.h"
#include "platform/ui/keys.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "test_support/window_check.h"

#include <functional>
#include <optional>
#include <string>

namespace {

namespace user = platform::ui::simulated_user;
using platform::app::Answer;

const std::string kResidentiel = "1;2;11;12;13;21;22;";

// Pages lie over the tab strip, and the family page over the page it replaces.
const platform::ui::layout::Rules kPages{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}};

// Where a person gives the command: its button, or its item in the tree's menu.
enum class Entree { Barre, Menu };

class CommandesHexolarTest : public HexolarTest {
 protected:
  void Cliquer(platform::ui::Node& noeud, std::int16_t pane = 0) { user::ClickNode(Arbre(pane), noeud); }
  void Presser(const std::string& cle, std::int16_t pane = 0) {
    user::ClickButton(fenetre->Toolbar_reseau(pane), fenetre->Toolbar_reseau(pane).Buttons()(cle));
  }
  void Principal(const std::string& cle) {
    user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()(cle));
  }
  // The item of that caption in the menu of a right click on pane 0's selected node;
  // `reponses` scripts the boxes that the item's command shows.
  void Menu_Choisir(const std::string& legende, const std::function<void()>& reponses = [] {}) {
    boxes.ExpectMenuChoice(legende);
    reponses();
    user::ClickNode(Arbre(), *Arbre().SelectedItem(), platform::ui::vbRightButton);
  }
  std::string Annulation() const { return fenetre->Toolbar_principale.Buttons()("annule").ToolTipText(); }
  std::int16_t Courant(std::int16_t pane = 0) const {
    return static_cast<std::int16_t>(platform::vb::Val(fenetre->Element_Courant[static_cast<std::size_t>(pane)]));
  }
  std::string Titre_Boite(const std::string& suite) const { return fenetre->Bibliotheque_Courante->titre() + suite; }
  platform::ui::Node& Catalogue() {
    for (std::int32_t k = 1; k <= Arbre().Nodes().Count(); ++k) {
      if (Arbre().Nodes()(k).Tag().rfind("##CAT", 0) == 0) return Arbre().Nodes()(k);
    }
    ADD_FAILURE() << "no catalogue node";
    return Arbre().Nodes()(1);
  }
  // The element list of an automatic family.
  std::string Automatique(const std::string& etiquette) {
    std::int16_t position = 0;
    std::string titre;
    std::string liste;
    Magasin().Chemise_suivante(position, titre, liste, etiquette, 0);
    return liste;
  }
};

// ---- Each command from its button and from its menu item, undone and redone ----

struct Commande_Cas {
  std::string nom;
  Entree entree;
};

class CommandeEntreeTest : public CommandesHexolarTest, public testing::WithParamInterface<Commande_Cas> {
 protected:
  // Pane 0's clipboard buttons show in TRANSFERT only; its menu items in every mode.
  void Demarrer_Presse_Papiers() {
    if (GetParam().entree == Entree::Barre) {
      Demarrer_Hexolar(Etude() + ";;DEMO;;TRANSFERT");
      ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
    } else {
      Demarrer_Hexolar();
    }
  }
  // The question on a pasted element whose unique code the catalogue already holds.
  void Code_Transforme(const std::string& code) {
    boxes.ExpectBoxStartingWith("Attention, l'élément " + code + " existe déjà dans la base de destination !",
                                Answer::Yes);
  }
  void Commander(const std::string& cle, const std::string& legende, const std::function<void()>& reponses = [] {}) {
    if (GetParam().entree == Entree::Barre) {
      reponses();
      Presser(cle);
    } else {
      Menu_Choisir(legende, reponses);
    }
  }
};

TEST_P(CommandeEntreeTest, AnAddInAUserFamilyHeadsItsListAndIsShown) {
  Demarrer_Hexolar();
  Cliquer(Noeud("Résidentiel"));
  Commander("ajout", "Ajouter un élément");
  ASSERT_EQ(Codes().size(), 40u);
  EXPECT_EQ(Courant(), 40);
  EXPECT_EQ(Famille_Stockee("Résidentiel"), "40;" + kResidentiel);
  EXPECT_EQ(platform::vb::Val(Arbre().SelectedItem()->Tag()), 40);
  EXPECT_TRUE(fenetre->onglet->Visible());
  EXPECT_EQ(Annulation(), "Annule la dernière action : Ajout d'un élément");

  Principal("annule");
  EXPECT_EQ(Codes().size(), 39u);
  EXPECT_EQ(Famille_Stockee("Résidentiel"), kResidentiel);
  Principal("retablie");
  EXPECT_EQ(Codes().size(), 40u);
  EXPECT_EQ(Famille_Stockee("Résidentiel"), "40;" + kResidentiel);
}

TEST_P(CommandeEntreeTest, ADeleteInAUserFamilyOnlyTakesTheElementOutOfIt) {
  Demarrer_Hexolar();
  Cliquer(Noeud_Element("Résidentiel", 11));
  Commander("suppression", "Supprimer un élément", [&] {
    boxes.ExpectBox("Voulez-vous supprimer l'élément 'AL045 \\ Alizé monobloc 4 kW' de la famille en cours ?\r"
                    "(Cet élément ne sera pas effacé s'il est présent dans les autres familles. )  ",
                    Answer::Yes);
  });
  EXPECT_EQ(Famille_Stockee("Résidentiel"), "1;2;12;13;21;22;");
  EXPECT_EQ(Codes().size(), 39u);
  EXPECT_EQ(boxes.Shown().back().title, Titre_Boite(" : Suppression d'un élément"));

  Principal("annule");
  EXPECT_EQ(Famille_Stockee("Résidentiel"), kResidentiel);
  Principal("retablie");
  EXPECT_EQ(Famille_Stockee("Résidentiel"), "1;2;12;13;21;22;");
}

TEST_P(CommandeEntreeTest, ACopyPastedIntoAnotherUserFamilyLinksTheElementThenAsksBeforeADuplicate) {
  Demarrer_Presse_Papiers();
  Cliquer(Noeud_Element("Collectif", 34));
  Commander("copie", "Copier la sélection");
  Cliquer(Noeud("Résidentiel"));
  Commander("coller", "Coller la sélection mémorisée");
  EXPECT_EQ(Famille_Stockee("Résidentiel"), kResidentiel + " 34;");
  EXPECT_EQ(Codes().size(), 39u);
  EXPECT_EQ(Annulation(), "Annule la dernière action : Coller les éléments mémorisés");

  Commander("coller", "Coller la sélection mémorisée", [&] {
    boxes.ExpectBox(std::string("L'élément à coller est déjà visible par cette famille. \r") +
                        "Demander de l'ajouter à nouveau créera un nouvel élément dans le fichier...\r"
                        "Voulez-vous l'ajouter ?",
                    Answer::Yes);
    Code_Transforme("CA025");
  });
  ASSERT_EQ(Codes().size(), 40u);
  EXPECT_EQ(Propriete(40, 3), "Caldéra collective 25 kW");

  Principal("annule");
  EXPECT_EQ(Codes().size(), 39u);
  EXPECT_EQ(Famille_Stockee("Résidentiel"), kResidentiel + " 34;");
  Principal("retablie");
  EXPECT_EQ(Codes().size(), 40u);
}

TEST_P(CommandeEntreeTest, ACutThenPasteAlwaysMakesANewElement) {
  Demarrer_Presse_Papiers();
  Cliquer(Noeud_Element("Collectif", 35));
  Commander("couper", "Couper la sélection");
  EXPECT_EQ(Famille_Stockee("Collectif"), "34;36;37;38;39;");
  EXPECT_EQ(Annulation(), "Annule la dernière action : Couper les éléments sélectionnés");
  Cliquer(Noeud("Collectif"));
  Commander("coller", "Coller la sélection mémorisée", [&] { Code_Transforme("CA032"); });
  ASSERT_EQ(Codes().size(), 40u);
  EXPECT_EQ(Propriete(40, 3), "Caldéra collective 32 kW");

  Principal("annule");
  EXPECT_EQ(Codes().size(), 39u);
  EXPECT_EQ(Famille_Stockee("Collectif"), "34;36;37;38;39;");  // the paste undone, the cut stays
  Principal("retablie");
  EXPECT_EQ(Codes().size(), 40u);
}

INSTANTIATE_TEST_SUITE_P(Entrees, CommandeEntreeTest,
                         testing::Values(Commande_Cas{"Toolbar", Entree::Barre}, Commande_Cas{"TreeMenu", Entree::Menu}),
                         [](const testing::TestParamInfo<Commande_Cas>& cas) { return cas.param.nom; });

// ---- New elements ----

TEST_F(CommandesHexolarTest, AnAddInAnAutomaticFamilyTakesItsTypeAndLandsInIt) {
  Demarrer_Hexolar();
  Cliquer(Noeud("##F2##"));
  Presser("ajout");
  ASSERT_EQ(Codes().size(), 40u);
  EXPECT_EQ(Propriete(40, 4), "2");
  EXPECT_EQ(fenetre->Famille_Courante[0], "##F2##");
  ASSERT_NE(Arbre().SelectedItem(), nullptr);
  EXPECT_EQ(Arbre().SelectedItem()->Parent()->Tag(), "##F2##");
  test_support::CheckWindow(*fenetre, "hexolar_ajout", kPages);
}

// The family's value comes from its tag: the list of an automatic family that held no
// element has, once the new one is in it, no element before its last.
TEST_F(CommandesHexolarTest, AnAddInAnEmptyAutomaticFamilyLandsInIt) {
  Demarrer_Hexolar();
  const std::int16_t geothermie = Magasin().QCM_Ajout_Propriete("TYPE");
  ASSERT_TRUE(Magasin().QCM_Sauve("TYPE", geothermie, 1, "Géothermie"));
  std::int16_t pane = 0;
  fenetre->affiche_bibli(pane);
  const std::string famille = "##F" + std::to_string(geothermie) + "##";
  Cliquer(Noeud(famille));
  Presser("ajout");
  ASSERT_EQ(Codes().size(), 40u);
  EXPECT_EQ(Propriete(40, 4), std::to_string(geothermie));
  EXPECT_EQ(Automatique(famille), "40;");
  EXPECT_EQ(Automatique("##F0##"), "1;2;3;4;5;6;7;8;9;10;");
}

// The demo heat pumps offer their values to the multiple edit: the family page shows its button.
TEST_F(CommandesHexolarTest, TheFamilyPageOffersTheMultipleEdit) {
  Demarrer_Hexolar();
  if (!fenetre->onglet->Visible()) Presser("fiche");
  Cliquer(Noeud("Collectif"));
  ASSERT_TRUE(fenetre->Fiche_intro->Visible());
  EXPECT_TRUE(fenetre->c_aide(2).Visible());
  EXPECT_TRUE(fenetre->aide_lbl(2).Visible());
  test_support::CheckWindow(*fenetre, "hexolar_famille_modification_multiple", kPages);
}

TEST_F(CommandesHexolarTest, AnAddWithTheCatalogueSelectedIsRefused) {
  Demarrer_Hexolar();
  Cliquer(Catalogue());
  boxes.ExpectBox("Pour créer un nouveau élément, il est nécessaire de sélectionner une famille...");
  Presser("ajout");
  EXPECT_EQ(boxes.Shown().back().title, Titre_Boite(" : Ajout d'un élément"));
  EXPECT_EQ(boxes.Shown().back().icon, platform::app::Icon::Information);
  EXPECT_EQ(Codes().size(), 39u);
}

// ---- Deletions ----

TEST_F(CommandesHexolarTest, ADeleteInAnAutomaticFamilyDeletesTheElementForGood) {
  Demarrer_Hexolar();
  Cliquer(Noeud_Element("##F1##", 11));
  boxes.ExpectBox("Voulez-vous supprimer définitivement l'élément 'AL045 \\ Alizé monobloc 4 kW' ?", Answer::Yes);
  user::PressKey(Arbre(), platform::ui::vbKeyDelete);
  EXPECT_EQ(Codes().size(), 38u);
  Principal("annule");
  EXPECT_EQ(Codes().size(), 39u);
}

struct Famille_Cas {
  std::string nom;
  std::string etiquette;
  std::string question;
  std::size_t reste;    // elements left once the family is deleted: those of a user family stay in theirs
  bool noeud_supprime;  // an automatic family keeps its node, empty
};

class FamilleSuppressionTest : public CommandesHexolarTest, public testing::WithParamInterface<Famille_Cas> {};

TEST_P(FamilleSuppressionTest, AsksItsQuestionThenDeletesTheFamilyAndItsElements) {
  const Famille_Cas& cas = GetParam();
  Demarrer_Hexolar();
  Cliquer(Noeud(cas.etiquette));
  boxes.ExpectBox(cas.question, Answer::No);
  Presser("suppression");
  EXPECT_EQ(Codes().size(), 39u);
  EXPECT_EQ(boxes.Shown().back().title, Titre_Boite(" : Suppression d'une famille"));

  Cliquer(Noeud(cas.etiquette));
  boxes.ExpectBox(cas.question, Answer::Yes);
  Presser("suppression");
  EXPECT_EQ(Codes().size(), cas.reste);
  EXPECT_EQ(Noeud_Etiquette(Arbre(), cas.etiquette) == nullptr, cas.noeud_supprime);
  EXPECT_TRUE(fenetre->Famille_Courante[0].empty());
  EXPECT_EQ(Etat(), "La chemise sélectionnée a été totalement supprimé");
  Principal("annule");
  EXPECT_EQ(Codes().size(), 39u);
  EXPECT_NE(Noeud_Etiquette(Arbre(), cas.etiquette), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Familles, FamilleSuppressionTest,
    testing::Values(
        Famille_Cas{"Automatic", "##F2##",
                    "La suppression de la famille 'Air/Air' effacera TOTALEMENT ses éléments du fichier, voulez-vous "
                    "réellement supprimer la totalité des éléments ?",
                    31, false},
        Famille_Cas{"User", "Collectif", "Voulez-vous supprimer définitivement la famille 'Collectif' ?", 39,
                    true}),
    [](const testing::TestParamInfo<Famille_Cas>& cas) { return cas.param.nom; });

// ---- The clipboard of each pane ----

// Pane 1 copies an element whose code pane 0's catalogue also holds: the paste into pane 0
// makes a new element from the clipboard instead of linking pane 0's own.
TEST_F(CommandesHexolarTest, APasteUsesTheElementThatItsOwnPaneCopied) {
  Demarrer_Hexolar(Etude() + ";;DEMO;;TRANSFERT");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  Cliquer(Noeud_Element("Collectif", 36, 1), 1);
  Presser("copie", 1);
  Cliquer(Noeud("Résidentiel"));
  boxes.ExpectBoxStartingWith("Attention, l'élément CA040 existe déjà dans la base de destination !", Answer::Yes);
  Presser("coller");
  ASSERT_EQ(Codes().size(), 40u);
  EXPECT_EQ(Propriete(40, 3), "Caldéra collective 40 kW");
  EXPECT_EQ(Famille_Stockee("Résidentiel"), kResidentiel + " 40;");
}

// ---- Refusals and commands without effect: the last change stays undoable ----

class RefusTest;

struct Refus_Cas {
  std::string nom;
  std::function<void(RefusTest&)> commande;
};

class RefusTest : public CommandesHexolarTest, public testing::WithParamInterface<Refus_Cas> {
 public:
  using CommandesHexolarTest::boxes;
  using CommandesHexolarTest::Catalogue;
  using CommandesHexolarTest::Cliquer;
  using CommandesHexolarTest::Noeud;
  using CommandesHexolarTest::Menu_Choisir;
  using CommandesHexolarTest::Noeud_Element;
  using CommandesHexolarTest::Presser;
};

TEST_P(RefusTest, TakesNoUndoSnapshot) {
  Demarrer_Hexolar();
  Cliquer(Noeud_Element("Résidentiel", 11));
  boxes.ExpectBoxStartingWith("Voulez-vous supprimer l'élément", Answer::Yes);
  Presser("suppression");
  const std::string annulation = Annulation();
  ASSERT_EQ(annulation, "Annule la dernière action : Suppression de l'élément 'AL045 \\ Alizé monobloc 4 kW'");

  GetParam().commande(*this);
  EXPECT_EQ(Annulation(), annulation);
  EXPECT_EQ(Codes().size(), 39u);
  Principal("annule");
  EXPECT_EQ(Famille_Stockee("Résidentiel"), kResidentiel);
}

INSTANTIATE_TEST_SUITE_P(
    Commandes, RefusTest,
    testing::Values(
        Refus_Cas{"AddWithTheCatalogueSelected",
                  [](RefusTest& r) {
                    r.Cliquer(r.Catalogue());
                    r.boxes.ExpectBox("Pour créer un nouveau élément, il est nécessaire de sélectionner une famille...");
                    r.Presser("ajout");
                  }},
        Refus_Cas{"PasteOfAnEmptyClipboard",
                  [](RefusTest& r) {
                    r.Cliquer(r.Noeud("Collectif"));
                    r.Menu_Choisir("Coller la sélection mémorisée");
                  }},
        Refus_Cas{"DuplicatePasteDeclined",
                  [](RefusTest& r) {
                    r.Cliquer(r.Noeud_Element("Collectif", 34));
                    r.Menu_Choisir("Copier la sélection");
                    r.Cliquer(r.Noeud("Collectif"));
                    r.Menu_Choisir("Coller la sélection mémorisée", [&] {
                      r.boxes.ExpectBoxStartingWith("L'élément à coller est déjà visible", Answer::No);
                    });
                  }},
        Refus_Cas{"CutWithNoElement",
                  [](RefusTest& r) {
                    r.Cliquer(r.Noeud("Collectif"));
                    r.Menu_Choisir("Couper la sélection");
                  }}),
    [](const testing::TestParamInfo<Refus_Cas>& cas) { return cas.param.nom; });

// ---- The other keys ----

TEST_F(CommandesHexolarTest, TheSecondLibrarysFamilyButtonIsNotAvailable) {
  Demarrer_Hexolar(Etude() + ";;DEMO;;TRANSFERT");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  boxes.ExpectBox("Commande non disponible");
  Presser("Chemise", 1);
  EXPECT_EQ(boxes.Shown().back().buttons, platform::app::Buttons::OK);
}

TEST_F(CommandesHexolarTest, TheSheetButtonPressedTwiceLeavesTheTreeAlone) {
  Demarrer_Hexolar();
  Presser("tableau");
  Presser("fiche");
  EXPECT_EQ(Programme().Parametre_Get(1), "1");
  EXPECT_TRUE(fenetre->onglet->Visible());
  Presser("fiche");
  EXPECT_EQ(Programme().Parametre_Get(1), "0");
  EXPECT_FALSE(fenetre->onglet->Visible());
}

// Without a family dialog the window table's launcher refuses; the window still takes its
// element table back and refills the tree from its first node.
TEST_F(CommandesHexolarTest, TheFamilyButtonOpensWindowNineThenRefillsTheTree) {
  Demarrer_Hexolar();
  Cliquer(Noeud_Element("Collectif", 34));
  boxes.ExpectBox("Le code de Bibliothèque Standard demandée est incorrecte !");
  Presser("famille");
  EXPECT_EQ(Arbre().SelectedItem(), &Arbre().Nodes()(1));
  EXPECT_TRUE(fenetre->Element_Courant[0].empty());
  EXPECT_EQ(Magasin().Propriete_Nombre(), 12);
}

TEST_F(CommandesHexolarTest, TheMoreButtonPopsUpTheTreeMenuUnderTheToolbar) {
  Demarrer_Hexolar();
  Cliquer(Noeud("Collectif"));
  boxes.ExpectMenuChoice("");
  Presser("plus");
  ASSERT_FALSE(boxes.Menus().empty());
  EXPECT_EQ(boxes.Menus().back().front().caption, "Ajouter un élément");
}

}  // namespace
