/*
 * Presents a QTreeView as a flat table of rows and columns. ListModel supplies the content,
 * RowsView holds back clicks under the last row, and MouseAction raises the item, click and
 * double-click events. Whatever looks up a row in the view publishes the model first, so that rows
 * just appended are found. A change to the set of columns runs inside a model reset; Add and
 * Remove save the asked widths before it and set them again afterwards.
 */
#include "platform/ui/list_view.h"

#include "geometry.h"
#include "heading_width.h"
#include "list_view_widget.h"
#include "text.h"
#include "ui_errors.h"
#include "widget_handle.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

namespace platform::ui {
namespace {

QTreeView& TreeOf(const ListView& view) { return detail::WidgetOf<QTreeView>(view); }

// The row at that height of the viewport, beside the columns too (the rows are selected
// whole); invalid under the last row.
QModelIndex RowAt(const QTreeView& tree, QPoint at) {
  // indexAt finds nothing to the right of the last column, so the same height is tried again at
  // the left edge.
  const QModelIndex index = tree.indexAt(at);
  return index.isValid() ? index : tree.indexAt(QPoint(0, at.y()));
}

// A click under the last row selects nothing and leaves the highlighted row as it is.
class RowsView final : public QTreeView {
 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // Remembered until the release, so that the tree does not get a release whose press it never
    // saw.
    under_rows_ = !RowAt(*this, event->position().toPoint()).isValid();
    if (!under_rows_) QTreeView::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!under_rows_) QTreeView::mouseReleaseEvent(event);
    under_rows_ = false;
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    // A double click brings a second release, which follows the flag set here.
    under_rows_ = !RowAt(*this, event->position().toPoint()).isValid();
    if (!under_rows_) QTreeView::mouseDoubleClickEvent(event);
  }

 private:
  bool under_rows_ = false;
};

}  // namespace

ListView::ListView(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new RowsView)) {
  QTreeView& tree = TreeOf(*this);
  model_ = new ListModel(*this, tree);
  tree.setModel(model_);
  tree.setRootIsDecorated(false);
  tree.setItemsExpandable(false);
  // Lets the view work out positions without measuring each row, so the rows must all have the
  // same height.
  tree.setUniformRowHeights(true);
  tree.setSortingEnabled(false);
  tree.setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree.setSelectionBehavior(QAbstractItemView::SelectRows);
  tree.setSelectionMode(QAbstractItemView::SingleSelection);
  // Show gives a hidden column the width 0, which a larger minimum would prevent.
  tree.header()->setMinimumSectionSize(0);
  // A stretched last column would take a width that nobody asked for.
  tree.header()->setStretchLastSection(false);
  tree.header()->setSectionsClickable(true);
  tree.header()->setSectionsMovable(false);
  // There are no columns yet; ColumnsChanged shows the header once there are.
  tree.setHeaderHidden(true);
  QObject::connect(tree.header(), &QHeaderView::sectionClicked, &Handle().context, [this](int logical) {
    // The model reports one column even when there are no headers, so the section is checked
    // before it is used as an index.
    if (logical < columns_.Count() && OnColumnClick) OnColumnClick(columns_(static_cast<std::int16_t>(logical + 1)));
  });
}

// Emptied in the destructor's body, while the other members and the base class are still alive.
ListView::~ListView() { items_.Clear(); }

