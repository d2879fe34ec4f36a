// Hexolar's record sheet on the demo heat pumps, driven through the shown window: the moves
// between fields, the display of a heat pump by its type, the save of its code, family and
// type, the pages of its tabs and the family title.
#include "fiche_demo_fixture.h"

#include "heatpumps/principale_hexolar.h"
#include "platform/ui/keys.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "profiles/profils.h"
#include "test_support/window_check.h"

#include <initializer_list>
#include <string>

namespace {

namespace user = platform::ui::simulated_user;
using platform::ui::vbCtrlMask;
using platform::vb::Variant;

// The window is given as a factory, so building this constant at program start creates no window;
// one exists once a test has the factory called.
const Programme_Demo kHexolar{"HEXOLAR", "PAC", Profil_Hexolar, [] { return std::make_unique<principale_hexolar>(); }};

// Heat pumps of the demo family "Résidentiel": a water/water one and an air/water one.
constexpr std::int16_t kAQ060 = 1;
constexpr std::int16_t kAL045 = 11;
constexpr std::int16_t kAL060 = 12;

// The fields of the properties 2 (code), 3, 5, 6, 7, 9 and 12, and the family and type combos.
constexpr std::int16_t kCode = 1, kDesignation = 2, kTemperature1 = 5, kTemperature2 = 10, kFournie1 = 11,
                       kFournie2 = 12, kAbsorbee1 = 13, kCoupure = 6;
// Combo indexes share small numbers with the fields, so a control written as one number has combo
// k as -1 - k: the family combo is -2 and the type combo -3, apart from fields 1 and 2.
constexpr std::int16_t kFamille = 1, kType = 2;

// Trims as well as converts, so that blanks around a stored text do not decide a comparison.
std::string Texte(const Variant& valeur) { return platform::vb::Trim(platform::vb::CStr(valeur)); }

using FicheHexolarTest = FicheDemoTest;

// The controls coded as FicheDemoTest::Controle reads them.
struct Deplacement {
  // Becomes the end of the test's name, so it must be unique in the list and hold nothing but
  // letters, digits and underscores.
  const char* nom;
  std::int16_t element;
  std::int16_t depuis;
  // A Visual Basic key code: 13 is Enter, and 37, 38, 39 and 40 are Left, Up, Right and Down.
  std::int16_t touche;
  std::int16_t shift;
  // Equal to depuis when the key must leave the focus where it is.
  std::int16_t vers;
};

class FicheHexolarNavigationTest : public FicheHexolarTest, public testing::WithParamInterface<Deplacement> {};

TEST_P(FicheHexolarNavigationTest, MovesTheFocusAlongTheHeatPumpsFields) {
  const Deplacement& cas = GetParam();
  // A two-way choice: a case with an element other than kAQ060 is shown on AL045, so a row for a
  // third heat pump needs this line changed too.
  Montrer(kHexolar, "Résidentiel", cas.element == kAQ060 ? "AQ060" : "AL045");
  user::PressKey(Controle(cas.depuis), cas.touche, cas.shift);
  EXPECT_TRUE(Controle(cas.vers).HasFocus());
}

// The rows pin the order code, designation, family, type, first temperature, and the cut-off
// temperature leading back to the code. Left and Right are tried with and without Ctrl in turn
// because a plain one belongs to the text, and a plain Down in a combo belongs to its list. On a
// water pump, Enter in the type combo lands on field 12, since fields 5 and 11 are greyed.
INSTANTIATE_TEST_SUITE_P(
    Touches, FicheHexolarNavigationTest,
    testing::Values(
        Deplacement{"EnterInTheCodeGoesToTheDesignation", kAL045, kCode, 13, 0, kDesignation},
        Deplacement{"EnterInTheDesignationPassesTheFamilyTitleForItsCombo", kAL045, kDesignation, 13, 0,
                    -1 - kFamille},
        Deplacement{"EnterInTheFamilyComboGoesToTheTypeCombo", kAL045, -1 - kFamille, 13, 0, -1 - kType},
        Deplacement{"CtrlDownInTheTypeComboGoesToTheFirstTemperature", kAL045, -1 - kType, 40, vbCtrlMask,
                    kTemperature1},
        Deplacement{"DownInTheTypeComboStaysWithTheCombo", kAL045, -1 - kType, 40, 0, -1 - kType},
        Deplacement{"EnterInTheTypeComboOfAWaterPumpPassesItsTwoGreyedFields", kAQ060, -1 - kType, 13, 0, kFournie2},
        Deplacement{"UpInTheCodeKeepsTheFocus", kAL045, kCode, 38, 0, kCode},
        Deplacement{"PlainRightMovesNothing", kAL045, kCode, 39, 0, kCode},
        Deplacement{"CtrlLeftInTheFirstTemperatureGoesBackToTheType", kAL045, kTemperature1, 37, vbCtrlMask,
                    -1 - kType},
        Deplacement{"DownInTheSecondTemperatureGoesToTheFirstPower", kAL045, kTemperature2, 40, 0, kFournie1},
        Deplacement{"UpInTheSecondTemperatureGoesBackToTheFirst", kAL045, kTemperature2, 38, 0, kTemperature1},
        Deplacement{"EnterInTheCutOffTemperatureReturnsToTheCode", kAL045, kCoupure, 13, 0, kCode}),
    [](const testing::TestParamInfo<Deplacement>& cas) { return std::string(cas.param.nom); });

// With the whole loop hidden, the search for the next field finds no taker and has to give up
// after going round; the focus then stays on the field where Enter was pressed.
TEST_F(FicheHexolarTest, AMoveEndsWhenNoFieldOfTheCycleCanTakeTheFocus) {
  Montrer(kHexolar, "Résidentiel", "AL045");
  // Field 10, the second temperature, is left out of this list because it must stay visible to
  // receive the key.
  for (std::int16_t k : {1, 2, 5, 11, 12, 13, 14, 6}) Champ(k).Visible(false);
  for (std::int16_t k : {kFamille, kType}) fenetre->fiche_combo(k).Visible(false);
  user::PressKey(Champ(kTemperature2), platform::ui::vbKeyReturn);
  EXPECT_TRUE(Champ(kTemperature2).HasFocus());
}

// A check box for the cut-off temperature in the place of its field: Enter in the field
// before takes the focus there, and the hint names what the box sets.
TEST_F(FicheHexolarTest, ACheckBoxThatGetsTheFocusNamesThePropertyItSets) {
  Montrer(kHexolar, "Résidentiel", "AL045");
  // The Tag carries the property number, here 12. Clearing it on the field leaves the check box as
  // the one control of the two that stands for the property, and hiding the field keeps it from
  // taking the focus first.
  Champ(kCoupure).Tag("");
  Champ(kCoupure).Visible(false);
  platform::ui::CheckBox& case_ = fenetre->Fiche_Check(0);
  case_.Tag("12");
  case_.Visible(true);
  // Field 14 comes just before the cut-off temperature in the Enter order, so a single Enter
  // should reach the box.
  user::Click(Champ(14));
  user::PressKey(Champ(14), platform::ui::vbKeyReturn);
  ASSERT_TRUE(case_.HasFocus());
  EXPECT_EQ(Etat(), "Sélectionnez ou non la propriété 'Temp ext coupure PAC' de l'élément sélectionné...");
}

TEST_F(FicheHexolarTest, AWaterPumpGreysAndBlanksTheAirFieldsAndWritesNothing) {
  Montrer(kHexolar, "Résidentiel", "AL045");
  // Values that blanking would lose.
  Ecrire(kAQ060, 5, Variant(3.0F));
  Ecrire(kAQ060, 7, Variant(5000.0F));
  Ecrire(kAQ060, 9, Variant(1200.0F));
  // Taken after the three writes and before the water pump is shown, so that a blank saved over 3,
  // 1200 or 5000 changes the bytes. The whole table is compared, which also catches a write to
  // another heat pump.
  const std::string avant = Octets_Table();
  Cliquer("Résidentiel", "AQ060");
  for (std::int16_t k : {kTemperature1, kFournie1, kAbsorbee1}) {
    EXPECT_EQ(Champ(k).Text(), "") << k;
    EXPECT_FALSE(Champ(k).Enabled()) << k;
    // The grey has three equal bytes, so it reads the same in Visual Basic's blue-green-red order
    // as in red-green-blue.
    EXPECT_EQ(Champ(k).BackColor(), 0xBFBFBF) << k;
  }
  // Through every field of the sheet that takes the focus, and on to another heat pump.
  Champ(kCode).SetFocus();
  // The list is in Enter order, and the focus is checked before each key, so a wrong stop is
  // reported by the control's name. Fields 5, 11 and 13 are absent because they are greyed, and
  // field 10 is not a stop on this path either.
  for (platform::ui::Control* controle :
       std::initializer_list<platform::ui::Control*>{&Champ(kCode), &Champ(kDesignation), &fenetre->fiche_combo(kFamille),
                                                     &fenetre->fiche_combo(kType), &Champ(kFournie2), &Champ(14),
                                                     &Champ(kCoupure)}) {
    ASSERT_TRUE(controle->HasFocus()) << controle->Name();
    user::PressKeyInWindow(*fenetre, platform::ui::vbKeyReturn);
  }
  EXPECT_TRUE(Champ(kCode).HasFocus());
  // Choosing another heat pump is the last moment at which a blanked field could still be saved,
  // so the bytes are compared after it.
  Cliquer("Résidentiel", "AL045");
  EXPECT_EQ(Octets_Table(), avant);
  // Shows that the value written at the start really was in the table; equal bytes alone would
  // also hold if the write had not landed.
  EXPECT_EQ(Valeur(kAQ060, 7).NumberValue(), 5000);
}

TEST_F(FicheHexolarTest, AnAirPumpShowsTheAirFieldsWhiteAndEnabled) {
  // Starts from a water pump so that the three fields are already grey and empty, and the change
  // to AL045 has to restore them.
  Montrer(kHexolar, "Résidentiel", "AQ060");
  Cliquer("Résidentiel", "AL045");
  for (std::int16_t k : {kTemperature1, kFournie1, kAbsorbee1}) {
    EXPECT_TRUE(Champ(k).Enabled()) << k;
    EXPECT_EQ(Champ(k).BackColor(), 0xFFFFFF) << k;
  }
  EXPECT_EQ(Champ(kFournie1).Text(), "4500");
}

TEST_F(FicheHexolarTest, AMissingSecondTemperatureIsShownAndStoredAsMinusSeven) {
  Montrer(kHexolar, "Résidentiel", "AL045");
  // Both values are written while AL045 is shown, so it is the later display of each heat pump
  // that may change them: the 0 of AL060 becomes -7, while the 3 of AQ060 is kept.
  Ecrire(kAL060, 6, Variant(0.0F));
  Ecrire(kAQ060, 6, Variant(3.0F));
  Cliquer("Résidentiel", "AL060");
  EXPECT_EQ(Valeur(kAL060, 6).NumberValue(), -7);
  // Searching backwards from position 0 can match at the start alone, so this accepts whatever
  // decimals follow the -7.
  EXPECT_EQ(Champ(kTemperature2).Text().rfind("-7", 0), 0U) << Champ(kTemperature2).Text();
  Cliquer("Résidentiel", "AQ060");
  EXPECT_EQ(Valeur(kAQ060, 6).NumberValue(), 3);
}

TEST_F(FicheHexolarTest, ACodeInUseIsRefusedAndTheStoredOneShownBack) {
  Montrer(kHexolar, "Résidentiel", "AQ060");
  // AQ085 belongs to another heat pump of the demo. The refusal has two halves, checked below: the
  // store keeps AQ060, and the field drops the typed text for it.
  Saisir(Champ(kCode), "AQ085");
  user::PressKey(Champ(kCode), platform::ui::vbKeyReturn);
  EXPECT_EQ(Texte(Valeur(kAQ060, 2)), "AQ060");
  EXPECT_EQ(platform::vb::Trim(Champ(kCode).Text()), "AQ060");
}

// Typed key by key, a code that extends another's is only checked once committed.
TEST_F(FicheHexolarTest, ACodeThatExtendsAnotherIsSavedWhenCommitted) {
  Montrer(kHexolar, "Résidentiel", "AQ060");
  // After its fifth key the field reads AQ085, a code in use; a check made at that point would
  // refuse the entry before the final 1 arrives.
  Saisir(Champ(kCode), "AQ0851");
  EXPECT_EQ(Texte(Valeur(kAQ060, 2)), "AQ060") << "nothing is stored at a keystroke";
  user::PressKey(Champ(kCode), platform::ui::vbKeyReturn);
  EXPECT_EQ(Texte(Valeur(kAQ060, 2)), "AQ0851");
}

TEST_F(FicheHexolarTest, ADesignationIsSavedWhenAnotherFieldIsClicked) {
  Montrer(kHexolar, "Résidentiel", "AQ060");
  // The new text is the beginning of the stored one, so the last check also proves that no tail of
  // the longer designation survives the save.
  Saisir(Champ(kDesignation), "Aquaterm 6 kW");
  EXPECT_EQ(Texte(Valeur(kAQ060, 3)), "Aquaterm 6 kW nappe phréatique") << "nothing is stored at a keystroke";
  platform::ui::Saisie& code = Champ(kCode);
  // A click in the middle of the code field, with no Enter before it: leaving the designation is
  // what commits it.
  user::ClickAt(code, static_cast<float>(code.Width()) / 2, static_cast<float>(code.Height()) / 2);
  EXPECT_TRUE(code.HasFocus());
  EXPECT_EQ(Texte(Valeur(kAQ060, 3)), "Aquaterm 6 kW");
}

TEST_F(FicheHexolarTest, AnEmptyCodeIsReplacedByTheStoreAndShownAsStored) {
  Montrer(kHexolar, "Résidentiel", "AQ060");
  Saisir(Champ(kCode), "");
  user::PressKey(Champ(kCode), platform::ui::vbKeyReturn);
  // The replacement code is the store's own choice, so the test asks that it is not blank and that
  // the field shows the same text.
  const std::string stocke = Texte(Valeur(kAQ060, 2));
  EXPECT_NE(stocke, "");
  EXPECT_EQ(platform::vb::Trim(Champ(kCode).Text()), stocke);
}

TEST_F(FicheHexolarTest, TheFamilyComboStoresTheChosenFamilysCode) {
  Montrer(kHexolar, "Résidentiel", "AQ060");
  platform::ui::ComboBox& familles = fenetre->fiche_combo(kFamille);
  // The Tag starts with the property number, 11, followed by one family code per row. Row 2 is the
  // third row, so choosing it stores the third code, 3.
  EXPECT_EQ(familles.Tag(), " 11;1;2;3;4;5;6;7;8;");
  user::ChooseItem(familles, 2);
  EXPECT_EQ(Valeur(kAQ060, 11).NumberValue(), 3);
  EXPECT_EQ(Etat(), "La famille de l'élément sélectionné a été modifiée !");
  EXPECT_EQ(familles.ListIndex(), 2);
}

TEST_F(FicheHexolarTest, ChoosingATypeStoresItsCodeAndRefreshesTheAirFields) {
  Montrer(kHexolar, "Résidentiel", "AQ060");
  user::ChooseItem(fenetre->fiche_combo(kType), 1);
  EXPECT_EQ(Valeur(kAQ060, 4).NumberValue(), 1);
  EXPECT_EQ(Etat(), "La propriété 'Type' de l'élément sélectionné a été modifiée !");
  EXPECT_TRUE(Champ(kFournie1).Enabled());
  // A field that was merely enabled again would still be empty from the water pump's display; the
  // 0 shows that its value was read back from the store.
  EXPECT_EQ(Champ(kFournie1).Text(), "0");
}

struct Combo_Sans_Choix {
  const char* nom;
  std::int16_t combo;
  // The property the combo saves to: 4 for the type, 11 for the family.
  std::int16_t propriete;
};

class FicheHexolarComboTest : public FicheHexolarTest, public testing::WithParamInterface<Combo_Sans_Choix> {};

TEST_P(FicheHexolarComboTest, AComboLeftWithoutAChoiceStoresNothing) {
  Montrer(kHexolar, "Résidentiel", "AL045");
  const std::string avant = Texte(Valeur(kAL045, GetParam().propriete));
  const std::string octets = Octets_Table();
  // In Visual Basic a ListIndex of -1 means that no row is chosen, so there is no code to store.
  fenetre->fiche_combo(GetParam().combo).ListIndex(-1);
  EXPECT_EQ(Texte(Valeur(kAL045, GetParam().propriete)), avant);
  // The byte comparison goes further than the property's own value: it would also show a write to
  // another property or heat pump.
  EXPECT_EQ(Octets_Table(), octets);
}

INSTANTIATE_TEST_SUITE_P(Combos, FicheHexolarComboTest,
                         testing::Values(Combo_Sans_Choix{"Type", kType, 4}, Combo_Sans_Choix{"Famille", kFamille, 11}),
                         [](const testing::TestParamInfo<Combo_Sans_Choix>& cas) { return std::string(cas.param.nom); });

TEST_F(FicheHexolarTest, TheSearchTabFocusesTheFirstCriterion) {
  Montrer(kHexolar, "Résidentiel", "AL045");
  Onglet_Cliquer("rechercher");
  EXPECT_TRUE(fenetre->fiche(3).Visible());
  EXPECT_TRUE(fenetre->rech_Combo(0).HasFocus());
  EXPECT_EQ(Etat(), "Appuyez sur 'Entrée' pour effectuer la recherche...");
  Onglet_Cliquer("Techniques");
  EXPECT_TRUE(fenetre->fiche(0).Visible());
  EXPECT_TRUE(Champ(kCode).HasFocus());
}

// Enter in the value field runs the search: the family "Recherche" holds what the store's
// query of the same condition finds, and its heat pumps are listed under it without a node
// made for each of them.
TEST_F(FicheHexolarTest, ASearchEnteredOnTheSearchTabListsTheQuerysHeatPumpsWithoutMakingTheirNodes) {
  Montrer(kHexolar, "Résidentiel", "AL045");
  Onglet_Cliquer("rechercher");
  platform::ui::ComboBox& proprietes = fenetre->rech_Combo(0);
  // The row is looked up by its text, so the test does not depend on the order of the properties
  // in the list.
  for (std::int16_t k = 0; k < proprietes.ListCount(); ++k) {
    if (proprietes.List(k) == "Puissance fournie 2") user::ChooseItem(proprietes, k);
  }
  user::ChooseItem(fenetre->rech_Combo(1), 1);  // "Supérieur à"
  user::Type(fenetre->rech_ss(2), "10000");
  user::PressKey(fenetre->rech_ss(2), platform::ui::vbKeyReturn);

  // Property 8 is the one the combo calls "Puissance fournie 2". Asking the store directly gives a
  // result that does not pass through the window, against which the family's content is compared.
  const std::string attendus = Magasin().Element_Liste_Retourne(1, ";", 8, 10000.0F, 1, 0, {}, 0);
  std::int16_t position = 0;
  std::string titre, trouves;
  EXPECT_EQ(Magasin().Chemise_suivante(position, titre, trouves, "Recherche", 0), "Recherche");
  EXPECT_EQ(trouves, attendus);
  EXPECT_EQ(Etat(), "La recherche demandée a été placée dans la famille 'Recherche' : 18 éléments trouvés.");
  platform::ui::Node& famille = *fenetre->TreeView1(0).SelectedItem();
  EXPECT_EQ(famille.Tag(), "Recherche");
  EXPECT_TRUE(famille.Expanded());
  // The child count has to be right although the nodes are not there yet: 18 are announced, while
  // the count of made nodes below allows for one at most.
  EXPECT_EQ(famille.Children(), 18);
  int faits = 0;
  // Each comparison adds 1 or 0, so this counts the made nodes whose parent is the search family.
  for (const platform::ui::Node* noeud : fenetre->TreeView1(0).Nodes().Made()) faits += noeud->Parent() == &famille;
  EXPECT_LE(faits, 1);
  test_support::CheckWindow(*fenetre, "hexolar_recherche",
                            platform::ui::layout::Rules{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"},
                                                         {"Fiche_intro", "fiche"}}});
}

