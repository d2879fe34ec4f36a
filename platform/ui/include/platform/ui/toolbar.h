#pragma once
// Toolbar. Buttons are numbered from 1, separators counted, and found by key (letter
// case counts). OnButtonClick is raised when the user clicks a button; code may call it
// with any button, a hidden one included. A check button keeps its pressed state. A toolbar
// told to fit its buttons takes the width of the buttons shown, whenever they change.

#include "platform/ui/control.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class ImageList;
class Toolbar;

namespace detail {
struct ButtonAction;
}

enum ButtonStyle : std::int16_t {
  tbrDefault = 0,
  tbrCheck = 1,
  tbrButtonGroup = 2,
  tbrSeparator = 3,
  tbrPlaceholder = 4,
};
enum ButtonValue : std::int16_t { tbrUnpressed = 0, tbrPressed = 1 };

class Button {
 public:
  Button(Toolbar& toolbar, std::string key, std::int16_t style,
         std::unique_ptr<detail::ButtonAction> action);
  ~Button();
  Button(const Button&) = delete;
  Button& operator=(const Button&) = delete;

  const std::string& Key() const { return key_; }
  std::int16_t Style() const { return style_; }
  std::string Caption() const;
  void Caption(const std::string& text);
  std::string ToolTipText() const;
  void ToolTipText(const std::string& text);
  std::int16_t Image() const { return image_; }
  void Image(std::int16_t image);
  bool Visible() const;
  void Visible(bool visible);
  bool Enabled() const;
  void Enabled(bool enabled);
  std::int16_t Value() const;
  void Value(std::int16_t value);  // no event
  const std::string& Tag() const { return tag_; }
  void Tag(const std::string& tag) { tag_ = tag; }
  std::int16_t Index() const;

  Toolbar& Parent() const { return toolbar_; }
  detail::ButtonAction& Action() const { return *action_; }

 private:
  Toolbar& toolbar_;
  std::string key_;
  std::int16_t style_;
  std::int16_t image_ = 0;
  std::string tag_;
  std::unique_ptr<detail::ButtonAction> action_;
};

class ButtonCollection {
 public:
  explicit ButtonCollection(Toolbar& toolbar) : toolbar_(toolbar) {}
  ~ButtonCollection();
  // Inserts at `index` (1-based) or appends when it is -1. Error 35602 for a key in use.
  Button& Add(std::int16_t index = -1, const std::string& key = "", const std::string& caption = "",
              std::int16_t style = tbrDefault, std::int16_t image = 0);
  void Remove(std::int16_t index);
  void Clear();
  std::int16_t Count() const { return static_cast<std::int16_t>(buttons_.size()); }
  // Error 35600 outside 1 .. Count, 35601 for an unknown key.
  Button& operator()(std::int16_t index) const;
  Button& operator()(const std::string& key) const;
  std::int16_t IndexOf(const Button& button) const;

 private:
  Toolbar& toolbar_;
  std::vector<std::unique_ptr<Button>> buttons_;
};

class Toolbar : public Control {
 public:
  Toolbar(Container& parent, std::string name, std::int16_t index = -1);
  ~Toolbar() override;

  ButtonCollection& Buttons() { return buttons_; }
  const ButtonCollection& Buttons() const { return buttons_; }
  void ImageList(ui::ImageList* images);
  ui::ImageList* ImageList() const { return images_; }
  bool FitToButtons() const { return fit_; }
  void FitToButtons(bool fit);

  std::function<void(Button& button)> OnButtonClick;

  // For the layer's own sources.
  void ShowImage(Button& button);
  void Fit();

 private:
  ButtonCollection buttons_{*this};
  bool fit_ = false;
  ui::ImageList* images_ = nullptr;
  int images_token_ = 0;
};

}  // namespace platform::ui
