#pragma once
// The 3D controls: a raised panel that holds controls, and a 3D button. Both report
// the mouse (OnMouseDown, OnMouseMove, OnMouseUp of every control).

#include "platform/ui/control.h"
#include "platform/ui/picture.h"

namespace platform::ui {

class Panel3D : public Control, public Container {
 public:
  Panel3D(Container& parent, std::string name, std::int16_t index = -1);

  std::string Caption() const;
  void Caption(const std::string& text);
  std::int32_t BackColor() const;
  void BackColor(std::int32_t color);

  std::function<void()> OnClick;

  Form& ContainerForm() override { return ParentForm(); }
  detail::WidgetHandle& ClientArea() override { return Handle(); }
  void MouseAction(int kind, std::int16_t button, float x, float y) override;
};

class Button3D : public Control {
 public:
  Button3D(Container& parent, std::string name, std::int16_t index = -1);

  std::string Caption() const;
  void Caption(const std::string& text);
  void Picture(const ui::Picture& picture);
  void Value(bool pressed);  // clicks it from code

  std::function<void()> OnClick;
};

}  // namespace platform::ui
