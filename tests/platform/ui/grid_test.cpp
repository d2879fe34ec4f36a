// The grid: header row and column, cells chosen by Col and Row (and blocks), the
// active cell with its leave-cell event (raised also when code moves it, with cancel,
// and safe to move from inside), and the edit mode.

#include "platform/ui/command_button.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/model_watch.h"
#include "platform/ui/simulated_user.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace platform::ui;

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kGrey = 0xC0C0C0;
constexpr std::int32_t kLightYellow = 0x6FFFFF;

struct Window : Form {
  Window() : Form("principale") {
    vaSpread1.Move(0, 0, 9000, 4000);
    vaSpread1.MaxCols(5);
    vaSpread1.MaxRows(3);
    vaSpread1.OnLeaveCell = [this](std::int32_t col, std::int32_t row, std::int32_t new_col,
                                   std::int32_t new_row, bool& cancel) {
      moves.push_back(std::to_string(col) + "," + std::to_string(row) + ">" + std::to_string(new_col) + "," +
                      std::to_string(new_row));
      if (redirect) {
        // Like the record sheet: a line is filled from its first column.
        vaSpread1.Col(1);
        vaSpread1.Row(new_row);
        vaSpread1.Action(ActionActiveCell);
        cancel = true;
      }
      if (refuse) cancel = true;
    };
  }
  void MoveTo(std::int32_t col, std::int32_t row) {
    vaSpread1.Col(col);
    vaSpread1.Row(row);
    vaSpread1.Action(ActionActiveCell);
  }
  Grid vaSpread1{*this, "vaSpread1"};
  ModelWatch watch{vaSpread1};
  std::vector<std::string> moves;
  bool redirect = false;
  bool refuse = false;
};

TEST(GridCells, HeaderRowAndColumnAreRowAndColumnZero) {
  Window window;
  Grid& grid = window.vaSpread1;
  grid.Row(0);
  grid.Col(2);
  grid.Text("Epaisseur");
  grid.Col(0);
  grid.Row(2);
  grid.Text(" 14");
  grid.Col(3);
  grid.Text("0,5");
  grid.Row(0);
  grid.Col(2);
  EXPECT_EQ(grid.Text(), "Epaisseur");
  grid.Col(0);
  grid.Row(2);
  EXPECT_EQ(grid.Text(), " 14");
  grid.Col(3);
  EXPECT_EQ(grid.Text(), "0,5");
  grid.Col(4);
  EXPECT_EQ(grid.Text(), "");
  grid.Col(9);  // outside the grid: nothing
  grid.Text("x");
  EXPECT_EQ(grid.Text(), "");
}

TEST(GridCells, BlockModeColoursEveryCellOfTheBlock) {
  Window window;
  Grid& grid = window.vaSpread1;
  grid.Col(1);
  grid.Row(1);
  EXPECT_EQ(grid.BackColor(), kWhite);
  grid.BlockMode(true);
  grid.Col(2);
  grid.Col2(-1);
  grid.Row(2);
  grid.Row2(3);
  grid.BackColor(kGrey);
  grid.BlockMode(false);
  for (const auto& [col, row, color] : std::vector<std::tuple<int, int, std::int32_t>>{
           {1, 2, kWhite}, {2, 2, kGrey}, {5, 3, kGrey}, {3, 1, kWhite}}) {
    grid.Col(col);
    grid.Row(row);
    EXPECT_EQ(grid.BackColor(), color) << col << "," << row;
  }
}

TEST(GridActiveCell, MovedByCodeRaisesLeaveCellFirstAndACancelKeepsIt) {
  Window window;
  window.MoveTo(2, 1);
  window.refuse = true;
  window.MoveTo(4, 3);
  EXPECT_EQ(window.moves, (std::vector<std::string>{"1,1>2,1", "2,1>4,3"}));
  EXPECT_EQ(window.vaSpread1.ActiveCol(), 2);
  EXPECT_EQ(window.vaSpread1.ActiveRow(), 1);
  window.MoveTo(2, 1);  // to the active cell itself: no event
  EXPECT_EQ(window.moves.size(), 2u);
}

