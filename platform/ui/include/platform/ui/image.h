#pragma once
// Image: a picture. Without Stretch the control takes the picture's natural size; with
// Stretch the picture fills the control.

#include "platform/ui/control.h"
#include "platform/ui/picture.h"

namespace platform::ui {

class Image : public Control {
 public:
  Image(Container& parent, std::string name, std::int16_t index = -1);

  const ui::Picture& Picture() const { return picture_; }
  void Picture(const ui::Picture& picture);
  bool Stretch() const { return stretch_; }
  void Stretch(bool stretch);

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

  void MouseAction(int kind, std::int16_t button, float x, float y) override;

 private:
  void Redraw();

  ui::Picture picture_;
  bool stretch_ = false;
};

}  // namespace platform::ui
