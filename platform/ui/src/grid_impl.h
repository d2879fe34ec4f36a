#pragma once
// The Qt side of the grid: a table whose header row and header column are the grid's
// row 0 and column 0.

#include "platform/ui/grid.h"

#include <QStyledItemDelegate>
#include <QTableWidget>

#include <map>
#include <string>
#include <utility>

namespace platform::ui {

class GridWidget final : public QTableWidget {
 public:
  // Ends the editing of the current cell, keeping what was typed.
  void FinishEditing();
};

// Tells the grid when the editing of a cell starts and ends.
class GridDelegate final : public QStyledItemDelegate {
 public:
  GridDelegate(Grid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

 private:
  Grid& grid_;
};

struct Grid::Impl {
  GridWidget* table = nullptr;
  std::string corner;
  bool editing = false;
  std::int32_t edit_col = 0, edit_row = 0;
  std::string text_before_edit;
  std::map<std::int32_t, std::pair<std::int32_t, int>> widths;  // twips as set, and their pixels
  int quiet = 0;

  bool Inside(std::int32_t col, std::int32_t row) const;
  std::string TextAt(std::int32_t col, std::int32_t row) const;
  void SetTextAt(std::int32_t col, std::int32_t row, const std::string& text);
  std::int32_t BackAt(std::int32_t col, std::int32_t row) const;
  void SetBackAt(std::int32_t col, std::int32_t row, std::int32_t color);
  bool LockAt(std::int32_t col, std::int32_t row) const;
  void SetLockAt(std::int32_t col, std::int32_t row, bool locked);
  std::int16_t TypeAt(std::int32_t col, std::int32_t row) const;
  void SetTypeAt(std::int32_t col, std::int32_t row, std::int16_t type);
  bool Editable(std::int32_t col, std::int32_t row) const;
  // Makes the table's current cell the grid's active cell, without any event.
  void ShowActive(std::int32_t col, std::int32_t row);

 private:
  QTableWidgetItem& Cell(std::int32_t col, std::int32_t row);
  const QTableWidgetItem* FindCell(std::int32_t col, std::int32_t row) const;
  void UpdateFlags(std::int32_t col, std::int32_t row);
};

}  // namespace platform::ui
