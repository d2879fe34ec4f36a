#pragma once
// The members every control shares, and the containers that hold controls.
//
// Geometry is in twips, relative to the control's container. Events are public
// std::function members named On<Event>; a program change that the user could also make
// raises the same event, synchronously, as the kinds' headers say.

#include "platform/ui/member.h"
#include "platform/ui/picture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::ui {

namespace detail {
struct WidgetHandle;
}

class Form;

// A form, frame, picture box or 3D panel: controls are placed inside it.
class Container {
 public:
  virtual ~Container() = default;
  virtual Form& ContainerForm() = 0;
  virtual detail::WidgetHandle& ClientArea() = 0;
};

// Mouse buttons and shift state as the language numbers them.
enum MouseButton : std::int16_t { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftState : std::int16_t { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Mouse pointers (Screen and controls).
enum MousePointerStyle : std::int16_t {
  vbDefault = 0,
  vbArrow = 1,
  vbCrosshair = 2,
  vbIbeam = 3,
  vbSizeNS = 7,
  vbSizeWE = 9,
  vbHourglass = 11,
  vbSizeAll = 15,
  vbCustom = 99,
};

class Control : public Member {
 public:
  ~Control() override;

  std::int32_t Left() const;
  std::int32_t Top() const;
  std::int32_t Width() const;
  std::int32_t Height() const;
  void Left(std::int32_t twips);
  void Top(std::int32_t twips);
  void Width(std::int32_t twips);
  void Height(std::int32_t twips);
  void Move(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);

  // The control's own setting; a visible control inside a hidden container stays Visible.
  // On a shown window a hide reaches the screen at the next event-loop turn (or Refresh),
  // so that a hide undone before then is never seen.
  bool Visible() const;
  void Visible(bool visible);
  bool Enabled() const;
  void Enabled(bool enabled);

  std::string ToolTipText() const;
  void ToolTipText(const std::string& text);

  // Error 5 when the control cannot take the focus (hidden or disabled).
  void SetFocus();
  // Shown on the screen (its containers too) and enabled, so that SetFocus succeeds.
  bool CanTakeFocus() const;
  bool HasFocus() const;

  std::int16_t MousePointer() const { return mouse_pointer_; }
  void MousePointer(std::int16_t style);
  // The cursor shown for vbCustom.
  void MouseIcon(const Picture& picture);

  // Repaints at once.
  void Refresh();

  Container& ParentContainer() const { return parent_; }

  std::function<void()> OnGotFocus;
  std::function<void()> OnLostFocus;
  std::function<void(std::int16_t& key_code, std::int16_t shift)> OnKeyDown;
  std::function<void(std::int16_t& key_code, std::int16_t shift)> OnKeyUp;
  std::function<void(std::int16_t& key_ascii)> OnKeyPress;
  std::function<void(std::int16_t button, std::int16_t shift, float x, float y)> OnMouseDown;
  std::function<void(std::int16_t button, std::int16_t shift, float x, float y)> OnMouseMove;
  std::function<void(std::int16_t button, std::int16_t shift, float x, float y)> OnMouseUp;

  // For the layer's own sources.
  detail::WidgetHandle& Handle() const { return *handle_; }
  // Mouse events that reach the control, after the generic OnMouse* events: a kind
  // turns them into its own click events. `kind` 0 press, 1 release (not the one that
  // ends a double click), 2 double click.
  virtual void MouseAction(int kind, std::int16_t button, float x, float y);

 protected:
  Control(Container& parent, std::string name, std::int16_t index,
          std::unique_ptr<detail::WidgetHandle> handle);

 private:
  Container& parent_;
  std::unique_ptr<detail::WidgetHandle> handle_;
  std::int16_t mouse_pointer_ = vbDefault;
  Picture mouse_icon_;
};

}  // namespace platform::ui
