// The in-place editor of the table: what it offers and shows, the echo of what is typed,
// what a commit stores, the moves between rows, and undo after an edit.
#include "tableau_fixture.h"

#include "catalogue/cls_bib_ouverture.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "platform/vb/variant.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace utilisateur = platform::ui::simulated_user;

// The element caption "<Numéro> / <Nom>", cut beyond 30 characters.
struct Libelle_Cas {
  std::string nom;
  std::string element;
  std::string attendu;
};

class LibelleTest : public TableauDemoTest, public testing::WithParamInterface<Libelle_Cas> {};

TEST_P(LibelleTest, TheCaptionNamesTheElementInThirtyCharacters) {
  Ouvrir();
  platform::vb::Variant nom(GetParam().element);
  ASSERT_TRUE(Magasin().Element_Sauve(platform::vb::Variant(std::int16_t{2}), 3, nom, nullptr, 0));
  Editer(1, "Nom");
  EXPECT_EQ(fenetre->Saisie_lbl.Caption(), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Longueurs, LibelleTest,
    testing::Values(Libelle_Cas{"ThirtyCharacters", "Éééééééééééééééééééééééée", "02 / Éééééééééééééééééééééééée"},
                    Libelle_Cas{"ThirtyOneCharacters", "Ééééééééééééééééééééééééee",
                                "02 / Éééééééééééééééééééééééée..."}),
    [](const testing::TestParamInfo<Libelle_Cas>& cas) { return cas.param.nom; });

// The panel keeps clear of the status bar, which its bottom would cover otherwise.
TEST_F(TableauDemoTest, APanelOpenedNearTheFootEndsTwoHundredTwipsAboveTheStatusBar) {
  Ouvrir();
  // The last row shown whole at the table's foot, clicked twice.
  std::int32_t ligne = 1;
  while (ligne < Vue().ListItems().Count() &&
         utilisateur::CellPoint(Vue(), Vue().ListItems()(ligne + 1), 1).second < static_cast<float>(Vue().Height()) - 400) {
    ++ligne;
  }
  const float y = utilisateur::CellPoint(Vue(), Vue().ListItems()(ligne), 1).second;
  ASSERT_GT(y, static_cast<float>(Vue().Height()) / 2);
  for (int k = 0; k < 2; ++k) {
    Vue().ListItems()(ligne).Selected(true);
    fenetre->ListView1_MouseUp(0, platform::ui::vbLeftButton, 0, Milieu(1), y);
  }
  ASSERT_TRUE(fenetre->fond_saisie.Visible());
  platform::ui::Panel3D& panneau = fenetre->fond_saisie;
  EXPECT_EQ(panneau.Top() + panneau.Height(), fenetre->StatusBar1.Top() - 200);
}

TEST_F(TableauDemoTest, HiddenColumnsAreNotOfferedAndAClickThereTakesTheOfferedOneBefore) {
  Ouvrir();
  const std::int16_t nom = Colonne("Nom");
  Vue().ColumnHeaders()(nom).Width(0);
  Vue().ColumnHeaders()(static_cast<std::int16_t>(nom + 1)).Width(0);  // "Zone climatique de base"
  Vue().ColumnHeaders()(nom).Width(0);
  Cliquer_Ligne(1, 1);
  fenetre->Saisie_init(0, static_cast<std::int16_t>(nom + 1), 1);
  std::vector<std::string> offertes;
  for (std::int16_t k = 0; k < fenetre->saisie_titre.ListCount(); ++k) offertes.push_back(fenetre->saisie_titre.List(k));
  EXPECT_EQ(std::count(offertes.begin(), offertes.end(), "Nom"), 0);
  EXPECT_EQ(std::count(offertes.begin(), offertes.end(), "Zone climatique de base"), 0);
  EXPECT_EQ(fenetre->saisie_titre.Text(), "Numéro");
}

TEST_F(TableauDemoTest, TypingEchoesInTheCellAndTheNodeAndEscapeSavesIt) {
  Ouvrir();
  const std::string code = Vue().ListItems()(1).Tag();
  Editer(1, "Nom");
  ASSERT_TRUE(fenetre->Saisie_texte.Visible());
  fenetre->Saisie_texte.Text("");
  utilisateur::Type(fenetre->Saisie_texte, "Brest");
  const std::int16_t nom = Colonne("Nom");
  EXPECT_EQ(Vue().ListItems()(1).SubItems(static_cast<std::int16_t>(nom - 1)), "Brest");
  ASSERT_NE(fenetre->TreeView1(0).SelectedItem(), nullptr);
  // The node keeps the label every node of the tree shows, "<Numéro> / <Nom>", with the name typed.
  EXPECT_EQ(fenetre->TreeView1(0).SelectedItem()->Text(), Valeur(code, 2) + " / Brest");
  EXPECT_NE(Valeur(code, 3), "Brest");  // nothing stored before the commit

  utilisateur::PressKey(fenetre->Saisie_texte, platform::ui::vbKeyEscape);
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
  EXPECT_EQ(Valeur(code, 3), "Brest");
  EXPECT_EQ(fenetre->Check1.Value(), platform::ui::vbChecked);
}

TEST_F(TableauDemoTest, UndoAfterAnEditRestoresTheCatalogue) {
  Ouvrir();
  const std::string code = Vue().ListItems()(1).Tag();
  const std::string avant = Valeur(code, 3);
  Editer(1, "Nom");
  fenetre->Saisie_texte.Text("Brest");
  fenetre->Check1.Value(platform::ui::vbUnchecked);
  ASSERT_EQ(Valeur(code, 3), "Brest");
  platform::ui::Button& annule = fenetre->Toolbar_principale.Buttons()("annule");
  ASSERT_TRUE(annule.Enabled());
  Cliquer("annule");
  EXPECT_EQ(Valeur(code, 3), avant);
}

TEST_F(TableauDemoTest, DoubleClickingAChoiceSavesItsCodeAndShowsItsLabel) {
  Ouvrir();
  const std::string code = Vue().ListItems()(1).Tag();
  Editer(1, "Zone climatique de base");
  platform::ui::ListBox& choix = fenetre->Saisie_List;
  ASSERT_TRUE(choix.Visible());
  ASSERT_FALSE(fenetre->Saisie_texte.Visible());
  EXPECT_EQ(choix.List(choix.ListIndex()), Vue().ListItems()(1).SubItems(Colonne("Zone climatique de base") - 1));
  choix.ListIndex(2);  // "H3", code 2
  choix.OnDblClick();
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
  EXPECT_EQ(Valeur(code, 4), "2");
  EXPECT_EQ(Vue().ListItems()(1).SubItems(Colonne("Zone climatique de base") - 1), "H3");
}

// Previous on the first row goes to the last, next on the last to the first.
struct Ligne_Cas {
  std::string nom;
  bool derniere;          // start on the last row, else on the first
  std::int16_t bouton;    // c_saisie index: 0 previous, 1 next
  bool vers_derniere;     // the editor then stands on the last row, else on the first
};

class SuivantTest : public TableauDemoTest, public testing::WithParamInterface<Ligne_Cas> {};

TEST_P(SuivantTest, ThePreviousAndNextButtonsSaveAndWrapAround) {
  Ouvrir();
  const std::int32_t derniere = Vue().ListItems().Count();
  const std::int32_t depart = GetParam().derniere ? derniere : 1;
  const std::string code = Vue().ListItems()(depart).Tag();
  Editer(depart, "Nom");
  fenetre->Saisie_texte.Text("Brest");
  fenetre->c_saisie_Click(GetParam().bouton);
  EXPECT_EQ(Valeur(code, 3), "Brest");
  EXPECT_TRUE(fenetre->fond_saisie.Visible());
  const std::int32_t cible = GetParam().vers_derniere ? derniere : 1;
  EXPECT_EQ(fenetre->Saisie_texte.Tag(), " " + std::to_string(cible));
  EXPECT_EQ(fenetre->Saisie_texte.Text(), Vue().ListItems()(cible).SubItems(Colonne("Nom") - 1));
  EXPECT_EQ(fenetre->Element_Courant[0], " " + code + ";");
}

INSTANTIATE_TEST_SUITE_P(Bords, SuivantTest,
                         testing::Values(Ligne_Cas{"PreviousOnTheFirstRow", false, 0, true},
                                         Ligne_Cas{"NextOnTheLastRow", true, 1, false}),
                         [](const testing::TestParamInfo<Ligne_Cas>& cas) { return cas.param.nom; });

TEST_F(TableauDemoTest, APressOnTheTableWhileThePanelIsOpenCommitsTheEdit) {
  Ouvrir();
  const std::string code = Vue().ListItems()(1).Tag();
  Editer(1, "Nom");
  fenetre->Saisie_texte.Text("Brest");
  fenetre->ListView1_MouseDown(0, platform::ui::vbLeftButton, 0, 100, 300);
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
  EXPECT_EQ(Valeur(code, 3), "Brest");
}

TEST_F(TableauDemoTest, DraggingThePanelMovesItByThePointersTravel) {
  Ouvrir();
  Editer(1, "Nom");
  platform::ui::Panel3D& panneau = fenetre->fond_saisie;
  const std::int32_t gauche = panneau.Left();
  const std::int32_t haut = panneau.Top();
  fenetre->fond_saisie_MouseMove(0, 0, 100, 100);
  fenetre->fond_saisie_MouseMove(platform::ui::vbLeftButton, 0, 400, 250);
  EXPECT_EQ(panneau.Left(), gauche + 300);
  EXPECT_EQ(panneau.Top(), haut + 150);
}

}  // namespace

