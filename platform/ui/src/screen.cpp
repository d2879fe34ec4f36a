/*
 * Reports the primary screen's size in twips and sets the program-wide mouse pointer. The pointer
 * variable mirrors Qt's stack of override cursors: vbDefault means that this code has none on it,
 * any other style exactly one.
 */
#include "platform/ui/screen.h"

#include "geometry.h"
#include "platform/ui/application.h"
#include "platform/ui/control.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace platform::ui::Screen {
namespace {

std::int16_t pointer = vbDefault;

QSize Pixels() {
  EnsureApplication();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry().size() : QSize(1024, 768);
}

}  // namespace

std::int32_t Width() { return detail::TwipsX(Pixels().width()); }
std::int32_t Height() { return detail::TwipsY(Pixels().height()); }
double TwipsPerPixelX() { return detail::TwipsPerPixelX(); }
double TwipsPerPixelY() { return detail::TwipsPerPixelY(); }

std::int16_t MousePointer() { return pointer; }

void MousePointer(std::int16_t style) {
  EnsureApplication();
  // The old override is removed before another is pushed; otherwise setting the hourglass twice
  // would leave one behind after the return to vbDefault.
  if (pointer != vbDefault) QGuiApplication::restoreOverrideCursor();
  pointer = style;
  if (style == vbDefault) return;
  QGuiApplication::setOverrideCursor(QCursor(style == vbHourglass ? Qt::WaitCursor : Qt::ArrowCursor));
}

// Scopes nest: an inner one saves vbHourglass and puts it back, so the outer one still shows it.
HourglassPointer::HourglassPointer() : previous_(MousePointer()) { MousePointer(vbHourglass); }

HourglassPointer::~HourglassPointer() { MousePointer(previous_); }

}  // namespace platform::ui::Screen
