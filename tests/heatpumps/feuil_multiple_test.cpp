// Hexolar's multiple-edit dialog driven through its controls on the shown window: what it
// offers, the operations applied to a family as a table of cases, the refusals before
// anything is written, two applications and one undo, and its keyboard.
#include "feuil_multiple_fixture.h"

#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

namespace simulated_user = platform::ui::simulated_user;

const char* kTrois = "La modification a été effectué sur les 3 éléments de la chemise.";
const char* kDeux = "La modification a été effectué sur les 2 éléments de la chemise.";
const char* kUn = "La modification a été effectué sur l'élément de la chemise.";
const char* kPasNombre = "La valeur saisie n'est pas un nombre.";
const char* kHorsLimites = "La valeur saisie sort des limites de la propriété.";

std::vector<std::string> Entrees(platform::ui::ComboBox& combo) {
  std::vector<std::string> entrees;
  for (std::int16_t k = 0; k < combo.ListCount(); ++k) entrees.push_back(combo.List(k));
  return entrees;
}

TEST_F(FeuilMultipleTest, NamesTheFamilyAndOffersOnlyThePropertiesItCanChange) {
  Demarrer_Multiple(Catalogue_Multiple());
  Dans_Le_Dialogue([&] {
    EXPECT_EQ(multiple.Caption(), "HEXOLAR : Gestion des Pompes a chaleur");
    EXPECT_EQ(multiple.fond.Caption(), "Modification des 3 éléments de '" + Noeud("Groupe").Text() + "'");
    // Neither the Long (6) nor the property without the help option (8).
    EXPECT_EQ(Entrees(multiple.rech_Combo(0)), (std::vector<std::string>{"Désignation", "Type", "Puissance", "Etages", "Classe"}));
    EXPECT_EQ(Entrees(multiple.rech_Combo(1)), (std::vector<std::string>{"Egale à", "Modifier uniquement les valeurs non-nulles",
                                                                          "Modifier uniquement les valeurs nulles"}));
    Choisir_Propriete("Type");
    EXPECT_EQ(Entrees(multiple.rech_Combo(1)), (std::vector<std::string>{"Eau/Eau", "Air/Eau", "Air/Air"}));
    EXPECT_EQ(multiple.rech_ss(1).Intitule(), "dont la propriété à la valeur ");
    EXPECT_FALSE(multiple.rech_ss(2).Visible());
    test_support::CheckWindow(multiple, "hexolar_feuil_multiple_liste");
    Choisir_Propriete("Puissance");
    EXPECT_EQ(multiple.rech_Combo(1).ListCount(), 5);
    EXPECT_EQ(multiple.rech_ss(1).Intitule(), "et véfirie le critère ");
    EXPECT_TRUE(multiple.rech_ss(2).Visible());
    test_support::CheckWindow(multiple, "hexolar_feuil_multiple");
    Presser("annuler");
  });
  Ouvrir_Sur("Groupe");
  EXPECT_FALSE(multiple.Loaded());
  EXPECT_FALSE(Magasin().Fichier_modifie());
}

// Each operation a person steps to with Space is read whole in the closed combo, and the
// list the combo opens on a click shows them all whole.
TEST_F(FeuilMultipleTest, EveryOperationIsReadWholeInTheComboAndInItsList) {
  Demarrer_Multiple(Catalogue_Multiple());
  Dans_Le_Dialogue([&] {
    Choisir_Propriete("Puissance");
    platform::ui::ComboBox& operations = multiple.rech_Combo(1);
    for (std::int16_t k = 0; k < operations.ListCount(); ++k) {
      ASSERT_EQ(operations.ListIndex(), k);
      test_support::CheckWindow(multiple, "hexolar_feuil_multiple_operation_" + std::to_string(k));
      simulated_user::PressKey(operations, platform::ui::vbKeySpace);
    }
    simulated_user::Click(operations);
    ASSERT_TRUE(simulated_user::ListOpen(operations));
    test_support::CheckWindow(multiple, "hexolar_feuil_multiple_operations_liste");
    simulated_user::PressKey(operations, platform::ui::vbKeyEscape);
    Presser("annuler");
  });
  Ouvrir_Sur("Groupe");
}

