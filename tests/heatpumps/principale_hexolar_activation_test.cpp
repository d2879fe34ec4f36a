// Hexolar's activation on the demo heat pumps: the supplier chooser listing the supplier
// catalogues of the standard folder, pane frames without a title, store 0 put back on its
// first table at each activation, and a study's families open on their heat pumps.
#include "hexolar_fixture.h"

#include "platform/files/paths.h"
#include "platform/ui/form.h"
#include "platform/ui/simulated_user.h"
#include "profiles/profils.h"
#include "test_support/catalogue_builder.h"
#include "test_support/tree_outline.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;

std::vector<std::string> Entrees(platform::ui::ComboBox& combo) {
  std::vector<std::string> entrees;
  for (std::int16_t k = 0; k < combo.ListCount(); ++k) entrees.push_back(combo.List(k));
  return entrees;
}

struct Fournisseurs_Cas {
  std::string nom;
  std::vector<std::string> fichiers;  // written into the standard folder before the start
  std::vector<std::string> entrees;   // the chooser's entries after the personal library
};

class HexolarFournisseursTest : public HexolarTest, public testing::WithParamInterface<Fournisseurs_Cas> {};

TEST_P(HexolarFournisseursTest, TheChooserListsTheSupplierCataloguesAndKeepsThePersonalLibrarySelected) {
  for (const std::string& fichier : GetParam().fichiers) {
    std::ofstream(platform::files::HostPath(suite_->principal + "PARAMETR\\" + fichier)) << "x";
  }
  Demarrer_Hexolar(Etude() + ";;DEMO;;SAISIE");
  principale_hexolar& hexolar = Hexolar();
  std::vector<std::string> attendues{"Bibliothèque personnelle des PAC"};
  attendues.insert(attendues.end(), GetParam().entrees.begin(), GetParam().entrees.end());
  EXPECT_EQ(Entrees(*hexolar.Combo1), attendues);
  EXPECT_EQ(hexolar.Combo1->ListIndex(), 0);
  EXPECT_FALSE(hexolar.Combo1->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Dossiers, HexolarFournisseursTest,
    testing::Values(Fournisseurs_Cas{"SansFournisseur", {}, {}},
                    Fournisseurs_Cas{"NomsEnToutesCapitales",
                                     {"Rad_Acme_std.cat", "RAD_BOREAL_STD.CAT", "rad_Ciel_STD.Cat"},
                                     {"Acme", "BOREAL", "Ciel"}},
                    // 12 characters: an empty name; no "_" before "std.cat": the name less its last character.
                    Fournisseurs_Cas{"NomsCourts", {"Rad__std.cat", "Rad_Zephyrstd.cat"}, {"Zephy", ""}},
                    Fournisseurs_Cas{"AutresFichiers",
                                     {"Rad_std.cat", "Rad_Acme_std.txt", "Acme_std.cat", "Rad_Acme_std.cat.bak"},
                                     {}}),
    [](const testing::TestParamInfo<Fournisseurs_Cas>& cas) { return cas.param.nom; });

struct Ligne_Cas {
  std::string nom;
  std::string suite;       // the command line after the study's path; "RIEN" or "" stand alone
  std::string erreur;      // the box shown, "" for none
};

class HexolarLigneTest : public HexolarTest, public testing::WithParamInterface<Ligne_Cas> {};

// A mode the program does not know, with a caller, is shown as an error; SAISIE follows.
TEST_P(HexolarLigneTest, TheCommandLineStartsInSaisieUnlessItAsksForAnotherMode) {
  const Ligne_Cas& cas = GetParam();
  const std::string ligne = cas.suite == "RIEN" || cas.suite.empty() ? cas.suite : Etude() + cas.suite;
  if (!cas.erreur.empty()) boxes.ExpectBox(cas.erreur + ligne + ")");
  Demarrer_Hexolar(ligne);
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Saisie);
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, HexolarLigneTest,
    testing::Values(Ligne_Cas{"Rien", "RIEN", ""}, Ligne_Cas{"Vide", "", ""},
                    Ligne_Cas{"SaisieSansAppelant", ";;DEMO;;SAISIE", ""},
                    Ligne_Cas{"ModeInconnuSansAppelant", ";;DEMO;;AUTRE", ""},
                    Ligne_Cas{"SelectionEnMinusculesAvecAppelant", ";;DEMO;ETUDE|APPEL;selection",
                              "Err : Ligne de commande incorrecte ("}),
    [](const testing::TestParamInfo<Ligne_Cas>& cas) { return cas.param.nom; });

