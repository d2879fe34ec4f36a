// The layout check finds what a person would see wrong on a shown window, and only that.

#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/list_view.h"
#include "platform/ui/panel3d.h"
#include "platform/ui/saisie.h"
#include "platform/ui/simulated_user.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform::ui;
using Lines = std::vector<std::string>;

// A shown window on which the layout check has nothing to report; each test then spoils or adds
// something and compares the lines reported. Inside the frame the title spans 400 to 700 downwards
// and the button 900 to 1300, so they stay apart. The frame ends at 4120, which is why added
// controls start at 4150 or below.
struct Window : Form {
  Window() : Form("essai") {
    Move(0, 0, 9000, 6000);
    cadre.Move(120, 120, 6000, 4000);
    cadre.Caption("Cadre");
    titre.Move(200, 400, 3000, 300);
    titre.Caption("Titre");
    bouton.Move(200, 900, 1500, 400);
    bouton.Caption("Valider");
    Show();
  }
  // The frame comes first because the two controls below take it as their parent when constructed.
  // Their positions count from the frame's corner, not the window's.
  Frame cadre{*this, "cadre"};
  Label titre{cadre, "titre"};
  CommandButton bouton{cadre, "bouton"};
};

TEST(LayoutCheck, FindsNothingOnASoundWindow) {
  Window window;
  EXPECT_EQ(layout::Problems(window), Lines{});
}

TEST(LayoutCheck, NamesOverlapsOutsidePlacesEmptySizesAndClippedCaptions) {
  Window window;
  // The title reaches down to 700 and the button now starts at 500 with the same left edge, so
  // they share a strip 200 high.
  window.bouton.Move(200, 500, 1500, 400);  // over the title
  window.titre.Caption("Un titre bien trop long pour la place que son cadre lui laisse");
  // The whole list is compared, order included: the caption comes before the overlap, and the
  // overlapping pair is reported once, under the title only.
  EXPECT_EQ(layout::Problems(window),
            (Lines{"titre: caption \"Un titre bien trop long pour la place que son cadre lui laisse\" clipped",
                   "titre: overlaps bouton"}));

  // 5000 + 1500 = 6500, beyond the frame's width of 6000.
  window.bouton.Move(5000, 900, 1500, 400);  // past the frame's right edge
  window.titre.Caption("Titre");
  // A control without width is reported for its size alone; no clipped caption is listed beside
  // it.
  window.titre.Width(0);
  EXPECT_EQ(layout::Problems(window), (Lines{"titre: has no size", "bouton: lies outside cadre"}));
}

TEST(LayoutCheck, LetsTheDesignStackControlsAndHiddenOnesOverlap) {
  Window window;
  window.bouton.Move(200, 400, 1500, 400);
  // The allowed pair names the button first while the finding would name the title first, so the
  // order within a pair does not matter here.
  EXPECT_EQ(layout::Problems(window, {{{"bouton", "titre"}}}), Lines{});
  window.bouton.Visible(false);
  // No rules are passed this time: hiding the button is enough to silence the overlap.
  EXPECT_EQ(layout::Problems(window), Lines{});
}

TEST(LayoutCheck, TakesAnElidedCaptionAsMeant) {
  Window window;
  // The three dots at the end mark the cut as deliberate, unlike the long caption without them
  // that is reported as clipped above.
  window.titre.Caption("Un titre bien trop long pour sa place...");
  EXPECT_EQ(layout::Problems(window), Lines{});
}

// A panel whose value box lies over half of the caption it draws in its middle.
struct Covered_Panel : Panel3D {
  explicit Covered_Panel(Form& f) : Panel3D(f, "panneau") {
    Move(120, 4200, 4000, 1200);
    Caption("Modification de l'élément");
    // The box spans 300 to 645 of a panel 1200 high, so it crosses the middle at 600 and hides the
    // upper part of the caption drawn there.
    value.Move(100, 300, 3800, 345);
  }
  TextBox value{*this, "valeur"};
};

// A combo choice, a caption or a heading drawn cut is found, tooltip or not, a panel's caption
// half covered, and a text field that shows its text without its beginning.
struct Cut_Case {
  std::string name;
  // The caller owns the control returned, whose parent is the form passed in.
  std::function<std::unique_ptr<Control>(Form&)> make;  // placed below the frame
  // The complete line expected. It must be the only one, so a case also fails if its control
  // causes a second finding.
  std::string found;
};

class LayoutCutTest : public testing::TestWithParam<Cut_Case> {};

