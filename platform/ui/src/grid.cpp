/*
 * Puts a grid counted from 1, with headings in row 0 and column 0, over a Qt table counted from 0.
 * The properties read the cell at col_, row_ and write to it, or to the whole block in block mode.
 * The active cell is kept apart from these: MoveActive asks OnLeaveCell, ends any editing and then
 * makes the table follow. While impl_->quiet is above 0, changes of the table's current cell are
 * not taken for moves by the user.
 */
#include "platform/ui/grid.h"

#include "geometry.h"
#include "grid_impl.h"
#include "widget_handle.h"

#include <QHeaderView>

#include <algorithm>

namespace platform::ui {

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  Grid::Impl& cells = grid_.Cells();
  // The editing state is complete before OnEditMode runs, so a handler that reads EditMode already
  // gets true.
  cells.editing = true;
  cells.edit_col = index.column() + 1;
  cells.edit_row = index.row() + 1;
  // Kept for destroyEditor, which compares it with the text the cell holds at the end.
  cells.text_before_edit = cells.TextAt(cells.edit_col, cells.edit_row);
  if (grid_.OnEditMode) grid_.OnEditMode(cells.edit_col, cells.edit_row, 1, false);
  return editor;
}

void GridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  QStyledItemDelegate::destroyEditor(editor, index);
  Grid::Impl& cells = grid_.Cells();
  if (!cells.editing) return;
  // Cleared before the handlers run, so one that moves the active cell does not try to finish this
  // editor again.
  cells.editing = false;
  // The texts decide, not the keys pressed: typing 5 over 5 ends the edit mode with changed false
  // and raises no OnChange.
  const bool changed = cells.TextAt(cells.edit_col, cells.edit_row) != cells.text_before_edit;
  if (grid_.OnEditMode) grid_.OnEditMode(cells.edit_col, cells.edit_row, 0, changed);
  if (changed && grid_.OnChange) grid_.OnChange(cells.edit_col, cells.edit_row);
}

Grid::Grid(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new GridWidget)), impl_(std::make_unique<Impl>()) {
  GridWidget& table = detail::WidgetOf<GridWidget>(*this);
  impl_->table = &table;
  // The table is the parent of the model and of the delegate, and so deletes them; impl_ only
  // points at them.
  impl_->model = new GridModel(&table);
  table.setModel(impl_->model);
  table.setItemDelegate(new GridDelegate(*this, &table));
  // The user starts editing by typing; a double click only raises OnDblClick. EditMode calls
  // edit() directly and does not depend on this setting.
  table.setEditTriggers(QAbstractItemView::AnyKeyPressed);
  table.setSelectionMode(QAbstractItemView::SingleSelection);
  // A value stays on its line, cut when its column is narrow, and a row is a line of text
  // high, as on a spreadsheet.
  table.setWordWrap(false);
  table.verticalHeader()->setMinimumSectionSize(table.fontMetrics().height());
  table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 3);
  // A text written or a column added may need a wider column.
  const auto spread = [widget = &table] { widget->SpreadColumnsLater(); };
  QObject::connect(impl_->model, &QAbstractItemModel::dataChanged, &table, spread);
  QObject::connect(impl_->model, &QAbstractItemModel::headerDataChanged, &table, spread);
  QObject::connect(impl_->model, &QAbstractItemModel::columnsInserted, &table, spread);
  QObject::connect(impl_->model, &QAbstractItemModel::rowsInserted, &table, spread);
  // Must come after setModel, which gives the table a new selection model; a connection to an
  // earlier one would hear nothing.
  QObject::connect(table.selectionModel(), &QItemSelectionModel::currentChanged, &Handle().context,
                   [this](const QModelIndex& current) {
                     if (impl_->quiet == 0 && current.isValid()) UserMovedTo(current.column() + 1, current.row() + 1);
                   });
  QObject::connect(&table, &QAbstractItemView::clicked, &Handle().context, [this](const QModelIndex& cell) {
    if (OnClick) OnClick(cell.column() + 1, cell.row() + 1);
  });
  QObject::connect(&table, &QAbstractItemView::doubleClicked, &Handle().context, [this](const QModelIndex& cell) {
    if (OnDblClick) OnDblClick(cell.column() + 1, cell.row() + 1);
  });
  // Headings report as row 0 or column 0: a click on the third column's heading arrives as 2 and
  // is raised as (3, 0).
  QObject::connect(table.horizontalHeader(), &QHeaderView::sectionClicked, &Handle().context, [this](int col) {
    if (OnClick) OnClick(col + 1, 0);
  });
  QObject::connect(table.verticalHeader(), &QHeaderView::sectionClicked, &Handle().context, [this](int row) {
    if (OnClick) OnClick(0, row + 1);
  });
}

Grid::~Grid() = default;

std::int32_t Grid::MaxCols() const { return impl_->model->columnCount({}); }
void Grid::MaxCols(std::int32_t count) {
  // Removing the column of the current cell makes Qt choose another one, which would otherwise
  // pass for a move by the user and raise OnLeaveCell.
  ++impl_->quiet;
  impl_->model->Columns(std::max(0, count));
  --impl_->quiet;
  // The active cell keeps its numbers even when its column is gone; the table then has no current
  // cell until they fit again.
  impl_->ShowActive(active_col_, active_row_);
}

std::int32_t Grid::MaxRows() const { return impl_->model->rowCount({}); }
void Grid::MaxRows(std::int32_t count) {
  ++impl_->quiet;
  impl_->model->Rows(std::max(0, count));
  --impl_->quiet;
  impl_->ShowActive(active_col_, active_row_);
}

