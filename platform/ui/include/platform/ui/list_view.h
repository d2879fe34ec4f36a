#pragma once
// List view in report view: column headers and rows (list items) with sub-items, one per
// column after the first. Widths are in twips; a column of width 0 is not seen, any other is
// shown at least as wide as its heading (its Width then gives the width shown). Columns
// and rows are numbered from 1 and optionally keyed. Selecting from code raises no event.
//
// The rows are plain objects of ours, shown through an item model: rows appended in a row
// reach the view together, at the next event-loop turn or the next call that needs the
// view, so that a fill of many rows raises no signal per row.

#include "platform/ui/control.h"
#include "platform/ui/deferred_texts.h"
#include "platform/ui/key_index.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class ListView;
class ListModel;

namespace detail {
class ListStore;
}  // namespace detail

enum ColumnAlignment : std::int16_t {
  lvwColumnLeft = 0,
  lvwColumnRight = 1,
  lvwColumnCenter = 2,
};

class ColumnHeader {
 public:
  ColumnHeader(ListView& view, std::string key) : view_(view), key_(std::move(key)) {}
  const std::string& Key() const { return key_; }
  const std::string& Text() const { return text_; }
  void Text(const std::string& text);
  std::int32_t Width() const;
  void Width(std::int32_t twips);
  const std::string& Tag() const { return tag_; }
  void Tag(const std::string& tag) { tag_ = tag; }
  std::int16_t Alignment() const { return alignment_; }
  void Alignment(std::int16_t alignment);
  std::int16_t Index() const;

 private:
  // The width last asked for, or the one the person dragged the column to.
  std::int32_t Asked() const;
  void Show();

  ListView& view_;
  std::string key_;
  std::string text_;
  std::string tag_;
  std::int16_t alignment_ = lvwColumnLeft;
  std::int32_t width_twips_ = 0;
  int width_pixels_ = -1;
  friend class ColumnHeaderCollection;
};

class ColumnHeaderCollection {
 public:
  explicit ColumnHeaderCollection(ListView& view) : view_(view) {}
  // Inserts at `index` (1-based) or appends when it is -1. Error 35602 for a key in use.
  ColumnHeader& Add(std::int16_t index, const std::string& key, const std::string& text,
                    std::int32_t width = 1440, std::int16_t alignment = lvwColumnLeft);
  void Remove(std::int16_t index);
  void Clear();
  std::int16_t Count() const { return static_cast<std::int16_t>(headers_.size()); }
  ColumnHeader& operator()(std::int16_t index) const;
  ColumnHeader& operator()(const std::string& key) const;
  std::int16_t IndexOf(const ColumnHeader& header) const;

 private:
  ListView& view_;
  std::vector<std::unique_ptr<ColumnHeader>> headers_;
};

class ListSubItem {
 public:
  ListSubItem(std::string key, std::string text) : key_(std::move(key)), text_(std::move(text)) {}
  const std::string& Key() const { return key_; }
  const std::string& Text() const;
  const std::string& Tag() const { return tag_; }
  void Tag(const std::string& tag) { tag_ = tag; }

 private:
  friend class ListItem;
  friend class ListSubItemCollection;
  std::string key_;
  mutable std::string text_;
  mutable std::shared_ptr<const DeferredTexts> texts_;  // until the text is made
  std::int32_t text_item_ = 0;
  std::string tag_;
};

class ListItem;

class ListSubItemCollection {
 public:
  explicit ListSubItemCollection(ListItem& item) : item_(item) {}
  ~ListSubItemCollection();
  ListSubItemCollection(const ListSubItemCollection&) = delete;
  ListSubItemCollection& operator=(const ListSubItemCollection&) = delete;
  // Inserts at `index` (1-based) or appends when it is -1.
  ListSubItem& Add(std::int16_t index, const std::string& key, const std::string& text);
  // The same, its text item `item` of the source, made when first needed.
  ListSubItem& Add(std::int16_t index, const std::string& key, std::shared_ptr<const DeferredTexts> texts,
                   std::int32_t item);
  std::int16_t Count() const { return static_cast<std::int16_t>(subitems_.size()); }
  ListSubItem& operator()(std::int16_t index) const;