// A Numéro typed in the editor, committed with Escape: one held by another département is
// refused as the record sheet refuses it, the element's own is kept as it is.
struct Numero_Cas {
  std::string nom;
  bool tenu;  // the number of the next row's département, else the row's own
};

class NumeroTest : public TableauDemoTest, public testing::WithParamInterface<Numero_Cas> {};

TEST_P(NumeroTest, TheEditorRefusesANumberInUseAsTheSheetDoes) {
  const Numero_Cas& cas = GetParam();
  Ouvrir();
  const std::string code = Vue().ListItems()(1).Tag();
  const std::string autre = Vue().ListItems()(2).Tag();
  const std::string numero = Valeur(code, 2);
  const std::string tape = cas.tenu ? Valeur(autre, 2) : numero;
  ASSERT_NE(Valeur(autre, 2), numero);
  Editer(1, "Numéro");
  ASSERT_TRUE(fenetre->Saisie_texte.Visible());
  fenetre->Saisie_texte.Text("");
  utilisateur::Type(fenetre->Saisie_texte, tape);
  utilisateur::PressKey(fenetre->Saisie_texte, platform::ui::vbKeyEscape);
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
  EXPECT_EQ(Etat().rfind("Le numéro de département saisi est déjà utilisé !", 0) == 0, cas.tenu) << Etat();
  ASSERT_EQ(Colonne("Numéro"), 1);
  EXPECT_EQ(platform::vb::Trim(Vue().ListItems()(1).Text()), numero);

  std::string fichier = Magasin().fichier_stockage();
  ASSERT_TRUE(Magasin().Fichier_base_enregistre(fichier));
  CLS_Bib_ouverture relu;
  ASSERT_TRUE(relu.Fichier_base_ouvre(fichier, "DEPARTEMENTS", false));
  const auto relue = [&](const std::string& element) {
    std::int32_t enregistrement = 0;
    const platform::vb::Variant code_element(static_cast<std::int16_t>(platform::vb::Val(element)));
    return platform::vb::Trim(platform::vb::CStr(relu.Element_Charge(2, code_element, enregistrement)));
  };
  EXPECT_EQ(relue(code), numero);
  EXPECT_EQ(relue(autre), Valeur(autre, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Numeros, NumeroTest,
    testing::Values(Numero_Cas{"HeldByAnotherDepartement", true}, Numero_Cas{"TheRowsOwn", false}),
    [](const testing::TestParamInfo<Numero_Cas>& cas) { return cas.param.nom; });
