/*
 * Keeps the range and the value as floats and shows them on a Qt bar with a fixed integer scale.
 * Each setter checks before it stores, because Show divides by max_ - min_.
 */
#include "platform/ui/progress_bar.h"

#include "ui_errors.h"
#include "widget_handle.h"

#include <QProgressBar>

#include <cmath>

namespace platform::ui {

ProgressBar::ProgressBar(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new QProgressBar)) {
  detail::WidgetOf<QProgressBar>(*this).setTextVisible(false);
  Show();
}

void ProgressBar::Value(float value) {
  if (value < min_ || value > max_) detail::RaiseInvalidPropertyValue();
  value_ = value;
  Show();
}

void ProgressBar::Min(float value) {
  // The order of calls matters when the range moves: to go from 0..10 to 20..30, set Max first,
  // then Value, then Min.
  if (value >= max_ || value_ < value) detail::RaiseInvalidPropertyValue();
  min_ = value;
  Show();
}

void ProgressBar::Max(float value) {
  if (value <= min_ || value_ > value) detail::RaiseInvalidPropertyValue();
  max_ = value;
  Show();
}

// The widget counts in thousandths of the range, so that fractions show.
void ProgressBar::Show() {
  auto& bar = detail::WidgetOf<QProgressBar>(*this);
  bar.setRange(0, 1000);
  // With a range of 0 to 8, a value of 2 gives 250.
  bar.setValue(static_cast<int>(std::lround((value_ - min_) / (max_ - min_) * 1000.0f)));
}

}  // namespace platform::ui