struct Cas_Modification {
  const char* nom;
  const char* propriete;
  std::int16_t p;
  std::int16_t choix;  // the operation, or the list value of a list property; -1 none
  const char* valeur;  // nullptr: none typed
  std::array<const char*, 4> attendus;  // heat pumps 1 to 4, the fourth outside the family
  const char* etat;    // nullptr: refused with a box, nothing written
  const char* refus = nullptr;  // the box's first line
};

class ModificationMultiple : public FeuilMultipleTest, public testing::WithParamInterface<Cas_Modification> {};

TEST_P(ModificationMultiple, ChangesTheFamilysHeatPumpsOnly) {
  const Cas_Modification& cas = GetParam();
  Demarrer_Multiple(Catalogue_Multiple());
  Dans_Le_Dialogue([&] {
    Choisir_Propriete(cas.propriete);
    if (cas.choix >= 0) Choisir_Operation(cas.choix);
    if (cas.valeur != nullptr) Taper_Valeur(cas.valeur);
    if (cas.etat == nullptr) {
      boxes.ExpectBox(std::string(cas.refus) + "\rAucune modification n'a été effectuée.");
      Presser("ok");
      EXPECT_TRUE(multiple.Loaded());
      Presser("annuler");
      return;
    }
    Presser("ok");
  });
  Ouvrir_Sur("Groupe");
  if (cas.etat != nullptr) {
    EXPECT_EQ(Etat(), cas.etat);
  } else {
    EXPECT_FALSE(Magasin().Fichier_modifie());
  }
  const std::array<std::string, 4> relus = Relu_Apres_Fermeture({cas.p});
  for (std::size_t k = 0; k < relus.size(); ++k) EXPECT_EQ(relus[k], cas.attendus[k]) << "heat pump " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ModificationMultiple,
    testing::Values(
        Cas_Modification{"SetTo225", "Puissance", 5, 0, "225", {"225", "225", "225", "250"}, kTrois},
        Cas_Modification{"SetTo275", "Puissance", 5, 0, "275", {"275", "275", "275", "250"}, kTrois},
        Cas_Modification{"LowerByTenPercent", "Puissance", 5, 1, "10", {"225", "0", "90", "250"}, kDeux},
        Cas_Modification{"RaiseByTenPercent", "Puissance", 5, 2, "10", {"275", "0", "110", "250"}, kDeux},
        Cas_Modification{"OnlyNonZero", "Puissance", 5, 3, "7", {"7", "0", "7", "250"}, kDeux},
        Cas_Modification{"OnlyZero", "Puissance", 5, 4, "7", {"250", "7", "100", "250"}, kUn},
        // 5 lowered by 10 % is 4.5, stored as the even 4.
        Cas_Modification{"IntegerHalvesToEven", "Etages", 7, 1, "10", {"27000", "4", "0", "15"}, kDeux},
        // A 16-bit property works with the whole number entered: 10,6 % is 11 %.
        Cas_Modification{"IntegerTakesTheWholeNumberEntered", "Etages", 7, 1, "10,6", {"26700", "4", "0", "15"}, kDeux},
        Cas_Modification{"IntegerValueBeyondThePropertyRefused", "Etages", 7, 0, "70000", {"30000", "5", "0", "15"},
                         nullptr, kHorsLimites},
        Cas_Modification{"Text", "Désignation", 3, 0, "Neuf", {"Neuf", "Neuf", "Neuf", "Quatre"}, kTrois},
        Cas_Modification{"TextOnlyEmpty", "Désignation", 3, 2, "Neuf", {"Un", "Neuf", "Trois", "Quatre"}, kUn},
        Cas_Modification{"List", "Type", 4, 2, nullptr, {"2", "2", "2", "0"}, kDeux},
        // 30000 raised by 10 % does not fit a 16-bit property: that heat pump keeps its value.
        Cas_Modification{"OverflowLeavesThatHeatPump", "Etages", 7, 2, "10", {"30000", "6", "0", "15"},
                         "La modification a été effectué sur l'élément de la chemise. 1 élément est resté "
                         "inchangé : la valeur obtenue sort des limites de la propriété."},
        // A real refused by the record sheet is refused here: stored, 99999999 would come back as
        // 1E+08 and 1e30 as 1E+30.
        Cas_Modification{"RealBeyondWhatASingleKeepsRefused", "Puissance", 5, 0, "99999999", {"250", "0", "100", "250"},
                         nullptr, kHorsLimites},
        Cas_Modification{"RealWithAnExponentBeyondItRefused", "Puissance", 5, 3, "1e30", {"250", "0", "100", "250"},
                         nullptr, kHorsLimites},
        Cas_Modification{"NonNumberRefused", "Puissance", 5, 0, "douze", {"250", "0", "100", "250"}, nullptr, kPasNombre},
        Cas_Modification{"EmptyValueRefused", "Puissance", 5, 0, "", {"250", "0", "100", "250"}, nullptr, kPasNombre},
        Cas_Modification{"ListWithoutChoiceRefused", "Classe", 9, -1, nullptr, {"0", "0", "0", "0"}, nullptr,
                         "Choisissez une valeur dans la liste."}),
    [](const testing::TestParamInfo<Cas_Modification>& cas) { return std::string(cas.param.nom); });

