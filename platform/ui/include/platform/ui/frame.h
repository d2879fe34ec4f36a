#pragma once
// Frame: a captioned box that holds controls; it hides what lies under it.

#include "platform/ui/control.h"

namespace platform::ui {

class Frame : public Control, public Container {
 public:
  Frame(Container& parent, std::string name, std::int16_t index = -1);

  std::string Caption() const;
  void Caption(const std::string& text);
  // Colours are the language's numbers: &H00BBGGRR.
  std::int32_t BackColor() const;
  void BackColor(std::int32_t color);

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

  Form& ContainerForm() override { return ParentForm(); }
  detail::WidgetHandle& ClientArea() override { return Handle(); }
  void MouseAction(int kind, std::int16_t button, float x, float y) override;
};

}  // namespace platform::ui
