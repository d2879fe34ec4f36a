// What opens the family dialog from Hexolar's window, through clicks on the shown window:
// the request each launcher writes, what "ok" then gives to the heat pumps, and the window
// taken back to its element table and tree once the dialog has closed.
#include "feuil_famille_fixture.h"

#include "framework/cls_programme.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace simulated_user = platform::ui::simulated_user;
using platform::vb::Variant;

// Pages lie over the tab strip, and the family page over the page it replaces.
const platform::ui::layout::Rules kPages{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}};

class LanceursFamilles : public FeuilFamilleTest {
 protected:
  // Pane 0 on its record sheet, showing the family node or the element of that code in it.
  void Fiche_Montrer(const std::string& famille, std::int16_t element = 0) {
    if (!fenetre->onglet->Visible() && !fenetre->Fiche_intro->Visible()) Cliquer_Reseau(0, "fiche");
    simulated_user::ClickNode(Arbre(), element > 0 ? Noeud_Element(famille, element) : Noeud(famille));
  }
  void Famille_Donner(std::int16_t element, std::int16_t famille) {
    Variant valeur(famille);
    ASSERT_TRUE(Magasin().Element_Sauve(Variant(element), 11, valeur, nullptr, 0));
  }
  // Once the dialog has closed: the element table back, the tree refilled.
  void Fenetre_Reprise() {
    EXPECT_EQ(Magasin().Propriete_Nombre(), 12);
    EXPECT_EQ(Magasin().quel_numero_table(), 1);
  }
};

enum class Lanceur { Familles, Cle_Famille };

struct Cas_Lanceur {
  const char* nom;
  Lanceur lanceur;
  std::int16_t element;
  std::int16_t famille;
};

class LanceurSansElement : public LanceursFamilles, public testing::WithParamInterface<Cas_Lanceur> {
 protected:
  void Ouvrir(Lanceur lanceur) {
    switch (lanceur) {
      case Lanceur::Familles:
        return Cliquer_Principal("Familles");
      case Lanceur::Cle_Famille:
        return Cliquer_Reseau(0, "famille");
    }
  }
};

// Neither names a heat pump: "ok", even after a move, changes no heat pump's family.
TEST_P(LanceurSansElement, OpensTheDialogThenOkChangesNoHeatPumpsFamily) {
  const Cas_Lanceur& cas = GetParam();
  Demarrer_Familles();
  Fiche_Montrer("Collectif");
  const std::vector<std::string> liens = Liens_Familles();
  Dans_Le_Dialogue([&] {
    EXPECT_EQ(familles.Element_Demandeur(), cas.element);
    EXPECT_EQ(familles.Famille_Affichee(), cas.famille);
    Suivant();
    Presser("ok");
  });
  Ouvrir(cas.lanceur);
  Fenetre_Reprise();
  EXPECT_EQ(Liens_Familles(), liens);
  EXPECT_EQ(Arbre().SelectedItem(), &Arbre().Nodes()(1));
}

INSTANTIATE_TEST_SUITE_P(
    Familles, LanceurSansElement,
    testing::Values(Cas_Lanceur{"MainToolbarFamilies", Lanceur::Familles, 0, 1},
                    Cas_Lanceur{"ElementToolbarFamily", Lanceur::Cle_Famille, 0, 0}),
    [](const testing::TestParamInfo<Cas_Lanceur>& cas) { return std::string(cas.param.nom); });

