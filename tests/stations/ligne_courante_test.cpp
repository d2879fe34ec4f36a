// The element a table's row names is the one the window acts on, in the three editors on their
// demo catalogues: a right click at a row and its column menu, a click under the rows, a value
// changed in the table's editor, a start, a paste, a deletion. After each step the tree, the
// sheet, the table and the status bar name one element.
#include "../mainwindow/meme_element.h"
#include "editeur_tableau_fixture.h"

#include "framework/cls_programme.h"
#include "framework/gestdde.h"
#include "framework/noeuds_arbre.h"
#include "mainwindow/familles_commandes.h"
#include "heatpumps/feuil_multiple.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;
using platform::app::Answer;

class CourantTest : public EditeurTableauTest_Base {
 protected:
  std::int16_t Apres(const std::string& etape) { return Meme_Element(*fenetre, etape); }
  // A right click at the middle of that cell, the column menu answered with `choix` ("" leaves it).
  void Clic_Droit(std::int32_t ligne, const std::string& legende, const std::string& choix) {
    boxes.ExpectMenuChoice(choix);
    const auto [x, y] = user::CellPoint(Vue(), Vue().ListItems()(ligne), Colonne(legende));
    user::ClickAt(Vue(), x, y, platform::ui::vbRightButton);
    boxes.VerifyAndClear();
  }
  platform::ui::TreeView& Arbre() { return fenetre->TreeView1(0); }
  // The codes of the family that pane 0 shows, as its store lists them.
  static std::string Liste_Famille(CLS_Bib_ouverture& bib, const std::string& famille) {
    std::int16_t position = 0;
    std::string titre;
    std::string liste;
    bib.Chemise_suivante(position, titre, liste, famille, 0);
    return liste;
  }
  std::int16_t Nombre_Famille() {
    return GESTDDE::Champ_Nombre(Liste_Famille(Magasin(), fenetre->Famille_Courante[0]), ";");
  }
  // The tree's context menu, opened on its selected node by a right click there; `puis`
  // scripts the boxes the choice shows.
  void Menu_Arbre(const std::string& choix, const std::function<void()>& puis = {}) {
    boxes.ExpectMenuChoice(choix);
    if (puis) puis();
    ASSERT_NE(Arbre().SelectedItem(), nullptr);
    user::ClickNode(Arbre(), *Arbre().SelectedItem(), platform::ui::vbRightButton);
  }
  void Quitter() {
    user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("quitter"));
    for (int k = 0; k < 50 && suite_->sorties.empty(); ++k) user::ProcessEvents();
    ASSERT_EQ(suite_->sorties.size(), 1U) << "the editor did not close";
  }
};

class LigneCouranteTest : public CourantTest, public testing::WithParamInterface<Editeur_Tableau> {};

// The row under a right click becomes current before its column menu shows: "Modifier la
// propriété" edits that row's cell, whose editor takes the keys typed; the menu left without a
// choice leaves the row current, and "suppression" asks about its element.
TEST_P(LigneCouranteTest, ARightClickedRowIsTheOneItsColumnMenuActsOn) {
  const Editeur_Tableau& cas = GetParam();
  Ouvrir(cas);
  user::ClickListItem(Vue(), Vue().ListItems()(1));
  ASSERT_EQ(Apres("a click on row 1"), Numero(Code_Rangee(1)));
  const std::string code = Code_Rangee(3);
  const std::int16_t p = Propriete(cas.texte);
  const std::string avant = Valeur_Texte(code, p);

  Clic_Droit(3, cas.texte, "Modifier la propriété " + Magasin().Propriete_designation(p) + " de l'élément");
  EXPECT_EQ(Apres("a right click on row 3 and its menu's Modifier"), Numero(code));
  ASSERT_TRUE(fenetre->fond_saisie.Visible());
  EXPECT_EQ(Numero(fenetre->Saisie_texte.Tag()), 3);
  EXPECT_EQ(fenetre->saisie_titre.Text(), cas.texte);
  EXPECT_TRUE(fenetre->Saisie_texte.HasFocus()) << "the editor does not take the keys";
  test_support::CheckWindow(*fenetre, "ligne_courante_menu_" + cas.nom, kEditeur);
  user::PressKeyInWindow(*fenetre, platform::ui::vbKeyEnd);
  user::PressKeyInWindow(*fenetre, static_cast<std::int16_t>(platform::ui::vbKeyA + 25));
  EXPECT_EQ(Apres("End and z typed"), Numero(code));
  user::PressKeyInWindow(*fenetre, platform::ui::vbKeyReturn);
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
  EXPECT_EQ(Valeur_Texte(code, p), avant + "z");
  EXPECT_EQ(Apres("Enter"), Numero(code));

  Clic_Droit(2, cas.code, "");
  const std::string autre = Code_Rangee(2);
  EXPECT_EQ(Apres("a right click on row 2, its menu left"), Numero(autre));
  const std::string nom = Valeur_Texte(autre, 2) + " \\ " + Valeur_Texte(autre, 3);
  boxes.ExpectBoxStartingWith("Voulez-vous supprimer", Answer::No);
  Bouton_Cliquer("suppression");
  boxes.VerifyAndClear();
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_NE(boxes.Shown().back().text.find("'" + nom + "'"), std::string::npos) << boxes.Shown().back().text;
  EXPECT_EQ(Apres("suppression answered No"), Numero(autre));
  test_support::CheckWindow(*fenetre, "ligne_courante_suppression_" + cas.nom, kEditeur);

  Relire([&](CLS_Bib_ouverture& relu) {
    EXPECT_EQ(Texte_De(relu, code, p), avant + "z");
    EXPECT_NE(Texte_De(relu, autre, 2), "");
  });
}

