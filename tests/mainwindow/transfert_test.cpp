// The transfer between the catalogue (pane 0) and the second library (pane 1) in run mode
// TRANSFERT, on the demo départements catalogue: both directions, the questions of an
// automatic family, the automatic family found from the other side, and undo.
#include "arbres_fixture.h"

#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "test_support/window_check.h"

#include <algorithm>

namespace {

using platform::app::Answer;

// Both panes start with this many elements. One copied element therefore makes 102 in the
// destination, while the source must still count 101.
constexpr std::size_t kElements = 101;

struct Sens_Cas {
  std::string nom;
  // Button 0 copies from pane 1 to pane 0 and button 1 from pane 0 to pane 1.
  std::int16_t bouton;
  std::int16_t source;
  std::int16_t destination;
  std::string bulle;
  std::string etat;
  std::string annulation;
};

class TransfertTest : public ArbresTest {
 protected:
  void Entrer() {
    Demarrer_Demo(Etude() + ";;DEMO;;TRANSFERT");
    // The transfers below depend on this mode, which the last part of the start argument selects.
    ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  }
  // Setting the button's value runs the transfer at once, within this call, so the questions it
  // will ask must be queued beforehand.
  void Transferer(std::int16_t bouton) { fenetre->c_transfert(bouton).Value(true); }
  // The copy of a département whose number the destination holds is agreed to under a free one.
  void Numero_Tenu(const std::string& numero) {
    boxes.ExpectBoxStartingWith("Attention, l'élément " + numero + " existe déjà dans la base de destination !",
                                Answer::Yes);
  }
  // Reads property 4 of an element, the one that holds its zone, as a number. The record number
  // that Element_Charge asks for is not used afterwards.
  std::int16_t Zone(std::int16_t code, std::int16_t pane) {
    std::int32_t enregistrement = 0;
    return static_cast<std::int16_t>(platform::vb::Val(
        platform::vb::CStr(Magasin(pane).Element_Charge(4, platform::vb::Variant(code), enregistrement))));
  }
  // The tooltip of "annule" names the last action that can be undone, so the tests also use it to
  // see whether a snapshot was taken.
  std::string Bulle(const std::string& cle) const { return fenetre->Toolbar_principale.Buttons()(cle).ToolTipText(); }
};

class TransfertSensTest : public TransfertTest, public testing::WithParamInterface<Sens_Cas> {};

}  // namespace

