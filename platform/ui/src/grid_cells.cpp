/*
 * Holds the cells and headings of the grid and tells the view when they change. A row gets its
 * cells at the first write to one of them, so reading an unwritten cell can meet nullptr and falls
 * back to empty text, white, unlocked and the edit type. Grid::Impl checks the range and turns the
 * grid's numbers from 1 into the model's from 0, sending row 0 and column 0 to the headings. Its
 * writes to data cells end in CellChanged, which redraws the cell and has the columns laid out
 * again.
 */
#include "colors.h"
#include "grid_impl.h"
#include "text.h"

#include <QBrush>
#include <QHeaderView>

namespace platform::ui {
namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;

}  // namespace

// The model

QVariant GridModel::data(const QModelIndex& index, int role) const {
  const GridCell* cell = index.isValid() ? Find(index.column(), index.row()) : nullptr;
  if (cell == nullptr) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return detail::ToQt(cell->text);
  // A text cut by a narrow column is read whole under the mouse.
  if (role == Qt::ToolTipRole && !cell->text.empty()) return detail::ToQt(cell->text);
  if (role == Qt::BackgroundRole && cell->back) return QBrush(detail::ToQColor(*cell->back));
  return {};
}

// Text typed in an editor arrives here when it is committed, whereas text set by the program goes
// through SetTextAt.
bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  Cell(index.column(), index.row()).text = detail::FromQt(value.toString());
  CellChanged(index.column(), index.row());
  return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const auto& headers = orientation == Qt::Horizontal ? column_headers_ : row_headers_;
  if ((role == Qt::DisplayRole || role == Qt::ToolTipRole) && section >= 0 &&
      static_cast<std::size_t>(section) < headers.size() &&
      headers[static_cast<std::size_t>(section)]) {
    return detail::ToQt(*headers[static_cast<std::size_t>(section)]);
  }
  // A heading never set shows Qt's own number, counted from 1, though TextAt gives an empty text
  // for it. One set to an empty text stays blank.
  return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
  const GridCell* cell = Find(index.column(), index.row());
  // The same rule as Impl::Editable, which guards editing started by the program; the two have to
  // agree. An unwritten cell can be edited.
  if (cell == nullptr || (!cell->locked && cell->type != CellTypeStaticText)) flags |= Qt::ItemIsEditable;
  return flags;
}

void GridModel::Columns(int count) {
  if (count > columns_) {
    // Qt wants the range announced before the data changes: going from 3 to 5 columns inserts 3 to
    // 4, counted from 0.
    beginInsertColumns({}, columns_, count - 1);
  } else if (count < columns_) {
    beginRemoveColumns({}, count, columns_ - 1);
  } else {
    return;
  }
  // Worked out before columns_ is overwritten, as the end call must match the begin call made
  // above.
  const bool more = count > columns_;
  columns_ = count;
  column_headers_.resize(static_cast<std::size_t>(count));
  for (auto& row : cells_) {
    // A row that has cells must have exactly columns_ of them, because Find checks the column
    // against columns_ and not against the row. Unwritten rows stay empty.
    if (!row.empty()) row.resize(static_cast<std::size_t>(count));
  }
  if (more) {
    endInsertColumns();
  } else {
    endRemoveColumns();
  }
}

void GridModel::Rows(int count) {
  if (count > rows_) {
    beginInsertRows({}, rows_, count - 1);
  } else if (count < rows_) {
    beginRemoveRows({}, count, rows_ - 1);
  } else {
    return;
  }
  const bool more = count > rows_;
  rows_ = count;
  row_headers_.resize(static_cast<std::size_t>(count));
  // New rows start without cells. Rows cut off lose their contents, and growing the grid again
  // does not bring them back.
  cells_.resize(static_cast<std::size_t>(count));
  if (more) {
    endInsertRows();
  } else {
    endRemoveRows();
  }
}

// Any numbers may be passed; those outside the grid give nullptr, just as an unwritten row does.
const GridCell* GridModel::Find(int column, int row) const {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return nullptr;
  const auto& cells = cells_[static_cast<std::size_t>(row)];
  return cells.empty() ? nullptr : &cells[static_cast<std::size_t>(column)];
}

// There is no range check, so callers test the position first. The reference holds only until the
// rows or columns are resized, and a change made through it has to be announced with CellChanged.
GridCell& GridModel::Cell(int column, int row) {
  auto& cells = cells_[static_cast<std::size_t>(row)];
  if (cells.empty()) cells.resize(static_cast<std::size_t>(columns_));
  return cells[static_cast<std::size_t>(column)];
}

void GridModel::CellChanged(int column, int row) {
  const QModelIndex at = index(row, column);
  Q_EMIT dataChanged(at, at);
}

