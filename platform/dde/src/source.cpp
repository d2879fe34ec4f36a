#include "platform/dde/source.h"

#include "platform/process/local_link.h"
#include "copies.h"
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
  if (!name || !platform::process::LinkPath(*name)) {
    impl_->server.Close();
    return false;
  }
  // Shared with every conversation, which may outlive a request that closes the source.
  const auto shared = std::make_shared<Handlers>(std::move(handlers));
  const auto sessions = [shared] {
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
  };
  // A name that another copy of the program serves is served by this one as a further copy.
  if (impl_->server.Listen(*name, sessions)) return true;
  for (int copy = 2; copy <= kMaxCopies; ++copy) {
    if (impl_->server.Listen(CopyName(*name, copy), sessions)) return true;
  }
  return false;
}

void Source::Close() { impl_->server.Close(); }

bool Source::listening() const { return impl_->server.listening(); }

}  // namespace platform::dde
