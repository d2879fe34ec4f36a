// The list view in report view, as the catalogue store fills it: columns with key,
// width in twips and tag, rows with sub-items shown in the columns, selection from
// code, and the column-header click.

#include "platform/ui/counted_texts.h"
#include "platform/ui/form.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/list_view.h"
#include "platform/ui/menu.h"
#include "platform/ui/model_watch.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/error.h"
#include "test_support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace platform::ui;

// The list view under test, with a menu that is kept out of sight until a handler opens it as a
// pop-up. The constructor does not show the window, so tests that paint, click or count insertions
// into the view call Show themselves, while tests of the items alone go without.
struct Window : Form {
  Window() : Form("principale") {
    ListView1.Move(0, 0, 8000, 4000);
    Menu_tableau.Visible(false);
  }
  ListView ListView1{*this, "ListView1", 0};
  Menu Menu_tableau{*this, "Menu_tableau", -1, "Tableau"};
  Menu Menu_modifier{Menu_tableau, "Menu_modifier", -1, "Modifier"};
};

// Every test starts from three columns and two rows filled before the window is shown. Rows and
// columns can be fetched by key or by position counted from 1, so the key "3;" and the position 2
// give the same row at first.
class List : public ::testing::Test {
 protected:
  // The table of three properties, as the store builds it.
  void SetUp() override {
    auto& columns = window.ListView1.ColumnHeaders();
    // Each tag is one more than the column's position, so the header-click test can tell from the
    // tag which column it was given. The third column has width 0 and is hidden.
    columns.Add(1, "C1", "Numéro", 960).Tag("2");
    columns.Add(2, "C2", "Nom", 2400).Tag("3");
    columns.Add(3, "C3", "Zone", 0).Tag("4");
    for (const auto& [code, number, name] :
         std::vector<std::tuple<std::string, std::string, std::string>>{{"1", "01", "Ain"}, {"3", "03", "Allier"}}) {
      // An index of -1 appends the row. The reference returned is used at once to fill in the rest
      // of it.
      ListItem& row = window.ListView1.ListItems().Add(-1, code + ";", number);
      row.Tag(code);
      // The row's own text fills the first column, so sub-item 1 appears in the second one.
      row.ListSubItems().Add(1, "CS1", name);
      row.ListSubItems().Add(2, "CS2", "H1");
    }
  }
  Window window;
  // Declared after the window, so the list exists when the watch is attached and still exists when
  // it is destroyed.
  ModelWatch watch{window.ListView1};
};

TEST_F(List, ColumnsKeepKeyTextWidthAndTag) {
  auto& columns = window.ListView1.ColumnHeaders();
  ASSERT_EQ(columns.Count(), 3);
  EXPECT_EQ(columns("C2").Index(), 2);
  EXPECT_EQ(columns(2).Text(), "Nom");
  EXPECT_EQ(columns(1).Width(), 960);
  EXPECT_EQ(columns(3).Width(), 0);
  EXPECT_EQ(columns(3).Tag(), "4");
  columns(3).Width(500);
  EXPECT_EQ(columns(3).Width(), 500);
}

// A column narrower than its heading is shown as wide as the heading, and gives the width
// shown, so that a point of a row finds its column; once the heading fits, the column is
// back at its own width.
TEST_F(List, AColumnIsShownAtLeastAsWideAsItsHeading) {
  window.Show();
  auto& columns = window.ListView1.ColumnHeaders();
  columns(1).Text("Puissance absorbée 1");
  // The widened value is taken from the control because it depends on the font; only the lower
  // bound of 960 is certain.
  const std::int32_t widened = columns(1).Width();
  EXPECT_GT(widened, 960);
  EXPECT_EQ(layout::Problems(window), std::vector<std::string>{});
  // Inserted in front, it moves the widened column to position 2 and the hidden one to 4. Its own
  // 300 is too narrow for its heading as well, yet the check below finds nothing clipped.
  columns.Add(1, "C0", "Température extérieure", 300);
  EXPECT_EQ(columns(2).Width(), widened) << "the columns laid out afresh";
  EXPECT_EQ(columns(4).Width(), 0) << "a hidden column stays hidden";
  EXPECT_EQ(layout::Problems(window), std::vector<std::string>{});
  // The 960 asked for was kept beside the width shown, so it returns as soon as the heading is
  // short enough.
  columns(2).Text("N°");
  EXPECT_EQ(columns(2).Width(), 960);
}

