/*
 * Provides a raised panel with a centred caption and a push button that can show a picture, each
 * wrapping a Qt widget. The panel gets its clicks through MouseAction, while the button gets them
 * from Qt's own signal.
 */
#include "platform/ui/panel3d.h"

#include "clicks.h"
#include "colors.h"
#include "picture_data.h"
#include "text.h"
#include "widget_handle.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::ui {
namespace {

// A raised frame whose caption is drawn in its middle, under the controls it holds.
class PanelWidget final : public QFrame {
 public:
  PanelWidget() : caption_(new QLabel(this)) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    // Its face hides what lies below, as a raised panel's does.
    setAutoFillBackground(true);
    caption_->setAlignment(Qt::AlignCenter);
    // The label lies over the frame and would otherwise take the mouse events meant for the panel.
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The layout keeps the label filling the frame as it is resized, so the caption stays in the
    // middle.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
  }
  QLabel& Caption() const { return *caption_; }

 private:
  QLabel* caption_;
};

}  // namespace

Panel3D::Panel3D(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new PanelWidget)) {}

std::string Panel3D::Caption() const {
  return detail::FromQt(detail::WidgetOf<PanelWidget>(*this).Caption().text());
}
void Panel3D::Caption(const std::string& text) {
  detail::WidgetOf<PanelWidget>(*this).Caption().setText(detail::ToQt(text));
}

std::int32_t Panel3D::BackColor() const { return detail::ColorOf(*Handle().widget, QPalette::Window); }
void Panel3D::BackColor(std::int32_t color) { detail::SetColor(*Handle().widget, QPalette::Window, color); }

void Panel3D::MouseAction(int kind, std::int16_t button, float, float) {
  // The position plays no part, and OnClick is the only handler passed on.
  detail::RaiseClicks(kind, button, OnClick, nullptr);
}

Button3D::Button3D(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new QPushButton)) {
  // The connection ends with the handle's context, so no click reaches a button whose context is
  // gone.
  QObject::connect(&detail::WidgetOf<QPushButton>(*this), &QPushButton::clicked, &Handle().context, [this] {
    if (OnClick) OnClick();
  });
}

std::string Button3D::Caption() const { return detail::FromQt(detail::WidgetOf<QPushButton>(*this).text()); }
void Button3D::Caption(const std::string& text) {
  detail::WidgetOf<QPushButton>(*this).setText(detail::ToQt(text));
}

void Button3D::Picture(const ui::Picture& picture) {
  const QPixmap pixmap = detail::PixmapOf(picture);
  detail::WidgetOf<QPushButton>(*this).setIcon(QIcon(pixmap));
  // Without this Qt would shrink a larger picture to the style's usual icon size.
  detail::WidgetOf<QPushButton>(*this).setIconSize(pixmap.size());
}

void Button3D::Value(bool pressed) {
  // Setting true acts as a click and leaves no pressed state behind; setting false does nothing.
  if (pressed && OnClick) OnClick();
}

}  // namespace platform::ui
