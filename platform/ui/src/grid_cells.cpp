#include "colors.h"
#include "grid_impl.h"
#include "text.h"

#include <QHeaderView>
#include <QSignalBlocker>

namespace platform::ui {
namespace {

constexpr int kLockRole = Qt::UserRole;
constexpr int kTypeRole = Qt::UserRole + 1;
constexpr std::int32_t kWhite = 0xFFFFFF;

}  // namespace

bool Grid::Impl::Inside(std::int32_t col, std::int32_t row) const {
  return col >= 0 && row >= 0 && col <= table->columnCount() && row <= table->rowCount();
}

const QTableWidgetItem* Grid::Impl::FindCell(std::int32_t col, std::int32_t row) const {
  if (!Inside(col, row) || (col == 0 && row == 0)) return nullptr;
  if (row == 0) return table->horizontalHeaderItem(col - 1);
  if (col == 0) return table->verticalHeaderItem(row - 1);
  return table->item(row - 1, col - 1);
}

QTableWidgetItem& Grid::Impl::Cell(std::int32_t col, std::int32_t row) {
  if (const QTableWidgetItem* found = FindCell(col, row)) return const_cast<QTableWidgetItem&>(*found);
  auto* item = new QTableWidgetItem;
  const QSignalBlocker blocker(table);
  if (row == 0) {
    table->setHorizontalHeaderItem(col - 1, item);
  } else if (col == 0) {
    table->setVerticalHeaderItem(row - 1, item);
  } else {
    table->setItem(row - 1, col - 1, item);
  }
  return *item;
}

std::string Grid::Impl::TextAt(std::int32_t col, std::int32_t row) const {
  if (col == 0 && row == 0) return corner;
  const QTableWidgetItem* cell = FindCell(col, row);
  return cell != nullptr ? detail::FromQt(cell->text()) : "";
}

void Grid::Impl::SetTextAt(std::int32_t col, std::int32_t row, const std::string& text) {
  if (!Inside(col, row)) return;
  if (col == 0 && row == 0) {
    corner = text;
    return;
  }
  const QSignalBlocker blocker(table);
  Cell(col, row).setText(detail::ToQt(text));
}

std::int32_t Grid::Impl::BackAt(std::int32_t col, std::int32_t row) const {
  const QTableWidgetItem* cell = FindCell(col, row);
  if (cell == nullptr || cell->background().style() == Qt::NoBrush) return kWhite;
  return detail::FromQColor(cell->background().color());
}

void Grid::Impl::SetBackAt(std::int32_t col, std::int32_t row, std::int32_t color) {
  if (!Inside(col, row) || col == 0 || row == 0) return;
  const QSignalBlocker blocker(table);
  Cell(col, row).setBackground(detail::ToQColor(color));
}

bool Grid::Impl::LockAt(std::int32_t col, std::int32_t row) const {
  const QTableWidgetItem* cell = FindCell(col, row);
  return cell != nullptr && cell->data(kLockRole).toBool();
}

void Grid::Impl::SetLockAt(std::int32_t col, std::int32_t row, bool locked) {
  if (!Inside(col, row) || col == 0 || row == 0) return;
  const QSignalBlocker blocker(table);
  Cell(col, row).setData(kLockRole, locked);
  UpdateFlags(col, row);
}

std::int16_t Grid::Impl::TypeAt(std::int32_t col, std::int32_t row) const {
  const QTableWidgetItem* cell = FindCell(col, row);
  const QVariant type = cell != nullptr ? cell->data(kTypeRole) : QVariant();
  return type.isValid() ? static_cast<std::int16_t>(type.toInt()) : std::int16_t{CellTypeEdit};
}

void Grid::Impl::SetTypeAt(std::int32_t col, std::int32_t row, std::int16_t type) {
  if (!Inside(col, row) || col == 0 || row == 0) return;
  const QSignalBlocker blocker(table);
  Cell(col, row).setData(kTypeRole, type);
  UpdateFlags(col, row);
}

bool Grid::Impl::Editable(std::int32_t col, std::int32_t row) const {
  return col >= 1 && row >= 1 && Inside(col, row) && !LockAt(col, row) && TypeAt(col, row) != CellTypeStaticText;
}

void Grid::Impl::UpdateFlags(std::int32_t col, std::int32_t row) {
  QTableWidgetItem& cell = Cell(col, row);
  Qt::ItemFlags flags = cell.flags() | Qt::ItemIsEditable;
  if (!Editable(col, row)) flags &= ~Qt::ItemIsEditable;
  cell.setFlags(flags);
}

void Grid::Impl::ShowActive(std::int32_t col, std::int32_t row) {
  ++quiet;
  if (col >= 1 && row >= 1 && col <= table->columnCount() && row <= table->rowCount()) {
    table->setCurrentCell(row - 1, col - 1);
  } else {
    table->setCurrentCell(-1, -1);
  }
  --quiet;
}

void GridWidget::FinishEditing() {
  if (QWidget* editor = indexWidget(currentIndex())) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

}  // namespace platform::ui