TEST_F(FicheHexolarTest, TheTechnicalTabOfAFamilyFocusesItsName) {
  Demarrer(kHexolar);
  Fiche_Afficher();
  user::ClickNode(fenetre->TreeView1(0), Noeud("Collectif"));
  // Going to the search tab first makes the click on "Techniques" a real change of tab, with the
  // family still selected.
  Onglet_Cliquer("rechercher");
  Onglet_Cliquer("Techniques");
  EXPECT_TRUE(fenetre->aide_ss(0).HasFocus());
  EXPECT_EQ(Etat(), "Aucun élément n'est sélectionné... Les noms des familles peuvent être modifiés...");
}

TEST_F(FicheHexolarTest, AFamilysNameIsSavedWhenCommitted) {
  Demarrer(kHexolar);
  Fiche_Afficher();
  user::ClickNode(fenetre->TreeView1(0), Noeud("Collectif"));
  platform::ui::TextBox& nom = fenetre->aide_ss(0);
  Saisir(nom, "Tertiaire");
  EXPECT_EQ(fenetre->Famille_Courante[0], "Collectif") << "nothing is saved at a keystroke";
  user::PressKey(nom, platform::ui::vbKeyReturn);
  EXPECT_EQ(fenetre->Famille_Courante[0], "Tertiaire");
  // The node is found by its new text, and its Tag must have followed, since the Tag holds the
  // family's name as its key.
  EXPECT_EQ(Noeud("Tertiaire").Tag(), "Tertiaire");
}