TEST_F(HexolarTest, ThePaneFramesCarryNoTitleAndNameTheirStorageFileInTheirTooltip) {
  Demarrer_Hexolar(Etude() + ";Mes PAC;DEMO;;TRANSFERT");
  for (std::int16_t pane = 0; pane < 2; ++pane) {
    EXPECT_EQ(fenetre->fond(pane).Caption(), "") << pane;
    EXPECT_EQ(fenetre->fond(pane).Tag(), "") << pane;
    EXPECT_EQ(fenetre->fond(pane).ToolTipText(), Magasin(pane).fichier_stockage()) << pane;
  }
  // The title of the command line is the catalogue's, shown in the window's caption only.
  EXPECT_EQ(fenetre->Caption(), "Mes PAC");
  EXPECT_EQ(fenetre->Lbl_titre.Caption(), "Gestion des Pompes a chaleur");
}

// The dialogs that share store 0 leave it on another table; the next activation of the
// window puts it back on the heat pumps before the record sheet uses it.
TEST_F(HexolarTest, EachActivationPutsStoreZeroBackOnItsFirstTable) {
  Demarrer_Hexolar(Etude() + ";;DEMO;;SAISIE");
  std::int16_t famille = 0;
  ASSERT_TRUE(Magasin().Fichier_Propriete_charge("FAMILLE", famille));
  ASSERT_NE(Magasin().quel_numero_table(), 1);
  platform::ui::Form autre("Feuil_Famille");
  autre.Show();
  user::ClickWindow(autre);
  user::ClickWindow(*fenetre);
  EXPECT_EQ(Magasin().quel_numero_table(), 1);
}

// Three heat pumps in two automatic families and one user family; the catalogue remembers
// AL060 (3) in "Air/Eau".
test_support::CatalogueBuilder Pompes_Memorisees() {
  test_support::CatalogueBuilder catalogue("PAC");
  catalogue.ValueList("TYPE", {{"0", "Eau/Eau"}, {"1", "Air/Eau"}})
      .Table(1, "PAC")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°"})
      .Property({.number = 2, .type = 8, .width = 8, .designation = "Code", .formula = "UNIQUE"})
      .Property({.number = 3, .type = 8, .width = 30, .designation = "Désignation"})
      .Property({.number = 4, .type = 20, .width = 2, .designation = "Type", .formula = "STANDARD", .format = "TYPE"})
      .Record(1, {std::int16_t{1}, "AQ060", "Aquaterm", std::int16_t{0}})
      .Record(1, {std::int16_t{2}, "AL045", "Alizé 4", std::int16_t{1}})
      .Record(1, {std::int16_t{3}, "AL060", "Alizé 6", std::int16_t{1}})
      .Families("\r\n[CHEMISE]\r\nRésidentiel\r\nMaisons\r\n 1 \r\n[DONNEES]\r\n1;3;\r\n")
      .Parameter(6, "2")
      .Parameter(7, "3")
      .Parameter(17, "##F1##")
      .Parameter(23, "3");
  return catalogue;
}

