// Hexolar's activation on the demo heat pumps: the supplier chooser listing the supplier
// catalogues of the standard folder, pane frames without a title, and store 0 put back on
// its first table at each activation.
#include "hexolar_fixture.h"

#include "platform/files/paths.h"
#include "platform/ui/form.h"
#include "platform/ui/simulated_user.h"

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

}  // namespace
