/*
 * A framed box that paints its picture and then lets the program draw over it through OnPaint.
 * Assigning a picture only stores it and requests a repaint; paintEvent reads it back from the
 * control.
 */
#include "platform/ui/picture_box.h"

#include "clicks.h"
#include "colors.h"
#include "picture_data.h"
#include "widget_handle.h"

#include <QFrame>
#include <QPainter>

namespace platform::ui {
namespace {

class PictureBoxWidget final : public QFrame {
 public:
  explicit PictureBoxWidget(PictureBox& box) : box_(box) { setFrameShape(QFrame::Box); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    const QPixmap pixmap = detail::PixmapOf(box_.Picture());
    // The picture is drawn unscaled from the top left corner, over the frame. The temporary
    // painter ends with this statement, so it is no longer active on the widget when OnPaint runs.
    if (!pixmap.isNull()) QPainter(this).drawPixmap(0, 0, pixmap);
    if (box_.OnPaint) box_.OnPaint();
  }

 private:
  PictureBox& box_;
};

}  // namespace

// The widget receives a box still under construction, so its constructor may only store the
// reference.
PictureBox::PictureBox(Container& parent, std::string name, std::int16_t index)
    : Control(parent, std::move(name), index, detail::Adopt(new PictureBoxWidget(*this))) {}

void PictureBox::Picture(const ui::Picture& picture) {
  picture_ = picture;
  Handle().widget->update();
}

std::int32_t PictureBox::BackColor() const { return detail::ColorOf(*Handle().widget, QPalette::Window); }
void PictureBox::BackColor(std::int32_t color) { detail::SetColor(*Handle().widget, QPalette::Window, color); }

void PictureBox::MouseAction(int kind, std::int16_t button, float, float) {
  detail::RaiseClicks(kind, button, OnClick, OnDblClick);
}

}  // namespace platform::ui
