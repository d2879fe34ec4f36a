#include "platform/dde/source.h"

#include "platform/process/local_link.h"
#include "protocol.h"

#include <utility>

namespace platform::dde {

using platform::process::LinkMessage;

struct Source::Impl {
  platform::process::LinkServer server;
};

Source::Source() : impl_(std::make_unique<Impl>()) {}

Source::~Source() = default;

bool Source::Listen(const std::string& application, const std::string& topic, Handlers handlers) {
  const auto name = LinkName(application, topic);
  if (!name) {
    impl_->server.Close();
    return false;
  }
  // Shared with every conversation, which may outlive a request that closes the source.
  const auto shared = std::make_shared<Handlers>(std::move(handlers));
  return impl_->server.Listen(*name, [shared] {
    auto linked = std::make_shared<bool>(false);
    return [shared, linked](const LinkMessage& request) -> LinkMessage {
      if (request.size() == 2 && request[0] == kOpen) {
        *linked = !shared->link_open || shared->link_open(request[1]);
        return {*linked ? kAck : kNak};
      }
      if (request.size() == 2 && request[0] == kExecute) {
        const bool done = *linked && shared->link_execute && shared->link_execute(request[1]);
        return {done ? kAck : kNak};
      }
      return {kNak};
    };
  });
}

void Source::Close() { impl_->server.Close(); }

bool Source::listening() const { return impl_->server.listening(); }

}  // namespace platform::dde
