#include "platform/dde/conversation.h"

#include "copies.h"
#include "platform/process/local_link.h"
#include "protocol.h"

#include <memory>
#include <vector>

namespace platform::dde {

using platform::process::LinkClient;
using platform::process::LinkMessage;
using platform::process::LinkStatus;

namespace {

Outcome Ask(LinkClient& client, const LinkMessage& request) {
  LinkMessage reply;
  const auto status = client.Request(request, reply);
  if (status != LinkStatus::kOk) return status == LinkStatus::kTimedOut ? Outcome::kTimedOut : Outcome::kBroken;
  return reply == LinkMessage{kAck} ? Outcome::kAcknowledged : Outcome::kRefused;
}

// Of the answers of several servers, the one that tells most: a refusal before a failure.
Outcome Worst(Outcome so_far, Outcome next) {
  if (so_far == Outcome::kRefused || next == Outcome::kRefused) return Outcome::kRefused;
  return so_far == Outcome::kNoServer ? next : so_far;
}

}  // namespace

struct Conversation::Impl {
  explicit Impl(std::chrono::milliseconds given) : timeout(given) {}

  std::chrono::milliseconds timeout;
  // One link to each program that serves the topic and accepted it, the first copy first.
  std::vector<std::unique_ptr<LinkClient>> links;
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

  Outcome outcome = Outcome::kNoServer;
  for (const std::string& copy : NamesOfCopies(*name)) {
    auto client = std::make_unique<LinkClient>(impl_->timeout);
    const LinkStatus connected = client->Connect(copy);
    if (connected != LinkStatus::kOk) {
      if (connected == LinkStatus::kTimedOut) outcome = Worst(outcome, Outcome::kTimedOut);
      continue;
    }
    const Outcome opened = Ask(*client, {kOpen, topic});
    if (opened == Outcome::kAcknowledged) {
      impl_->links.push_back(std::move(client));
    } else if (opened != Outcome::kBroken) {
      // A copy that lets the link go before it answers is ending: it serves nothing.
      outcome = Worst(outcome, opened);
    }
  }
  return impl_->links.empty() ? outcome : Outcome::kAcknowledged;
}

// The first program that acknowledges the command takes it; the others never see it.
Outcome Conversation::Execute(const std::string& command) {
  if (impl_->links.empty()) return Outcome::kBroken;
  Outcome outcome = Outcome::kNoServer;
  for (auto link = impl_->links.begin(); link != impl_->links.end();) {
    const Outcome answer = Ask(**link, {kExecute, command});
    if (answer == Outcome::kAcknowledged) return answer;
    outcome = Worst(outcome, answer);
    // A link that failed is closed: a late reply is never taken for a later answer.
    link = answer == Outcome::kRefused ? link + 1 : impl_->links.erase(link);
  }
  return outcome;
}

void Conversation::Close() { impl_->links.clear(); }

}  // namespace platform::dde
