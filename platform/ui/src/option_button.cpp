/*
 * Wraps a Qt radio button, passing caption, state and color straight to the widget. OnClick is
 * raised when the user clicks and when code turns the option on, but not when code turns it off or
 * repeats the present value.
 */
#include "platform/ui/option_button.h"

#include "colors.h"
#include "text.h"
#include "widget_handle.h"

#include <QRadioButton>

namespace platform::ui {
namespace {

QRadioButton& RadioOf(const OptionButton& option) { return detail::WidgetOf<QRadioButton>(option); }

}  // namespace

OptionButton::OptionButton(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new QRadioButton)) {
  // Qt sends `clicked` for a click but not for setChecked, so Value raises OnClick itself without
  // raising it twice.
  QObject::connect(&RadioOf(*this), &QRadioButton::clicked, &Handle().context, [this] {
    if (OnClick) OnClick();
  });
}

std::string OptionButton::Caption() const { return detail::FromQt(RadioOf(*this).text()); }
void OptionButton::Caption(const std::string& text) { RadioOf(*this).setText(detail::ToQt(text)); }

bool OptionButton::Value() const { return RadioOf(*this).isChecked(); }

void OptionButton::Value(bool on) {
  if (on == Value()) return;
  if (!on) {
    // A lone option turned off: the exclusive group would refuse it.
    RadioOf(*this).setAutoExclusive(false);
    RadioOf(*this).setChecked(false);
    // Exclusive again, so that checking this option still turns off its siblings.
    RadioOf(*this).setAutoExclusive(true);
    return;
  }
  RadioOf(*this).setChecked(true);
  if (OnClick) OnClick();
}

std::int32_t OptionButton::BackColor() const { return detail::ColorOf(RadioOf(*this), QPalette::Window); }
void OptionButton::BackColor(std::int32_t color) { detail::SetColor(RadioOf(*this), QPalette::Window, color); }

}  // namespace platform::ui