TEST_F(LanceursFamilles, TheSheetsFamilyButtonThenOkChangesTheFamilyOfTheHeatPumpShownOnly) {
  Demarrer_Familles();
  Fiche_Montrer("Collectif", 34);
  std::vector<std::string> liens = Liens_Familles();
  const std::string code = fenetre->Saisie1(1).Text();
  const std::string famille = Propriete(34, 11);
  std::int16_t choisie = 0;
  Dans_Le_Dialogue([&] {
    EXPECT_EQ(familles.Element_Demandeur(), 34);
    EXPECT_EQ(std::to_string(familles.Famille_Affichee()), famille);
    test_support::CheckWindow(familles, "hexolar_feuil_famille_element");
    Suivant();
    choisie = familles.Famille_Affichee();
    Presser("ok");
  });
  test_support::ClickSeen(*Hexolar().saisie_c1);
  Fenetre_Reprise();
  EXPECT_EQ(Propriete(34, 11), std::to_string(choisie));
  const std::vector<std::int16_t> codes = Codes();
  for (std::size_t k = 0; k < codes.size(); ++k) {
    if (codes[k] == 34) liens[k] = std::to_string(choisie);
  }
  EXPECT_EQ(Liens_Familles(), liens);
  EXPECT_EQ(Hexolar().Element_Numero(), 34);
  EXPECT_EQ(fenetre->Saisie1(1).Text(), code);
}

class LienHorsFamilles : public LanceursFamilles, public testing::WithParamInterface<std::int16_t> {};

TEST_P(LienHorsFamilles, OpensOnFamilyOne) {
  Demarrer_Familles();
  Fiche_Montrer("Collectif", 34);
  Famille_Donner(34, GetParam());
  Dans_Le_Dialogue([&] {
    EXPECT_EQ(familles.Element_Demandeur(), 34);
    EXPECT_EQ(familles.Famille_Affichee(), 1);
    Presser("annuler");
  });
  test_support::ClickSeen(*Hexolar().saisie_c1);
  Fenetre_Reprise();
  EXPECT_EQ(Propriete(34, 11), std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Familles, LienHorsFamilles, testing::Values(std::int16_t{0}, std::int16_t{32000}),
                         [](const testing::TestParamInfo<std::int16_t>& cas) {
                           return cas.param == 0 ? std::string("Zero") : std::string("ThirtyTwoThousand");
                         });

// Once the dialog has closed, the main window's status bar says again what it said before:
// nothing the dialog's fields said, whichever page of the sheet is shown and however the dialog
// was left.
struct Cas_Etat {
  const char* nom;
  const char* onglet;
  bool validee;       // the value typed committed with Enter
  const char* geste;  // "ok" or "annuler"
};

class EtatApresFamilles : public LanceursFamilles, public testing::WithParamInterface<Cas_Etat> {};

TEST_P(EtatApresFamilles, TheStatusBarNoLongerSpeaksOfTheDialog) {
  const Cas_Etat& cas = GetParam();
  Demarrer_Familles();
  Fiche_Montrer("Collectif", 34);
  simulated_user::ClickTab(*fenetre->onglet, fenetre->onglet->Tabs()(cas.onglet));
  const std::string avant = Etat();
  std::string dans_le_dialogue;
  Dans_Le_Dialogue([&] {
    if (cas.validee) {
      Saisir(2, "Nouvelle désignation");
    } else {
      Taper(2, "Nouvelle désignation");
    }
    dans_le_dialogue = Etat_Familles();
    Presser(cas.geste);
  });
  Cliquer_Reseau(0, "famille");
  ASSERT_FALSE(dans_le_dialogue.empty()) << "the dialog's field said nothing on its status bar";
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(fenetre->onglet->SelectedItem()->Key(), cas.onglet);
  test_support::CheckWindow(*fenetre, std::string("hexolar_etat_apres_familles_") + cas.nom, kPages);
}

INSTANTIATE_TEST_SUITE_P(Familles, EtatApresFamilles,
                         testing::Values(Cas_Etat{"AnnulerApresUneSaisie", "Techniques", true, "annuler"},
                                         Cas_Etat{"AnnulerPendantUneSaisie", "Techniques", false, "annuler"},
                                         Cas_Etat{"OkSurLaRecherche", "rechercher", true, "ok"}),
                         [](const testing::TestParamInfo<Cas_Etat>& cas) { return std::string(cas.param.nom); });

}  // namespace

