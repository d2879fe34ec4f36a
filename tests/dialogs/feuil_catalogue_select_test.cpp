// The catalogue chooser on the demo standard catalogues of départements and climatic sites,
// opened through its window-table entry as the record sheet and the detail grid open it:
// the tab and element it opens on, the reply it sends and to whom, its tabs, its list
// mode with the sort and the search panel, its narrowest width, and the window as it is seen
// in each mode.

#include "dialogs/feuil_catalogue_select.h"
#include "framework/cls_programme.h"
#include "framework/declaration.h"
#include "framework/noeuds_arbre.h"
#include "impression_essai.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "suite_fixture.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace simulated_user = platform::ui::simulated_user;
using platform::ui::Node;
using programme_essai::Entree;

// Four fields make a tab: the catalogue code, the caption, a file name and the tooltip. The file
// is empty in both groups, so the tabs' Tags become "DEPARTEMENTS;;" and "SITES;;".
constexpr char kOnglets[] =
    "DEPARTEMENTS;Liste des Départements;;Liste des Départements;"
    "SITES;Sites météo.;;Liste des Sites Météorologiques;";

// Runs the real chooser inside a small program whose main window records the replies. The
// constructor installs the tabs and declares this fixture's dialog as window 5, then starts the
// program; a test calls Ouvrir with a request, acts through the simulated user, and reads the
// controls or Reponses.
class FeuilCatalogueSelect : public ::testing::Test {
 protected:
  FeuilCatalogueSelect() {
    Profil_Programme profil = Declaration::Profil();
    profil.liste_onglets_catalogue = kOnglets;
    for (Fenetre_Declaree& declaree : profil.fenetres) {
      // Window 5 is made to return the fixture's own member, so the dialog that the program opens
      // is the one whose controls the tests inspect.
      if (declaree.numero == 5) declaree.instance = [this] { return &dialogue; };
    }
    Declaration::Profil_Installer(std::move(profil));
    // Each test works on its own copies of the two catalogues, so one that deletes a file leaves
    // the shared demo suite whole. The copies are in place before the program starts.
    for (const char* code : {"DEPARTEMENTS", "SITES"}) {
      const std::string nom = std::string(code) + "_STD.CAT";
      std::filesystem::copy_file(Suite_Demo() / "PARAMETR" / nom, suite.Hote("PARAMETR\\" + nom));
    }
    suite.Demarrer();
  }

  // Opens window 5 on the request as the record sheet does, beside the main window.
  void Ouvrir(const std::string& demande) {
    // The request must be stored before the opening, since the window takes it from its entry as
    // it opens and leaves the entry empty.
    Entree(5)->Commande(platform::vb::Variant(demande));
    Entree(5)->Ouvrir(true);
  }
  void Cliquer(const std::string& cle) {
    simulated_user::ClickButton(dialogue.Toolbar_principale, dialogue.Toolbar_principale.Buttons()(cle));
  }
  void Afficher(const std::string& cle) {
    simulated_user::ClickButton(dialogue.Toolbar_affichage, dialogue.Toolbar_affichage.Buttons()(cle));
  }
  // A key pressed in the shown window, where the tree has the focus.
  void Touche(std::int16_t code) { simulated_user::PressKey(dialogue.TreeView1, code); }
  bool Visible(const std::string& cle) const { return dialogue.Toolbar_principale.Buttons()(cle).Visible(); }
  std::string Etat() const { return dialogue.StatusBar1.Panels()(3).Text(); }
  std::int16_t Onglet() const { return dialogue.onglet.SelectedItem()->Index(); }
  // The catalogue node of tab t, found by its Tag.
  Node& Catalogue(std::int16_t t) {
    const std::string tag = "##CAT " + dialogue.onglet.Tabs()(t).Tag() + "##";
    Node* noeud = Noeud_Etiquette(dialogue.TreeView1, tag);
    // Throwing makes a missing node fail the test with the Tag that was sought, where a null
    // pointer would stop the whole test program.
    if (noeud == nullptr) throw std::invalid_argument(tag);
    return *noeud;
  }
  // The element node of a code in tab t's catalogue, in the first family that holds it,
  // opened as the user opens it.
  Node& Element(std::int16_t t, const std::string& code) {
    platform::ui::TreeView& arbre = dialogue.TreeView1;
    for (Node* famille = Catalogue(t).Child(); famille != nullptr; famille = famille->Next()) {
      simulated_user::ExpandNode(arbre, *famille);
      for (Node* fils = famille->Child(); fils != nullptr; fils = fils->Next()) {
        if (fils->Tag() == code) return *fils;
      }
    }
    throw std::invalid_argument(code);
  }
  // The first family of tab t's catalogue.
  Node& Famille(std::int16_t t) { return *Catalogue(t).Child(); }
  // A node's key begins with the key of the catalogue above it, so the prefix tells the two
  // catalogues apart where their Tags are the same.
  bool Dans_Catalogue(const Node& noeud, std::int16_t t) { return noeud.Key().starts_with(Catalogue(t).Key()); }
  const std::vector<std::string>& Reponses() const { return suite.principale.reponses; }

