// The tree, the record sheet, the table and the status bar of the three editors name the same
// element after each thing a person does: a letter typed in the tree, a family folded, the
// table's keys, a click in a table scrolled sideways and on its scroll bars.
#include "../heatpumps/fiche_demo_fixture.h"
#include "../mainwindow/meme_element.h"
#include "trois_editeurs.h"

#include "catalogue/cls_bib_ouverture.h"
#include "framework/numero_texte.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "test_support/window_check.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;

struct Editeur {
  std::string nom;
  const Programme_Demo* programme;
  std::string famille;  // the text of a family node with several elements
};

// The in-place editor floats over the pane whose table it edits.
const platform::ui::layout::Rules kEditeur{
    {{"fiche", "onglet"}, {"DETAIL", "onglet"}, {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}, {"fond", "fond_saisie"}}};

const std::vector<Editeur> kEditeurs{
    {"Dovrane", &kDovrane, "Bretagne"},
    {"Hexolar", &kHexolar, "Résidentiel"},
    {"Mistrel", &kMistrel, "Littoral"},
};

class MemeElementTest : public FicheDemoTest, public testing::WithParamInterface<Editeur> {
 protected:
  platform::ui::TreeView& Arbre() { return fenetre->TreeView1(0); }
  platform::ui::ListView& Vue() { return fenetre->ListView1(0); }
  // Runs the check of the four parts after the step.
  std::int16_t Apres(const std::string& etape) { return Meme_Element(*fenetre, etape); }
  // The table shown on the family, its first row clicked.
  void Tableau_Montrer() {
    Demarrer(*GetParam().programme);
    Bouton_Cliquer("tableau");
    user::ClickNode(Arbre(), Noeud(GetParam().famille));
    Apres("a click on the family");
    ASSERT_GE(Vue().ListItems().Count(), 4);
    user::ClickListItem(Vue(), Vue().ListItems()(1));
    Apres("a click on the first row");
  }
};

// A letter typed in the tree selects the next node of that initial, and the sheet shows it.
TEST_P(MemeElementTest, ALetterTypedInTheTreeShowsTheNodeItReaches) {
  Demarrer(*GetParam().programme);
  Fiche_Afficher();
  platform::ui::Node& premier = Premier_Element(GetParam().famille);
  user::ClickNode(Arbre(), premier);
  ASSERT_GT(Apres("a click on the first element"), 0);
  // A later element whose initial no node before it (from the first one on) has.
  std::string vues(1, static_cast<char>(std::toupper(static_cast<unsigned char>(premier.Text()[0]))));
  const platform::ui::Node* cible = nullptr;
  for (const platform::ui::Node* noeud = premier.Next(); noeud != nullptr && cible == nullptr; noeud = noeud->Next()) {
    const char initiale = static_cast<char>(std::toupper(static_cast<unsigned char>(noeud->Text()[0])));
    if (vues.find(initiale) == std::string::npos) cible = noeud;
    vues += initiale;
  }
  ASSERT_NE(cible, nullptr);
  const std::string lettre(1, static_cast<char>(std::tolower(static_cast<unsigned char>(cible->Text()[0]))));
  user::Type(Arbre(), lettre);
  ASSERT_EQ(Arbre().SelectedItem(), cible);
  EXPECT_EQ(Apres("\"" + lettre + "\" typed in the tree"), Numero(cible->Tag()));
  test_support::CheckWindow(*fenetre, "meme_element_lettre_" + GetParam().nom, kPages);
}

// Folding the family of the element shown selects the family, which the sheet then shows.
TEST_P(MemeElementTest, FoldingTheShownElementsFamilySelectsTheFamily) {
  Demarrer(*GetParam().programme);
  Fiche_Afficher();
  user::ClickNode(Arbre(), Premier_Element(GetParam().famille));
  ASSERT_GT(Apres("a click on the first element"), 0);
  platform::ui::Node& famille = Noeud(GetParam().famille);
  user::CollapseNode(Arbre(), famille);
  ASSERT_EQ(Arbre().SelectedItem(), &famille);
  EXPECT_EQ(Apres("the family folded"), 0);
  EXPECT_EQ(fenetre->aide_ss(0).Text(), GetParam().famille);
  // Down then reaches the node after the family, not the top of the tree.
  const platform::ui::Node* suivant = famille.Next();
  user::PressKey(Arbre(), platform::ui::vbKeyDown);
  if (suivant != nullptr) {
    EXPECT_EQ(Arbre().SelectedItem(), suivant);
  }
  Apres("Down");
  test_support::CheckWindow(*fenetre, "meme_element_plier_" + GetParam().nom, kPages);
}

