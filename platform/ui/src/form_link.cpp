// The form as a DDE source.
#include "platform/app/program_identity.h"
#include "platform/dde/source.h"
#include "platform/ui/form.h"

namespace platform::ui {

void Form::LinkTopic(const std::string& topic) {
  link_topic_ = topic;
  LinkServe();
}

void Form::LinkMode(std::int16_t mode) {
  link_mode_ = mode;
  LinkServe();
}

// True only while a source exists and is itself listening, so a form whose Listen call did not
// take is not reported as serving.
bool Form::LinkServing() const { return link_source_ != nullptr && link_source_->listening(); }

// Serves while loaded in source mode with a topic; stops otherwise.
void Form::LinkServe() {
  // The old source goes before the conditions are tested, so a form that no longer meets them
  // stops serving, and a new topic replaces the old one.
  link_source_.reset();
  if (!loaded_ || link_mode_ != vbLinkSource || link_topic_.empty()) return;
  dde::Source::Handlers handlers;
  handlers.link_open = [this](const std::string&) {
    std::int16_t cancel = 0;
    if (OnLinkOpen) OnLinkOpen(cancel);
    return cancel == 0;
  };
  handlers.link_execute = [this](const std::string& command) {
    std::int16_t cancel = 0;
    if (OnLinkExecute) {
      OnLinkExecute(command, cancel);
    } else {
      // Without a handler a command is refused, whereas a link is accepted when OnLinkOpen is
      // unset.
      cancel = 1;
    }
    return cancel == 0;
  };
  link_source_ = std::make_unique<dde::Source>();
  link_source_->Listen(app::Identity().file_name, link_topic_, std::move(handlers));
}

}  // namespace platform::ui