// A click on the blank area under the last row makes no row current and opens no editor.
TEST_P(LigneCouranteTest, AClickUnderTheRowsOpensNoEditor) {
  const Editeur_Tableau& cas = GetParam();
  Ouvrir(cas);
  const std::int32_t derniere = Vue().ListItems().Count();
  user::ClickListItem(Vue(), Vue().ListItems()(derniere));
  const std::int16_t code = Apres("a click on the last row");
  ASSERT_EQ(code, Numero(Code_Rangee(derniere)));
  const auto [x, y] = user::CellPoint(Vue(), Vue().ListItems()(derniere), Colonne(cas.texte));
  const float dessous = y + 3 * (y - user::CellPoint(Vue(), Vue().ListItems()(derniere - 1), 1).second);
  ASSERT_LT(dessous, static_cast<float>(Vue().Height()) - 400.0F) << "no blank area under the rows";
  for (int k = 0; k < 2; ++k) {
    user::ClickAt(Vue(), x, dessous);
    EXPECT_FALSE(fenetre->fond_saisie.Visible()) << "click " << k + 1 << " under the rows opened the editor";
    EXPECT_EQ(Apres("a click under the rows"), code);
  }
  test_support::CheckWindow(*fenetre, "ligne_courante_dessous_" + cas.nom, kEditeur);
}