// The table's keys move the current element with the highlight.
TEST_P(MemeElementTest, TheTablesKeysMoveTheCurrentElement) {
  Tableau_Montrer();
  for (int k = 1; k <= 3; ++k) {
    user::PressKey(Vue(), platform::ui::vbKeyDown);
    EXPECT_EQ(Apres("Down " + std::to_string(k)), Numero(Vue().ListItems()(k + 1).Tag()));
  }
  user::PressKey(Vue(), platform::ui::vbKeyHome);
  EXPECT_EQ(Apres("Home"), Numero(Vue().ListItems()(1).Tag()));
  user::PressKey(Vue(), platform::ui::vbKeyEnd);
  EXPECT_EQ(Apres("End"), Numero(Vue().ListItems()(Vue().ListItems().Count()).Tag()));
  test_support::CheckWindow(*fenetre, "meme_element_touches_" + GetParam().nom, kPages);
}

// The scroll bars of the table only scroll; a click on a cell of a table scrolled sideways
// edits the column under the pointer.
TEST_P(MemeElementTest, AClickInATableScrolledSidewaysEditsTheColumnUnderThePointer) {
  Tableau_Montrer();
  platform::ui::ColumnHeaderCollection& colonnes = Vue().ColumnHeaders();
  // Narrow columns widened until the rows overflow the table sideways.
  for (std::int16_t c = 1; c <= colonnes.Count(); ++c) {
    if (colonnes(c).Width() > 0) colonnes(c).Width(std::max(colonnes(c).Width(), Vue().Width() / 3));
  }
  user::ProcessEvents();
  // The right end of the horizontal scroll bar's track, above its arrow, at the foot of the table.
  const float pied = static_cast<float>(Vue().Height()) - 120.0F;
  user::ClickAt(Vue(), static_cast<float>(Vue().Width()) - 600.0F, pied);
  user::ClickAt(Vue(), static_cast<float>(Vue().Width()) - 600.0F, pied);
  ASSERT_LT(user::CellPoint(Vue(), Vue().ListItems()(1), 1).first, 0.0F) << "the scroll bar did not scroll";
  EXPECT_FALSE(fenetre->fond_saisie.Visible()) << "a click on the scroll bar opened the editor";
  Apres("two clicks on the scroll bar");
  // The first column shown whole from the table's left edge.
  std::int16_t colonne = 0;
  for (std::int16_t c = 1; c <= colonnes.Count() && colonne == 0; ++c) {
    if (colonnes(c).Width() > 0 && user::CellPoint(Vue(), Vue().ListItems()(1), c).first > colonnes(c).Width() / 2.0F) {
      colonne = c;
    }
  }
  ASSERT_GT(colonne, 1);
  const auto [x, y] = user::CellPoint(Vue(), Vue().ListItems()(1), colonne);
  user::ClickAt(Vue(), x, y);
  ASSERT_TRUE(fenetre->fond_saisie.Visible());
  EXPECT_EQ(fenetre->saisie_titre.Text(), colonnes(colonne).Text());
  Apres("a click on a cell");
  test_support::CheckWindow(*fenetre, "meme_element_defile_" + GetParam().nom, kEditeur);
}

