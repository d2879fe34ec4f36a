/*
 * Puts the language's command button over a QPushButton, which holds the caption and the picture.
 * The user's clicks reach OnClick by the clicked signal. Setting Value to true from code calls the
 * same handler directly, without a signal, and false does nothing.
 */
#include "platform/ui/command_button.h"

#include "picture_data.h"
#include "text.h"
#include "widget_handle.h"

#include <QPushButton>

namespace platform::ui {
namespace {

QPushButton& ButtonOf(const CommandButton& button) { return detail::WidgetOf<QPushButton>(button); }

}  // namespace

CommandButton::CommandButton(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new QPushButton)) {
  QObject::connect(&ButtonOf(*this), &QPushButton::clicked, &Handle().context, [this] {
    if (OnClick) OnClick();
  });
}

std::string CommandButton::Caption() const { return detail::FromQt(ButtonOf(*this).text()); }
void CommandButton::Caption(const std::string& text) { ButtonOf(*this).setText(detail::ToQt(text)); }

void CommandButton::Picture(const ui::Picture& picture) {
  const QPixmap pixmap = detail::PixmapOf(picture);
  ButtonOf(*this).setIcon(QIcon(pixmap));
  // Qt would otherwise shrink a larger picture to its default icon size.
  ButtonOf(*this).setIconSize(pixmap.size());
}

void CommandButton::Value(bool pressed) {
  if (pressed && OnClick) OnClick();
}

}  // namespace platform::ui