TEST_F(List, RowsShowTheirSubItemsInTheColumnsAfterTheFirst) {
  ListItem& row = window.ListView1.ListItems()("3;");
  EXPECT_EQ(row.Index(), 2);
  EXPECT_EQ(row.Text(), "03");
  EXPECT_EQ(row.Tag(), "3");
  EXPECT_EQ(row.SubItems(1), "Allier");
  EXPECT_EQ(row.SubItems(2), "H1");
  row.SubItems(2, "H2");
  EXPECT_EQ(row.ListSubItems()(2).Text(), "H2");
  EXPECT_EQ(row.ListSubItems()(1).Key(), "CS1");
  // Sub-items are numbered 1 and 2 here, so these are the nearest values outside on either side.
  for (std::int16_t outside : {0, 3}) {
    try {
      row.SubItems(outside);
      ADD_FAILURE() << "sub-item " << outside;
    } catch (const platform::vb::Error& error) {
      EXPECT_EQ(error.number(), 380);
    }
  }
}

TEST_F(List, RowsAreInsertedAtTheirIndexAndKeysAreUnique) {
  auto& rows = window.ListView1.ListItems();
  // Goes in front of both rows, which moves the row "3;" from position 2 to 3.
  rows.Add(1, "2;", "02");
  EXPECT_EQ(rows(1).Key(), "2;");
  EXPECT_EQ(rows("3;").Index(), 3);
  EXPECT_THROW(rows.Add(-1, "1;", "01"), platform::vb::Error);
  rows.Remove("2;");
  EXPECT_EQ(rows(1).Key(), "1;");
  rows.Clear();
  EXPECT_EQ(rows.Count(), 0);
  EXPECT_EQ(window.ListView1.SelectedItem(), nullptr);
}

// Rows removed here and there leave every other row found by its key, and a removed or
// cleared key is free again.
TEST_F(List, KeysStayFoundThroughRemovalsAndAreFreeAgainAfterThem) {
  auto& rows = window.ListView1.ListItems();
  // Without this the keys "1;" and "3;" of the fixture would collide with those added below.
  rows.Clear();
  const auto key = [](int k) { return std::to_string(k) + ";"; };
  for (int k = 1; k <= 300; ++k) rows.Add(-1, key(k), std::to_string(k));
  // Runs from 150 up to 300, wraps round to 1 (300 % 300 + 1) and stops on reaching 149, which is
  // no multiple of 3 and so is not missed. Rows are thus removed from the middle to the end first
  // and from the front afterwards, 100 in all.
  for (int k = 150; k != 149; k = k % 300 + 1) {
    if (k % 3 == 0) rows.Remove(key(k));
  }
  for (int k = 1; k <= 300; ++k) {
    if (k % 3 == 0) {
      EXPECT_THROW(rows(key(k)), platform::vb::Error) << k;
    } else {
      ASSERT_EQ(rows(key(k)).Text(), std::to_string(k));
    }
  }
  rows.Add(-1, key(3), "de nouveau");
  // The 200 rows left and the new one make 201, and the key leads to the last position, not to
  // where its first row stood.
  EXPECT_EQ(rows(key(3)).Index(), rows.Count());
  rows.Clear();
  rows.Add(-1, key(1), "1");
  EXPECT_EQ(rows.Count(), 1);
  EXPECT_THROW(rows(key(2)), platform::vb::Error);
}

TEST_F(List, SelectionFromCodeKeepsOneRowUnlessMultiSelect) {
  auto& rows = window.ListView1.ListItems();
  rows(1).Selected(true);
  // Without MultiSelect, selecting the second row takes the selection away from the first.
  rows(2).Selected(true);
  EXPECT_FALSE(rows(1).Selected());
  EXPECT_EQ(window.ListView1.SelectedItem(), &rows(2));
  window.ListView1.MultiSelect(true);
  rows(1).Selected(true);
  EXPECT_TRUE(rows(1).Selected());
  EXPECT_TRUE(rows(2).Selected());
  // Once this row is deselected, SelectedItem is the one that remains selected.
  rows(2).Selected(false);
  EXPECT_EQ(window.ListView1.SelectedItem(), &rows(1));
}

