// Tab strips (tabs by case-sensitive key or index, Click also when code selects, even the
// selected tab) and status bars with numbered panels.

#include "platform/ui/form.h"
#include "platform/ui/simulated_user.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_strip.h"
#include "platform/vb/error.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace platform::ui;

// A form with three tabs and three status bar panels serves tests of lookup, selection and layout.
// A click handler stores the key of the selected tab, so clicked shows both how many clicks were
// raised and for which tabs. The tests of user clicks and of layout show the window first.
// Positions are then probed through the simulated user rather than read from the controls.
struct Window : Form {
  Window() : Form("principale") {
    onglet.Move(0, 0, 6000, 400);
    auto& tabs = onglet.Tabs();
    tabs.Add(-1, "Techniques", "Techniques").ToolTipText("Permet de saisir les informations techniques de l'élément");
    tabs.Add(-1, "Graphique", "Graphique");
    tabs.Add(-1, "rechercher", "Rechercher");
    // The handler is attached after the tabs are added, so the recorded clicks come from what a
    // test does later.
    onglet.OnClick = [this] { clicked.push_back(onglet.SelectedItem()->Key()); };
    for (int i = 0; i < 3; ++i) StatusBar1.Panels().Add();
  }
  TabStrip onglet{*this, "onglet"};
  StatusBar StatusBar1{*this, "StatusBar1"};
  std::vector<std::string> clicked;
};

TEST(Tabs, AreFoundByKeyWithItsCaseAndByIndex) {
  Window window;
  auto& tabs = window.onglet.Tabs();
  EXPECT_EQ(tabs("rechercher").Index(), 3);
  EXPECT_EQ(tabs(3).Caption(), "Rechercher");
  EXPECT_EQ(tabs(1).ToolTipText(), "Permet de saisir les informations techniques de l'élément");
  // "Rechercher" is this tab's caption, while its key begins with a small letter; the lookup
  // accepts neither the caption nor another case.
  EXPECT_THROW(tabs("Rechercher"), platform::vb::Error);
  tabs.Remove("Graphique");
  // Removing the second tab moves the third to index 2, but its key still finds it.
  EXPECT_EQ(tabs("rechercher").Index(), 2);
  EXPECT_TRUE(window.clicked.empty());
}

// A selection from code raises Click also for the tab already selected: that is how the
// program shows the page of the first tab again.
TEST(Tabs, SelectingFromCodeOrByTheUserRaisesClick) {
  Window window;
  window.Show();
  // The first tab is selected without any call asking for it, and no click is recorded for that.
  EXPECT_EQ(window.onglet.SelectedItem()->Key(), "Techniques");
  window.onglet.Tabs()("Techniques").Selected(true);
  window.onglet.Tabs()("rechercher").Selected(true);
  window.onglet.Tabs()("rechercher").Selected(true);
  simulated_user::ClickTab(window.onglet, window.onglet.Tabs()(2));
  // Three selections from code and one by the user give four clicks; the repeated "rechercher" is
  // the tab that was already selected.
  EXPECT_EQ(window.clicked, (std::vector<std::string>{"Techniques", "rechercher", "rechercher", "Graphique"}));
  EXPECT_TRUE(window.onglet.Tabs()(2).Selected());
}

TEST(StatusBarPanels, AreNumberedFromOneAndKeepTextVisibilityAndTooltip) {
  Window window;
  auto& panels = window.StatusBar1.Panels();
  // Stops the test here if panels are lacking, because the calls below use panel 3.
  ASSERT_EQ(panels.Count(), 3);
  panels(1).Visible(false);
  panels(3).Text("Le fichier image sélectionné est affiché...");
  panels(3).ToolTipText("Le fichier image sélectionné est affiché...");
  window.StatusBar1.ToolTipText("dernier message");
  EXPECT_FALSE(panels(1).Visible());
  EXPECT_TRUE(panels(2).Visible());
  EXPECT_EQ(panels(3).Text(), "Le fichier image sélectionné est affiché...");
  EXPECT_EQ(window.StatusBar1.ToolTipText(), "dernier message");
  // Panels run from 1 to 3, so 4 is one past the end and raises an error.
  EXPECT_THROW(panels(4), platform::vb::Error);
  EXPECT_EQ(panels(3).Index(), 3);
}

TEST(StatusBarPlace, TheBarLiesAlongTheBottomOfItsWindowAtEverySize) {
  Window window;
  window.StatusBar1.Height(330);
  window.StatusBar1.Panels()(3).Text("Un simple clic sur une donnée...");
  window.Show();
  for (const auto& [width, height] : {std::pair{9000, 6000}, std::pair{12000, 9000}}) {
    window.Move(0, 0, width, height);
    // The resize has to be processed before the points are probed, or the old layout could still
    // answer.
    simulated_user::ProcessEvents();
    // The probe lies 100 twips above the bottom edge, well inside a bar 330 twips high. Probing
    // near both the left and the right end shows that the bar spans the window.
    const float bottom_line = static_cast<float>(window.ScaleHeight() - 100);
    EXPECT_EQ(simulated_user::ControlAt(window, 100, bottom_line), &window.StatusBar1) << width;
    EXPECT_EQ(simulated_user::ControlAt(window, static_cast<float>(window.ScaleWidth() - 100), bottom_line),
              &window.StatusBar1) << width;
    EXPECT_EQ(simulated_user::TextAt(window, static_cast<float>(window.ScaleWidth() - 100), bottom_line),
              "Un simple clic sur une donnée...");
    // Resizing the window may move and widen the bar but must leave its height alone.
    EXPECT_EQ(window.StatusBar1.Height(), 330);
  }
}

}  // namespace
