#include "platform/dde/conversation.h"

#include "platform/process/local_link.h"
#include "protocol.h"

namespace platform::dde {

using platform::process::LinkMessage;
using platform::process::LinkStatus;

struct Conversation::Impl {
  explicit Impl(std::chrono::milliseconds timeout) : client(timeout) {}

  Outcome Ask(const LinkMessage& request) {
    LinkMessage reply;
    const auto status = client.Request(request, reply);
    if (status != LinkStatus::kOk) {
      linked = false;
      return status == LinkStatus::kTimedOut ? Outcome::kTimedOut : Outcome::kBroken;
    }
    return reply == LinkMessage{kAck} ? Outcome::kAcknowledged : Outcome::kRefused;
  }

  platform::process::LinkClient client;
  bool linked = false;
};

Conversation::Conversation(std::chrono::milliseconds timeout)
    : impl_(std::make_unique<Impl>(timeout)) {}

Conversation::~Conversation() = default;

Outcome Conversation::Open(const std::string& link_topic) {
  Close();
  const auto bar = link_topic.find('|');
  if (bar == std::string::npos) return Outcome::kNoServer;
  const std::string topic = link_topic.substr(bar + 1);
  const auto name = LinkName(link_topic.substr(0, bar), topic);
  if (!name) return Outcome::kNoServer;

  switch (impl_->client.Connect(*name)) {
    case LinkStatus::kOk:
      break;
    case LinkStatus::kTimedOut:
      return Outcome::kTimedOut;
    default:
      return Outcome::kNoServer;
  }
  const Outcome outcome = impl_->Ask({kOpen, topic});
  impl_->linked = outcome == Outcome::kAcknowledged;
  if (!impl_->linked) Close();
  return outcome;
}

Outcome Conversation::Execute(const std::string& command) {
  if (!impl_->linked) return Outcome::kBroken;
  return impl_->Ask({kExecute, command});
}

void Conversation::Close() {
  impl_->client.Close();
  impl_->linked = false;
}

}  // namespace platform::dde