TEST_F(List, AFillOfManyRowsReachesTheViewInOneInsertion) {
  window.Show();
  auto& rows = window.ListView1.ListItems();
  rows.Clear();
  // Lets the rows of the fixture and the clearing reach the view first, so that they are not
  // counted as part of the fill.
  simulated_user::ProcessEvents();
  const int before = watch.Insertions();
  for (int code = 1; code <= 32000; ++code) {
    ListItem& row = rows.Add(-1, std::to_string(code) + ";", std::to_string(code));
    row.Tag(std::to_string(code));
    row.ListSubItems().Add(1, "CS1", "nom");
    row.ListSubItems().Add(2, "CS2", "H1");
    // Called for each row on purpose: it must not force the waiting rows into the view one by one.
    // The count checked after the loop is still unchanged.
    row.EnsureVisible();
  }
  EXPECT_EQ(watch.Insertions(), before);
  simulated_user::ProcessEvents();
  // The rows wait until events are processed and then go in together, one insertion for all 32000.
  EXPECT_EQ(watch.Insertions(), before + 1);
  EXPECT_EQ(watch.TopLevelRows(), 32000);
  EXPECT_EQ(rows("31999;").Index(), 31999);
  rows(31999).Selected(true);
  EXPECT_EQ(window.ListView1.SelectedItem()->Tag(), "31999");
}

TEST_F(List, SubItemTextsGivenLaterAreMadeForThePaintedRowsAndWhenRead) {
  window.Show();
  auto& rows = window.ListView1.ListItems();
  rows.Clear();
  // One source of texts serves all 64000 cells and counts in made how many it has had to produce.
  const auto texts = std::make_shared<Counted_Texts>("cellule ");
  for (int code = 1; code <= 32000; ++code) {
    ListItem& row = rows.Add(-1, std::to_string(code) + ";", std::to_string(code));
    // The number passed picks the cell's text. Twice the code for this column and one more for the
    // next gives each cell its own: row 31999 has 63998 and 63999.
    row.ListSubItems().Add(1, "CS1", texts, 2 * code);
    row.ListSubItems().Add(2, "CS2", texts, 2 * code + 1);
  }
  simulated_user::ProcessEvents();
  window.ListView1.Refresh();
  simulated_user::ProcessEvents();
  EXPECT_GT(texts->made, 0);
  // The rows painted need some texts, but far fewer than the 64000 cells. The bound is loose
  // because the number of rows visible depends on the font.
  EXPECT_LT(texts->made, 500);
  EXPECT_EQ(rows("31999;").SubItems(2), "cellule 63999");
  // Taken after the first read, which may itself have made the text, so the second read must add
  // nothing.
  const int made = texts->made;
  EXPECT_EQ(rows("31999;").ListSubItems()(2).Text(), "cellule 63999");  // made once
  EXPECT_EQ(texts->made, made);
  // A text written by the program takes the place of the one to be made later.
  rows(5).SubItems(1, "changée");
  EXPECT_EQ(rows(5).SubItems(1), "changée");
}

TEST_F(List, ColumnsChangedKeepTheRowsAndTheirWidths) {
  auto& columns = window.ListView1.ColumnHeaders();
  columns.Add(1, "C0", "Code", 700);
  // The new column pushes the old first one to position 2, with its width and heading.
  EXPECT_EQ(columns(2).Width(), 960);
  EXPECT_EQ(columns(2).Text(), "Numéro");
  columns.Remove(1);
  EXPECT_EQ(columns(1).Width(), 960);
  EXPECT_EQ(window.ListView1.ListItems()(2).SubItems(1), "Allier");
  // Rows do not depend on columns: without any column left, both rows are still there.
  columns.Clear();
  EXPECT_EQ(window.ListView1.ListItems().Count(), 2);
}

