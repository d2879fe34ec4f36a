/*
 * A group box control that keeps its caption and background colour in the Qt widget alone, so
 * reading them gives what the widget holds.
 */
#include "platform/ui/frame.h"

#include "clicks.h"
#include "colors.h"
#include "text.h"
#include "widget_handle.h"

#include <QGroupBox>

namespace platform::ui {

// A frame hides what lies under it, as a frame put over another does.
Frame::Frame(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new QGroupBox)) {
  // Qt leaves a child widget's background unfilled unless asked, and the colour BackColor puts in
  // the palette needs the fill to show.
  Handle().widget->setAutoFillBackground(true);
}

std::string Frame::Caption() const { return detail::FromQt(detail::WidgetOf<QGroupBox>(*this).title()); }
void Frame::Caption(const std::string& text) { detail::WidgetOf<QGroupBox>(*this).setTitle(detail::ToQt(text)); }

std::int32_t Frame::BackColor() const { return detail::ColorOf(*Handle().widget, QPalette::Window); }
void Frame::BackColor(std::int32_t color) { detail::SetColor(*Handle().widget, QPalette::Window, color); }

void Frame::MouseAction(int kind, std::int16_t button, float, float) {
  detail::RaiseClicks(kind, button, OnClick, OnDblClick);
}

}  // namespace platform::ui
