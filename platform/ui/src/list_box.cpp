/*
 * Wraps a QListWidget as a list box with positions from 0. A change of the current row raises
 * OnClick through the widget's signal, while changes made by the methods here run under a signal
 * blocker; the ListIndex setter then raises OnClick itself. The blocker silences the list widget
 * alone, so its model and selection still work as usual.
 */
#include "platform/ui/list_box.h"

#include "clicks.h"
#include "colors.h"
#include "item_list.h"
#include "text.h"
#include "widget_handle.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace platform::ui {

struct ListBox::Impl {
  QListWidget* widget;
  // ItemPosition throws for a position without an item, so the pointer is not null when it is
  // dereferenced.
  QListWidgetItem& Item(std::int16_t position) const {
    return *widget->item(detail::ItemPosition(position, widget->count()));
  }
};

ListBox::ListBox(Container& parent, std::string name, std::int16_t index, bool multi_select)
    : Control(parent, std::move(name), index, detail::Adopt(new QListWidget)),
      impl_(std::make_unique<Impl>(Impl{&detail::WidgetOf<QListWidget>(*this)})) {
  impl_->widget->setSelectionMode(multi_select ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
  // The handler uses this, so the connection is tied to the handle's context and ends when that is
  // destroyed.
  QObject::connect(impl_->widget, &QListWidget::currentRowChanged, &Handle().context, [this] {
    if (OnClick) OnClick();
  });
}

ListBox::~ListBox() = default;

void ListBox::AddItem(const std::string& text, std::int16_t position) {
  // An insertion above the current row shifts its number, which must not count as a click.
  const QSignalBlocker blocker(impl_->widget);
  impl_->widget->insertItem(detail::InsertPosition(position, impl_->widget->count()), detail::ToQt(text));
}

void ListBox::RemoveItem(std::int16_t position) {
  const QSignalBlocker blocker(impl_->widget);
  // takeItem gives up the widget's ownership of the item, so it must be deleted here.
  delete impl_->widget->takeItem(detail::ItemPosition(position, impl_->widget->count()));
}

void ListBox::Clear() {
  const QSignalBlocker blocker(impl_->widget);
  impl_->widget->clear();
}

std::int16_t ListBox::ListCount() const { return static_cast<std::int16_t>(impl_->widget->count()); }

std::string ListBox::List(std::int16_t position) const {
  // Reading outside the list gives an empty text, whereas writing there raises error 381.
  if (position < 0 || position >= impl_->widget->count()) return "";
  return detail::FromQt(impl_->widget->item(position)->text());
}

void ListBox::List(std::int16_t position, const std::string& text) { impl_->Item(position).setText(detail::ToQt(text)); }

// An item whose data was never set reads as 0.
std::int32_t ListBox::ItemData(std::int16_t position) const { return impl_->Item(position).data(Qt::UserRole).toInt(); }
void ListBox::ItemData(std::int16_t position, std::int32_t value) { impl_->Item(position).setData(Qt::UserRole, value); }

std::int16_t ListBox::ListIndex() const { return static_cast<std::int16_t>(impl_->widget->currentRow()); }

void ListBox::ListIndex(std::int16_t position) {
  const int at = detail::ChosenPosition(position, impl_->widget->count());
  // Choosing the row that is already current raises no OnClick.
  if (at == impl_->widget->currentRow()) return;
  {
    // The blocker ends with this block, before OnClick, so that OnClick comes once for the change
    // and signals work again while the handler runs.
    const QSignalBlocker blocker(impl_->widget);
    impl_->widget->setCurrentRow(at);
  }
  if (OnClick) OnClick();
}

std::string ListBox::Text() const {
  const QListWidgetItem* current = impl_->widget->currentItem();
  return current != nullptr ? detail::FromQt(current->text()) : "";
}

bool ListBox::Selected(std::int16_t position) const { return impl_->Item(position).isSelected(); }

void ListBox::Selected(std::int16_t position, bool selected) {
  const QSignalBlocker blocker(impl_->widget);
  impl_->Item(position).setSelected(selected);
}

std::int32_t ListBox::BackColor() const { return detail::ColorOf(*impl_->widget, QPalette::Base); }
void ListBox::BackColor(std::int32_t color) { detail::SetColor(*impl_->widget, QPalette::Base, color); }

void ListBox::MouseAction(int kind, std::int16_t button, float, float) {
  // No click handler is passed: OnClick already comes from the change of row and would otherwise
  // be raised a second time.
  detail::RaiseClicks(kind, button, nullptr, OnDblClick);
}

}  // namespace platform::ui
