#pragma once
// The Qt side of the grid: a table view over an item model of the grid's own cells, whose
// header row and header column are the grid's row 0 and column 0. A cell that was never
// written holds nothing.

#include "platform/ui/grid.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::ui {

// A column is as wide as the program made it, and never narrower than its heading and its
// values need; the room the grid has beyond its columns is shared out among them.
class GridWidget final : public QTableView {
 public:
  GridWidget();
  // Ends the editing of the current cell, keeping what was typed.
  void FinishEditing();
  // The width the program gave a column (from 0), in pixels.
  void DesignWidth(int column, int pixels);
  // The columns laid out again once the events in hand are done.
  void SpreadColumnsLater();
  // The text of the corner above the row headers.
  void Corner(const QString& text);
  const QString& CornerText() const { return corner_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SpreadColumns();
  int Needed(int column) const;

  std::map<int, int> design_;
  QString corner_;
  bool spread_pending_ = false;
};

// Tells the grid when the editing of a cell starts and ends. The program colours the current
// cell itself: no cell is drawn in the selection colour over it.
class GridDelegate final : public QStyledItemDelegate {
 public:
  GridDelegate(Grid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  Grid& grid_;
};

struct GridCell {
  std::string text;
  std::optional<std::int32_t> back;
  bool locked = false;
  std::int16_t type = CellTypeEdit;
};

// The cells, by row from 0; a row's cells exist once one of them is written.
class GridModel final : public QAbstractTableModel {
 public:
  explicit GridModel(QObject* parent) : QAbstractTableModel(parent) {}

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : columns_; }
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void Columns(int count);
  void Rows(int count);
  // Cells counted from 0; nullptr for a cell never written.
  const GridCell* Find(int column, int row) const;
  GridCell& Cell(int column, int row);
  void CellChanged(int column, int row);
  const std::optional<std::string>& Header(Qt::Orientation orientation, int section) const;
  void Header(Qt::Orientation orientation, int section, const std::string& text);

 private:
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::vector<GridCell>> cells_;
  std::vector<std::optional<std::string>> column_headers_;
  std::vector<std::optional<std::string>> row_headers_;
};

struct Grid::Impl {
  GridWidget* table = nullptr;
  GridModel* model = nullptr;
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
  // A data cell (col, row >= 1) of the grid, nullptr when never written.
  const GridCell* FindCell(std::int32_t col, std::int32_t row) const;
};

}  // namespace platform::ui