  test_support::IsolatedLinks liens;
  test_support::ScriptedInteraction boxes;
  programme_essai::Suite_Essai suite;
  // Declared last and therefore destroyed first, while the program and the scripted boxes it may
  // still call are alive.
  feuil_catalogue_select dialogue;
};

// A request and the state the chooser must open in.
struct Cas_Ouverture {
  const char* nom;
  const char* demande;
  std::int16_t onglet;
  const char* selectionne;  // Tag of the selected node
  bool demande_visible;     // "annuler" and "selection" shown, "quitter" hidden
  const char* etat;
};

// Joins the fixture with the parameter interface, so each case gets a newly built program and
// dialog.
class OuvertureSurLaDemande : public FeuilCatalogueSelect, public ::testing::WithParamInterface<Cas_Ouverture> {};

// The request governs three things at once: the tab, the selected node, and whether the toolbar
// offers "selection" and "annuler" or just "quitter". The entry must be empty afterwards, or the
// next activation would take the same request again.
TEST_P(OuvertureSurLaDemande, ShowsTheRequestedTabAndElement) {
  const Cas_Ouverture& cas = GetParam();
  Ouvrir(cas.demande);
  EXPECT_EQ(Onglet(), cas.onglet);
  ASSERT_NE(dialogue.TreeView1.SelectedItem(), nullptr);
  EXPECT_EQ(dialogue.TreeView1.SelectedItem()->Tag(), cas.selectionne);
  EXPECT_EQ(Visible("selection"), cas.demande_visible);
  EXPECT_EQ(Visible("annuler"), cas.demande_visible);
  EXPECT_EQ(Visible("quitter"), !cas.demande_visible);
  EXPECT_EQ(Etat(), cas.etat);
  EXPECT_EQ(platform::vb::CStr(Entree(5)->Commande()), "") << "the request is read once";
  EXPECT_EQ(dialogue.onglet.Tabs().Count(), 2);
}

constexpr char kInvite[] =
    "Sélectionnez un élément parmi la liste de ceux existants et confirmez votre sélection par la commande "
    "'SELECTION'.";

// The cases separate having a request from matching it. "Materiaux;0; 1;" names no tab, so the
// chooser falls back to the first tab and its catalogue node, yet a reply is still possible. An
// empty request opens on the same node but has nobody to answer, so only "quitter" is shown.
const Cas_Ouverture kCas_Ouverture[] = {
    {"ADepartementRequestSelectsItsElement", "DEPARTEMENTS;12;Zone H1;", 1, "12", true, kInvite},
    {"TheDetailGridRequestMatchesNoTabAndSelectsNothing", "Materiaux;0; 1;", 1, "##CAT DEPARTEMENTS;;##", true,
     kInvite},
    {"ASitesRequestOpensTheSecondTab", "SITES;3;;", 2, "3", true, kInvite},
    {"WithoutRequestOnlyQuitterIsOffered", "", 1, "##CAT DEPARTEMENTS;;##", false,
     "La fenêtre destination n'est pas prête..."},
};