template <class Apply>
void Grid::ForEachChosenCell(Apply apply) {
  if (!block_mode_) {
    apply(col_, row_);
    return;
  }
  // -1 stands for the first data column or row at the start of the block and for the last one at
  // its end, so headings are left out. With 5 columns, col_ and col2_ at -1 and both rows at 2,
  // columns 1 to 5 of row 2 are visited.
  std::int32_t c1 = col_ == -1 ? 1 : col_;
  std::int32_t c2 = col2_ == -1 ? MaxCols() : col2_;
  std::int32_t r1 = row_ == -1 ? 1 : row_;
  std::int32_t r2 = row2_ == -1 ? MaxRows() : row2_;
  // The two corners may be given in either order.
  if (c1 > c2) std::swap(c1, c2);
  if (r1 > r2) std::swap(r1, r2);
  for (std::int32_t r = r1; r <= r2; ++r) {
    for (std::int32_t c = c1; c <= c2; ++c) apply(c, r);
  }
}

std::string Grid::Text() const { return impl_->TextAt(col_, row_); }
void Grid::Text(const std::string& text) {
  ForEachChosenCell([&](std::int32_t c, std::int32_t r) { impl_->SetTextAt(c, r, text); });
}

std::int32_t Grid::BackColor() const { return impl_->BackAt(col_, row_); }
void Grid::BackColor(std::int32_t color) {
  ForEachChosenCell([&](std::int32_t c, std::int32_t r) { impl_->SetBackAt(c, r, color); });
}

bool Grid::Lock() const { return impl_->LockAt(col_, row_); }
void Grid::Lock(bool locked) {
  ForEachChosenCell([&](std::int32_t c, std::int32_t r) { impl_->SetLockAt(c, r, locked); });
}

std::int16_t Grid::CellType() const { return impl_->TypeAt(col_, row_); }
void Grid::CellType(std::int16_t type) {
  ForEachChosenCell([&](std::int32_t c, std::int32_t r) { impl_->SetTypeAt(c, r, type); });
}

void Grid::Action(std::int16_t action) {
  if (action == ActionActiveCell) {
    MoveActive(col_, row_, true);
  } else if (action == ActionGotoCell && col_ >= 1 && row_ >= 1 && impl_->Inside(col_, row_)) {
    impl_->table->scrollTo(impl_->model->index(row_ - 1, col_ - 1));
  }
}

void Grid::UserMovedTo(std::int32_t col, std::int32_t row) {
  // The table has already moved its current cell by now; if OnLeaveCell cancels, MoveActive puts
  // it back.
  MoveActive(col, row, true);
  impl_->ShowActive(active_col_, active_row_);
}

void Grid::MoveActive(std::int32_t col, std::int32_t row, bool raise) {
  if (col == active_col_ && row == active_row_) {
    // Nothing is left here, so no event is raised; the table is only brought back into step.
    impl_->ShowActive(active_col_, active_row_);
    return;
  }
  if (raise && leaving_ == 0 && OnLeaveCell) {
    bool cancel = false;
    // A handler may move the active cell itself. That inner move goes ahead without raising
    // OnLeaveCell again, which would otherwise recurse.
    ++leaving_;
    OnLeaveCell(active_col_, active_row_, col, row, cancel);
    --leaving_;
    if (cancel) {
      impl_->ShowActive(active_col_, active_row_);
      return;
    }
  }
  // FinishEditing looks for the editor at the table's current cell, so it has to run before
  // ShowActive changes that cell.
  if (impl_->editing) impl_->table->FinishEditing();
  active_col_ = col;
  active_row_ = row;
  impl_->ShowActive(active_col_, active_row_);
}

bool Grid::EditMode() const { return impl_->editing; }

void Grid::EditMode(bool editing) {
  if (!editing) {
    if (impl_->editing) impl_->table->FinishEditing();
    return;
  }
  // A heading, a locked or static cell, or one outside the grid is passed over without an event.
  if (impl_->editing || !impl_->Editable(active_col_, active_row_)) return;
  // The edited cell must be the table's current one, or FinishEditing would not find its editor.
  impl_->ShowActive(active_col_, active_row_);
  const QModelIndex cell = impl_->model->index(active_row_ - 1, active_col_ - 1);
  impl_->table->edit(cell);
}

// A data column reads back the width it was given, however much it is widened on screen.
std::int32_t Grid::ColWidth(std::int32_t col) const {
  const auto remembered = impl_->widths.find(col);
  if (col > 0 && remembered != impl_->widths.end()) return remembered->second.first;
  const int pixels = col == 0 ? impl_->table->verticalHeader()->width() : impl_->table->columnWidth(col - 1);
  // Only column 0 can still have a remembered width here. It is returned while the row header has
  // the pixels that width gave.
  if (remembered != impl_->widths.end() && remembered->second.second == pixels) return remembered->second.first;
  return detail::TwipsX(pixels);
}

void Grid::ColWidth(std::int32_t col, std::int32_t twips) {
  // A width for a column that does not exist yet is dropped, so MaxCols has to be set first.
  if (col < 0 || col > MaxCols()) return;
  const int pixels = std::max(0, detail::PixelsX(twips));
  if (col == 0) {
    impl_->table->verticalHeader()->setFixedWidth(pixels);
  } else {
    // Above 0 this is a lower limit, as the table may widen the column for its texts or to fill
    // the room; 0 keeps it hidden.
    impl_->table->DesignWidth(col - 1, pixels);
  }
  impl_->widths[col] = {twips, pixels};
}

}  // namespace platform::ui
