/*
 * Drives a QToolBar through a collection of Button objects counted from 1, each backed by one
 * QAction; separators take a place in it as well. The vector follows the order of the bar's
 * actions, so that a position in one serves for the other. Pictures come from an image list that
 * the toolbar watches: a button stores a number, and ShowImage turns it into an icon whenever the
 * number, the list or its contents change. Changes that affect the room needed end in Fit, which
 * sets the toolbar's width when fitting is switched on.
 */
#include "platform/ui/toolbar.h"

#include "geometry.h"
#include "picture_data.h"
#include "text.h"
#include "toolbar_action.h"
#include "ui_errors.h"
#include "widget_handle.h"
#include "platform/ui/image_list.h"

#include <QAction>
#include <QStyle>
#include <QToolBar>

namespace platform::ui {
namespace {

QToolBar& BarOf(const Toolbar& toolbar) { return detail::WidgetOf<QToolBar>(toolbar); }

// Buttons with a caption show it under their picture.
void ChooseStyle(QToolBar& bar) {
  bool captions = false;
  // The style holds for the whole bar, so a single caption is enough to show text under the
  // pictures.
  for (const QAction* action : bar.actions()) captions = captions || !action->text().isEmpty();
  bar.setToolButtonStyle(captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
}

}  // namespace

Button::Button(Toolbar& toolbar, std::string key, std::int16_t style, std::unique_ptr<detail::ButtonAction> action)
    : toolbar_(toolbar), key_(std::move(key)), style_(style), action_(std::move(action)) {}

Button::~Button() = default;

std::string Button::Caption() const { return detail::FromQt(action_->action->text()); }
void Button::Caption(const std::string& text) {
  action_->action->setText(detail::ToQt(text));
  ChooseStyle(BarOf(toolbar_));
  toolbar_.Fit();
}

std::string Button::ToolTipText() const { return detail::FromQt(action_->action->toolTip()); }
void Button::ToolTipText(const std::string& text) { action_->action->setToolTip(detail::ToQt(text)); }

// The number is kept even when no list is set or it lies outside the list, and takes effect once a
// picture for it exists.
void Button::Image(std::int16_t image) {
  image_ = image;
  toolbar_.ShowImage(*this);
}

bool Button::Visible() const { return action_->action->isVisible(); }
void Button::Visible(bool visible) {
  action_->action->setVisible(visible);
  toolbar_.Fit();
}
bool Button::Enabled() const { return action_->action->isEnabled(); }
void Button::Enabled(bool enabled) { action_->action->setEnabled(enabled); }

std::int16_t Button::Value() const { return action_->action->isChecked() ? tbrPressed : tbrUnpressed; }
void Button::Value(std::int16_t value) {
  // Only actions made for tbrCheck or tbrButtonGroup are checkable; on others a value is ignored
  // and they read as tbrUnpressed.
  if (!action_->action->isCheckable()) return;
  action_->action->setChecked(value == tbrPressed);
}

std::int16_t Button::Index() const { return toolbar_.Buttons().IndexOf(*this); }

ButtonCollection::~ButtonCollection() = default;

Button& ButtonCollection::Add(std::int16_t index, const std::string& key, const std::string& caption,
                              std::int16_t style, std::int16_t image) {
  for (const auto& button : buttons_) {
    if (!key.empty() && button->Key() == key) detail::RaiseKeyNotUnique();
  }
  const int at = index == -1 ? Count() : index - 1;
  if (at < 0 || at > Count()) detail::RaiseIndexOutOfBounds();
  QToolBar& bar = BarOf(toolbar_);
  // Qt inserts in front of a given action, and a null one means the end. With 3 buttons, index 2
  // goes before the action at position 1, and -1 gives null.
  QAction* before = at < Count() ? buttons_[static_cast<std::size_t>(at)]->Action().action : nullptr;
  QAction* action = nullptr;
  if (style == tbrSeparator) {
    action = bar.insertSeparator(before);
  } else {
    action = new QAction(detail::ToQt(caption), &bar);
    action->setCheckable(style == tbrCheck || style == tbrButtonGroup);
    bar.insertAction(before, action);
  }
  auto inserted = buttons_.insert(buttons_.begin() + at,
                                  std::make_unique<Button>(toolbar_, key, style,
                                                           std::make_unique<detail::ButtonAction>(detail::ButtonAction{action})));
  Button& button = **inserted;
  if (style != tbrSeparator) {
    // The captured reference stays good while the vector grows or shifts, because the vector moves
    // the owning pointers and not the Buttons.
    QObject::connect(action, &QAction::triggered, &toolbar_.Handle().context, [this, &button] {
      if (toolbar_.OnButtonClick) toolbar_.OnButtonClick(button);
    });
    button.Image(image);
  }
  ChooseStyle(bar);
  toolbar_.Fit();
  return button;
}

void ButtonCollection::Remove(std::int16_t index) {
  Button& button = (*this)(index);
  QAction* action = button.Action().action;
  // Deleting the action ends its connection, and it goes before the Button which that connection
  // refers to.
  BarOf(toolbar_).removeAction(action);
  delete action;
  buttons_.erase(buttons_.begin() + (index - 1));
  toolbar_.Fit();
}

void ButtonCollection::Clear() {
  while (Count() > 0) Remove(Count());
}

Button& ButtonCollection::operator()(std::int16_t index) const {
  if (index < 1 || index > Count()) detail::RaiseIndexOutOfBounds();
  return *buttons_[static_cast<std::size_t>(index - 1)];
}

Button& ButtonCollection::operator()(const std::string& key) const {
  for (const auto& button : buttons_) {
    if (!key.empty() && button->Key() == key) return *button;
  }
  detail::RaiseElementNotFound();
}

std::int16_t ButtonCollection::IndexOf(const Button& button) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i].get() == &button) return static_cast<std::int16_t>(i + 1);
  }
  return 0;
}