TEST_P(LayoutCutTest, FindsTheTextDrawnCut) {
  Window window;
  // Declared after the window and so destroyed before it, while its parent form still exists.
  const std::unique_ptr<Control> control = GetParam().make(window);
  EXPECT_EQ(layout::Problems(window), Lines{GetParam().found});
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LayoutCutTest,
    testing::Values(
        Cut_Case{"ComboChoice",
                 [](Form& f) {
                   auto combo = std::make_unique<ComboBox>(f, "operation", -1, vbComboDropdownList);
                   combo->Move(120, 4200, 1500, 315);
                   combo->AddItem("Modifier uniquement les valeurs non-nulles");
                   // The check looks at the choice shown, so the item has to be chosen and not
                   // merely added.
                   combo->ListIndex(0);
                   return combo;
                 },
                 "operation: choice \"Modifier uniquement les valeurs non-nulles\" clipped"},
        Cut_Case{"InputCaption",
                 [](Form& f) {
                   auto field = std::make_unique<Saisie>(f, "Saisie1");
                   field->Move(120, 4200, 1500, 315);
                   // The line expected quotes the caption already shortened, with a single
                   // ellipsis character. That cut is still reported, whereas three dots written at
                   // the end of a caption are taken as meant.
                   field->Intitule("Puissance absorbée 1");
                   return field;
                 },
                 "Saisie1: caption \"Puissanc\u2026\" clipped"},
        Cut_Case{"PanelCaptionHalfCovered", [](Form& f) { return std::make_unique<Covered_Panel>(f); },
                 "panneau: caption \"Modification de l'élément\" half covered by valeur"},
        Cut_Case{"TextScrolledToItsEnd",
                 [](Form& f) {
                   auto box = std::make_unique<TextBox>(f, "designation");
                   box->Move(120, 4200, 1000, 315);
                   box->Text("Pompe à chaleur géothermique sol/sol");
                   // The text has 36 characters, accented letters counting as one each, so the
                   // caret goes to the end and the box scrolls the beginning out of sight.
                   box->SelStart(36);
                   return box;
                 },
                 "designation: text \"Pompe à chaleur géothermique sol/sol\" shown without its beginning"},
        Cut_Case{"ListHeadingNarrowedByThePerson",
                 [](Form& f) {
                   auto list = std::make_unique<ListView>(f, "liste");
                   list->Move(120, 4200, 6000, 1200);
                   list->ColumnHeaders().Add(-1, "C1", "Puissance fournie 1", 3000);
                   // The negative distance drags the border to the left. The narrowing is done as
                   // a person would do it, because a width set from code is raised to fit the
                   // heading.
                   simulated_user::DragColumnBorder(*list, 1, -150);
                   return list;
                 },
                 "liste: header \"Puissance fournie 1\" clipped"}),
    [](const testing::TestParamInfo<Cut_Case>& c) { return c.param.name; });

TEST(LayoutCheck, FindsAButtonThatShowsNothing) {
  Window window;
  window.bouton.Caption("");
  EXPECT_EQ(layout::Problems(window), Lines{"bouton: shows neither caption nor picture"});
  // A picture alone is enough, the caption being still empty.
  window.bouton.Picture(LoadResPicture(42, vbResIcon));
  EXPECT_EQ(layout::Problems(window), Lines{});
}

TEST(LayoutCheck, FindsAToolbarThatPushesButtonsIntoItsOverflow) {
  Window window;
  Toolbar barre(window, "barre");
  barre.Move(120, 4300, 1200, 500);
  for (const char* cle : {"annule", "retablie", "imprime", "selection", "quitter"}) barre.Buttons().Add(-1, cle, cle);
  const std::vector<std::string> problemes = layout::Problems(window);
  // Searched for instead of comparing the whole list, so other findings on this window do not fail
  // the test.
  EXPECT_NE(std::find(problemes.begin(), problemes.end(), "barre: buttons pushed into the overflow"), problemes.end());
}

TEST(LayoutCheck, FindsAStackedControlThatLetsTheListBelowShowThrough) {
  Window window;
  ListView liste(window, "liste");
  liste.Move(120, 4150, 6000, 800);
  Label dessus(window, "dessus");
  dessus.Move(600, 4300, 3000, 400);
  Panel3D panneau(window, "panneau");
  panneau.Move(3900, 4300, 1800, 400);
  // Both controls lie within the list, which spans 4150 to 4950, so their overlaps have to be
  // allowed before the show-through is the only thing left to report.
  const layout::Rules superposes{{{"liste", "dessus"}, {"liste", "panneau"}}};
  EXPECT_EQ(layout::Problems(window, superposes), Lines{"dessus: lets liste show through"})
      << "a raised panel paints its face";
  // Given a background colour, the label covers the list beneath it, and the same rules then leave
  // nothing to report.
  dessus.BackColor(0xC0C0C0);
  EXPECT_EQ(layout::Problems(window, superposes), Lines{});
}

TEST(LayoutCheck, FindsAStackedControlOverTheTabsOfATabStrip) {
  Window window;
  TabStrip onglets(window, "onglets");
  onglets.Move(120, 4150, 6000, 800);
  onglets.Tabs().Add(-1, "a", "Premier");
  ListView liste(window, "liste");
  // Starts 50 below the strip's top and so lies over the tab. The later move to 4650 leaves the
  // upper 500 free while the list still ends at 4950, level with the strip.
  liste.Move(120, 4200, 6000, 750);
  const layout::Rules superposes{{{"onglets", "liste"}}};
  EXPECT_EQ(layout::Problems(window, superposes), Lines{"liste: covers the tab \"Premier\" of onglets"});
  liste.Move(120, 4650, 6000, 300);
  EXPECT_EQ(layout::Problems(window, superposes), Lines{});
}

}  // namespace
