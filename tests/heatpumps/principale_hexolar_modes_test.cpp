// Hexolar's run modes on the demo heat pumps, entered from the command line and through
// clicks on the shown main toolbar: the buttons of each mode, the second library of
// TRANSFERT and its keep-changes question when leaving it.
#include "hexolar_clics.h"

#include "framework/cls_programme.h"
#include "platform/vb/variant.h"

#include <map>
#include <string>
#include <vector>

namespace {

using platform::app::Answer;

using Etats = std::map<std::string, bool>;  // key: visible

// The result is a map ordered by key, so the order of `cles` does not matter, but equality
// compares keys as well as flags: an expected map must name exactly the keys asked for here.
// Adding a key to a call means adding it to each case too.
Etats Visibles(platform::ui::Toolbar& barre, std::initializer_list<std::string> cles) {
  Etats etats;
  for (const std::string& cle : cles) etats[cle] = barre.Buttons()(cle).Visible();
  return etats;
}

// `nom` serves twice, as the last field of the command line and as the name of the test case, so
// it has to be the mode's word and stay valid in a test name.
struct Mode_Cas {
  std::string nom;
  std::int32_t mode;
  Etats principale;
  Etats reseau;
};

class HexolarModeTest : public HexolarTest, public testing::WithParamInterface<Mode_Cas> {};

TEST_P(HexolarModeTest, TheCommandLinesModeShowsItsButtonsOnly) {
  const Mode_Cas& cas = GetParam();
  // The mode comes last, after "DEMO" and an empty field: the SAISIE case ends in
  // ";;DEMO;;SAISIE".
  Demarrer_Hexolar(Etude() + ";;DEMO;;" + cas.nom);
  EXPECT_EQ(fenetre->Mode_Courant, cas.mode);
  EXPECT_EQ(Visibles(fenetre->Toolbar_principale,
                     {"Familles", "annule", "retablie", "maj", "saisie", "imprime", "annuler", "selection", "quitter"}),
            cas.principale);
  EXPECT_EQ(Visibles(fenetre->Toolbar_reseau(0), {"ajout", "suppression", "copie", "couper", "coller", "famille"}),
            cas.reseau);
  // The second pane, its transfer panel and the open library go together. In SAISIE and SELECTION
  // `Bib_Ouverte[1]` is null, so it can be used only during TRANSFERT.
  EXPECT_EQ(fenetre->fond(1).Visible(), cas.mode == Mode_Transfert);
  EXPECT_EQ(fenetre->transfert_fond.Visible(), cas.mode == Mode_Transfert);
  EXPECT_EQ(fenetre->Bib_Ouverte[1] != nullptr, cas.mode == Mode_Transfert);
}

// "maj" and "saisie" are never visible together: SAISIE shows the first, TRANSFERT the second,
// SELECTION neither. The transfer tests below use them to enter and leave TRANSFERT.
INSTANTIATE_TEST_SUITE_P(
    Modes, HexolarModeTest,
    testing::Values(
        Mode_Cas{"SAISIE", Mode_Saisie,
                 {{"Familles", true}, {"annule", true}, {"retablie", true}, {"maj", true}, {"saisie", false},
                  {"imprime", true}, {"annuler", false}, {"selection", false}, {"quitter", true}},
                 {{"ajout", true}, {"suppression", true}, {"copie", false}, {"couper", false}, {"coller", false},
                  {"famille", true}}},
        Mode_Cas{"SELECTION", Mode_Selection,
                 {{"Familles", true}, {"annule", true}, {"retablie", true}, {"maj", false}, {"saisie", false},
                  {"imprime", true}, {"annuler", true}, {"selection", true}, {"quitter", false}},
                 {{"ajout", false}, {"suppression", true}, {"copie", false}, {"couper", false}, {"coller", false},
                  {"famille", false}}},
        Mode_Cas{"TRANSFERT", Mode_Transfert,
                 {{"Familles", true}, {"annule", true}, {"retablie", true}, {"maj", false}, {"saisie", true},
                  {"imprime", true}, {"annuler", false}, {"selection", false}, {"quitter", true}},
                 {{"ajout", false}, {"suppression", false}, {"copie", true}, {"couper", true}, {"coller", true},
                  {"famille", false}}}),
    [](const testing::TestParamInfo<Mode_Cas>& cas) { return cas.param.nom; });

class HexolarTransfertTest : public HexolarClicsTest {
 protected:
  // Reaches TRANSFERT from SAISIE by a click, with the record sheet showing beforehand, so that a
  // test can check both that it disappears and that it returns.
  void Entrer() {
    Demarrer_Hexolar(Etude() + ";;DEMO;;SAISIE");
    // The click is made only when the starting display is not already the record sheet.
    if (!fenetre->onglet->Visible()) Cliquer_Reseau(0, "fiche");
    ASSERT_TRUE(fenetre->onglet->Visible());
    Cliquer_Principal("maj");
    ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  }
};

// The record sheet gives way to the second library for as long as TRANSFERT lasts; leaving
// it by "saisie" brings the record sheet back, whatever display was chosen in between.
TEST_F(HexolarTransfertTest, TheRecordSheetIsHiddenDuringTransfertAndBackAfterIt) {
  Entrer();
  EXPECT_EQ(fenetre->fond(1).ToolTipText(), Standard_Pac());
  EXPECT_FALSE(fenetre->onglet->Visible());
  // Parameter 1 changes with the display: "0" on entering with the sheet hidden, "2" after
  // "tableau", then "1" once the sheet is back. The table chosen during the transfer is therefore
  // not kept on leaving.
  EXPECT_EQ(Programme().Parametre_Get(1), "0");
  Cliquer_Reseau(0, "tableau");
  EXPECT_EQ(Programme().Parametre_Get(1), "2");
  Cliquer_Principal("saisie");
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Saisie);
  EXPECT_EQ(Programme().Parametre_Get(1), "1");
  EXPECT_TRUE(fenetre->onglet->Visible());
  EXPECT_FALSE(fenetre->fond(1).Visible());
  EXPECT_EQ(fenetre->Bib_Ouverte[1], nullptr);
  // The separator after "coller" stays.
  EXPECT_FALSE(fenetre->Toolbar_reseau(0).Buttons()("coller").Visible());
  // Separators have an empty key, so this one is reached through the button before it.
  EXPECT_TRUE(Bouton_Suivant(fenetre->Toolbar_reseau(0), "coller").Visible());
}

