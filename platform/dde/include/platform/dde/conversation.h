#pragma once
// The client side of DDE between the suite's programs: open a link to "<application>|<topic>",
// execute one string, close. Waiting for an answer keeps the program's event loop turning.

#include <chrono>
#include <memory>
#include <string>

namespace platform::dde {

inline constexpr std::chrono::milliseconds kDefaultTimeout{5000};

enum class Outcome {
  kAcknowledged,  // positive acknowledgement
  kRefused,       // the server answered with a negative acknowledgement
  kNoServer,      // no running program serves that application and topic
  kTimedOut,      // no answer in time; the link is closed
  kBroken,        // no link is open, or it was lost
};

class Conversation {
 public:
  // Opening and each execute wait at most `timeout` for their answer.
  explicit Conversation(std::chrono::milliseconds timeout = kDefaultTimeout);
  ~Conversation();  // closes the link
  Conversation(const Conversation&) = delete;
  Conversation& operator=(const Conversation&) = delete;

  // `link_topic` is "<application>|<topic>" (a topic without "|", or with an empty part,
  // names no server). Only an acknowledged opening leaves the link open. Where several
  // running programs serve the topic (copies of one editor, each on its catalogue), the link
  // goes to every one that accepts it.
  Outcome Open(const std::string& link_topic);
  // Offered to the linked programs in turn until one acknowledges it: refused only when
  // every one refuses or fails.
  Outcome Execute(const std::string& command);
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::dde