// No range check here either. The optional keeps a heading never set apart from one set to an
// empty text.
const std::optional<std::string>& GridModel::Header(Qt::Orientation orientation, int section) const {
  return (orientation == Qt::Horizontal ? column_headers_ : row_headers_)[static_cast<std::size_t>(section)];
}

void GridModel::Header(Qt::Orientation orientation, int section, const std::string& text) {
  (orientation == Qt::Horizontal ? column_headers_ : row_headers_)[static_cast<std::size_t>(section)] = text;
  Q_EMIT headerDataChanged(orientation, section, section);
}

// The grid's cells, header row and header column included

bool Grid::Impl::Inside(std::int32_t col, std::int32_t row) const {
  // The upper limits are included because data cells count from 1: a grid of 3 columns has columns
  // 0 to 3.
  return col >= 0 && row >= 0 && col <= model->columnCount({}) && row <= model->rowCount({});
}

const GridCell* Grid::Impl::FindCell(std::int32_t col, std::int32_t row) const {
  if (col < 1 || row < 1) return nullptr;
  return model->Find(col - 1, row - 1);
}

std::string Grid::Impl::TextAt(std::int32_t col, std::int32_t row) const {
  if (col == 0 && row == 0) return corner;
  // Must come before the headings are looked up, since Header indexes its vector unchecked.
  if (!Inside(col, row)) return "";
  if (row == 0 || col == 0) {
    const auto& header = row == 0 ? model->Header(Qt::Horizontal, col - 1) : model->Header(Qt::Vertical, row - 1);
    return header.value_or("");
  }
  const GridCell* cell = FindCell(col, row);
  return cell != nullptr ? cell->text : "";
}

void Grid::Impl::SetTextAt(std::int32_t col, std::int32_t row, const std::string& text) {
  if (!Inside(col, row)) return;
  if (col == 0 && row == 0) {
    // Kept twice: this copy answers TextAt, while the table's copy is what it draws in the corner.
    corner = text;
    table->Corner(detail::ToQt(text));
  } else if (row == 0) {
    model->Header(Qt::Horizontal, col - 1, text);
  } else if (col == 0) {
    model->Header(Qt::Vertical, row - 1, text);
  } else {
    model->Cell(col - 1, row - 1).text = text;
    model->CellChanged(col - 1, row - 1);
  }
}

std::int32_t Grid::Impl::BackAt(std::int32_t col, std::int32_t row) const {
  const GridCell* cell = FindCell(col, row);
  return cell != nullptr && cell->back ? *cell->back : kWhite;
}

void Grid::Impl::SetBackAt(std::int32_t col, std::int32_t row, std::int32_t color) {
  // Headings have no colour of their own; setting one is ignored, and reading it gives white.
  if (!Inside(col, row) || col == 0 || row == 0) return;
  model->Cell(col - 1, row - 1).back = color;
  model->CellChanged(col - 1, row - 1);
}

bool Grid::Impl::LockAt(std::int32_t col, std::int32_t row) const {
  const GridCell* cell = FindCell(col, row);
  return cell != nullptr && cell->locked;
}

void Grid::Impl::SetLockAt(std::int32_t col, std::int32_t row, bool locked) {
  // Block writes may cover row 0 or column 0, which have no lock, so these are skipped without
  // stopping the rest.
  if (!Inside(col, row) || col == 0 || row == 0) return;
  model->Cell(col - 1, row - 1).locked = locked;
  model->CellChanged(col - 1, row - 1);
}

std::int16_t Grid::Impl::TypeAt(std::int32_t col, std::int32_t row) const {
  const GridCell* cell = FindCell(col, row);
  return cell != nullptr ? cell->type : std::int16_t{CellTypeEdit};
}

void Grid::Impl::SetTypeAt(std::int32_t col, std::int32_t row, std::int16_t type) {
  if (!Inside(col, row) || col == 0 || row == 0) return;
  model->Cell(col - 1, row - 1).type = type;
  model->CellChanged(col - 1, row - 1);
}

bool Grid::Impl::Editable(std::int32_t col, std::int32_t row) const {
  // Inside is needed besides the defaults: LockAt and TypeAt would describe a cell outside the
  // grid as unlocked and of the edit type.
  return col >= 1 && row >= 1 && Inside(col, row) && !LockAt(col, row) && TypeAt(col, row) != CellTypeStaticText;
}

void Grid::Impl::ShowActive(std::int32_t col, std::int32_t row) {
  // setCurrentIndex signals the change before it returns, so quiet must be raised around it. It is
  // a count and not a flag, so that nested calls do not end the silence early.
  ++quiet;
  if (col >= 1 && row >= 1 && Inside(col, row)) {
    table->setCurrentIndex(model->index(row - 1, col - 1));
  } else {
    // An active cell in a heading or outside the grid has no index in the model, so the table is
    // left without a current cell.
    table->setCurrentIndex({});
  }
  --quiet;
}

}  // namespace platform::ui
