#pragma once
// Text box, one line or several (lines joined by CR LF in Text). OnChange is raised
// when the text changes, typed or set by the program.
//
// A text box is also the client end of a DDE conversation: LinkTopic names the partner
// ("<application>|<topic>"), LinkMode vbLinkManual opens the link, LinkExecute sends one
// command on it, LinkMode vbLinkNone closes it.

#include "platform/dde/conversation.h"
#include "platform/ui/control.h"

namespace platform::ui {

enum TextLinkMode : std::int16_t { vbLinkNoLink = 0, vbLinkManual = 2 };

class TextBox : public Control {
 public:
  TextBox(Container& parent, std::string name, std::int16_t index = -1, bool multi_line = false);
  ~TextBox() override;

  bool MultiLine() const { return multi_line_; }
  std::string Text() const;
  void Text(const std::string& text);
  // Characters; 0 means no limit.
  std::int32_t MaxLength() const { return max_length_; }
  void MaxLength(std::int32_t characters);
  bool Locked() const;
  void Locked(bool locked);
  std::int32_t BackColor() const;
  void BackColor(std::int32_t color);

  // Selection, in characters from 0.
  std::int32_t SelStart() const;
  void SelStart(std::int32_t position);
  std::int32_t SelLength() const;
  void SelLength(std::int32_t length);
  std::string SelText() const;

  const std::string& LinkTopic() const { return link_topic_; }
  void LinkTopic(const std::string& topic) { link_topic_ = topic; }
  // Only an acknowledged opening leaves the mode manual.
  std::int16_t LinkMode() const { return link_mode_; }
  dde::Outcome LinkMode(std::int16_t mode);
  dde::Outcome LinkExecute(const std::string& command);

  std::function<void()> OnChange;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

  void MouseAction(int kind, std::int16_t button, float x, float y) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool multi_line_;
  std::int32_t max_length_ = 0;
  std::string link_topic_;
  std::int16_t link_mode_ = vbLinkNoLink;
  std::unique_ptr<dde::Conversation> link_;
};

}  // namespace platform::ui