// A heat pump's type changed in the table's editor takes it to the family of its new type:
// the tree, the table and the current element follow it there, and "suppression" names it whole.
TEST_F(CourantTest, AHeatPumpsTypeChangedInTheTableTakesItToItsNewFamily) {
  cas_ = &kEditeurs_Tableau[1];
  Demarrer(kHexolar);
  Bouton_Cliquer("tableau");
  user::ClickNode(Arbre(), Noeud("Air/Air"));
  const std::int32_t derniere = Vue().ListItems().Count();
  ASSERT_GE(derniere, 2);
  const std::string code = Code_Rangee(derniere);
  user::ClickListItem(Vue(), Vue().ListItems()(derniere));
  ASSERT_EQ(Apres("a click on the last heat pump of Air/Air"), Numero(code));
  const std::int16_t type = Propriete("Type");
  for (int k = 0; k < 2; ++k) {
    const auto [x, y] = user::CellPoint(Vue(), Vue().ListItems()(derniere), Colonne("Type"));
    user::ClickAt(Vue(), x, y);
  }
  ASSERT_TRUE(fenetre->Saisie_List.Visible());
  ASSERT_EQ(fenetre->Saisie_List.List(fenetre->Saisie_List.ListIndex()), "Air/Air");
  user::PressKeyInWindow(*fenetre, platform::ui::vbKeyHome);
  user::PressKeyInWindow(*fenetre, platform::ui::vbKeyReturn);
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
  EXPECT_EQ(Valeur_Texte(code, type), "0");

  EXPECT_EQ(Apres("Eau/Eau chosen in the table"), Numero(code));
  const platform::ui::Node* choisi = Arbre().SelectedItem();
  ASSERT_NE(choisi, nullptr);
  ASSERT_NE(choisi->Parent(), nullptr);
  EXPECT_EQ(choisi->Parent()->Text(), "Eau/Eau");
  EXPECT_EQ(fenetre->Famille_Courante[0], choisi->Parent()->Tag());
  EXPECT_EQ(Vue().ListItems().Count(), 11) << "the table does not list the heat pump's new family";
  const std::string nom = Valeur_Texte(code, 2) + " \\ " + Valeur_Texte(code, 3);
  boxes.ExpectBox("Voulez-vous supprimer définitivement l'élément '" + nom + "' ?", Answer::No);
  Bouton_Cliquer("suppression");
  boxes.VerifyAndClear();
  EXPECT_EQ(Apres("suppression answered No"), Numero(code));
  test_support::CheckWindow(*fenetre, "ligne_courante_type_Hexolar", kEditeur);

  // Air/Air chosen again, then a click on the family Air/Eau: the choice is saved, and the
  // window shows the family clicked.
  std::int32_t ligne = 0;
  for (std::int32_t k = 1; k <= Vue().ListItems().Count(); ++k) {
    if (Code_Rangee(k) == code) ligne = k;
  }
  ASSERT_GT(ligne, 0);
  ASSERT_EQ(Vue().SelectedItem(), &Vue().ListItems()(ligne));
  const auto [x, y] = user::CellPoint(Vue(), Vue().ListItems()(ligne), Colonne("Type"));
  user::ClickAt(Vue(), x, y);
  ASSERT_TRUE(fenetre->Saisie_List.Visible());
  user::PressKeyInWindow(*fenetre, platform::ui::vbKeyEnd);
  user::ClickNode(Arbre(), Noeud("Air/Eau"));
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
  EXPECT_EQ(Valeur_Texte(code, type), "2");
  ASSERT_NE(Arbre().SelectedItem(), nullptr);
  EXPECT_EQ(Arbre().SelectedItem()->Text(), "Air/Eau");
  EXPECT_EQ(Apres("Air/Air chosen, then a click on Air/Eau"), 0);
  EXPECT_EQ(Vue().ListItems().Count(), 21);
  Relire([&](CLS_Bib_ouverture& relu) { EXPECT_EQ(Texte_De(relu, code, type), "2"); });
}

// Hexolar with its multiple-edit dialog as window 8, which the main window closes.
class MultipleCourantTest : public CourantTest {
 protected:
  ~MultipleCourantTest() override { fenetre.reset(); }
  void Demarrer_Etude() {
    Demarrer(kHexolar, "SAISIE");
    Programme().fenetre(8)->FeuilleVB(&multiple);
  }
  Feuil_multiple multiple;
};

// Hexolar started on the study names the family its tree highlights everywhere: its page, the
// multiple edit (title and heat pumps), the table.
TEST_F(MultipleCourantTest, HexolarsStartNamesTheFamilyItsTreeHighlights) {
  Demarrer_Etude();
  const platform::ui::Node* choisi = Arbre().SelectedItem();
  ASSERT_NE(choisi, nullptr);
  ASSERT_EQ(choisi->Text(), "Eau/Eau");
  EXPECT_EQ(fenetre->Famille_Courante[0], choisi->Tag());
  EXPECT_EQ(Apres("the start"), 0);
  Fiche_Afficher();
  ASSERT_TRUE(fenetre->Fiche_intro->Visible());
  EXPECT_EQ(fenetre->aide_lbl(1).Caption(), "Vous avez sélectionné la famille ");
  EXPECT_EQ(fenetre->aide_ss(0).Text(), "Eau/Eau");
  Apres("the sheet shown");
  std::string titre;
  boxes.WhenShown("Feuil_multiple", [&] {
    titre = multiple.fond.Caption();
    test_support::CheckWindow(multiple, "ligne_courante_multiple_Hexolar");
    user::ClickButton(multiple.Toolbar_principale, multiple.Toolbar_principale.Buttons()("annuler"));
  });
  test_support::ClickSeen(fenetre->c_aide(2));
  boxes.VerifyAndClear();
  EXPECT_EQ(titre, "Modification des 10 éléments de 'Eau/Eau'");
  Bouton_Cliquer("tableau");
  EXPECT_EQ(Vue().ListItems().Count(), 10);
  Apres("the table shown");
  test_support::CheckWindow(*fenetre, "ligne_courante_depart_Hexolar", kEditeur);
}

