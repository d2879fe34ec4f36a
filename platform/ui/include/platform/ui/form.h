#pragma once
// A window of the program. A form subclass declares its controls as members (each built
// with the form, or a container of it, as parent) and sets its event members in its
// constructor. Events of the form itself:
// - OnLoad at each loading (Load, Show, Caption), OnUnload with a cancel flag;
// - OnActivate and OnDeactivate when the active window changes between windows of this
//   program (never for a message box, a common dialog or another application); when a
//   modal window closes, the window it was shown over is activated again;
// - OnResize when the size or the window state changes (also by the program, and at the
//   first showing), OnPaint when the window is redrawn;
// - OnKeyDown, OnKeyPress, OnKeyUp before the control that has the focus, when KeyPreview
//   is set: a key code or character set to 0 goes no further;
// - OnLinkOpen and OnLinkExecute while the form is a DDE source (LinkMode vbLinkSource, from
//   its load to its unload, under "<program file name>|<LinkTopic>"): a cancel flag left
//   at 0 is the positive acknowledgement.

#include "platform/ui/control.h"
#include "platform/ui/picture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::dde {
class Source;
}

namespace platform::ui {

class Menu;

enum ShowMode : std::int16_t { vbModeless = 0, vbModal = 1 };
enum WindowStateValue : std::int16_t { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
enum FormLinkMode : std::int16_t { vbLinkNone = 0, vbLinkSource = 1 };
enum FormBorderStyle : std::int16_t {
  vbBSNone = 0,
  vbFixedSingle = 1,
  vbSizable = 2,
  vbFixedDialog = 3,
};

class Form : public Container {
 public:
  explicit Form(std::string name);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }

  // Loading raises OnLoad; a loaded form stays loaded until Unload.
  void Load();
  // Raises OnUnload; unless cancelled the form is hidden and no longer loaded.
  void Unload();
  bool Loaded() const { return loaded_; }

  // Loads the form when needed and shows it. Modal showing returns once the form is
  // hidden or unloaded (a nested event loop runs meanwhile).
  void Show(ShowMode mode = vbModeless);
  void Hide();
  bool Visible() const;
  void Visible(bool visible);
  // The form is being shown modally.
  bool Modal() const { return modal_; }
  // While held off the screen, showing the form does all it does (the form is loaded,
  // visible to the program and active) but puts nothing on the screen; let go, a shown
  // form comes on the screen.
  void HoldOffScreen(bool held);

  std::string Caption() const;
  void Caption(const std::string& text);  // loads the form
  void Icon(const Picture& picture);

  // Outer geometry in twips, screen coordinates.
  std::int32_t Left() const;
  std::int32_t Top() const;
  std::int32_t Width() const;
  std::int32_t Height() const;
  void Left(std::int32_t twips);
  void Top(std::int32_t twips);
  void Width(std::int32_t twips);
  void Height(std::int32_t twips);
  void Move(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
  // The outer geometry the window has in the normal state: its own while it is normal, the
  // one it takes back while it is maximised or minimised.
  struct Place {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
  };
  Place NormalPlace() const;
  // The inner area, where controls are placed.
  std::int32_t ScaleWidth() const;
  std::int32_t ScaleHeight() const;

  std::int16_t WindowState() const;
  void WindowState(std::int16_t state);
  std::int16_t BorderStyle() const { return border_style_; }
  void BorderStyle(std::int16_t style);

  bool Enabled() const;
  void Enabled(bool enabled);
  void SetFocus();

  bool KeyPreview() const { return key_preview_; }
  void KeyPreview(bool preview) { key_preview_ = preview; }

  // The font of the form, used by TextWidth and TextHeight.
  std::string FontName() const;
  void FontName(const std::string& name);
  float FontSize() const;
  void FontSize(float points);
  bool FontBold() const;
  void FontBold(bool bold);
  // Width and height in twips of a text in the form's font.
  std::int32_t TextWidth(const std::string& text) const;
  std::int32_t TextHeight(const std::string& text) const;

  std::int16_t MousePointer() const { return mouse_pointer_; }
  void MousePointer(std::int16_t style);

  // Shows a menu as a pop-up at (x, y), twips in the form's inner area, and raises the
  // OnClick of the item chosen (through the interaction service).
  void PopupMenu(Menu& menu, float x, float y);

  void Refresh();

  // Controls and menus by name (letter case ignored) and index (-1: not in an array).
  Member* Find(const std::string& name, std::int16_t index = -1) const;
  template <class T>
  T* Find(const std::string& name, std::int16_t index = -1) const {
    return dynamic_cast<T*>(Find(name, index));
  }
  // Error 730 when the form has no such member of that kind.
  template <class T>
  T& Get(const std::string& name, std::int16_t index = -1) const {
    if (T* found = Find<T>(name, index)) return *found;
    RaiseNotFound(name);
  }

  // DDE source: the topic and the mode; a loaded form serves as soon as both are set.
  const std::string& LinkTopic() const { return link_topic_; }
  void LinkTopic(const std::string& topic);
  std::int16_t LinkMode() const { return link_mode_; }
  void LinkMode(std::int16_t mode);
  // Serving: false while the name is taken by another running program.
  bool LinkServing() const;

  // The active window of the program, nullptr when none is.
  static Form* ActiveForm();

  std::function<void()> OnLoad;
  std::function<void()> OnActivate;
  std::function<void()> OnDeactivate;
  std::function<void()> OnPaint;
  std::function<void()> OnResize;
  std::function<void(std::int16_t& cancel)> OnUnload;
  std::function<void(std::int16_t& key_code, std::int16_t shift)> OnKeyDown;
  std::function<void(std::int16_t& key_code, std::int16_t shift)> OnKeyUp;
  std::function<void(std::int16_t& key_ascii)> OnKeyPress;
  std::function<void(std::int16_t& cancel)> OnLinkOpen;
  std::function<void(const std::string& command, std::int16_t& cancel)> OnLinkExecute;

  // Container
  Form& ContainerForm() override { return *this; }
  detail::WidgetHandle& ClientArea() override;

  // For the layer's own sources.
  struct Window;
  Window& Native() const { return *window_; }
  void Register(Member* member);
  void Unregister(Member* member);
  void ReportResizeIfChanged();
  void Close();  // the close box: unloads, unless cancelled

 private:
  [[noreturn]] static void RaiseNotFound(const std::string& name);
  void RunModal();
  void LinkServe();

  std::string link_topic_;
  std::int16_t link_mode_ = vbLinkNone;
  std::unique_ptr<dde::Source> link_source_;

  std::string name_;
  std::unique_ptr<Window> window_;
  std::vector<Member*> members_;
  bool loaded_ = false;
  bool modal_ = false;
  bool key_preview_ = false;
  bool shown_since_load_ = false;
  std::int16_t border_style_ = vbSizable;
  std::int16_t mouse_pointer_ = vbDefault;
  std::int32_t reported_width_ = -1;
  std::int32_t reported_height_ = -1;
  std::int16_t reported_state_ = -1;
};

}  // namespace platform::ui
