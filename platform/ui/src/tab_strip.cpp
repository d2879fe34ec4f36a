/*
 * Presents a QTabBar as a collection of tabs counted from 1, where the bar holds captions, tool
 * tips and the current tab. A Tab finds its place by looking itself up in the collection, so the
 * vector and the bar must stay in the same order. Changes made by the collection are kept from
 * raising OnClick by blocking the bar's signals; Select blocks them too and raises the event
 * itself when asked.
 */
#include "platform/ui/tab_strip.h"

#include "text.h"
#include "ui_errors.h"
#include "widget_handle.h"

#include <QSignalBlocker>
#include <QTabBar>

namespace platform::ui {
namespace {

QTabBar& BarOf(const TabStrip& strip) { return detail::WidgetOf<QTabBar>(strip); }

}  // namespace

std::string Tab::Caption() const { return detail::FromQt(BarOf(strip_).tabText(Index() - 1)); }
void Tab::Caption(const std::string& text) { BarOf(strip_).setTabText(Index() - 1, detail::ToQt(text)); }
std::string Tab::ToolTipText() const { return detail::FromQt(BarOf(strip_).tabToolTip(Index() - 1)); }
void Tab::ToolTipText(const std::string& text) { BarOf(strip_).setTabToolTip(Index() - 1, detail::ToQt(text)); }
std::int16_t Tab::Index() const { return strip_.Tabs().IndexOf(*this); }
bool Tab::Selected() const { return BarOf(strip_).currentIndex() == Index() - 1; }

// Setting false does nothing: a tab is left by selecting another.
void Tab::Selected(bool selected) {
  if (selected) strip_.Select(Index(), true);
}

Tab& TabCollection::Add(std::int16_t index, const std::string& key, const std::string& caption) {
  for (const auto& tab : tabs_) {
    if (!key.empty() && tab->Key() == key) detail::RaiseKeyNotUnique();
  }
  const int at = index == -1 ? Count() : index - 1;
  if (at < 0 || at > Count()) detail::RaiseIndexOutOfBounds();
  {
    // The first tab put into an empty bar becomes current at once, which would raise OnClick
    // before its Tab is in the vector.
    const QSignalBlocker blocker(BarOf(strip_));
    BarOf(strip_).insertTab(at, detail::ToQt(caption));
  }
  return **tabs_.insert(tabs_.begin() + at, std::make_unique<Tab>(strip_, key));
}

void TabCollection::Remove(std::int16_t index) {
  (*this)(index);
  {
    // Taking out the current tab makes the bar choose another, which is not to count as a click.
    const QSignalBlocker blocker(BarOf(strip_));
    BarOf(strip_).removeTab(index - 1);
  }
  tabs_.erase(tabs_.begin() + (index - 1));
}

void TabCollection::Remove(const std::string& key) { Remove((*this)(key).Index()); }

// Going from the last tab down leaves the positions of the tabs still there unchanged.
void TabCollection::Clear() {
  while (Count() > 0) Remove(Count());
}

Tab& TabCollection::operator()(std::int16_t index) const {
  if (index < 1 || index > Count()) detail::RaiseIndexOutOfBounds();
  return *tabs_[static_cast<std::size_t>(index - 1)];
}

Tab& TabCollection::operator()(const std::string& key) const {
  for (const auto& tab : tabs_) {
    if (!key.empty() && tab->Key() == key) return *tab;
  }
  detail::RaiseElementNotFound();
}

// Tabs are compared by address, and 0 means that the tab is not in this collection.
std::int16_t TabCollection::IndexOf(const Tab& tab) const {
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    if (tabs_[i].get() == &tab) return static_cast<std::int16_t>(i + 1);
  }
  return 0;
}

TabStrip::TabStrip(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new QTabBar)) {
  BarOf(*this).setExpanding(false);
  QObject::connect(&BarOf(*this), &QTabBar::currentChanged, &Handle().context, [this] {
    if (OnClick) OnClick();
  });
}

TabStrip::~TabStrip() = default;

Tab* TabStrip::SelectedItem() const {
  // The bar reports -1 when it has no current tab, as when it is empty.
  const int current = BarOf(*this).currentIndex();
  return current < 0 ? nullptr : &tabs_(static_cast<std::int16_t>(current + 1));
}

// With the signals blocked, OnClick runs once when raise is set, even if the tab was current
// already, and not at all otherwise.
void TabStrip::Select(std::int16_t index, bool raise) {
  {
    const QSignalBlocker blocker(BarOf(*this));
    BarOf(*this).setCurrentIndex(index - 1);
  }
  if (raise && OnClick) OnClick();
}

}  // namespace platform::ui
