/*
 * Shows a text whose look is set through getter and setter pairs sharing one name; only the
 * AutoSize flag has a field of its own here.
 */
#pragma once
// Label: a text the user does not edit.

#include "platform/ui/control.h"

namespace platform::ui {

enum Alignment : std::int16_t { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

class Label : public Control {
 public:
  Label(Container& parent, std::string name, std::int16_t index = -1);

  std::string Caption() const;
  void Caption(const std::string& text);
  // Within the class this name hides the enum Alignment, so the value travels as std::int16_t, to
  // which vbCenter and the others convert implicitly.
  std::int16_t Alignment() const;
  void Alignment(std::int16_t alignment);
  bool WordWrap() const;
  void WordWrap(bool wrap);
  // The label takes the size of its text.
  bool AutoSize() const { return auto_size_; }
  void AutoSize(bool auto_size);
  std::int32_t BackColor() const;
  void BackColor(std::int32_t color);
  std::int32_t ForeColor() const;
  void ForeColor(std::int32_t color);
  bool FontBold() const;
  void FontBold(bool bold);

  // Empty until assigned, and calling an empty std::function throws.
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

  void MouseAction(int kind, std::int16_t button, float x, float y) override;

 private:
  bool auto_size_ = false;
};

}  // namespace platform::ui
