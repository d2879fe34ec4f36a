// Combo and list boxes: items, ListIndex and Text; choosing an item, by the user or by
// the program, raises Click; typing into an editable combo raises Change.

#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/error.h"
#include "test_support/expect_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform::ui;

using test_support::ErrorNumberOf;

// The handlers record what the program sees at the moment of the event: clicks holds the ListIndex
// read inside Click, so it also proves that the new choice is in place by then. The constructor
// does not show the window; the tests that act as the user do so first.
struct Window : Form {
  Window() : Form("principale") {
    for (const char* zone : {"H1", "H2", "H3"}) fiche_combo.AddItem(zone);
    fiche_combo.OnClick = [this] { clicks.push_back(fiche_combo.ListIndex()); };
    rech_Combo.OnChange = [this] { ++changes; };
  }
  ComboBox fiche_combo{*this, "fiche_combo", 0, vbComboDropdownList};
  ComboBox rech_Combo{*this, "rech_Combo", 0};
  ListBox Saisie_List{*this, "Saisie_List"};
  std::vector<std::int16_t> clicks;
  int changes = 0;
};

TEST(ComboBoxItems, ChoosingFromCodeRaisesClickOnlyOnAChange) {
  Window window;
  EXPECT_EQ(window.fiche_combo.ListIndex(), -1);
  // The second call finds item 1 already chosen and raises nothing. The text then matches H3
  // whatever its case, which gives the clicks 1 and 2.
  window.fiche_combo.ListIndex(1);
  window.fiche_combo.ListIndex(1);
  window.fiche_combo.Text("h3");  // a list combo chooses the item of that text
  EXPECT_EQ(window.clicks, (std::vector<std::int16_t>{1, 2}));
  EXPECT_EQ(window.fiche_combo.Text(), "H3");
  EXPECT_EQ(ErrorNumberOf([&] { window.fiche_combo.Text("H9"); }), 383);
  // Three items have the indexes 0 to 2, so 3 is the first one refused.
  EXPECT_EQ(ErrorNumberOf([&] { window.fiche_combo.ListIndex(3); }), 380);
}

TEST(ComboBoxItems, AddRemoveAndReadByPosition) {
  Window window;
  ComboBox& combo = window.fiche_combo;
  // Inserted at the front, it moves H1, H2 and H3 to the positions 1 to 3, so index 3 below is H3.
  combo.AddItem("Aucun", 0);
  combo.ItemData(0, 17);
  EXPECT_EQ(combo.ListCount(), 4);
  EXPECT_EQ(combo.List(0), "Aucun");
  // Reading past the end gives an empty text, whereas adding or removing there raises an error.
  EXPECT_EQ(combo.List(9), "");
  EXPECT_EQ(combo.ItemData(0), 17);
  combo.ListIndex(3);
  // Removing the chosen item leaves nothing chosen and raises no Click: the count at the end is
  // still the one from choosing it.
  combo.RemoveItem(3);
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(ErrorNumberOf([&] { combo.AddItem("x", 9); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { combo.RemoveItem(9); }), 381);
  combo.Clear();
  EXPECT_EQ(combo.ListCount(), 0);
  EXPECT_EQ(window.clicks.size(), 1u);
}

TEST(ComboBoxItems, TheUsersChoiceRaisesClick) {
  Window window;
  window.Show();
  simulated_user::ChooseItem(window.fiche_combo, 2);
  EXPECT_EQ(window.clicks, std::vector<std::int16_t>{2});
}

TEST(ComboBoxText, OfAnEditableComboRaisesChangeWhenTypedOrSet) {
  Window window;
  window.Show();
  window.rech_Combo.AddItem("Code");
  window.rech_Combo.Text("Désignation");
  EXPECT_EQ(window.changes, 1);
  EXPECT_EQ(window.rech_Combo.ListIndex(), -1);
  window.rech_Combo.Text("");
  simulated_user::Type(window.rech_Combo, "Co");
  EXPECT_EQ(window.rech_Combo.Text(), "Co");
  // One change for the first text, one for emptying it and one for each of the two letters typed.
  EXPECT_EQ(window.changes, 4);
  // A text equal to an item also chooses that item, unlike the first text, which matched none.
  window.rech_Combo.Text("Code");
  EXPECT_EQ(window.rech_Combo.ListIndex(), 0);
}

TEST(ListBoxItems, ChoosingFromCodeRaisesClickAndTextIsTheChosenItem) {
  Window window;
  ListBox& list = window.Saisie_List;
  int clicks = 0;
  list.OnClick = [&] { ++clicks; };
  for (const char* value : {"Oui", "Non"}) list.AddItem(value);
  list.ListIndex(1);
  EXPECT_EQ(list.Text(), "Non");
  EXPECT_EQ(clicks, 1);
  // Taking the choice away counts as a change too and raises the second Click.
  list.ListIndex(-1);
  EXPECT_EQ(list.Text(), "");
  EXPECT_EQ(clicks, 2);
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
}

}  // namespace