namespace {

// The family page's new-element button adds as the toolbar's "ajout" does.
TEST_F(LanceursFamilles, TheFamilyPagesNewElementButtonAddsAnElementToTheFamily) {
  Demarrer_Familles();
  Fiche_Montrer("Collectif");
  const std::size_t avant = Codes().size();
  test_support::ClickSeen(fenetre->c_aide(0));
  ASSERT_EQ(Codes().size(), avant + 1);
  const std::int16_t nouveau = Codes().back();
  EXPECT_EQ(Hexolar().Element_Numero(), nouveau);
  EXPECT_EQ(Famille_Stockee("Collectif").value_or("").rfind(std::to_string(nouveau) + ";", 0), 0U);
  EXPECT_GE(platform::vb::Val(fenetre->Saisie1(10).Text()), 0);
}

// The dialog's "ok" builds the record sheet again: the tab that was selected stays so, over its
// own page, and a click on another tab brings that tab's page.
TEST_F(LanceursFamilles, AfterOkTheSelectedTabAndTheShownPageAgree) {
  Demarrer_Familles();
  Fiche_Montrer("Collectif", 34);
  simulated_user::ClickTab(*fenetre->onglet, fenetre->onglet->Tabs()("rechercher"));
  ASSERT_TRUE(fenetre->fiche(3).Visible());
  Dans_Le_Dialogue([&] { Presser("ok"); });
  Cliquer_Reseau(0, "famille");
  ASSERT_NE(fenetre->onglet->SelectedItem(), nullptr);
  EXPECT_EQ(fenetre->onglet->SelectedItem()->Key(), "rechercher");
  EXPECT_TRUE(fenetre->fiche(3).Visible());
  EXPECT_FALSE(fenetre->fiche(0).Visible());
  simulated_user::ClickTab(*fenetre->onglet, fenetre->onglet->Tabs()("Techniques"));
  EXPECT_EQ(fenetre->onglet->SelectedItem()->Key(), "Techniques");
  EXPECT_FALSE(fenetre->fiche(3).Visible());
  // The general page, or the family page where the tree names no heat pump.
  EXPECT_TRUE(fenetre->fiche(0).Visible() || fenetre->Fiche_intro->Visible());
  test_support::CheckWindow(*fenetre, "hexolar_onglets_apres_familles", kPages);
}

// Back from the dialog opened by the main toolbar, the tree's first node is selected as a click
// selects it: the focus is on the tree, no longer in the name box that showed the family and
// now shows the catalogue's name, so that a key typed next renames nothing.
TEST_F(LanceursFamilles, AfterOkTheFocusIsOnTheTreeNotInTheCataloguesName) {
  Demarrer_Familles();
  Fiche_Montrer("Collectif");
  simulated_user::Click(fenetre->aide_ss(0));
  ASSERT_TRUE(fenetre->aide_ss(0).HasFocus());
  const std::string nom = platform::vb::CStr(Magasin().Parametrage_get(16, 0));
  Dans_Le_Dialogue([&] { Presser("ok"); });
  Cliquer_Principal("Familles");
  EXPECT_EQ(Arbre().SelectedItem(), &Arbre().Nodes()(1));
  ASSERT_TRUE(fenetre->Fiche_intro->Visible());
  EXPECT_EQ(fenetre->aide_ss(0).Text(), platform::vb::Trim(nom));
  EXPECT_FALSE(fenetre->aide_ss(0).HasFocus());
  EXPECT_TRUE(Arbre().HasFocus());
  simulated_user::PressKeyInWindow(*fenetre, 'X');
  EXPECT_EQ(platform::vb::CStr(Magasin().Parametrage_get(16, 0)), nom);
  test_support::CheckWindow(*fenetre, "hexolar_focus_apres_familles", kPages);
}

}  // namespace