// An undone entry fills the tree again: the family unfolded stays so, and the tree selects
// the element the sheet shows.
TEST_P(MemeElementTest, AnUndoKeepsTheUnfoldedFamilyAndTheShownElementsNode) {
  Demarrer(*GetParam().programme);
  Fiche_Afficher();
  platform::ui::Node& element = *Premier_Element(GetParam().famille).Next();
  user::ClickNode(Arbre(), element);
  const std::int16_t code = Apres("a click on the second element");
  ASSERT_GT(code, 0);
  platform::ui::Saisie* nom = nullptr;
  for (platform::ui::Saisie* champ : fenetre->Saisie1.Elements()) {
    if (Numero(champ->Tag()) == 3 && champ->Visible() && !champ->style_titre()) nom = champ;
  }
  ASSERT_NE(nom, nullptr);
  user::Click(*nom);
  Saisir(*nom, "Z");
  user::PressKey(*nom, platform::ui::vbKeyReturn);
  Apres("a name typed");
  user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("annule"));
  EXPECT_EQ(Apres("Annuler"), code);
  EXPECT_EQ(Etat().find("modifi"), std::string::npos) << "the status bar still speaks of the change undone: " << Etat();
  EXPECT_TRUE(Noeud(GetParam().famille).Expanded());
  user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("retablie"));
  EXPECT_EQ(Apres("Rétablir"), code);
  EXPECT_TRUE(Noeud(GetParam().famille).Expanded());
  test_support::CheckWindow(*fenetre, "meme_element_annuler_" + GetParam().nom, kPages);
}

// Hexolar's "Type" moves a heat pump from one automatic family to another: the tree follows it
// there, and back.
TEST_F(MemeElementTest, AHeatPumpsNewTypeTakesItsNodeToItsNewFamily) {
  Demarrer(kHexolar);
  Fiche_Afficher();
  platform::ui::Node& air_eau = Noeud("Air/Eau");
  user::ExpandNode(Arbre(), air_eau);
  platform::ui::Node* al045 = nullptr;
  for (platform::ui::Node* noeud = air_eau.Child(); noeud != nullptr; noeud = noeud->Next()) {
    if (noeud->Text().find("AL045") != std::string::npos) al045 = noeud;
  }
  ASSERT_NE(al045, nullptr);
  user::ClickNode(Arbre(), *al045);
  const std::int16_t code = Apres("a click on AL045");
  platform::ui::ComboBox& type = fenetre->fiche_combo(2);
  for (const auto& [position, famille] : std::vector<std::pair<std::int16_t, std::string>>{{0, "Eau/Eau"}, {1, "Air/Eau"}}) {
    user::ChooseItem(type, position);
    EXPECT_EQ(Apres("the type " + famille + " chosen"), code);
    ASSERT_NE(Arbre().SelectedItem(), nullptr);
    ASSERT_NE(Arbre().SelectedItem()->Parent(), nullptr);
    EXPECT_EQ(Arbre().SelectedItem()->Parent()->Text(), famille);
  }
  test_support::CheckWindow(*fenetre, "meme_element_type_Hexolar", kPages);
}

// Dovrane's catalogue has no picture: its set-up removes the "Graphique" tab, and the search
// tab, now second, still brings the search.
TEST_F(MemeElementTest, DovranesSearchTabBringsTheSearch) {
  Demarrer(kDovrane);
  Fiche_Afficher();
  user::ClickNode(Arbre(), Premier_Element("Bretagne"));
  Apres("a click on the first element of Bretagne");
  ASSERT_EQ(fenetre->onglet->Tabs()(2).Key(), "rechercher");
  Onglet_Cliquer("rechercher");
  EXPECT_EQ(Etat(), "Appuyez sur 'Entrée' pour effectuer la recherche...");
  EXPECT_TRUE(fenetre->rech_Combo(0).HasFocus());
  Apres("a click on the search tab");
  test_support::CheckWindow(*fenetre, "meme_element_recherche_Dovrane", kPages);
}

// Dovrane's seismic zone is a number: the sheet shows the one stored, as the table does.
TEST_F(MemeElementTest, DovranesSheetShowsTheStoredSeismicZone) {
  Demarrer(kDovrane);
  Fiche_Afficher();
  user::ClickNode(Arbre(), Premier_Element("Bretagne"));
  const std::int16_t code = Apres("a click on the first element of Bretagne");
  const std::string stockee = platform::vb::Trim(platform::vb::CStr(Valeur(code, 16)));
  ASSERT_FALSE(stockee.empty());
  const platform::ui::Saisie* zone = nullptr;
  for (const platform::ui::Saisie* champ : fenetre->Saisie1.Elements()) {
    if (Numero(champ->Tag()) == 16 && champ->Visible() && !champ->style_titre()) zone = champ;
  }
  ASSERT_NE(zone, nullptr) << "no field shows the seismic zone";
  EXPECT_EQ(platform::vb::Trim(zone->Text()), stockee);
  test_support::CheckWindow(*fenetre, "meme_element_zone_sismique_Dovrane", kPages);
}

