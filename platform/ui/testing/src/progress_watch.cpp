/*
 * Calls a function with the bar's value whenever it changes, while the watch lives.
 */
#include "platform/ui/progress_watch.h"

#include "widget_handle.h"

#include <QObject>
#include <QProgressBar>

namespace platform::ui {

struct ProgressWatch::Watch {
  QObject context;
};

ProgressWatch::ProgressWatch(ProgressBar& bar, std::function<void(float value)> seen)
    : watch_(std::make_unique<Watch>()) {
  // Qt's integer is ignored in favour of bar.Value(); destroying context ends the connection.
  QObject::connect(&detail::WidgetOf<QProgressBar>(bar), &QProgressBar::valueChanged, &watch_->context,
                   [&bar, seen = std::move(seen)](int) { seen(bar.Value()); });
}

ProgressWatch::~ProgressWatch() = default;

}  // namespace platform::ui