// A list code is given to the family as the definition writes it, up to the bounds of the
// 16-bit property (a definition with a code beyond them does not open).
struct Cas_Code_Liste {
  const char* nom;
  const char* code;
  const char* attendu;
};

class CodeDeListe : public FeuilMultipleTest, public testing::WithParamInterface<Cas_Code_Liste> {};

TEST_P(CodeDeListe, IsGivenToTheFamilysHeatPumps) {
  const Cas_Code_Liste& cas = GetParam();
  Demarrer_Multiple(Catalogue_Multiple({.classes = {{cas.code, "Choisie"}}}));
  Dans_Le_Dialogue([&] {
    Choisir_Propriete("Classe");
    Choisir_Operation(0);
    Presser("ok");
  });
  Ouvrir_Sur("Groupe");
  EXPECT_TRUE(Magasin().Fichier_modifie());
  EXPECT_EQ(Relu_Apres_Fermeture({9}), (std::array<std::string, 4>{cas.attendu, cas.attendu, cas.attendu, "0"}));
}

INSTANTIATE_TEST_SUITE_P(Codes, CodeDeListe,
                         testing::Values(Cas_Code_Liste{"Fits", "-7", "-7"}, Cas_Code_Liste{"Highest", "32767", "32767"},
                                         Cas_Code_Liste{"Lowest", "-32768", "-32768"}),
                         [](const testing::TestParamInfo<Cas_Code_Liste>& cas) { return std::string(cas.param.nom); });

// Every heat pump of the family would get the same number.
TEST_F(FeuilMultipleTest, NeverOffersTheElementsCode) {
  Demarrer_Multiple(Catalogue_Multiple({.options_numero = 1}));
  Dans_Le_Dialogue([&] {
    EXPECT_EQ(Entrees(multiple.rech_Combo(0)), (std::vector<std::string>{"Désignation", "Type", "Puissance", "Etages", "Classe"}));
    Presser("annuler");
  });
  Ouvrir_Sur("Groupe");
}

TEST_F(FeuilMultipleTest, AnUndoLeavesTheSavedCatalogueAsItWas) {
  Demarrer_Multiple(Catalogue_Multiple());
  const std::array<std::string, 4> avant = Pompes(kProprietes_Pompe);
  Dans_Le_Dialogue([&] {
    Choisir_Propriete("Puissance");
    Choisir_Operation(0);
    Taper_Valeur("12");
    Presser("ok");
  });
  Ouvrir_Sur("Groupe");
  ASSERT_EQ(Propriete(1, 5), "12");
  Cliquer_Principal("annule");
  EXPECT_EQ(Relu_Apres_Fermeture(kProprietes_Pompe), avant);
}

// An application that changes no heat pump says so and takes no snapshot: the undo still
// takes back the application before it.
TEST_F(FeuilMultipleTest, AnApplicationThatChangesNothingLeavesTheEarlierOneUndoable) {
  Demarrer_Multiple(Catalogue_Multiple());
  const std::array<std::string, 4> avant = Pompes(kProprietes_Pompe);
  Dans_Le_Dialogue([&] {
    Choisir_Propriete("Puissance");
    Choisir_Operation(0);
    Taper_Valeur("1000");
    Presser("appliquer");
    // The largest percentage a real takes: 1000 raised by it passes what a real keeps.
    Choisir_Operation(2);
    Taper_Valeur("16777216");
    Presser("ok");
  });
  Ouvrir_Sur("Groupe");
  EXPECT_EQ(Etat(), "Aucun élément de la chemise n'a été modifié. 3 éléments sont restés inchangés : la valeur "
                    "obtenue sort des limites de la propriété.");
  ASSERT_EQ(Propriete(1, 5), "1000");
  Cliquer_Principal("annule");
  EXPECT_EQ(Propriete(1, 5), "250");
  EXPECT_EQ(Relu_Apres_Fermeture(kProprietes_Pompe), avant);
}

