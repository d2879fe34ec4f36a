/*
 * Shows a picture in a QLabel. Both setters store their value and call Redraw, which gives the
 * label its whole state again; mouse actions are turned into click events.
 */
#include "platform/ui/image.h"

#include "clicks.h"
#include "picture_data.h"
#include "widget_handle.h"

#include <QLabel>

namespace platform::ui {

Image::Image(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new QLabel)) {
  detail::WidgetOf<QLabel>(*this).setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::Picture(const ui::Picture& picture) {
  picture_ = picture;
  Redraw();
}

void Image::Stretch(bool stretch) {
  stretch_ = stretch;
  Redraw();
}

void Image::Redraw() {
  auto& label = detail::WidgetOf<QLabel>(*this);
  label.setScaledContents(stretch_);
  label.setPixmap(detail::PixmapOf(picture_));
  // Unstretched, the control takes the picture's size. When stretched or without a picture, it
  // keeps the size it has.
  if (!stretch_ && !picture_.Empty()) {
    Width(picture_.Width());
    Height(picture_.Height());
  }
}

void Image::MouseAction(int kind, std::int16_t button, float, float) {
  detail::RaiseClicks(kind, button, OnClick, OnDblClick);
}

}  // namespace platform::ui
