#pragma once
// The grid of the record sheet and the station pages. Row 0 holds the column headers,
// column 0 the row headers; data cells run from (1, 1) to (MaxCols, MaxRows).
//
// Col and Row (and Col2, Row2 in block mode) choose the cells that Text, BackColor, Lock
// and CellType read and write. The active cell (ActiveCol, ActiveRow) is the one the user
// edits. Moving it, by the user or by Action(ActionActiveCell), raises OnLeaveCell first;
// a handler that sets cancel keeps the active cell where it is (or where the handler
// itself moved it). Moves made from inside OnLeaveCell raise no further OnLeaveCell.

#include "platform/ui/control.h"

#include <memory>
#include <string>

namespace platform::ui {

enum GridAction : std::int16_t {
  ActionActiveCell = 0,  // (Col, Row) becomes the active cell
  ActionGotoCell = 1,    // scrolls (Col, Row) into view
};

enum GridCellType : std::int16_t {
  CellTypeEdit = 1,
  CellTypeFloat = 2,
  CellTypeInteger = 3,
  CellTypeStaticText = 5,  // shown, never edited
};

class Grid : public Control {
 public:
  Grid(Container& parent, std::string name, std::int16_t index = -1);
  ~Grid() override;

  std::int32_t MaxCols() const;
  void MaxCols(std::int32_t count);
  std::int32_t MaxRows() const;
  void MaxRows(std::int32_t count);

  std::int32_t Col() const { return col_; }
  std::int32_t Row() const { return row_; }
  std::int32_t Col2() const { return col2_; }
  std::int32_t Row2() const { return row2_; }
  void Col(std::int32_t col) { col_ = col; }
  void Row(std::int32_t row) { row_ = row; }
  void Col2(std::int32_t col) { col2_ = col; }
  void Row2(std::int32_t row) { row2_ = row; }
  // With block mode the setters below apply to every cell from (Col, Row) to (Col2,
  // Row2); -1 as a column or row means all of them.
  bool BlockMode() const { return block_mode_; }
  void BlockMode(bool on) { block_mode_ = on; }

  std::string Text() const;
  void Text(const std::string& text);
  std::int32_t BackColor() const;
  void BackColor(std::int32_t color);
  bool Lock() const;
  void Lock(bool locked);
  std::int16_t CellType() const;
  void CellType(std::int16_t type);

  void Action(std::int16_t action);
  std::int32_t ActiveCol() const { return active_col_; }
  std::int32_t ActiveRow() const { return active_row_; }

  // Whether the active cell is being edited; setting it starts or ends the editing.
  bool EditMode() const;
  void EditMode(bool editing);

  // Twips; column 0 is the row-header column.
  std::int32_t ColWidth(std::int32_t col) const;
  void ColWidth(std::int32_t col, std::int32_t twips);

  // The user changed the text of a cell (raised when the editing ends).
  std::function<void(std::int32_t col, std::int32_t row)> OnChange;
  std::function<void(std::int32_t col, std::int32_t row)> OnClick;
  std::function<void(std::int32_t col, std::int32_t row)> OnDblClick;
  // mode 1 when the editing starts, 0 when it ends.
  std::function<void(std::int32_t col, std::int32_t row, std::int16_t mode, bool change_made)>
      OnEditMode;
  std::function<void(std::int32_t col, std::int32_t row, std::int32_t new_col,
                     std::int32_t new_row, bool& cancel)>
      OnLeaveCell;

  // For the layer's own sources.
  struct Impl;
  Impl& Cells() const { return *impl_; }
  void UserMovedTo(std::int32_t col, std::int32_t row);
  void MoveActive(std::int32_t col, std::int32_t row, bool raise);

 private:
  template <class Apply>
  void ForEachChosenCell(Apply apply);

  std::unique_ptr<Impl> impl_;
  std::int32_t col_ = 1, row_ = 1, col2_ = 1, row2_ = 1;
  bool block_mode_ = false;
  std::int32_t active_col_ = 1, active_row_ = 1;
  int leaving_ = 0;
};

}  // namespace platform::ui