TEST(GridActiveCell, AHandlerMayMoveItElsewhereAndCancel) {
  Window window;
  window.redirect = true;
  window.MoveTo(3, 2);
  // The handler's own move raised no second event and is where the cell stays.
  EXPECT_EQ(window.moves, std::vector<std::string>{"1,1>3,2"});
  EXPECT_EQ(window.vaSpread1.ActiveCol(), 1);
  EXPECT_EQ(window.vaSpread1.ActiveRow(), 2);
}

TEST(GridActiveCell, TheUsersClickRaisesLeaveCellToo) {
  Window window;
  window.Show();
  std::vector<std::string> clicks;
  window.vaSpread1.OnClick = [&](std::int32_t col, std::int32_t row) {
    clicks.push_back(std::to_string(col) + "," + std::to_string(row));
  };
  simulated_user::ClickCell(window.vaSpread1, 4, 2);
  EXPECT_EQ(window.moves, std::vector<std::string>{"1,1>4,2"});
  EXPECT_EQ(clicks, std::vector<std::string>{"4,2"});
  window.refuse = true;
  simulated_user::ClickCell(window.vaSpread1, 5, 3);
  EXPECT_EQ(window.vaSpread1.ActiveCol(), 4);
  EXPECT_EQ(window.vaSpread1.ActiveRow(), 2);
}

TEST(GridEditing, RaisesEditModeAndChangeWhenTheUserTyped) {
  Window window;
  window.Show();
  std::vector<std::string> events;
  window.vaSpread1.OnEditMode = [&](std::int32_t col, std::int32_t row, std::int16_t mode, bool changed) {
    events.push_back("edit " + std::to_string(col) + "," + std::to_string(row) + " " + std::to_string(mode) +
                     (changed ? " changed" : ""));
  };
  window.vaSpread1.OnChange = [&](std::int32_t col, std::int32_t row) {
    events.push_back("change " + std::to_string(col) + "," + std::to_string(row));
  };
  window.MoveTo(2, 1);
  window.vaSpread1.EditMode(true);
  EXPECT_TRUE(window.vaSpread1.EditMode());
  simulated_user::Type(window.vaSpread1, "12");
  window.vaSpread1.EditMode(false);
  EXPECT_FALSE(window.vaSpread1.EditMode());
  EXPECT_EQ(events, (std::vector<std::string>{"edit 2,1 1", "edit 2,1 0 changed", "change 2,1"}));
  window.vaSpread1.Col(2);
  window.vaSpread1.Row(1);
  EXPECT_EQ(window.vaSpread1.Text(), "12");
}

TEST(GridEditing, TypingIntoACellStartsTheEditingAndEachKeyIsSeenOnce) {
  Window window;
  window.Show();
  std::vector<std::int16_t> pressed;
  window.vaSpread1.OnKeyPress = [&](std::int16_t& ascii) {
    pressed.push_back(ascii);
    if (ascii == '.') ascii = ',';  // the grid's key filter of the record sheet
  };
  window.MoveTo(2, 2);
  simulated_user::Type(window.vaSpread1, "0.5");
  EXPECT_TRUE(window.vaSpread1.EditMode());
  window.vaSpread1.EditMode(false);
  EXPECT_EQ(pressed, (std::vector<std::int16_t>{'0', '.', '5'}));
  window.vaSpread1.Col(2);
  window.vaSpread1.Row(2);
  EXPECT_EQ(window.vaSpread1.Text(), "0,5");
}

TEST(GridEditing, ALockedCellIsNeverEdited) {
  Window window;
  window.Show();
  window.vaSpread1.Col(3);
  window.vaSpread1.Row(1);
  window.vaSpread1.Lock(true);
  EXPECT_TRUE(window.vaSpread1.Lock());
  window.MoveTo(3, 1);
  window.vaSpread1.EditMode(true);
  EXPECT_FALSE(window.vaSpread1.EditMode());
}

TEST(GridLayout, ColumnWidthsReadBackInTwips) {
  Window window;
  window.vaSpread1.ColWidth(1, 1500);
  window.vaSpread1.ColWidth(0, 600);
  EXPECT_EQ(window.vaSpread1.ColWidth(1), 1500);
  EXPECT_EQ(window.vaSpread1.ColWidth(0), 600);
  window.vaSpread1.MaxRows(4);
  EXPECT_EQ(window.vaSpread1.MaxRows(), 4);
}