TEST_F(HexolarTransfertTest, LeavingItAsksNothingWhenTheSecondLibraryIsUnchanged) {
  Entrer();
  // Read after entering, so the comparison covers only what leaving does to the file.
  const std::string avant = Lire(Standard_Pac());
  Cliquer_Principal("saisie");
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Saisie);
  EXPECT_EQ(Lire(Standard_Pac()), avant);
}

struct Reponse_Cas {
  std::string nom;
  std::string cle;  // "saisie" leaves TRANSFERT, "quitter" closes the window
  Answer reponse;
  bool enregistree;
};

class HexolarTransfertReponseTest : public HexolarTransfertTest, public testing::WithParamInterface<Reponse_Cas> {};

// Leaving TRANSFERT, for SAISIE or by the closing of the window, asks whether the second
// library's changes are kept and saves them only on Yes.
TEST_P(HexolarTransfertReponseTest, LeavingItWithAChangedSecondLibraryAsksWhetherToKeepTheChanges) {
  const Reponse_Cas& cas = GetParam();
  Entrer();
  const std::string avant = Lire(Standard_Pac());
  platform::vb::Variant nom("AQUA-MODIFIE");
  // This changes property 3 of element 1 in the open library only. The file must stay as it was
  // until the answer, which the No cases confirm.
  ASSERT_TRUE(fenetre->Bib_Ouverte[1]->Element_Sauve(platform::vb::Variant(std::int16_t{1}), 3, nom, nullptr, 0));
  // The answer is queued before the click, since the question comes up while the click is handled.
  boxes.ExpectBox("Voulez-vous conserver les modifications apportées au fichier 'Liste des pompes à chaleur' ?",
                  cas.reponse);
  Cliquer_Principal(cas.cle);
  if (cas.cle == "saisie") {
    EXPECT_EQ(fenetre->Mode_Courant, Mode_Saisie);
    EXPECT_EQ(fenetre->Bib_Ouverte[1], nullptr);
  } else {
    // Closing is judged by the exit codes recorded by the suite: exactly one, and it is 0.
    EXPECT_EQ(suite_->sorties, std::vector<int>{0});
  }
  // One comparison serves both answers: Yes expects different bytes, No the same bytes.
  EXPECT_EQ(Lire(Standard_Pac()) != avant, cas.enregistree);
  // Stops the test before `front()` is called on an empty list.
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().front().title, "Gestion des Pompes a chaleur : Mise à jour");
  EXPECT_EQ(boxes.Shown().front().icon, platform::app::Icon::Question);
}

INSTANTIATE_TEST_SUITE_P(Reponses, HexolarTransfertReponseTest,
                         testing::Values(Reponse_Cas{"SaisieOui", "saisie", Answer::Yes, true},
                                         Reponse_Cas{"SaisieNon", "saisie", Answer::No, false},
                                         Reponse_Cas{"QuitterOui", "quitter", Answer::Yes, true},
                                         Reponse_Cas{"QuitterNon", "quitter", Answer::No, false}),
                         [](const testing::TestParamInfo<Reponse_Cas>& cas) { return cas.param.nom; });

}  // namespace