TEST_P(TransfertSensTest, CopiesTheSelectedElementIntoTheOtherPanesFamilyAndUndoTakesItBack) {
  const Sens_Cas& cas = GetParam();
  Entrer();
  // The tooltips name the sides: the catalogue on the left, the library on the right.
  EXPECT_LT(fenetre->fond(0).Left(), fenetre->fond(1).Left());
  EXPECT_EQ(fenetre->c_transfert(cas.bouton).ToolTipText(), cas.bulle);
  Choisir(Noeud_Element("Bretagne", 22, cas.source), cas.source);
  // The transfer works on the current selections: an element on the source side and a family on
  // the destination side. Both have to be made before the button is used.
  Choisir(Noeud("Bretagne", cas.destination), cas.destination);

  Numero_Tenu("22");
  Transferer(cas.bouton);
  ASSERT_EQ(Codes(cas.destination).size(), kElements + 1);
  // The new element is the last code of the destination. Its number is not 22, which is held there
  // already, so the test finds the copy by its position.
  const std::int16_t copie = Codes(cas.destination).back();
  EXPECT_EQ(Nom_Element(copie, cas.destination), "Côtes-d'Armor");
  // A family stores its elements as a run of " code;" entries, and the copy is appended behind
  // those of kBretagne.
  EXPECT_EQ(Famille_Stockee("Bretagne", cas.destination), kBretagne + " " + std::to_string(copie) + ";");
  // The source keeps all its elements: the transfer copies and does not move.
  EXPECT_EQ(Codes(cas.source).size(), kElements);
  EXPECT_EQ(Etat(), cas.etat);
  EXPECT_EQ(Bulle("annule"), "Annule la dernière action : " + cas.annulation);

  // Undo has to restore both the element and the family's list. A list still naming the removed
  // code would fail the comparison with kBretagne.
  Cliquer("annule");
  EXPECT_EQ(Codes(cas.destination).size(), kElements);
  EXPECT_EQ(Famille_Stockee("Bretagne", cas.destination), kBretagne);
  EXPECT_EQ(Codes(cas.source).size(), kElements);
  Cliquer("retablie");
  EXPECT_EQ(Codes(cas.destination).size(), kElements + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sens, TransfertSensTest,
    testing::Values(
        Sens_Cas{"Importation", 0, 1, 0, "Déplace une copie de l'élément sélectionné  à droite vers la liste de gauche",
                 "Les éléments sélectionnés de la bibliothéque ont été copiés dans le catalogue de l'étude.",
                 "Importation d'un élément"},
        Sens_Cas{"Exportation", 1, 0, 1, "Déplace une copie de l'élément sélectionné  à gauche vers la liste de droite",
                 "Les éléments sélectionnés du catalogue ont été copiés dans la bibliothéque.",
                 "Exportation d'un élément"}),
    [](const testing::TestParamInfo<Sens_Cas>& cas) { return cas.param.nom; });

namespace {

struct Question_Cas {
  std::string nom;
  std::int16_t bouton;
  Answer reponse;
  bool copie;
  // The zone expected on the copy. It is not looked at when copie is false.
  std::int16_t zone;
};

class TransfertQuestionTest : public TransfertTest, public testing::WithParamInterface<Question_Cas> {};

}  // namespace

// Côtes-d'Armor (zone 1) copied into the automatic family of zone 0.
TEST_P(TransfertQuestionTest, TheAnswerAboutTheAutomaticFamilysValueDecidesTheCopy) {
  const Question_Cas& cas = GetParam();
  Entrer();
  const std::int16_t source = cas.bouton == 0 ? 1 : 0;
  // 1 - source exchanges the two panes: 0 becomes 1 and 1 becomes 0.
  const std::int16_t destination = 1 - source;
  Choisir(Noeud_Element("Bretagne", 22, source), source);
  Choisir(Noeud("##F0##", destination), destination);

  // Two questions come up for this copy, first the number already held and then the value the
  // automatic family would impose.
  Numero_Tenu("22");
  boxes.ExpectBoxStartingWith("Attention, le déplacement de l'élément 22 dans à la chemise ", cas.reponse);
  Transferer(cas.bouton);
  ASSERT_EQ(Codes(destination).size(), kElements + (cas.copie ? 1 : 0));
  if (cas.copie) {
    EXPECT_EQ(Zone(Codes(destination).back(), destination), cas.zone);
    // Only the beginning of the message is compared, since the rest differs with the direction of
    // the copy.
    EXPECT_EQ(Etat().find("Les éléments sélectionnés "), 0u);
  } else {
    // A copy that stopped before its first element is not reported as done.
    EXPECT_EQ(Etat(), "Aucun élément n'a été copié.");
  }
}

// Yes copies the element with its own zone 1, No copies it with the family's zone 0, and Cancel
// copies nothing, so the count stays at 101.
INSTANTIATE_TEST_SUITE_P(Reponses, TransfertQuestionTest,
                         testing::Values(Question_Cas{"ImportationGardeSaValeur", 0, Answer::Yes, true, 1},
                                         Question_Cas{"ImportationPrendLaValeurDeLaFamille", 0, Answer::No, true, 0},
                                         Question_Cas{"ImportationAbandonnee", 0, Answer::Cancel, false, 0},
                                         Question_Cas{"ExportationPrendLaValeurDeLaFamille", 1, Answer::No, true, 0},
                                         Question_Cas{"ExportationAbandonnee", 1, Answer::Cancel, false, 0}),
                         [](const testing::TestParamInfo<Question_Cas>& cas) { return cas.param.nom; });

// A copy refused at its code question copies nothing, says so and takes no snapshot: the
// undo takes back the copy before it, in the saved catalogue too.
TEST_F(TransfertTest, ACopyRefusedByItsQuestionSaysSoAndLeavesTheEarlierCopyUndoable) {
  Entrer();
  Choisir(Noeud_Element("Bretagne", 22, 1), 1);
  Choisir(Noeud("Bretagne", 0), 0);
  Numero_Tenu("22");
  platform::ui::simulated_user::Click(fenetre->c_transfert(0));
  ASSERT_EQ(Codes(0).size(), kElements + 1);
  boxes.ExpectBoxStartingWith("Attention, l'élément 22 existe déjà dans la base de destination !", Answer::No);
  platform::ui::simulated_user::Click(fenetre->c_transfert(0));
  // Both questions must have been asked by now, one for each click, before the undo is tried.
  boxes.VerifyAndClear();
  EXPECT_EQ(Codes(0).size(), kElements + 1);
  EXPECT_EQ(Etat(), "Aucun élément n'a été copié.");

  // Had the refused copy taken a snapshot, this undo would only lead back to the state with 102
  // elements. It must reach 101, the state before the accepted copy.
  Cliquer("annule");
  EXPECT_EQ(Codes(0).size(), kElements);
  EXPECT_EQ(Famille_Stockee("Bretagne"), kBretagne);
  // The family is read again from the saved catalogue, which shows that the undo was written there
  // and not only applied in memory.
  const std::optional<Famille_Lue> relue = Famille_Sauvee("Bretagne");
  ASSERT_TRUE(relue.has_value());
  EXPECT_EQ(relue->liste, kBretagne);
}

namespace {

// Bretagne's four départements copied from the library into the catalogue's Bretagne, each
// agreed to or refused at its code question.
struct Reponses_Cas {
  std::string nom;
  std::vector<Answer> reponses;  // for 22, 29, 35 and 56
  std::string etat;
};

class TransfertReponsesTest : public TransfertTest, public testing::WithParamInterface<Reponses_Cas> {};

}  // namespace

TEST_P(TransfertReponsesTest, TheStatusBarSaysWhatWasCopied) {
  const Reponses_Cas& cas = GetParam();
  Entrer();
  // The family node is clicked, not one of its elements, so the transfer takes all four
  // départements.
  platform::ui::simulated_user::ClickNode(Arbre(1), Noeud("Bretagne", 1));
  platform::ui::simulated_user::ClickNode(Arbre(0), Noeud("Bretagne", 0));
  const std::vector<std::string> numeros = {"22", "29", "35", "56"};
  std::size_t acceptes = 0;
  for (std::size_t k = 0; k < numeros.size(); ++k) {
    // One question is queued for each number, in the order in which the family lists them. A
    // refusal skips that element and the questions go on with the next.
    boxes.ExpectBoxStartingWith("Attention, l'élément " + numeros[k] + " existe déjà dans la base de destination !",
                                cas.reponses[k]);
    if (cas.reponses[k] == Answer::Yes) ++acceptes;
  }
  platform::ui::simulated_user::Click(fenetre->c_transfert(0));
  boxes.VerifyAndClear();
  EXPECT_EQ(Codes(0).size(), kElements + acceptes);
  EXPECT_EQ(Etat(), cas.etat);
  const std::optional<Famille_Lue> relue = Famille_Sauvee("Bretagne");
  ASSERT_TRUE(relue.has_value());
  // Each code in the list ends with a semicolon, so counting them counts the elements: with one
  // refusal out of four the saved family holds 4 + 3 = 7.
  EXPECT_EQ(std::count(relue->liste.begin(), relue->liste.end(), ';'), 4 + static_cast<std::ptrdiff_t>(acceptes));
  // The case name is part of the check's name, which keeps the three windows apart.
  test_support::CheckWindow(*fenetre, "transfert_reponses_" + cas.nom);
}

// The message depends on how many copies were made: all four, some of them, or none.
INSTANTIATE_TEST_SUITE_P(
    Reponses, TransfertReponsesTest,
    testing::Values(Reponses_Cas{"TousAcceptes",
                                 {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes},
                                 "Les éléments sélectionnés de la bibliothéque ont été copiés dans le catalogue de l'étude."},
                    Reponses_Cas{"UnRefuse",
                                 {Answer::Yes, Answer::No, Answer::Yes, Answer::Yes},
                                 "Les éléments sélectionnés n'ont pas tous été copiés."},
                    Reponses_Cas{"TousRefuses",
                                 {Answer::No, Answer::No, Answer::No, Answer::No},
                                 "Aucun élément n'a été copié."}),
    [](const testing::TestParamInfo<Reponses_Cas>& cas) { return cas.param.nom; });

TEST_F(TransfertTest, WithoutAFamilyInTheDestinationTheElementGoesIntoTheAutomaticFamilyOfItsValue) {
  Entrer();
  Choisir(Noeud_Element("Bretagne", 22, 1), 1);
  // Clearing both strings leaves pane 0 with no family to copy into, so the transfer has to find
  // one itself.
  fenetre->Famille_Courante[0].clear();
  fenetre->Element_Courant[0].clear();

  Numero_Tenu("22");
  Transferer(0);
  // Element 22 has zone 1, which leads to the automatic family "##F1##". That family also becomes
  // the current one of the destination.
  EXPECT_EQ(fenetre->Famille_Courante[0], "##F1##");
  ASSERT_EQ(Codes(0).size(), kElements + 1);
  // The zone already agrees with the family, so no question about the value is queued and the copy
  // keeps its 1.
  EXPECT_EQ(Zone(Codes(0).back(), 0), 1);
}

TEST_F(TransfertTest, WithNoFamilyInTheSourceItsRootFamilyIsCopied) {
  Entrer();
  Choisir(Noeud("Bretagne", 0), 0);
  // With neither a family nor an element current in pane 1, the copy falls back on the root
  // family, which contains the whole library.
  fenetre->Famille_Courante[1].clear();
  fenetre->Element_Courant[1].clear();

  // Every département of the library has its number in the catalogue.
  for (std::size_t k = 0; k < kElements; ++k) boxes.ExpectBoxStartingWith("Attention, l'élément ", Answer::Yes);
  Transferer(0);
  // All 101 elements are copied beside the 101 already there, which makes 202.
  EXPECT_EQ(Codes(0).size(), 2 * kElements);
}

TEST_F(TransfertTest, AnElementOutsideTheSelectedFamilyStillLetsTheFamilyBeCopied) {
  Entrer();
  Choisir(Noeud_Element("Bretagne", 22, 1), 1);
  fenetre->Element_Courant[1] = " 75;";  // Paris is not in the family "Bretagne"
  Choisir(Noeud("Bretagne", 0), 0);

  Numero_Tenu("75");
  Transferer(0);
  // A single element arrives, the current element 75, and not the 22 selected in the tree before.
  ASSERT_EQ(Codes(0).size(), kElements + 1);
  EXPECT_EQ(Nom_Element(Codes(0).back(), 0), "Paris");
}

TEST_F(TransfertTest, ASourceFamilyWithoutANodeAsksForASelectionAndTakesNoSnapshot) {
  Entrer();
  Choisir(Noeud("Bretagne", 0), 0);
  const std::string bulle = Bulle("annule");
  // No node of the tree belongs to this family name, so the source has no selection to copy from.
  fenetre->Famille_Courante[1] = "Absente";

  boxes.ExpectBoxStartingWith("Sélectionnez un élément de la liste '");
  Transferer(0);
  EXPECT_EQ(Codes(0).size(), kElements);
  // An unchanged tooltip shows that the attempt did not register an action to undo.
  EXPECT_EQ(Bulle("annule"), bulle);
}

namespace {

struct Annulation_Cas {
  std::string nom;
  std::int16_t bouton;
  // The pane changed after the transfer. In both cases it is the transfer's source: button 0 reads
  // from pane 1, and pane 1 is changed next.
  std::int16_t pane_suivant;
};

class TransfertAnnulationTest : public TransfertTest, public testing::WithParamInterface<Annulation_Cas> {};

}  // namespace

// After a transfer, a change in one pane alone: undo takes back that change and leaves the
// other pane's transfer as it is.
TEST_P(TransfertAnnulationTest, UndoRestoresOnlyTheStoresOfTheLastChange) {
  const Annulation_Cas& cas = GetParam();
  Entrer();
  const std::int16_t source = cas.bouton == 0 ? 1 : 0;
  const std::int16_t destination = 1 - source;
  Choisir(Noeud_Element("Bretagne", 22, source), source);
  Choisir(Noeud("Bretagne", destination), destination);
  Numero_Tenu("22");
  Transferer(cas.bouton);
  ASSERT_EQ(Codes(destination).size(), kElements + 1);

  // The other pane is the transfer's destination, so avant is 101 and autre_apres is 102.
  const std::int16_t autre = 1 - cas.pane_suivant;
  const std::size_t avant = Codes(cas.pane_suivant).size();
  const std::size_t autre_apres = Codes(autre).size();
  Choisir(Noeud_Element("Bretagne", 29, cas.pane_suivant), cas.pane_suivant);
  // Copying and pasting within one pane changes that pane's store alone, unlike the transfer
  // before it.
  Bouton(cas.pane_suivant, "copie");
  Choisir(Noeud("##F1##", cas.pane_suivant), cas.pane_suivant);  // the zone of Finistère: no question on it
  Numero_Tenu("29");
  Bouton(cas.pane_suivant, "coller");
  ASSERT_EQ(Codes(cas.pane_suivant).size(), avant + 1);

  Cliquer("annule");
  // The undone pane returns to 101 elements while the other stays at 102. An undo that restored
  // both panes to an older state would take the transferred element away too.
  EXPECT_EQ(Codes(cas.pane_suivant).size(), avant);
  EXPECT_EQ(Codes(autre).size(), autre_apres);
}

INSTANTIATE_TEST_SUITE_P(Changements, TransfertAnnulationTest,
                         testing::Values(Annulation_Cas{"CollageDansLaBibliothequeApresImportation", 0, 1},
                                         Annulation_Cas{"CollageDansLeCatalogueApresExportation", 1, 0}),
                         [](const testing::TestParamInfo<Annulation_Cas>& cas) { return cas.param.nom; });