// An emptied name is refused: the family keeps its key, so that the next entry still renames
// the family and never the catalogue.
TEST_F(FicheHexolarTest, AnEmptiedFamilyNameIsRefusedAndTheNextEntryStillRenamesTheFamily) {
  Demarrer(kHexolar);
  Fiche_Afficher();
  user::ClickNode(fenetre->TreeView1(0), Noeud("Collectif"));
  // The catalogue's title is kept to show at the end that the second entry went to the family;
  // with an empty family key it could have landed here.
  const std::string titre = Texte(Magasin().Parametrage_get(16, 0));
  platform::ui::TextBox& nom = fenetre->aide_ss(0);
  Saisir(nom, "");
  user::PressKey(nom, platform::ui::vbKeyReturn);
  EXPECT_EQ(Etat(), "Impossible de modifier le nom et la description de cette famille...");
  EXPECT_EQ(fenetre->Famille_Courante[0], "Collectif");
  EXPECT_EQ(nom.Text(), "Collectif");
  Saisir(nom, "Tertiaire");
  user::PressKey(nom, platform::ui::vbKeyReturn);
  EXPECT_EQ(fenetre->Famille_Courante[0], "Tertiaire");
  EXPECT_EQ(Texte(Magasin().Parametrage_get(16, 0)), titre);
}

