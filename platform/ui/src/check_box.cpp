/*
 * A check box with two states for the user and a third, grey, for the program. The user's ticks
 * arrive by Qt's clicked signal and changes from code by the Value setter; either way OnClick is
 * raised once, after the new state is in place. The state is kept in the widget alone.
 */
#include "platform/ui/check_box.h"

#include "colors.h"
#include "text.h"
#include "ui_errors.h"
#include "widget_handle.h"

#include <QCheckBox>

namespace platform::ui {
namespace {

// The user only ticks and clears; the grey state is the program's.
class CheckWidget final : public QCheckBox {
 protected:
  // A click on a grey box ticks it, since only a ticked box is cleared.
  void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

CheckWidget& BoxOf(const CheckBox& box) { return detail::WidgetOf<CheckWidget>(box); }

}  // namespace

CheckBox::CheckBox(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new CheckWidget)) {
  // clicked comes from the user only: the program's changes raise OnClick in Value.
  QObject::connect(&BoxOf(*this), &QCheckBox::clicked, &Handle().context, [this] {
    if (OnClick) OnClick();
  });
}

std::string CheckBox::Caption() const { return detail::FromQt(BoxOf(*this).text()); }
void CheckBox::Caption(const std::string& text) { BoxOf(*this).setText(detail::ToQt(text)); }

std::int16_t CheckBox::Value() const {
  switch (BoxOf(*this).checkState()) {
    case Qt::Checked: return vbChecked;
    case Qt::PartiallyChecked: return vbGrayed;
    default: return vbUnchecked;
  }
}

void CheckBox::Value(std::int16_t value) {
  if (value < vbUnchecked || value > vbGrayed) detail::RaiseInvalidPropertyValue();
  // Setting the value already held raises no OnClick.
  if (value == Value()) return;
  // In the order vbUnchecked, vbChecked, vbGrayed; the range check above keeps the index inside
  // the array.
  const Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
  BoxOf(*this).setCheckState(states[value]);
  if (OnClick) OnClick();
}

std::int32_t CheckBox::BackColor() const { return detail::ColorOf(BoxOf(*this), QPalette::Window); }
void CheckBox::BackColor(std::int32_t color) { detail::SetColor(BoxOf(*this), QPalette::Window, color); }

}  // namespace platform::ui
