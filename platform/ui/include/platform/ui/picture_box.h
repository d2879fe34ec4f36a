/*
 * Makes one widget serve as both control and container: what is placed in the box gets the box's
 * own handle as client area and the box's parent form as its form.
 */
#pragma once
// Picture box: a picture as background, and a container.

#include "platform/ui/control.h"
#include "platform/ui/picture.h"

namespace platform::ui {

class PictureBox : public Control, public Container {
 public:
  PictureBox(Container& parent, std::string name, std::int16_t index = -1);

  // Needs ui::, as plain Picture names these methods inside the class.
  const ui::Picture& Picture() const { return picture_; }
  void Picture(const ui::Picture& picture);
  std::int32_t BackColor() const;
  void BackColor(std::int32_t color);

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void()> OnPaint;

  Form& ContainerForm() override { return ParentForm(); }
  detail::WidgetHandle& ClientArea() override { return Handle(); }
  void MouseAction(int kind, std::int16_t button, float x, float y) override;

 private:
  ui::Picture picture_;
};

}  // namespace platform::ui