// The table shows the family the tree names: after a switch from the tree alone, and at a start
// in table mode.
TEST_P(LigneCouranteTest, TheTableListsTheFamilyTheTreeNames) {
  const Editeur_Tableau& cas = GetParam();
  cas_ = &cas;
  Demarrer(*cas.programme, "SAISIE");
  ASSERT_FALSE(Vue().Visible());
  user::ClickNode(Arbre(), Noeud(cas.famille));
  Bouton_Cliquer("tableau");
  ASSERT_TRUE(Vue().Visible());
  EXPECT_GT(Vue().ListItems().Count(), 0);
  EXPECT_EQ(Vue().ListItems().Count(), Nombre_Famille());
  Apres("the table shown on " + cas.famille);
  test_support::CheckWindow(*fenetre, "ligne_courante_bascule_tableau_" + cas.nom, kEditeur);
  ASSERT_NO_FATAL_FAILURE(Quitter());

  Redemarrer(*cas.programme);
  ASSERT_TRUE(Vue().Visible());
  ASSERT_NE(Arbre().SelectedItem(), nullptr);
  EXPECT_EQ(Arbre().SelectedItem()->Tag(), fenetre->Famille_Courante[0]);
  EXPECT_GT(Vue().ListItems().Count(), 0) << "the table is empty at a start in table mode";
  EXPECT_EQ(Vue().ListItems().Count(), Nombre_Famille());
  Apres("a start in table mode");
  test_support::CheckWindow(*fenetre, "ligne_courante_demarrage_tableau_" + cas.nom, kEditeur);
}

// A copy pasted into the automatic family the table shows gets its row there, highlighted.
TEST_P(LigneCouranteTest, APastedElementHasItsRowInTheTableShown) {
  const Editeur_Tableau& cas = GetParam();
  Ouvrir(cas);
  const std::int16_t code = Numero(Code_Rangee(1));
  const std::string automatique = Famille_Automatique_De(Magasin(), Magasin(), code);
  ASSERT_NE(Noeud_Etiquette(Arbre(), automatique), nullptr);
  user::ClickNode(Arbre(), *Noeud_Etiquette(Arbre(), automatique));
  std::int32_t ligne = 0;
  for (std::int32_t k = 1; k <= Vue().ListItems().Count(); ++k) {
    if (Numero(Code_Rangee(k)) == code) ligne = k;
  }
  ASSERT_GT(ligne, 0);
  user::ClickListItem(Vue(), Vue().ListItems()(ligne));
  ASSERT_EQ(Apres("a click on its row in its automatic family"), code);
  const std::int32_t avant = Vue().ListItems().Count();
  Menu_Arbre("Copier la sélection");
  EXPECT_EQ(Apres("Copier la sélection"), code);
  Menu_Arbre("Coller la sélection mémorisée", [&] { boxes.ExpectBoxStartingWith("Attention, l'élément ", Answer::Yes); });
  boxes.VerifyAndClear();
  const std::int16_t copie = Apres("Coller la sélection mémorisée");
  EXPECT_GT(copie, 0);
  EXPECT_NE(copie, code);
  EXPECT_EQ(Vue().ListItems().Count(), avant + 1) << "the table lacks the copy's row";
  test_support::CheckWindow(*fenetre, "ligne_courante_coller_" + cas.nom, kEditeur);
  Relire([&](CLS_Bib_ouverture& relu) {
    EXPECT_EQ(Texte_De(relu, std::to_string(copie), 3), Valeur_Texte(std::to_string(code), 3));
  });
}

