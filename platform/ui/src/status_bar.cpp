/*
 * Shows a strip of sunken labels along the bottom of a container, handled as a collection of
 * panels counted from 1. The vector of panels and the bar's layout keep the same order: Add puts a
 * label and its Panel in at one position, and the end of a Panel takes its label along. Text, tool
 * tip and visibility live in the label itself, while the key and the width last set stay in the
 * Panel. An event filter on bar and container puts the bar back in place when either moves or
 * changes size.
 */
#include "platform/ui/status_bar.h"

#include "geometry.h"
#include "text.h"
#include "ui_errors.h"
#include "widget_handle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace platform::ui {
namespace detail {

struct PanelLabel {
  QLabel* label;
};

}  // namespace detail

namespace {

QHBoxLayout& LayoutOf(const StatusBar& bar) {
  return *static_cast<QHBoxLayout*>(bar.Handle().widget->layout());
}

// The bar lies along the bottom of its container, across its whole width, and follows the
// container's size, wherever the program moves it; its height is the program's.
class BottomAlignment final : public QObject {
 public:
  // The filter is a child of the bar and goes with it. It watches the bar too, so that a height
  // the program sets, or a move, leads to a new placement.
  BottomAlignment(QWidget& bar, QWidget& container) : QObject(&bar), bar_(bar), container_(container) {
    container.installEventFilter(this);
    bar.installEventFilter(this);
    Align();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) Align();
    return QObject::eventFilter(watched, event);
  }

 private:
  void Align() {
    const QRect place(0, container_.height() - bar_.height(), container_.width(), bar_.height());
    // Setting the geometry sends the bar move and resize events, which come back here through the
    // filter; the comparison ends that circle. A bar 20 high in a container 300 high is placed at
    // y = 280.
    if (bar_.geometry() != place) bar_.setGeometry(place);
  }

  QWidget& bar_;
  QWidget& container_;
};

QWidget* MakeBar() {
  auto* bar = new QWidget;
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(2);
  return bar;
}

}  // namespace

Panel::Panel(StatusBar& bar, std::string key, std::unique_ptr<detail::PanelLabel> label)
    : bar_(bar), key_(std::move(key)), label_(std::move(label)) {}

// A QLabel that is deleted leaves its parent and layout by itself, so erasing a Panel from the
// vector is enough to take it off the bar.
Panel::~Panel() { delete label_->label; }

std::string Panel::Text() const { return detail::FromQt(label_->label->text()); }
void Panel::Text(const std::string& text) { label_->label->setText(detail::ToQt(text)); }
// isHidden() tells what was asked of the label itself; isVisible() would also be false while the
// window is not on screen.
bool Panel::Visible() const { return !label_->label->isHidden(); }
void Panel::Visible(bool visible) { label_->label->setVisible(visible); }
std::string Panel::ToolTipText() const { return detail::FromQt(label_->label->toolTip()); }
void Panel::ToolTipText(const std::string& text) { label_->label->setToolTip(detail::ToQt(text)); }

void Panel::Width(std::int32_t twips) {
  width_ = twips;
  QHBoxLayout& layout = LayoutOf(bar_);
  if (twips > 0) {
    label_->label->setFixedWidth(detail::PixelsX(twips));
    layout.setStretchFactor(label_->label, 0);
  } else {
    // A fixed width set both the minimum and the maximum, so both are released before the label
    // may stretch again.
    label_->label->setMinimumWidth(0);
    label_->label->setMaximumWidth(QWIDGETSIZE_MAX);
    layout.setStretchFactor(label_->label, 1);
  }
}

std::int16_t Panel::Index() const { return bar_.Panels().IndexOf(*this); }

PanelCollection::~PanelCollection() = default;

Panel& PanelCollection::Add(std::int16_t index, const std::string& key, const std::string& text) {
  for (const auto& panel : panels_) {
    if (!key.empty() && panel->Key() == key) detail::RaiseKeyNotUnique();
  }
  // With 3 panels, index 2 gives position 1, and 4 or -1 gives 3, the end; 0 and 5 are refused.
  const int at = index == -1 ? Count() : index - 1;
  if (at < 0 || at > Count()) detail::RaiseIndexOutOfBounds();
  auto* label = new QLabel(detail::ToQt(text));
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  LayoutOf(bar_).insertWidget(at, label, 1);
  auto inserted = panels_.insert(
      panels_.begin() + at, std::make_unique<Panel>(bar_, key, std::make_unique<detail::PanelLabel>(detail::PanelLabel{label})));
  return **inserted;
}

// The lookup is made for its range check, before the index is used to erase.
void PanelCollection::Remove(std::int16_t index) {
  (*this)(index);
  panels_.erase(panels_.begin() + (index - 1));
}

void PanelCollection::Clear() { panels_.clear(); }

Panel& PanelCollection::operator()(std::int16_t index) const {
  if (index < 1 || index > Count()) detail::RaiseIndexOutOfBounds();
  return *panels_[static_cast<std::size_t>(index - 1)];
}

// An empty key matches no panel, so panels without a key are reached by index alone.
Panel& PanelCollection::operator()(const std::string& key) const {
  for (const auto& panel : panels_) {
    if (!key.empty() && panel->Key() == key) return *panel;
  }
  detail::RaiseElementNotFound();
}

std::int16_t PanelCollection::IndexOf(const Panel& panel) const {
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    if (panels_[i].get() == &panel) return static_cast<std::int16_t>(i + 1);
  }
  return 0;
}

StatusBar::StatusBar(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(MakeBar())) {
  new BottomAlignment(*Handle().widget, *parent.ClientArea().widget);  // owned by the bar
}

StatusBar::~StatusBar() = default;

}  // namespace platform::ui