// With the catalogue selected, the name box is catalogue parameter 16 and the description
// box parameter 15: a committed name changes the one parameter, whichever node was shown
// before (an automatic family's boxes are not edited).
class NomCatalogue : public FicheHexolarTest, public testing::WithParamInterface<const char*> {};

TEST_P(NomCatalogue, IsSavedAloneWhenCommitted) {
  Demarrer(kHexolar);
  Fiche_Afficher();
  // An empty parameter means no click, so the catalogue is then reached straight from the state
  // after the start.
  if (*GetParam() != '\0') user::ClickNode(fenetre->TreeView1(0), Noeud(GetParam()));
  platform::ui::NodeCollection& noeuds = fenetre->TreeView1(0).Nodes();
  platform::ui::Node* catalogue = nullptr;
  // Node numbers start at 1, and the loop stops at the first node with a C in its key, which is
  // how the catalogue's node is told apart.
  for (std::int32_t k = 1; k <= noeuds.Count() && catalogue == nullptr; ++k) {
    if (noeuds(k).Key().find('C') != std::string::npos) catalogue = &noeuds(k);
  }
  ASSERT_NE(catalogue, nullptr);
  user::ClickNode(fenetre->TreeView1(0), *catalogue);
  ASSERT_TRUE(fenetre->Fiche_intro->Visible());
  const std::string description = Texte(Magasin().Parametrage_get(15, 0));
  Saisir(fenetre->aide_ss(0), "Pompes de démonstration");
  user::PressKey(fenetre->aide_ss(0), platform::ui::vbKeyReturn);
  EXPECT_EQ(Texte(Magasin().Parametrage_get(16, 0)), "Pompes de démonstration");
  // The description box is shown beside the name but was not edited, so parameter 15 must come out
  // unchanged.
  EXPECT_EQ(Texte(Magasin().Parametrage_get(15, 0)), description);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, NomCatalogue, testing::Values("", "Eau/Eau"),
                         [](const testing::TestParamInfo<const char*>& cas) {
                           // GoogleTest refuses an empty test name or one with a slash, so neither
                           // parameter can serve as its own name.
                           return *cas.param == '\0' ? std::string("AtStart") : std::string("AfterAnAutomaticFamily");
                         });

TEST_F(FicheHexolarTest, TheSheetOfAWaterPumpPassesTheLayoutCheck) {
  Montrer(kHexolar, "Résidentiel", "AQ060");
  // The water pump is the one checked because its sheet has the greyed, empty fields. The pairs
  // are overlaps to accept: pages lie over the tab strip, and the family page over the page it
  // replaces.
  test_support::CheckWindow(*fenetre, "hexolar_fiche_eau_eau",
                            platform::ui::layout::Rules{{{"fiche", "onglet"}, {"Fiche_intro", "onglet"},
                                                         {"Fiche_intro", "fiche"}}});
}

}  // namespace