// Stations imported into the family unfolded appear there; once undone, they are gone from
// the tree and the status bar.
TEST_F(MemeElementTest, MistrelsImportedStationsAppearInTheirUnfoldedFamily) {
  Demarrer(kMistrel);
  Fiche_Afficher();
  platform::ui::Node& finistere = Noeud("FINISTÈRE");
  user::ClickNode(Arbre(), Premier_Element("FINISTÈRE"));
  const std::int16_t code = Apres("a click on the first station of FINISTÈRE");
  std::vector<std::string> lignes = {"7999", "ESSAI-IMPORT", "29", "94,5", "48.44", "-4", "2390"};
  lignes.resize(90, "0");
  std::string texte;
  for (const std::string& ligne : lignes) texte += ligne + "\r\n";
  suite_->Ecrire("IMPORT.TXT", texte);
  boxes.ExpectOpenFile(suite_->principal + "IMPORT.TXT");
  test_support::ClickSeen(fenetre->Command1);
  boxes.VerifyAndClear();
  const auto importee = [&] {
    for (const platform::ui::Node* noeud = finistere.Child(); noeud != nullptr; noeud = noeud->Next()) {
      if (noeud->Text().find("ESSAI-IMPORT") != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(finistere.Expanded());
  EXPECT_TRUE(importee()) << "the unfolded family does not show the imported station";
  EXPECT_EQ(Apres("the import"), code);
  user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("annule"));
  EXPECT_FALSE(importee());
  EXPECT_EQ(Etat().find("ESSAI-IMPORT"), std::string::npos) << Etat();
  EXPECT_EQ(Apres("Annuler"), code);
  test_support::CheckWindow(*fenetre, "meme_element_import_Mistrel", kPages);
}

// A station clicked from the family page, with a station page's tab selected: the page shows
// the station, and the status bar no longer speaks of the family page.
struct Page_Station_Cas {
  std::string nom;
  std::string onglet;
  std::string etat;  // what the status bar says once the station is shown, trimmed
};

class PageStationEtatTest : public FicheDemoTest, public testing::WithParamInterface<Page_Station_Cas> {};

TEST_P(PageStationEtatTest, AStationClickedFromTheFamilyPageIsWhatTheStatusBarSpeaksOf) {
  const Page_Station_Cas& cas = GetParam();
  Demarrer(kMistrel);
  Fiche_Afficher();
  user::ClickNode(fenetre->TreeView1(0), Noeud("Littoral"));
  Onglet_Cliquer("FREQUENCE");
  Onglet_Cliquer(cas.onglet);
  ASSERT_TRUE(fenetre->Fiche_intro->Visible());
  ASSERT_EQ(Etat(), "Aucun élément n'est sélectionné... Les noms des familles peuvent être modifiés...");
  Meme_Element(*fenetre, "the " + cas.onglet + " tab on a family");
  user::ClickNode(fenetre->TreeView1(0), Premier_Element("Littoral"));
  EXPECT_FALSE(fenetre->Fiche_intro->Visible());
  EXPECT_EQ(Etat(), cas.etat);
  EXPECT_GT(Meme_Element(*fenetre, "a click on a station"), 0);
  test_support::CheckWindow(*fenetre, "meme_element_page_station_" + cas.nom, kPages);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageStationEtatTest,
                         testing::Values(Page_Station_Cas{"Frequence", "FREQUENCE", "Détail des propriétés de l'élément..."},
                                         Page_Station_Cas{"Mensuelle", "DM", ""}),
                         [](const testing::TestParamInfo<Page_Station_Cas>& cas) { return cas.param.nom; });

INSTANTIATE_TEST_SUITE_P(Editeurs, MemeElementTest, testing::ValuesIn(kEditeurs),
                         [](const testing::TestParamInfo<Editeur>& cas) { return cas.param.nom; });

}  // namespace