bool ListView::FullRowSelect() const {
  return TreeOf(*this).selectionBehavior() == QAbstractItemView::SelectRows;
}
void ListView::FullRowSelect(bool full_row) {
  TreeOf(*this).setSelectionBehavior(full_row ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

bool ListView::MultiSelect() const {
  return TreeOf(*this).selectionMode() == QAbstractItemView::ExtendedSelection;
}
void ListView::MultiSelect(bool multi) {
  TreeOf(*this).setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// The current row is preferred if it is selected. Otherwise the topmost selected row is taken,
// since the selection comes in no set order: rows 7, 3 and 5 give item 4. Null when nothing is
// selected.
ListItem* ListView::SelectedItem() const {
  model_->Publish();
  const QTreeView& tree = TreeOf(*this);
  const QModelIndex current = tree.currentIndex();
  if (current.isValid() && tree.selectionModel()->isSelected(current)) return &items_(current.row() + 1);
  int first = -1;
  for (const QModelIndex& selected : tree.selectionModel()->selectedIndexes()) {
    if (first < 0 || selected.row() < first) first = selected.row();
  }
  return first < 0 ? nullptr : &items_(first + 1);
}

ListItem* ListView::HitTest(float x, float y) const {
  model_->Publish();
  const QTreeView& tree = TreeOf(*this);
  // The point is relative to the whole control, header included, while rows are found in the
  // coordinates of the viewport below it.
  const QModelIndex index = RowAt(tree, tree.viewport()->mapFrom(&tree, QPoint(detail::PixelsX(x), detail::PixelsY(y))));
  return index.isValid() ? &items_(index.row() + 1) : nullptr;
}

std::int32_t ListView::ScrollLeft() const { return detail::TwipsX(TreeOf(*this).header()->offset()); }

void ListView::ColumnsChanged(const std::function<void()>& change) {
  model_->Reset(change);
  TreeOf(*this).setHeaderHidden(columns_.Count() == 0);
}

void ListView::MouseAction(int kind, std::int16_t button, float x, float y) {
  if (button != vbLeftButton) return;
  // A double click raises OnDblClick alone, without an item event or OnClick.
  if (kind == 2) {
    if (OnDblClick) OnDblClick();
    return;
  }
  if (kind != 1) return;
  QTreeView& tree = TreeOf(*this);
  model_->Publish();
  const QPoint at = tree.viewport()->mapFrom(&tree, QPoint(detail::PixelsX(x), detail::PixelsY(y)));
  // Unlike HitTest, this asks for a cell: a click beside the columns raises OnClick but no
  // OnItemClick. On a cell, OnItemClick comes first.
  const QModelIndex index = tree.indexAt(at);
  if (index.isValid() && OnItemClick) OnItemClick(items_(index.row() + 1));
  if (OnClick) OnClick();
}

// Column headers

void ColumnHeader::Text(const std::string& text) {
  // Takes over a width the user has dragged; without this, Show would put the column back to the
  // earlier one.
  width_twips_ = Asked();
  text_ = text;
  view_.Model().HeaderChanged(Index() - 1);
  Show();
}

// Reports the width on screen. If the pixels still match the stored twips, those are returned
// exactly: at 15 twips a pixel, 1000 twips is no whole number of pixels and would come back
// changed.
std::int32_t ColumnHeader::Width() const {
  const int pixels = TreeOf(view_).header()->sectionSize(Index() - 1);
  return pixels == detail::PixelsX(width_twips_) ? width_twips_ : detail::TwipsX(pixels);
}

void ColumnHeader::Width(std::int32_t twips) {
  width_twips_ = std::max(0, twips);
  Show();
}

// The width wanted, as opposed to the width shown. If 40 pixels were asked and the heading needs
// 60, the section is 60 wide and Width reports that, but Asked still returns the original twips.
// Once the user drags it to 80, the section differs from width_pixels_ and the 80 pixels count as
// asked.
std::int32_t ColumnHeader::Asked() const {
  const int pixels = TreeOf(view_).header()->sectionSize(Index() - 1);
  return pixels == width_pixels_ ? width_twips_ : detail::TwipsX(pixels);
}

// A column shown is at least as wide as its heading, which is read whole; the view scrolls
// sideways when its columns pass its width.
void ColumnHeader::Show() {
  QHeaderView& header = *TreeOf(view_).header();
  const int asked = detail::PixelsX(width_twips_);
  const int heading = text_.empty() ? 0 : detail::HeadingPixels(header, detail::ToQt(text_));
  // An asked width of 0 hides the column, whatever its heading. Otherwise the larger wins: 40
  // asked with a heading of 60 gives 60, 100 asked gives 100.
  width_pixels_ = asked <= 0 ? 0 : std::max(asked, heading);
  header.resizeSection(Index() - 1, width_pixels_);
}

void ColumnHeader::Alignment(std::int16_t alignment) {
  alignment_ = alignment;
  view_.Model().HeaderChanged(Index() - 1);
}

// Searched anew on each call, so it stays right when columns are added or removed before this one.
std::int16_t ColumnHeader::Index() const { return view_.ColumnHeaders().IndexOf(*this); }

ColumnHeader& ColumnHeaderCollection::Add(std::int16_t index, const std::string& key, const std::string& text,
                                          std::int32_t width, std::int16_t alignment) {
  for (const auto& header : headers_) {
    if (!key.empty() && header->Key() == key) detail::RaiseKeyNotUnique();
  }
  // -1 appends. With 2 columns, index 1 inserts at 0 and index 3 at the end; 0 and 4 raise the
  // error.
  const int at = index == -1 ? Count() : index - 1;
  if (at < 0 || at > Count()) detail::RaiseIndexOutOfBounds();
  // A new column makes the view lay its columns out afresh: the widths are set again.
  std::vector<std::int32_t> widths;
  // Asked rather than Width, so that a column widened for its heading does not take that larger
  // width as its own.
  for (const auto& header : headers_) widths.push_back(header->Asked());
  auto made = std::make_unique<ColumnHeader>(view_, key);
  // Written straight to the fields, because the setters need the column's Index, which is 0 until
  // it is in the collection.
  made->text_ = text;
  made->alignment_ = alignment;
  // Taken before the pointer is moved; the object itself stays in place, so the reference remains
  // good.
  ColumnHeader& added = *made;
  view_.ColumnsChanged([&] { headers_.insert(headers_.begin() + at, std::move(made)); });
  // Inserted at the same place as the header, so that widths and headers_ match entry by entry in
  // the loop below.
  widths.insert(widths.begin() + at, width);
  for (std::size_t i = 0; i < headers_.size(); ++i) headers_[i]->Width(widths[i]);
  return added;
}

// The lookup raises the error for a bad index before anything is changed; the erasures below rely
// on 1 to Count.
void ColumnHeaderCollection::Remove(std::int16_t index) {
  (*this)(index);
  std::vector<std::int32_t> widths;
  for (const auto& header : headers_) widths.push_back(header->Asked());
  view_.ColumnsChanged([&] { headers_.erase(headers_.begin() + (index - 1)); });
  widths.erase(widths.begin() + (index - 1));
  for (std::size_t i = 0; i < headers_.size(); ++i) headers_[i]->Width(widths[i]);
}

void ColumnHeaderCollection::Clear() {
  view_.ColumnsChanged([&] { headers_.clear(); });
}

ColumnHeader& ColumnHeaderCollection::operator()(std::int16_t index) const {
  if (index < 1 || index > Count()) detail::RaiseIndexOutOfBounds();
  return *headers_[static_cast<std::size_t>(index - 1)];
}

ColumnHeader& ColumnHeaderCollection::operator()(const std::string& key) const {
  for (const auto& header : headers_) {
    if (!key.empty() && header->Key() == key) return *header;
  }
  // This call must not return, as there is no header to give back. An empty key ends here too.
  detail::RaiseElementNotFound();
}

std::int16_t ColumnHeaderCollection::IndexOf(const ColumnHeader& header) const {
  // Compares addresses, not keys or texts, so columns that look alike are told apart. A header
  // outside the collection gives 0.
  for (std::size_t i = 0; i < headers_.size(); ++i) {
    if (headers_[i].get() == &header) return static_cast<std::int16_t>(i + 1);
  }
  return 0;
}

}  // namespace platform::ui