Toolbar::Toolbar(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new QToolBar)) {
  BarOf(*this).setMovable(false);
  BarOf(*this).setFloatable(false);
}

Toolbar::~Toolbar() {
  // The watch calls back into this toolbar, so it must end before the toolbar does.
  if (images_ != nullptr) images_->Unwatch(images_token_);
}

// The old watch is ended before the pointer changes, as its token belongs to the old list. A null
// list is allowed and leaves the buttons without icons.
void Toolbar::ImageList(ui::ImageList* images) {
  if (images_ != nullptr) images_->Unwatch(images_token_);
  images_ = images;
  images_token_ = 0;
  if (images_ != nullptr) {
    BarOf(*this).setIconSize(QSize(images_->ImageWidth(), images_->ImageHeight()));
    images_token_ = images_->Watch([this](bool gone) {
      // When the list reports that it is gone, the pointer is cleared first; the loop then empties
      // the icons without reading the list, and no later Unwatch reaches it.
      if (gone) images_ = nullptr;
      for (std::int16_t i = 1; i <= buttons_.Count(); ++i) ShowImage(buttons_(i));
    });
  }
  for (std::int16_t i = 1; i <= buttons_.Count(); ++i) ShowImage(buttons_(i));
  Fit();
}

void Toolbar::FitToButtons(bool fit) {
  fit_ = fit;
  Fit();
}

// The buttons and separators shown, side by side, with the bar's margins.
void Toolbar::Fit() {
  if (!fit_) return;
  QToolBar& bar = BarOf(*this);
  const QStyle& style = *bar.style();
  const int spacing = style.pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, &bar);
  // Frame and item margin count once for each side of the bar.
  int width = 2 * (style.pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, &bar) +
                   style.pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, &bar));
  int shown = 0;
  for (QAction* action : bar.actions()) {
    QWidget* widget = action->isVisible() ? bar.widgetForAction(action) : nullptr;
    if (widget == nullptr) continue;
    // Spacing goes in front of every item but the first: widths of 24, 6 and 24 with a spacing of
    // 1 add 24 + 7 + 25 = 56. Hidden actions were passed over above and take neither width nor
    // spacing.
    width += widget->sizeHint().width() + (shown++ > 0 ? spacing : 0);
  }
  // Two pixels spare against the rounding of twips.
  Width(detail::TwipsX(width + bar.contentsMargins().left() + bar.contentsMargins().right() + 2));
}

void Toolbar::ShowImage(Button& button) {
  if (button.Style() == tbrSeparator) return;
  QIcon icon;
  // Numbers count from 1; with anything outside the list the icon stays empty, which also removes
  // a picture shown before.
  if (images_ != nullptr && button.Image() >= 1 && button.Image() <= images_->ListImages().Count()) {
    icon = QIcon(detail::PixmapOf(images_->ListImages()(button.Image()).Picture()));
  }
  button.Action().action->setIcon(icon);
}

}  // namespace platform::ui