const std::string kDepliees =
    "+N0C1 | PAC | ##CAT PAC##\n"
    "  +N0C1F0 | Eau/Eau | ##F0##\n"
    "    N0C1F0D1 | AQ060 / Aquaterm | 1\n"
    "      N0C1F0D1T0 | ... | ##...##\n"
    "  +N0C1F1 | Air/Eau | ##F1##\n"
    "    N0C1F1D2 | AL045 / Alizé 4 | 2\n"
    "      N0C1F1D2T0 | ... | ##...##\n"
    "    N0C1F1D3 | AL060 / Alizé 6 | 3\n"
    "      N0C1F1D3T0 | ... | ##...##\n"
    "  +N0C1F2 | Résidentiel | Résidentiel\n"
    "    N0C1F2D1 | AQ060 / Aquaterm | 1\n"
    "      N0C1F2D1T0 | ... | ##...##\n"
    "    N0C1F2D3 | AL060 / Alizé 6 | 3\n"
    "      N0C1F2D3T0 | ... | ##...##\n";

// Only the remembered heat pump's family is open.
const std::string kRepliees =
    "+N0C1 | PAC | ##CAT PAC##\n"
    "  N0C1F0 | Eau/Eau | ##F0##\n"
    "    N0C1F0D0 | ... | ##...##\n"
    "  +N0C1F1 | Air/Eau | ##F1##\n"
    "    N0C1F1D2 | AL045 / Alizé 4 | 2\n"
    "      N0C1F1D2T0 | ... | ##...##\n"
    "    N0C1F1D3 | AL060 / Alizé 6 | 3\n"
    "      N0C1F1D3T0 | ... | ##...##\n"
    "  N0C1F2 | Résidentiel | Résidentiel\n"
    "    N0C1F2D0 | ... | ##...##\n";

struct Arbre_Cas {
  std::string nom;
  std::string suite;  // the command line after the study's path; "RIEN" stands alone
  std::string arbre;
  std::string choisi;    // the key of the node selected
  std::int16_t element;  // the element shown and catalogue parameter 23
  std::string famille;   // pane 0's family
  std::string parametre_famille;  // catalogue parameter 17
};

class HexolarArbreTest : public HexolarTest, public testing::WithParamInterface<Arbre_Cas> {};

// Opening the families on their heat pumps neither moves the selection nor makes the
// catalogue forget the heat pump it remembers: SELECTION sends that one to its caller. SAISIE
// on a study first selects what its mode leaves to pane 0, the catalogue with no heat pump,
// which the tree names by its first family: that family is pane 0's, and the catalogue
// remembers it.
TEST_P(HexolarArbreTest, AStudysFamiliesOpenOnTheirHeatPumpsAndTheRememberedOneStaysSelected) {
  const Arbre_Cas& cas = GetParam();
  const test_support::CatalogueBuilder catalogue = Pompes_Memorisees();
  catalogue.WriteContainer(Standard_Pac());
  catalogue.WriteContainer(Etude());
  Lancer(cas.suite == "RIEN" ? cas.suite : Etude() + cas.suite, Profil_Hexolar(),
         [] { return std::make_unique<Principale_Hexolar_Essai>(); });
  EXPECT_EQ(test_support::Outline(Arbre()), cas.arbre);
  ASSERT_NE(Arbre().SelectedItem(), nullptr);
  EXPECT_EQ(Arbre().SelectedItem()->Key(), cas.choisi);
  EXPECT_EQ(Hexolar().Element_Numero(), cas.element);
  EXPECT_EQ(fenetre->Famille_Courante[0], cas.famille);
  EXPECT_EQ(Parametre_Element(), cas.element);
  EXPECT_EQ(Parametre_Famille(), cas.parametre_famille);
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, HexolarArbreTest,
    testing::Values(Arbre_Cas{"StudyInSaisie", ";;DEMO;;SAISIE", kDepliees, "N0C1F0", 0, "##F0##", "##F0##"},
                    Arbre_Cas{"StudyInSelection", ";;DEMO;;SELECTION", kDepliees, "N0C1F1D3", 3, "##F1##", "##F1##"},
                    Arbre_Cas{"StandardLibrary", "RIEN", kRepliees, "N0C1F1D3", 3, "##F1##", "##F1##"}),
    [](const testing::TestParamInfo<Arbre_Cas>& cas) { return cas.param.nom; });

}  // namespace