// An element of another family pasted into the family the table shows gets its row there.
TEST_P(LigneCouranteTest, AnElementLinkedIntoTheFamilyShownHasItsRowThere) {
  const Editeur_Tableau& cas = GetParam();
  Ouvrir(cas);
  const std::string famille = fenetre->Famille_Courante[0];
  const std::string liste = Liste_Famille(Magasin(), famille);
  const std::int32_t avant = Vue().ListItems().Count();
  // An element of an automatic family that the family shown does not hold, clicked in its table.
  std::string code;
  platform::ui::Node* automatique = Premier_Noeud(Arbre(), [&](const platform::ui::Node& n) {
    if (!Cle_Contient(n.Key(), 'F') || Cle_Contient(n.Key(), 'D') || n.Tag().rfind("##F", 0) != 0) return false;
    const std::string elements = Liste_Famille(Magasin(), n.Tag());
    for (std::int16_t k = 1; k <= GESTDDE::Champ_Nombre(elements, ";") && code.empty(); ++k) {
      const std::string element = GESTDDE::Champ_Extrait(elements, k, ";");
      if (GESTDDE::Champ_Position(liste, element, ";") == 0) code = element;
    }
    return !code.empty();
  });
  ASSERT_NE(automatique, nullptr) << "every element is in " << cas.famille;
  user::ClickNode(Arbre(), *automatique);
  std::int32_t ligne = 0;
  for (std::int32_t k = 1; k <= Vue().ListItems().Count(); ++k) {
    if (Numero(Code_Rangee(k)) == Numero(code)) ligne = k;
  }
  ASSERT_GT(ligne, 0);
  user::ClickListItem(Vue(), Vue().ListItems()(ligne));
  ASSERT_EQ(Apres("a click on an element out of " + cas.famille), Numero(code));
  Menu_Arbre("Copier la sélection");
  user::ClickNode(Arbre(), Noeud(cas.famille));
  ASSERT_EQ(Vue().ListItems().Count(), avant);
  Apres("a click on " + cas.famille);
  Menu_Arbre("Coller la sélection mémorisée");
  boxes.VerifyAndClear();
  Apres("Coller la sélection mémorisée");
  EXPECT_EQ(Vue().ListItems().Count(), avant + 1) << "the table lacks the pasted element's row";
  bool listee = false;
  for (std::int32_t k = 1; k <= Vue().ListItems().Count(); ++k) listee = listee || Numero(Code_Rangee(k)) == Numero(code);
  EXPECT_TRUE(listee);
  test_support::CheckWindow(*fenetre, "ligne_courante_lier_" + cas.nom, kEditeur);
  Relire([&](CLS_Bib_ouverture& relu) {
    EXPECT_GT(GESTDDE::Champ_Position(Liste_Famille(relu, famille), code, ";"), 0) << code;
  });
}

// A row deleted leaves the next one current, or the one before when it was the last.
TEST_P(LigneCouranteTest, ADeletedRowLeavesItsNeighbourCurrent) {
  const Editeur_Tableau& cas = GetParam();
  Ouvrir(cas);
  ASSERT_GE(Vue().ListItems().Count(), 3);
  const std::string famille = fenetre->Famille_Courante[0];
  std::vector<std::string> supprimes;
  for (const bool derniere : {true, false}) {
    const std::int32_t ligne = derniere ? Vue().ListItems().Count() : 1;
    const std::string voisin = Code_Rangee(derniere ? ligne - 1 : 2);
    supprimes.push_back(Code_Rangee(ligne));
    user::ClickListItem(Vue(), Vue().ListItems()(ligne));
    ASSERT_EQ(Apres("a click on row " + std::to_string(ligne)), Numero(supprimes.back()));
    boxes.ExpectBoxStartingWith("Voulez-vous supprimer", Answer::Yes);
    Bouton_Cliquer("suppression");
    boxes.VerifyAndClear();
    EXPECT_EQ(Apres(std::string("the ") + (derniere ? "last" : "first") + " row deleted"), Numero(voisin));
  }
  test_support::CheckWindow(*fenetre, "ligne_courante_suppression_voisin_" + cas.nom, kEditeur);
  Relire([&](CLS_Bib_ouverture& relu) {
    const std::string liste = Liste_Famille(relu, famille);
    EXPECT_GT(GESTDDE::Champ_Nombre(liste, ";"), 0);
    for (const std::string& code : supprimes) EXPECT_EQ(GESTDDE::Champ_Position(liste, code, ";"), 0) << liste;
  });
}

INSTANTIATE_TEST_SUITE_P(Editeurs, LigneCouranteTest, testing::ValuesIn(kEditeurs_Tableau),
                         [](const testing::TestParamInfo<Editeur_Tableau>& cas) { return cas.param.nom; });

}  // namespace