TEST_F(FeuilMultipleTest, EachApplicationHasItsOwnUndo) {
  Demarrer_Multiple(Catalogue_Multiple());
  Dans_Le_Dialogue([&] {
    Choisir_Propriete("Puissance");
    Choisir_Operation(1);
    Taper_Valeur("20");
    Presser("appliquer");
    Presser("appliquer");
    EXPECT_TRUE(multiple.Loaded());
    Presser("annuler");
  });
  Ouvrir_Sur("Groupe");
  EXPECT_EQ(Propriete(1, 5), "160");
  Cliquer_Principal("annule");
  EXPECT_EQ(Propriete(1, 5), "200");
  EXPECT_EQ(Propriete(3, 5), "80");
}

TEST_F(FeuilMultipleTest, ArrowsMoveBetweenTheChoicesAndSpaceWrapsInACombo) {
  Demarrer_Multiple(Catalogue_Multiple());
  Dans_Le_Dialogue([&] {
    platform::ui::ComboBox& proprietes = multiple.rech_Combo(0);
    platform::ui::ComboBox& operations = multiple.rech_Combo(1);
    Choisir_Propriete("Puissance");
    proprietes.SetFocus();
    simulated_user::PressKey(proprietes, platform::ui::vbKeyRight);
    EXPECT_TRUE(operations.HasFocus());
    operations.ListIndex(4);
    simulated_user::PressKey(operations, platform::ui::vbKeySpace);
    EXPECT_EQ(operations.ListIndex(), 0);
    EXPECT_EQ(operations.Tag(), " 0");
    simulated_user::PressKey(operations, platform::ui::vbKeyDown);
    EXPECT_TRUE(multiple.rech_ss(2).HasFocus());
    simulated_user::PressKey(multiple.rech_ss(2), platform::ui::vbKeyDown);
    EXPECT_TRUE(proprietes.HasFocus());
    simulated_user::PressKey(proprietes, platform::ui::vbKeyUp);
    EXPECT_TRUE(multiple.rech_ss(2).HasFocus());
    // A list property hides the value field: the arrows go round the two combos.
    Choisir_Propriete("Type");
    operations.SetFocus();
    simulated_user::PressKey(operations, platform::ui::vbKeyDown);
    EXPECT_TRUE(proprietes.HasFocus());
    Presser("annuler");
  });
  Ouvrir_Sur("Groupe");
}

TEST_F(FeuilMultipleTest, AFamilyWithoutHeatPumpsIsToldAndTheDialogCloses) {
  Demarrer_Multiple(Catalogue_Multiple());
  boxes.ExpectBox("La chemise '" + Noeud("Vide").Text() + "' contient aucun élément.");
  // The activation closes the dialog before anything is done in it.
  Dans_Le_Dialogue([] {});
  Ouvrir_Sur("Vide");
  EXPECT_EQ(boxes.Shown().back().icon, platform::app::Icon::Information);
  EXPECT_FALSE(multiple.Loaded());
}

TEST_F(FeuilMultipleTest, WithoutASelectedNodeOnlyTheStatusBarSpeaks) {
  Demarrer_Multiple(Catalogue_Multiple());
  Cliquer_Reseau(0, "fiche");
  simulated_user::ClickNode(Arbre(), Noeud("Groupe"));
  Arbre().SelectedItem(nullptr);
  test_support::ClickSeen(fenetre->c_aide(2));
  EXPECT_EQ(Etat(), "Pour effectuer une modification multiple, il est nécessaire de sélectionner une chemise.");
  EXPECT_FALSE(multiple.Loaded());
  EXPECT_EQ(Bib_Multiple, nullptr);
}

}  // namespace
