// Pop-up menus: the visible items of a menu are offered, the one chosen raises its
// click; a dismissed menu or a disabled item raises nothing.

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "test_support/scripted_interaction.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform::ui;

// A form with one context menu is built, pop-ups are scripted and the clicks they raise are
// compared. The items cover the cases that matter: usable, disabled, separator and hidden.
// Handlers push a word into chosen, so its content tells which click ran. A script has to be alive
// before PopupMenu is called, since it supplies the user's choice and records the entries offered.
struct Window : Form {
  Window() : Form("principale") {
    Menu_context.Visible(false);
    Menu_ajouter.OnClick = [this] { chosen.push_back("ajouter"); };
    Menu_dossier.OnClick = [this] { chosen.push_back("dossier"); };
    Menu_supprimer.Enabled(false);
    Menu_cache.Visible(false);
  }
  // The context menu is declared ahead of its items because members are built in declaration order
  // and each item takes it as its parent.
  Menu Menu_context{*this, "Menu_context", -1, "MEnu"};
  Menu Menu_ajouter{Menu_context, "Menu_ajouter", -1, "Ajouter un élément"};
  Menu Menu_supprimer{Menu_context, "Menu_supprimer", -1, "Supprimer un élément"};
  Menu Menu_rien0{Menu_context, "Menu_rien0", -1, "-"};
  Menu Menu_cache{Menu_context, "Menu_cache", -1, "Caché"};
  Menu Menu_dossier{Menu_context, "Menu_dossier", -1, "Nouvelle Famille"};
  std::vector<std::string> chosen;
};

TEST(PopupMenu, OffersTheVisibleItemsAndRaisesTheChosenOnesClick) {
  Window window;
  test_support::ScriptedInteraction script;
  // Two pop-ups are answered in turn, but only the first answer leads to a click, so chosen ends
  // with one word.
  script.ExpectMenuChoice("Nouvelle Famille").ExpectMenuChoice("");
  window.PopupMenu(window.Menu_context, 1200, 800);
  window.PopupMenu(window.Menu_context, 1200, 800);
  EXPECT_EQ(window.chosen, std::vector<std::string>{"dossier"});
  ASSERT_EQ(script.Menus().size(), 2u);
  const auto& entries = script.Menus().front();
  // Five items minus the hidden Menu_cache give four entries; the disabled item and the separator
  // keep their places.
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].caption, "Ajouter un élément");
  EXPECT_FALSE(entries[1].enabled);
  EXPECT_TRUE(entries[2].separator);
  EXPECT_EQ(entries[3].caption, "Nouvelle Famille");
  EXPECT_EQ(window.Get<Menu>("Menu_rien0").Caption(), "-");
}

TEST(PopupMenu, ADisabledItemCannotBeChosen) {
  Window window;
  // The block may use the local window because this macro, unlike its fatal counterpart, allows
  // local variables.
  EXPECT_NONFATAL_FAILURE(
      {
        test_support::ScriptedInteraction script;
        script.ExpectMenuChoice("Supprimer un élément");
        window.PopupMenu(window.Menu_context, 0, 0);
      },
      "is disabled");
  EXPECT_TRUE(window.chosen.empty());
}

TEST(PopupMenu, ItemsOfAnArrayAreFoundByIndex) {
  Window window;
  ControlArray<Menu> items("Menu_item");
  items.Load(0, window.Menu_context, "premier");
  items.Load(1, window.Menu_context, "second");
  EXPECT_EQ(window.Find<Menu>("Menu_item", 1), &items(1));
  EXPECT_EQ(items(1).ParentMenu(), &window.Menu_context);
  // Five items from the form plus two loaded ones make 7; the hidden item counts here, though a
  // pop-up leaves it out.
  EXPECT_EQ(window.Menu_context.Items().size(), 7u);
}

}  // namespace