// The station grids' columns are narrower than a header section's usual minimum.
TEST(GridLayout, ANarrowColumnKeepsTheWidthItIsGiven) {
  Window window;
  window.vaSpread1.ColWidth(1, 285);
  EXPECT_EQ(window.vaSpread1.ColWidth(1), 285);
}

// The columns of a grid wider than they are share its room out, and a column never cuts
// its heading or its values: it widens for them, the grid scrolling when they need more.
TEST(GridLayout, ColumnsFillTheGridAndHoldTheirTexts) {
  Window window;
  Grid& grid = window.vaSpread1;
  window.Move(0, 0, 10000, 5000);
  window.Show();
  grid.ColWidth(0, 900);
  for (std::int32_t c = 1; c <= 5; ++c) grid.ColWidth(c, 285);
  grid.Col(5);
  grid.Row(1);
  grid.BackColor(kLightYellow);
  EXPECT_EQ(simulated_user::ColorSeenAt(grid, static_cast<float>(grid.Width()) - 150, 375), kLightYellow)
      << "the last column reaches the grid's right edge";
  EXPECT_EQ(grid.ColWidth(5), 285) << "a column reads back the width it was given";

  grid.Width(900 + 5 * 285 + 60);
  grid.Row(0);
  grid.Col(1);
  grid.Text("Température extérieure");
  grid.Row(1);
  grid.Text("-22,5");
  grid.Col(2);
  grid.Text("Une valeur bien plus longue que sa colonne");
  EXPECT_EQ(layout::Problems(window), std::vector<std::string>{});
}

// The current cell shows the colour the program gives it, never the selection colour over
// it, while the grid has the focus and after it lost it; the corner shows its heading.
TEST(GridDrawing, TheCurrentCellShowsItsOwnColourWithTheFocusAndWithout) {
  Window window;
  CommandButton other(window, "autre");
  other.Move(0, 4200, 1500, 400);
  other.Caption("Autre");
  window.Move(0, 0, 10000, 5500);
  window.Show();
  Grid& grid = window.vaSpread1;
  grid.Col(2);
  grid.Row(2);
  grid.BackColor(kLightYellow);
  simulated_user::ClickCell(grid, 2, 2);
  EXPECT_EQ(grid.ActiveCol(), 2);
  EXPECT_EQ(simulated_user::CellColorSeen(grid, 2, 2), kLightYellow);
  other.SetFocus();
  EXPECT_EQ(simulated_user::CellColorSeen(grid, 2, 2), kLightYellow);
  grid.BackColor(kWhite);
  EXPECT_EQ(simulated_user::CellColorSeen(grid, 2, 2), kWhite) << "a grid without the focus shows no current cell";
  // A current cell the program gave no colour shows the grid's own, with the focus and without.
  simulated_user::ClickCell(grid, 3, 1);
  EXPECT_EQ(simulated_user::CellColorSeen(grid, 3, 1), kWhite);
  other.SetFocus();
  EXPECT_EQ(simulated_user::CellColorSeen(grid, 3, 1), kWhite);
}

TEST(GridDrawing, TheCornerShowsItsHeading) {
  Window window;
  window.Show();
  Grid& grid = window.vaSpread1;
  grid.ColWidth(0, 900);
  EXPECT_EQ(simulated_user::CornerInkSeen(grid), 0);
  grid.Col(0);
  grid.Row(0);
  grid.Text("Temp. Ext");
  EXPECT_GT(simulated_user::CornerInkSeen(grid), 20);
  EXPECT_EQ(layout::Problems(window), std::vector<std::string>{});
  grid.ColWidth(0, 300);
  EXPECT_EQ(layout::Problems(window), std::vector<std::string>{"vaSpread1: corner \"Temp. Ext\" clipped"});
}

TEST(GridLayout, ManyRowsComeInOneInsertionAndKeepTheirCells) {
  Window window;
  Grid& grid = window.vaSpread1;
  const int before = window.watch.Insertions();
  grid.MaxRows(32000);
  EXPECT_EQ(window.watch.Insertions(), before + 1);
  grid.Col(5);
  grid.Row(32000);
  grid.Text("dernière");
  grid.MaxCols(3);
  grid.MaxCols(5);
  EXPECT_EQ(grid.Text(), "");
  grid.Text("de nouveau");
  grid.MaxRows(2);
  grid.MaxRows(32000);
  EXPECT_EQ(grid.Text(), "");
}

}  // namespace
