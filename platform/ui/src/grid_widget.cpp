// How the grid is drawn: its current cell without the selection colour, its corner heading,
// and columns that hold their texts and widen with the grid.
#include "grid_impl.h"
#include "heading_width.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QMetaObject>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>
#include <cmath>

namespace platform::ui {

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // Neither the selection, the focus frame nor the hover of the style tints the cell.
  option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
}

GridWidget::GridWidget() {
  // The view fills a selected cell's row panel with the highlight before the cell is drawn:
  // a cell of no colour of its own would show it.
  QPalette sans_surlignage = palette();
  for (const auto groupe : {QPalette::Active, QPalette::Inactive}) {
    sans_surlignage.setBrush(groupe, QPalette::Highlight, Qt::transparent);
  }
  setPalette(sans_surlignage);
  if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
}

void GridWidget::FinishEditing() {
  if (QWidget* editor = indexWidget(currentIndex())) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void GridWidget::DesignWidth(int column, int pixels) {
  design_[column] = pixels;
  SpreadColumns();
}

void GridWidget::SpreadColumnsLater() {
  if (spread_pending_) return;
  spread_pending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        spread_pending_ = false;
        SpreadColumns();
      },
      Qt::QueuedConnection);
}

void GridWidget::Corner(const QString& text) {
  corner_ = text;
  if (auto* corner = findChild<QAbstractButton*>()) corner->update();
}

void GridWidget::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  SpreadColumns();
}

// The corner button of the table draws an empty heading: the corner text is drawn on it.
bool GridWidget::eventFilter(QObject* watched, QEvent* event) {
  auto* corner = qobject_cast<QAbstractButton*>(watched);
  if (corner == nullptr || event->type() != QEvent::Paint || corner->parent() != this) {
    return QTableView::eventFilter(watched, event);
  }
  QStyleOptionHeader option;
  option.initFrom(corner);
  option.rect = corner->rect();
  option.position = QStyleOptionHeader::OnlyOneSection;
  option.text = corner_;
  option.textAlignment = Qt::AlignCenter;
  QPainter painter(corner);
  corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
  return true;
}

int GridWidget::Needed(int column) const {
  const QAbstractItemModel& cells = *model();
  const QHeaderView& heading = *horizontalHeader();
  int needed = detail::HeadingPixels(heading, cells.headerData(column, Qt::Horizontal).toString());
  // The text's margins on either side, the grid line the cell gives up and a pixel to spare.
  const int cell_margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
  const QFontMetricsF metrics(font());
  for (int row = 0; row < cells.rowCount(); ++row) {
    const QString text = cells.data(cells.index(row, column), Qt::DisplayRole).toString();
    if (text.isEmpty()) continue;
    needed = std::max(needed, static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + cell_margins);
  }
  return needed;
}

void GridWidget::SpreadColumns() {
  if (model() == nullptr) return;
  const int columns = model()->columnCount();
  std::vector<int> widths(static_cast<std::size_t>(columns));
  int total = 0;
  for (int c = 0; c < columns; ++c) {
    const auto design = design_.find(c);
    const int given = design != design_.end() ? design->second : horizontalHeader()->defaultSectionSize();
    // A column made invisible stays so.
    int& width = widths[static_cast<std::size_t>(c)];
    width = given > 0 ? std::max(given, Needed(c)) : 0;
    total += width;
  }
  const int room = viewport()->width() - total;
  if (room > 0 && total > 0) {
    int given_out = 0;
    for (int& width : widths) {
      const int share = room * width / total;
      width += share;
      given_out += share;
    }
    // The pixels the division leaves go one each to the last columns shown.
    for (int c = columns - 1; c >= 0 && given_out < room; --c) {
      if (widths[static_cast<std::size_t>(c)] == 0) continue;
      ++widths[static_cast<std::size_t>(c)];
      ++given_out;
    }
  }
  QHeaderView& heading = *horizontalHeader();
  for (int c = 0; c < columns; ++c) {
    const int width = widths[static_cast<std::size_t>(c)];
    if (width < heading.minimumSectionSize()) heading.setMinimumSectionSize(width);
    if (columnWidth(c) != width) setColumnWidth(c, width);
  }
}

}  // namespace platform::ui
