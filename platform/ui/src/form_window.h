#pragma once
// The Qt window of a form.

#include "geometry.h"
#include "widget_handle.h"
#include "platform/ui/form.h"

#include <QEventLoop>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

namespace platform::ui {

class FormWidget final : public QWidget {
 public:
  explicit FormWidget(Form& form);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  Form& form_;
};

struct Form::Window {
  explicit Window(Form& form);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  QWidget& widget() const { return *client.widget; }
  // Applies the outer geometry asked for before the window was shown, once the window has
  // its frame; a window manager may frame it only after it is shown.
  void ApplyOuterOnceFramed();
  // The outer geometry of the window now (pixels), the one asked for applied first when the
  // frame came without an event that applied it (a window that was held off the screen is
  // framed where it stands, neither moved nor resized).
  QRect OuterNow();
  // Whether the window has its frame, or is to have none.
  bool Framed() const;

  detail::WidgetHandle client;  // the window is its own inner area
  detail::TwipsGeometry outer;  // twips of the outer geometry, as last set
  // The outer geometry set before the window was first shown, when its frame was not known
  // yet: applied again once it is, so that the outer size is the one asked for and a size
  // saved from the framed window comes back the same.
  std::optional<QRect> outer_before_frame;
  QEventLoop* modal_loop = nullptr;
};

// Places the window so that its outer rectangle, frame included, is `outer` (pixels).
void ApplyOuterGeometry(QWidget& widget, const QRect& outer);

}  // namespace platform::ui
