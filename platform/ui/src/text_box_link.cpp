// The text box as the client end of a DDE conversation.
#include "platform/ui/text_box.h"

namespace platform::ui {

dde::Outcome TextBox::LinkMode(std::int16_t mode) {
  link_.reset();
  link_mode_ = vbLinkNoLink;
  if (mode != vbLinkManual) return dde::Outcome::kAcknowledged;
  link_ = std::make_unique<dde::Conversation>();
  const dde::Outcome opened = link_->Open(link_topic_);
  if (opened == dde::Outcome::kAcknowledged) {
    link_mode_ = vbLinkManual;
  } else {
    link_.reset();
  }
  return opened;
}

dde::Outcome TextBox::LinkExecute(const std::string& command) {
  if (link_ == nullptr) return dde::Outcome::kBroken;
  return link_->Execute(command);
}

}  // namespace platform::ui
