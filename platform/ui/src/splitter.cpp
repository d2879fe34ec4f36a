/*
 * Draws a splitter handle along the right edge of a control and measures the width a tree needs
 * for its texts. The handle is a child of the area it covers, found again by its object name
 * instead of being stored, and Qt deletes it with that area. It is only a picture of a handle:
 * mouse events pass through to what lies beneath.
 */
#include "platform/ui/splitter.h"

#include "geometry.h"
#include "widget_handle.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>

namespace platform::ui {
namespace {

constexpr int kHandlePixels = 6;
const char* const kHandleName = "splitter_handle";

// Drawn over the right edge of the area it follows, as a splitter's handle is drawn.
class HandleWidget final : public QWidget {
 public:
  explicit HandleWidget(QWidget& area) : QWidget(&area) {
    setObjectName(kHandleName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    area.installEventFilter(this);
    Follow();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::Resize) Follow();
    // The filter only watches; returning false lets the area handle its own resize.
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // Horizontal is the direction in which the panes lie side by side, so the style draws an
    // upright handle.
    option.state |= QStyle::State_Horizontal;
    painter.fillRect(rect(), palette().button());
    style()->drawControl(QStyle::CE_Splitter, &option, &painter, this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, 0, height());
    painter.drawLine(width() - 1, 0, width() - 1, height());
  }

 private:
  void Follow() {
    const QWidget& area = *parentWidget();
    // An area 200 pixels wide puts the handle at x = 194. raise() brings it above siblings added
    // since.
    setGeometry(area.width() - kHandlePixels, 0, kHandlePixels, area.height());
    raise();
  }
};

// A scrolling view's rows lie in its viewport, beside its scroll bars.
QWidget& RowsArea(QWidget& widget) {
  auto* view = qobject_cast<QAbstractScrollArea*>(&widget);
  return view != nullptr ? *view->viewport() : widget;
}

}  // namespace

void SplitterHandle(Control& control, bool shown) {
  QWidget& area = RowsArea(*control.Handle().widget);
  // Searching direct children only keeps a handle that belongs to a nested control from being
  // taken for this one.
  QWidget* handle = area.findChild<QWidget*>(kHandleName, Qt::FindDirectChildrenOnly);
  if (handle == nullptr && !shown) return;
  if (handle == nullptr) handle = new HandleWidget(area);
  handle->setVisible(shown);
}

std::int32_t TextsWidth(TreeView& tree) {
  auto* view = qobject_cast<QAbstractItemView*>(tree.Handle().widget.data());
  if (view == nullptr) return 0;
  const int texts = view->sizeHintForColumn(0);
  // Room for the scroll bar is counted even while it is not shown. Texts of 120 pixels, a frame of
  // 1 and a bar of 16 need 120 + 2 + 16 + 6 = 144 pixels. A negative hint, as from a view without
  // a model, counts as 0.
  const int around = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width() + kHandlePixels;
  return detail::TwipsX(std::max(0, texts) + around);
}

}  // namespace platform::ui