INSTANTIATE_TEST_SUITE_P(Demandes, OuvertureSurLaDemande, ::testing::ValuesIn(kCas_Ouverture),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// An element can stand in several families. The selected one must be the last, so the loop goes
// through the families after its parent and expects none of their loaded children to carry the
// code 12.
TEST_F(FeuilCatalogueSelect, TheRequestedElementIsSelectedInTheLastFamilyHoldingIt) {
  Ouvrir("DEPARTEMENTS;12;;");
  const Node* noeud = dialogue.TreeView1.SelectedItem();
  ASSERT_NE(noeud, nullptr);
  ASSERT_NE(noeud->Parent(), nullptr);
  const Node& famille = *noeud->Parent();
  // The prefix shows that the parent is a family of the first tab's catalogue; the next check
  // rules out the family with the Tag "##1##".
  EXPECT_TRUE(famille.Key().starts_with("N0C1F"));
  EXPECT_NE(famille.Tag(), "##1##");
  for (const Node* suivante = famille.Next(); suivante != nullptr; suivante = suivante->Next()) {
    for (const Node* fils = suivante->Child(); fils != nullptr; fils = fils->Next()) {
      EXPECT_NE(fils->Tag(), "12") << "a later family " << suivante->Tag() << " holds it too";
    }
  }
}

// What the user does once the chooser is shown, and the reply the main window receives.
struct Cas_Reponse {
  const char* nom;
  const char* demande;
  std::function<void(FeuilCatalogueSelect&)> geste;
  std::vector<std::string> reponses;
};

// The case table's lambdas stand outside the class, so the protected helpers they call are made
// public here.
class ReponseDuChoix : public FeuilCatalogueSelect, public ::testing::WithParamInterface<Cas_Reponse> {
 public:
  using FeuilCatalogueSelect::Cliquer;
  using FeuilCatalogueSelect::dialogue;
  using FeuilCatalogueSelect::Element;
  using FeuilCatalogueSelect::Famille;
  using FeuilCatalogueSelect::Touche;
};

TEST_P(ReponseDuChoix, RepliesToTheOpenerWithTheRequestsRest) {
  const Cas_Reponse& cas = GetParam();
  Ouvrir(cas.demande);
  cas.geste(*this);
  // Compares the whole list, so a second reply fails the test as well as a wrong one.
  EXPECT_EQ(Reponses(), cas.reponses);
  EXPECT_TRUE(dialogue.Loaded()) << "the modeless chooser stays loaded";
}

// A reply holds the current tab's code, the element, the detail line, and then the request from
// its third field on. "DEPARTEMENTS;12;Zone H1;" gives "DEPARTEMENTS; 12;;Zone H1;;": the line is
// empty because no detail line was picked, "Zone H1;" is carried over and one more ";" ends it.
// The blank before 12 is part of the expected text.
const Cas_Reponse kCas_Reponse[] = {
    {"TheRequestedElementIsRepliedAtOnce", "DEPARTEMENTS;12;Zone H1;",
     [](FeuilCatalogueSelect& f) { static_cast<ReponseDuChoix&>(f).Cliquer("selection"); },
     {"DEPARTEMENTS; 12;;Zone H1;;"}},
    {"EnterRepliesTheClickedElement", "DEPARTEMENTS;;Zone H1;",
     [](FeuilCatalogueSelect& f) {
       auto& t = static_cast<ReponseDuChoix&>(f);
       simulated_user::ClickNode(t.dialogue.TreeView1, t.Element(1, "29"));
       t.Touche(platform::ui::vbKeyReturn);
     },
     {"DEPARTEMENTS; 29;;Zone H1;;"}},
    {"AnElementOfTheSecondTabRepliesWithItsCode", "DEPARTEMENTS;;Zone H1;",
     [](FeuilCatalogueSelect& f) {
       // The request named DEPARTEMENTS, but the reply must name SITES: the tab of the picked
       // element decides, not the request.
       auto& t = static_cast<ReponseDuChoix&>(f);
       simulated_user::DoubleClickNode(t.dialogue.TreeView1, t.Element(2, "4"));
     },
     {"SITES; 4;;Zone H1;;"}},
    {"AFamilyPickSendsNothing", "DEPARTEMENTS;12;Zone H1;",
     [](FeuilCatalogueSelect& f) {
       auto& t = static_cast<ReponseDuChoix&>(f);
       // Clicking a family replaces the pick of element 12 made at the opening, so the command
       // that follows has no element to send.
       simulated_user::ClickNode(t.dialogue.TreeView1, t.Famille(1));
       t.Cliquer("selection");
     },
     {}},
    {"EachTabKeepsItsPickAndTheCurrentOneIsReplied", "DEPARTEMENTS;;Zone H1;",
     [](FeuilCatalogueSelect& f) {
       auto& t = static_cast<ReponseDuChoix&>(f);
       platform::ui::TreeView& arbre = t.dialogue.TreeView1;
       // The first pick belongs to tab 2. The family click then makes tab 1 current, where
       // "selection" has no element and sends nothing. Back on tab 2, the pick of 4 is still held
       // and is sent, which leaves a single reply.
       simulated_user::ClickNode(arbre, t.Element(2, "4"));
       simulated_user::ClickNode(arbre, t.Famille(1));
       t.Cliquer("selection");
       simulated_user::ClickTab(t.dialogue.onglet, t.dialogue.onglet.Tabs()(2));
       t.Cliquer("selection");
     },
     {"SITES; 4;;Zone H1;;"}},
    {"WithoutRequestADoubleClickAndSelectionSendNothing", "",
     [](FeuilCatalogueSelect& f) {
       auto& t = static_cast<ReponseDuChoix&>(f);
       Node& element = t.Element(1, "29");
       // Without a request there is no opener to answer, so neither the double click nor the
       // command sends anything; the tree still keeps the element selected.
       simulated_user::ClickNode(t.dialogue.TreeView1, element);
       simulated_user::DoubleClickNode(t.dialogue.TreeView1, element);
       t.Cliquer("selection");
       EXPECT_EQ(t.dialogue.TreeView1.SelectedItem()->Tag(), "29");
     },
     {}},
    {"EscapeCancelsWithoutReply", "DEPARTEMENTS;12;Zone H1;",
     [](FeuilCatalogueSelect& f) { static_cast<ReponseDuChoix&>(f).Touche(platform::ui::vbKeyEscape); }, {}},
};

INSTANTIATE_TEST_SUITE_P(Gestes, ReponseDuChoix, ::testing::ValuesIn(kCas_Reponse),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// Picking a detail line fills the reply's third field, which stays empty for an element: " 29" is
// the parent's code and " 3" the line.
TEST_F(FeuilCatalogueSelect, ADetailLinePickRepliesItsElementAndLine) {
  Ouvrir("DEPARTEMENTS;;Zone H1;");
  platform::ui::TreeView& arbre = dialogue.TreeView1;
  Node& element = Element(1, "29");
  // The demo catalogue shows no detail lines: one is added under the element as the store keys it.
  Node& ligne = arbre.Nodes().Add(&element, platform::ui::tvwChild, element.Key() + "T1", "Ligne");
  // The line number is taken from the Tag, not from the key's ending: the key ends in T1 while the
  // reply carries 3.
  ligne.Tag("3");
  // The element is opened so that the line under it is visible and can be clicked.
  element.Expanded(true);
  simulated_user::ClickNode(arbre, ligne);
  Cliquer("selection");
  EXPECT_EQ(Reponses(), std::vector<std::string>{"DEPARTEMENTS; 29; 3;Zone H1;;"});
}

TEST_F(FeuilCatalogueSelect, TheModalOpeningEndsWithTheReplyInTheOpenersEntry) {
  Entree(5)->Ouverture_Modale(true);
  Entree(5)->Commande(platform::vb::Variant("Materiaux;0; 4;"));
  // A modal opening returns only once the window is closed, so the user's actions are registered
  // beforehand and run while it is shown.
  boxes.WhenShown("feuil_catalogue_select", [&] {
    simulated_user::ClickNode(dialogue.TreeView1, Element(2, "3"));
    Cliquer("selection");
  });
  Entree(5)->Ouvrir(true);
  // In contrast to the modeless cases, sending the reply also unloads the window, and its entry
  // agrees.
  EXPECT_FALSE(dialogue.Loaded());
  EXPECT_FALSE(Entree(5)->chargee());
  // The request's first two fields, "Materiaux" and "0", are dropped and its third, " 4", follows
  // the element and the empty line field.
  const std::vector<std::string> attendues{"SITES; 3;; 4;;"};
  EXPECT_EQ(Reponses(), attendues);
}

// Six fields make one full group and a last one holding a code and a caption only. The missing
// file and tooltip are read as empty, which gives the Tag "B;;".
TEST_F(FeuilCatalogueSelect, ALastGroupOfTwoFieldsStillMakesATab) {
  dialogue.Fenetre_init("A;Premier;a.cat;Bulle A;B;Second");
  ASSERT_EQ(dialogue.onglet.Tabs().Count(), 2);
  const platform::ui::Tab& dernier = dialogue.onglet.Tabs()(2);
  EXPECT_EQ(dernier.Caption(), "Second");
  EXPECT_EQ(dernier.Tag(), "B;;");
  EXPECT_EQ(dernier.ToolTipText(), "");
  EXPECT_EQ(dialogue.onglet.Tabs()(1).Tag(), "A;a.cat;");
  EXPECT_EQ(dialogue.onglet.Tabs()(1).ToolTipText(), "Bulle A");
  // One entry more than there are tabs, because the entries are indexed by tab number from 1 and
  // entry 0 belongs to no tab.
  EXPECT_EQ(dialogue.Selection_Onglet.size(), 3u);
}

// Starts each test with the chooser open on the first tab and switched to list mode. "Tableau" is
// a toggle, so pressing it again returns to the tree alone.
class ModeListe : public FeuilCatalogueSelect {
 protected:
  ModeListe() {
    Ouvrir("DEPARTEMENTS;;;");
    Afficher("Tableau");
  }
  platform::ui::ListView& Liste() { return dialogue.ListView1; }
  // Reads one column from top to bottom. Column 1 is the row's own text and the others are
  // sub-items counted from 1, so column 2 is SubItems(1).
  std::vector<std::string> Colonne(std::int16_t colonne) {
    std::vector<std::string> textes;
    for (std::int32_t k = 1; k <= Liste().ListItems().Count(); ++k) {
      const platform::ui::ListItem& rangee = Liste().ListItems()(k);
      textes.push_back(colonne == 1 ? rangee.Text() : rangee.SubItems(static_cast<std::int16_t>(colonne - 1)));
    }
    return textes;
  }
};

TEST_F(ModeListe, TheTreeTakesBackItsDesignedWidthAndTheListTheRestBesideIt) {
  const platform::ui::TreeView& arbre = dialogue.TreeView1;
  EXPECT_GT(Liste().Width(), arbre.Width()) << "the list is the wider";
  // The list begins exactly where the tree ends, with neither a gap nor an overlap.
  EXPECT_EQ(Liste().Left(), arbre.Left() + arbre.Width());
  EXPECT_EQ(Liste().Top(), arbre.Top());
}

TEST_F(ModeListe, ColumnClicksSortDescendingThenAscendingAndKeepTheColumnsProperty) {
  ASSERT_TRUE(Liste().Visible());
  const std::string entete = Liste().ColumnHeaders()(2).Text();
  std::vector<std::vector<std::string>> tris;
  // Three clicks show the whole cycle: tris[0] descending, tris[1] ascending, tris[2] descending
  // again.
  for (int k = 0; k < 3; ++k) {
    simulated_user::ClickColumnHeader(Liste(), 2);
    tris.push_back(Colonne(2));
  }
  std::vector<std::string> inverse = tris[1];
  std::reverse(inverse.begin(), inverse.end());
  EXPECT_EQ(tris[0], inverse) << "the first click sorts descending, the second ascending";
  EXPECT_EQ(tris[2], tris[0]);
  // A column whose values were all equal would pass the reversal checks without being sorted;
  // different ends rule that out.
  EXPECT_NE(tris[1].front(), tris[1].back());
  EXPECT_EQ(Liste().ColumnHeaders()(2).Text(), entete);
  // Finding a known name proves that sorting reordered the same property instead of loading
  // another one into the column.
  EXPECT_TRUE(std::find(tris[1].begin(), tris[1].end(), "Finistère") != tris[1].end())
      << "the column still shows the names";

  platform::ui::TreeView& arbre = dialogue.TreeView1;
  ASSERT_GT(arbre.Nodes().Count(), 1);
  // After a sort the tree no longer shows families: under the root "N0" come the elements
  // directly, keyed "N1D" and the code, in the list's order.
  EXPECT_EQ(arbre.Nodes()(1).Key(), "N0");
  EXPECT_EQ(arbre.Nodes()(2).Key(), "N1D" + Liste().ListItems()(1).Tag()) << "the tree is the flat list";
}

TEST_F(ModeListe, TheSearchPanelStepsAroundTheListAndTypingChangesTheListOnly) {
  simulated_user::ClickColumnHeader(Liste(), 1);
  // Counted after the sort and before the panel opens, as the expected number of the last row when
  // stepping wraps round.
  const std::int32_t rangees = Liste().ListItems().Count();
  simulated_user::ClickListItem(Liste(), Liste().ListItems()(1));
  Afficher("recherche");
  ASSERT_TRUE(dialogue.fond_saisie.Visible());
  EXPECT_EQ(dialogue.Saisie2(1).Text(), Liste().ListItems()(1).Text());

  // Button 0 steps back and button 1 steps on. The field's Tag holds the number of the row shown,
  // so stepping back from row 1 must give the row count, and stepping on from there must give 1.
  test_support::ClickSeen(dialogue.c_saisie(0));
  EXPECT_EQ(platform::vb::Val(dialogue.Saisie2(1).Tag()), rangees) << "back from the first row to the last";
  EXPECT_EQ(dialogue.Saisie2(1).Text(), Liste().ListItems()(rangees).Text());
  test_support::ClickSeen(dialogue.c_saisie(1));
  EXPECT_EQ(platform::vb::Val(dialogue.Saisie2(1).Tag()), 1) << "on from the last row to the first";

  // Clicked at its right, the field takes the typed character after its text.
  const std::string tape = dialogue.Saisie2(1).Text() + "9";
  // The click lands 30 units from the right edge, at mid-height, to put the caret behind the text;
  // elsewhere the "9" could land inside it and the expected value would be wrong.
  simulated_user::ClickAt(dialogue.Saisie2(1), static_cast<float>(dialogue.Saisie2(1).Width() - 30),
                          static_cast<float>(dialogue.Saisie2(1).Height()) / 2);
  simulated_user::Type(dialogue.Saisie2(1), "9");
  EXPECT_EQ(Liste().ListItems()(1).Text(), tape);
  // Leaving list mode and entering it again fills the list from the catalogue, so the typed text
  // would reappear here had it been stored.
  Afficher("Tableau");
  Afficher("Tableau");
  const std::vector<std::string> relue = Colonne(1);
  EXPECT_EQ(std::find(relue.begin(), relue.end(), tape), relue.end()) << "the catalogue keeps its value";
}

TEST_F(ModeListe, TheSplitterActsOnlyNearTheTreesEdgeAndOnlyInListMode) {
  platform::ui::TreeView& arbre = dialogue.TreeView1;
  const std::int32_t largeur = arbre.Width();
  // The first move, with no button held, brings the pointer within 100 of the tree's right edge.
  // The next, with the left button held, lies 300 further left, and the width shrinks by just that
  // distance: from largeur - 100 to largeur - 400.
  dialogue.TreeView1_MouseMove(0, 0, static_cast<float>(largeur - 100), 100);
  dialogue.TreeView1_MouseMove(platform::ui::vbLeftButton, 0, static_cast<float>(largeur - 400), 100);
  EXPECT_EQ(arbre.Width(), largeur - 300);
  EXPECT_EQ(dialogue.ListView1.Left(), arbre.Left() + arbre.Width());
  // With the button still held but the pointer at 100, far from the edge, the same call must
  // change nothing.
  dialogue.TreeView1_MouseMove(platform::ui::vbLeftButton, 0, 100, 100);
  EXPECT_EQ(arbre.Width(), largeur - 300) << "away from the edge";
  Afficher("Tableau");
  // The tree has another width once the list is hidden, so it is measured again before the two
  // moves are repeated near its new edge.
  const std::int32_t arbre_seul = arbre.Width();
  dialogue.TreeView1_MouseMove(0, 0, static_cast<float>(arbre_seul - 100), 100);
  dialogue.TreeView1_MouseMove(platform::ui::vbLeftButton, 0, static_cast<float>(arbre_seul - 400), 100);
  EXPECT_EQ(arbre.Width(), arbre_seul) << "the tree alone is not split";
}

// Made narrower, the window is widened past its toolbar, and never left narrower than its
// title beside the toolbar and the status bar's message need.
TEST_F(FeuilCatalogueSelect, ANarrowWindowIsWidenedPastItsToolbarAndItsTitle) {
  Ouvrir("DEPARTEMENTS;;;");
  const std::int32_t barre = dialogue.Toolbar_principale.Width();
  // The width asked for lies below the toolbar's width plus 2500, the least that the resizing
  // accepts.
  dialogue.Width(barre + 2100);
  const std::int32_t minimum = Entree(5)->minilargeur();
  // Two floors apply and the larger wins: the toolbar with its margin, and the minimum that the
  // window's entry gives.
  EXPECT_EQ(dialogue.Width(), std::max(barre + 2500, minimum));
  EXPECT_GE(dialogue.Toolbar_principale.Left(), dialogue.Label1.Left() + dialogue.Label1.Width());
  // A width above the minimum is kept as given, and the toolbar then sits 200 from the right edge:
  // its left is the width less 200 less its own width.
  const std::int32_t large = minimum + 1000;
  dialogue.Width(large);
  EXPECT_EQ(dialogue.Width(), large);
  EXPECT_EQ(dialogue.Toolbar_principale.Left(), large - 200 - barre);
}

TEST_F(FeuilCatalogueSelect, TheStatusBarKeepsToTheWindowsFoot) {
  Ouvrir("DEPARTEMENTS;;;");
  // Tries two sizes in the proportion 4 to 3, 11100 by 8325 and 15360 by 11520, so that the bar
  // has to follow a change of both width and height.
  for (const std::int32_t largeur : {11100, 15360}) {
    dialogue.Move(0, 0, largeur, largeur * 3 / 4);
    test_support::ExpectAlongTheFoot(dialogue, dialogue.StatusBar1);
  }
}

// A first tab whose standard catalogue is missing: the store reports it each time the chooser
// opens that tab, and the second tab's catalogue is then the tree's only one.
class SansPremierCatalogue : public FeuilCatalogueSelect {
 protected:
  SansPremierCatalogue() { std::filesystem::remove(suite.Hote("PARAMETR\\DEPARTEMENTS_STD.CAT")); }
  // Queues one expected message for each time the missing catalogue will be reported. The number
  // must be exact, since a box that isn't expected fails the test.
  void Absence_Annoncee(int fois) {
    for (int k = 0; k < fois; ++k) {
      boxes.ExpectBox("Err : CLS_Bib_ouverture / fichier_base_ouvre / CP02 / Définition base manquante");
    }
  }
};

TEST_F(SansPremierCatalogue, EachActivationRebuildsTheTreeFromScratch) {
  Absence_Annoncee(2);
  Ouvrir("SITES;;Zone H1;");
  // Clicking the main window takes the activation away from the chooser, so that the later click
  // on the chooser activates it anew.
  simulated_user::ClickWindow(suite.principale);
  // Activated again without request, the chooser opens on the first tab.
  Absence_Annoncee(3);
  simulated_user::ClickWindow(dialogue);
  const Node& racine = dialogue.TreeView1.Nodes()(1);
  ASSERT_NE(racine.Child(), nullptr);
  // The first child being also the last sibling means that there is one catalogue node. Nodes left
  // from the first activation would make a second.
  EXPECT_EQ(racine.Child(), racine.Child()->LastSibling()) << "one catalogue node, the second tab's";
}

// `annonces` differs with the tab opened first, so it is part of the case.
struct Cas_Premier_Absent {
  const char* nom;
  const char* demande;
  int annonces;  // of the missing catalogue, by the store
};

class PremierCatalogueAbsent : public SansPremierCatalogue, public ::testing::WithParamInterface<Cas_Premier_Absent> {};

// With the first catalogue missing, the only catalogue node in the tree belongs to tab 2. The pick
// must go by the catalogue the node comes from, not by its position among the nodes.
TEST_P(PremierCatalogueAbsent, ClicksInTheSecondCataloguePickOnTheSecondTab) {
  const Cas_Premier_Absent& cas = GetParam();
  Absence_Annoncee(cas.annonces);
  Ouvrir(cas.demande);
  simulated_user::ClickNode(dialogue.TreeView1, Element(2, "4"));
  EXPECT_EQ(Onglet(), 2);
  // The dialog's own tab number must follow the tab strip, since the pick is kept per tab.
  EXPECT_EQ(dialogue.Onglet_Courant, 2);
  EXPECT_EQ(dialogue.Selection_Onglet[1].texte, "") << "nothing is picked on the missing catalogue's tab";
  Cliquer("selection");
  EXPECT_EQ(Reponses(), std::vector<std::string>{"SITES; 4;;Zone H1;;"});
}

// The missing catalogue is reported once more when its own tab is the one opened: 3 times against
// 2.
const Cas_Premier_Absent kCas_Premier_Absent[] = {
    {"OpenedOnTheMissingTab", "DEPARTEMENTS;;Zone H1;", 3},
    {"OpenedOnTheSecondTab", "SITES;;Zone H1;", 2},
};

INSTANTIATE_TEST_SUITE_P(Demandes, PremierCatalogueAbsent, ::testing::ValuesIn(kCas_Premier_Absent),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// Both demo catalogues hold the element 3 in their automatic family "##F0##". On the second
// tab, in list mode, the first catalogue's nodes of the same Tags come first in the tree.
class MemesEtiquettes : public FeuilCatalogueSelect {
 public:
  // In SetUp and not in a constructor, because ASSERT macros return from the function, which a
  // constructor doesn't allow. Both catalogues' families are expanded so that the two nodes with
  // the Tag "3" exist before the gesture; without the first, the look-up would have nothing to
  // confuse.
  void SetUp() override {
    Ouvrir("SITES;;;");
    ASSERT_EQ(Element(1, "3").Parent()->Tag(), kFamille);  // expanding it moves to tab 1
    // Brings the chooser back to tab 2 after the expansion above, so that the list shown next
    // belongs to the second catalogue.
    simulated_user::ClickTab(dialogue.onglet, dialogue.onglet.Tabs()(2));
    Afficher("Tableau");
    ASSERT_EQ(Element(2, "3").Parent()->Tag(), kFamille);
  }
  void Choisir_Famille() {
    // The Tag alone would stop at the first catalogue's family, which comes earlier in the tree,
    // so the node's catalogue is tested too.
    Node* famille = Premier_Noeud(dialogue.TreeView1,
                                  [&](const Node& n) { return n.Tag() == kFamille && Dans_Catalogue(n, 2); });
    ASSERT_NE(famille, nullptr);
    simulated_user::ClickNode(dialogue.TreeView1, *famille);
  }
  // Clicks the list row of that element, or the row before it.
  void Cliquer_Rangee(double code, int decalage = 0) {
    platform::ui::ListItemCollection& rangees = dialogue.ListView1.ListItems();
    for (std::int32_t k = 1; k <= rangees.Count(); ++k) {
      if (platform::vb::Val(rangees(k).Tag()) != code) continue;
      // Row numbers begin at 1, so a code found in the first row has none before it; the check
      // stops the helper before it asks for row 0.
      ASSERT_GE(k + decalage, 1);
      simulated_user::ClickListItem(dialogue.ListView1, rangees(k + decalage));
      return;
    }
    FAIL() << "no row of " << code;
  }
  // Starts on the row before the wanted one and steps on once, so the element is reached through
  // the search panel and not by a click on its row.
  void Pas_Suivant_Vers(double code) {
    Cliquer_Rangee(code, -1);
    Afficher("recherche");
    test_support::ClickSeen(dialogue.c_saisie(1));
  }
  const Node* Choisi() const { return dialogue.TreeView1.SelectedItem(); }

  static constexpr char kFamille[] = "##F0##";
};

struct Cas_Memes_Etiquettes {
  const char* nom;
  std::function<void(MemesEtiquettes&)> geste;
};

class LookUpInTheCurrentTab : public MemesEtiquettes, public ::testing::WithParamInterface<Cas_Memes_Etiquettes> {};

// Checking the Tag alone would prove nothing, since both catalogues have a "3". The key prefix
// shows which one was selected, and the tab must not have moved to the other catalogue.
TEST_P(LookUpInTheCurrentTab, SelectsTheNodeOfTheCurrentTabsCatalogue) {
  GetParam().geste(*this);
  const Node* choisi = Choisi();
  ASSERT_NE(choisi, nullptr);
  EXPECT_EQ(choisi->Tag(), "3");
  EXPECT_TRUE(Dans_Catalogue(*choisi, 2)) << choisi->Key();
  EXPECT_EQ(Onglet(), 2);
}

// Three ways to the same look-up: from a list row with a family selected in the tree, from a list
// row without one, and from a step in the search panel.
const Cas_Memes_Etiquettes kCas_Memes_Etiquettes[] = {
    {"AListClickAfterAFamilyPick",
     [](MemesEtiquettes& f) {
       f.Choisir_Famille();
       f.Cliquer_Rangee(3);
     }},
    {"AListClickWithoutFamily", [](MemesEtiquettes& f) { f.Cliquer_Rangee(3); }},
    {"ASearchPanelStep", [](MemesEtiquettes& f) { f.Pas_Suivant_Vers(3); }},
};

INSTANTIATE_TEST_SUITE_P(Gestes, LookUpInTheCurrentTab, ::testing::ValuesIn(kCas_Memes_Etiquettes),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// The tree and the list lie over the tab strip, below its tabs; the search panel lies over
// the list.
const platform::ui::layout::Rules kSuperposes{{{"onglet", "TreeView1"},
                                               {"onglet", "ListView1"},
                                               {"onglet", "fond_saisie"},
                                               {"ListView1", "fond_saisie"}}};

// The tab list is part of the case so that a single tab can be checked as well as two. `nom` also
// ends the name under which the window is checked.
struct Cas_Fenetre {
  const char* nom;
  const char* onglets;
  std::function<void(FeuilCatalogueSelect&)> mode;
};

// Publishes what the mode functions need, as they are defined outside the class.
class FenetreDuChoix : public FeuilCatalogueSelect, public ::testing::WithParamInterface<Cas_Fenetre> {
 public:
  using FeuilCatalogueSelect::Afficher;
  using FeuilCatalogueSelect::dialogue;
};

TEST_P(FenetreDuChoix, ShowsEveryControlWholeAndApart) {
  const Cas_Fenetre& cas = GetParam();
  // The fixture has already installed a profile with both tabs. The case's list replaces it before
  // the chooser opens, so that the tabs are made from it.
  Profil_Programme profil = Declaration::Profil();
  profil.liste_onglets_catalogue = cas.onglets;
  Declaration::Profil_Installer(std::move(profil));
  Ouvrir("DEPARTEMENTS;29;Zone H1;");
  cas.mode(*this);
  // Overlaps between controls count as faults except for the pairs in kSuperposes, so a control
  // deliberately laid over another has to be added there.
  test_support::CheckWindow(dialogue, std::string("feuil_catalogue_select_") + cas.nom, kSuperposes);
}

// A named function because two cases, the list with two tabs and with one, share this step.
void Liste(FeuilCatalogueSelect& f) { static_cast<FenetreDuChoix&>(f).Afficher("Tableau"); }

const Cas_Fenetre kCas_Fenetre[] = {
    {"Tree", kOnglets, [](FeuilCatalogueSelect&) {}},
    {"List", kOnglets, Liste},
    {"SearchPanel", kOnglets,
     [](FeuilCatalogueSelect& f) {
       auto& t = static_cast<FenetreDuChoix&>(f);
       t.Afficher("Tableau");
       platform::ui::ListView& liste = t.dialogue.ListView1;
       // A row is selected before the panel opens, so that its fields have an element to show when
       // the window is checked.
       simulated_user::ClickListItem(liste, liste.ListItems()(1));
       t.Afficher("recherche");
       ASSERT_TRUE(t.dialogue.fond_saisie.Visible());
     }},
    {"LargePictures", kOnglets, [](FeuilCatalogueSelect& f) { static_cast<FenetreDuChoix&>(f).Afficher("grand"); }},
    {"OneTab", "DEPARTEMENTS;Liste des Départements;;Liste des Départements;", Liste},
};

INSTANTIATE_TEST_SUITE_P(Modes, FenetreDuChoix, ::testing::ValuesIn(kCas_Fenetre),
                         [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
