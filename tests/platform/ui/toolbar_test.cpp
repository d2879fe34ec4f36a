// Toolbars: buttons by key and by index with the separators counted, check buttons, the
// button click with the button itself, and a toolbar fitted to its buttons.

#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/simulated_user.h"
#include "platform/ui/toolbar.h"
#include "platform/vb/error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform::ui;

// The first buttons of the main toolbar.
struct Window : Form {
  Window() : Form("principale") {
    Toolbar_principale.Move(0, 0, 9000, 600);
    auto& buttons = Toolbar_principale.Buttons();
    buttons.Add(-1, "annule", "Annuler", tbrDefault, 1).ToolTipText("Annule la dernière action effectuée");
    buttons.Add(-1, "retablie", "Rétablir", tbrDefault, 2);
    buttons.Add(-1, "", "", tbrSeparator);
    buttons.Add(-1, "maj", "Transférer", tbrDefault, 10).Visible(false);
    buttons.Add(-1, "tableau", "", tbrCheck, 3);
  }
  Toolbar Toolbar_principale{*this, "Toolbar_principale"};
};

TEST(ToolbarButtons, AreFoundByKeyAndByIndexWithSeparatorsCounted) {
  Window window;
  auto& buttons = window.Toolbar_principale.Buttons();
  ASSERT_EQ(buttons.Count(), 5);
  EXPECT_EQ(buttons(4).Key(), "maj");
  EXPECT_EQ(buttons("maj").Index(), 4);
  EXPECT_EQ(buttons(3).Style(), tbrSeparator);
  EXPECT_EQ(buttons(1).Caption(), "Annuler");
  EXPECT_EQ(buttons(1).ToolTipText(), "Annule la dernière action effectuée");
  EXPECT_EQ(buttons(4).Image(), 10);
  EXPECT_FALSE(buttons("maj").Visible());
  // Keys are compared with their letter case.
  EXPECT_THROW(buttons("Annule"), platform::vb::Error);
  EXPECT_THROW(buttons(6), platform::vb::Error);
  EXPECT_THROW(buttons.Add(-1, "annule"), platform::vb::Error);
  // An extra button never shifts another's key.
  buttons.Add(2, "extra");
  EXPECT_EQ(buttons("retablie").Index(), 3);
}

TEST(ToolbarButtons, KeepEnabledTagAndThePressedStateOfCheckButtons) {
  Window window;
  auto& buttons = window.Toolbar_principale.Buttons();
  buttons("annule").Enabled(false);
  buttons("annule").Tag("Annule la saisie");
  EXPECT_FALSE(buttons("annule").Enabled());
  EXPECT_EQ(buttons("annule").Tag(), "Annule la saisie");
  buttons("tableau").Value(tbrPressed);
  EXPECT_EQ(buttons("tableau").Value(), tbrPressed);
  buttons("retablie").Value(tbrPressed);  // not a check button
  EXPECT_EQ(buttons("retablie").Value(), tbrUnpressed);
}

TEST(ToolbarButtons, AClickGivesTheButtonAndACheckButtonTogglesFirst) {
  Window window;
  window.Show();
  std::vector<std::string> clicked;
  window.Toolbar_principale.OnButtonClick = [&](Button& button) {
    clicked.push_back(button.Key() + (button.Value() == tbrPressed ? " pressed" : ""));
  };
  auto& buttons = window.Toolbar_principale.Buttons();
  simulated_user::ClickButton(window.Toolbar_principale, buttons("retablie"));
  simulated_user::ClickButton(window.Toolbar_principale, buttons("tableau"));
  buttons("annule").Enabled(false);
  simulated_user::ClickButton(window.Toolbar_principale, buttons("annule"));
  EXPECT_EQ(clicked, (std::vector<std::string>{"retablie", "tableau pressed"}));
}

TEST(ToolbarButtons, RemovingOneRenumbersTheOthers) {
  Window window;
  auto& buttons = window.Toolbar_principale.Buttons();
  buttons.Remove(3);
  EXPECT_EQ(buttons("maj").Index(), 3);
  buttons.Clear();
  EXPECT_EQ(buttons.Count(), 0);
}

}  // namespace

// A toolbar fitted to its buttons grows and shrinks with the buttons shown, so that none
// goes into its overflow.
TEST(ToolbarFit, TakesTheWidthOfTheButtonsShown) {
  Window window;
  window.Move(0, 0, 12000, 3000);
  Toolbar& barre = window.Toolbar_principale;
  barre.FitToButtons(true);
  window.Show();
  const std::int32_t sans = barre.Width();
  barre.Buttons()("maj").Visible(true);
  barre.Buttons().Add(-1, "selection", "Sélectionner");
  EXPECT_GT(barre.Width(), sans);
  EXPECT_EQ(layout::Problems(window), std::vector<std::string>{});
  barre.Buttons()("maj").Visible(false);
  barre.Buttons()("selection").Visible(false);
  EXPECT_EQ(barre.Width(), sans);
}