TEST_F(List, AClickOnAColumnHeaderGivesTheColumn) {
  window.Show();
  std::vector<std::string> clicked;
  window.ListView1.OnColumnClick = [&](ColumnHeader& header) { clicked.push_back(header.Tag()); };
  simulated_user::ClickColumnHeader(window.ListView1, 2);
  simulated_user::ClickColumnHeader(window.ListView1, 1);
  EXPECT_EQ(clicked, (std::vector<std::string>{"3", "2"}));
}

TEST_F(List, AClickOnARowSelectsItAndRaisesTheMouseEvents) {
  window.Show();
  std::vector<std::string> events;
  window.ListView1.OnMouseUp = [&](std::int16_t button, std::int16_t, float, float) {
    events.push_back("up " + std::to_string(button) + " " + window.ListView1.SelectedItem()->Tag());
  };
  // The release comes before the row click, and the row is already selected by then: the release
  // handler reads the tag 3 from SelectedItem.
  window.ListView1.OnItemClick = [&](ListItem& item) { events.push_back("item " + item.Tag()); };
  simulated_user::ClickListItem(window.ListView1, window.ListView1.ListItems()(2));
  EXPECT_EQ(events, (std::vector<std::string>{"up 1 3", "item 3"}));
}

// The row at a point of the rows, beside the columns too; none under the last row: a click
// there selects nothing and leaves the highlighted row as it was.
TEST_F(List, AClickUnderTheRowsLeavesTheHighlightedRow) {
  window.Show();
  ListView& view = window.ListView1;
  std::vector<std::string> items;
  view.OnItemClick = [&](ListItem& item) { items.push_back(item.Tag()); };
  simulated_user::ClickListItem(view, view.ListItems()(2));
  const auto [x, y] = simulated_user::CellPoint(view, view.ListItems()(2), 2);
  EXPECT_EQ(view.HitTest(x, y), &view.ListItems()(2));
  // The visible columns take up only part of the list's width of 8000, so 7900 lies to their right
  // but still on the row's height.
  EXPECT_EQ(view.HitTest(7900, y), &view.ListItems()(2)) << "beside the columns";
  // The second row is the last, so 1500 further down is empty space. The assertion that follows
  // makes sure the point is still inside the list, with 300 to spare at the bottom.
  const float under = y + 1500;
  ASSERT_LT(under, static_cast<float>(view.Height()) - 300);
  EXPECT_EQ(view.HitTest(x, under), nullptr);
  for (int k = 0; k < 2; ++k) simulated_user::ClickAt(view, x, under);
  EXPECT_EQ(view.SelectedItem(), &view.ListItems()(2));
  EXPECT_EQ(items, std::vector<std::string>{"3"});
}

// A press whose handler shows a pop-up menu is the menu's, with its release: the row under it
// is not selected by the view, no release nor row click is raised; the next click is the row's.
TEST_F(List, APressThatOpensAMenuIsTheMenus) {
  window.Show();
  ListView& view = window.ListView1;
  std::vector<std::string> events;
  view.OnMouseDown = [&](std::int16_t button, std::int16_t, float x, float y) {
    if (button == vbRightButton) window.PopupMenu(window.Menu_tableau, x, y);
  };
  view.OnMouseUp = [&](std::int16_t button, std::int16_t, float, float) { events.push_back("up " + std::to_string(button)); };
  view.OnItemClick = [&](ListItem& item) { events.push_back("item " + item.Tag()); };
  // Selects the first row beforehand, so that a selection wrongly made by the right click on the
  // second would show.
  simulated_user::ClickListItem(view, view.ListItems()(1));
  // The menu opens while the right click is being simulated, so its answer has to be scripted
  // before that click.
  test_support::ScriptedInteraction script;
  script.ExpectMenuChoice("");
  simulated_user::ClickListItem(view, view.ListItems()(2), vbRightButton);
  script.VerifyAndClear();
  EXPECT_EQ(view.SelectedItem(), &view.ListItems()(1));
  simulated_user::ClickListItem(view, view.ListItems()(2));
  EXPECT_EQ(view.SelectedItem(), &view.ListItems()(2));
  // Only the two left clicks appear. A release passed on from the right click would have added an
  // entry for button 2 between them.
  EXPECT_EQ(events, (std::vector<std::string>{"up 1", "item 1", "up 1", "item 3"}));
}

}  // namespace