 private:
  friend class ListItem;
  ListSubItem& Insert(std::size_t at, const std::string& key, const std::string& text);
  ListItem& item_;
  std::vector<ListSubItem*> subitems_;  // kept in the view's store
};

class ListItem {
 public:
  ListItem(ListView& view, std::string key, std::string text);
  ~ListItem();
  ListItem(const ListItem&) = delete;
  ListItem& operator=(const ListItem&) = delete;

  const std::string& Key() const { return key_; }
  const std::string& Text() const { return text_; }
  void Text(const std::string& text);
  const std::string& Tag() const { return tag_; }
  void Tag(const std::string& tag) { tag_ = tag; }
  // Sub-item i is shown in column i + 1; Error 380 outside 1 .. columns - 1.
  std::string SubItems(std::int16_t index) const;
  void SubItems(std::int16_t index, const std::string& text);
  ListSubItemCollection& ListSubItems() { return subitems_; }
  const ListSubItemCollection& ListSubItems() const { return subitems_; }
  bool Selected() const;
  void Selected(bool selected);
  void EnsureVisible();
  std::int32_t Index() const { return index_ + 1; }

  ListView& View() const { return view_; }
  void ShowSubItems();

 private:
  friend class ListItemCollection;
  ListView& view_;
  std::string key_;
  std::string text_;
  std::string tag_;
  ListSubItemCollection subitems_{*this};
  int index_ = 0;  // place in the collection, from 0
};

class ListItemCollection {
 public:
  explicit ListItemCollection(ListView& view);
  ~ListItemCollection();
  ListItemCollection(const ListItemCollection&) = delete;
  ListItemCollection& operator=(const ListItemCollection&) = delete;
  // Inserts at `index` (1-based) or appends when it is -1. Error 35602 for a key in use.
  ListItem& Add(std::int32_t index, const std::string& key, const std::string& text);
  void Remove(std::int32_t index);
  void Remove(const std::string& key);
  void Clear();
  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  ListItem& operator()(std::int32_t index) const;
  ListItem& operator()(const std::string& key) const;
  std::int32_t IndexOf(const ListItem& item) const { return item.Index(); }

 private:
  friend class ListSubItemCollection;
  void Renumber(std::size_t from);

  ListView& view_;
  std::unique_ptr<detail::ListStore> store_;  // the rows and their sub-items
  std::vector<ListItem*> items_;
  detail::KeyIndex<ListItem> by_key_;  // the items by their own keys
};

enum ListViewStyle : std::int16_t { lvwIcon = 0, lvwSmallIcon = 1, lvwList = 2, lvwReport = 3 };

class ListView : public Control {
 public:
  ListView(Container& parent, std::string name, std::int16_t index = -1);
  ~ListView() override;

  ColumnHeaderCollection& ColumnHeaders() { return columns_; }
  ListItemCollection& ListItems() { return items_; }
  const ListItemCollection& ListItems() const { return items_; }

  // Only the report view is drawn; the others are kept as a setting.
  std::int16_t View() const { return view_; }
  void View(std::int16_t view) { view_ = view; }
  bool FullRowSelect() const;
  void FullRowSelect(bool full_row);
  bool MultiSelect() const;
  void MultiSelect(bool multi);

  // The first selected row, nullptr when none is.
  ListItem* SelectedItem() const;
  // The row at that point (twips inside the control), beside the columns too; nullptr
  // under the last row or over the column headers.
  ListItem* HitTest(float x, float y) const;
  // How far the rows are scrolled sideways, in twips: a point at x twips from the left edge
  // lies x + ScrollLeft() twips from the first column's left edge.
  std::int32_t ScrollLeft() const;

  std::function<void(ColumnHeader& header)> OnColumnClick;
  std::function<void(ListItem& item)> OnItemClick;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

  // For the layer's own sources.
  void MouseAction(int kind, std::int16_t button, float x, float y) override;
  // Runs a change of the columns, which the view then shows afresh.
  void ColumnsChanged(const std::function<void()>& change);
  ListModel& Model() const { return *model_; }

 private:
  ListModel* model_ = nullptr;  // owned by the widget
  ColumnHeaderCollection columns_{*this};
  ListItemCollection items_{*this};
  std::int16_t view_ = lvwReport;
};

}  // namespace platform::ui
