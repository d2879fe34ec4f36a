#pragma once
// The server side of DDE: a form is a source under a topic (the main window's
// "PRINCIPALE"). Link openings and execute requests from the suite's other programs reach
// its handlers from the event loop; each gets a positive or negative acknowledgement.

#include <functional>
#include <memory>
#include <string>

namespace platform::dde {

class Source {
 public:
  struct Handlers {
    // True accepts the link; without a handler every link is accepted.
    std::function<bool(const std::string& topic)> link_open;
    // True is the positive acknowledgement; without a handler every command is refused.
    std::function<bool(const std::string& command)> link_execute;
  };

  Source();
  ~Source();  // stops serving
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  // Serves "<application>|<topic>"; the application is the program file name without
  // extension ("DOVRANE"). Where other running programs serve it already, this one serves
  // it beside them: a conversation with the name speaks to them all. False when the name
  // cannot be used, or when too many programs serve it.
  bool Listen(const std::string& application, const std::string& topic, Handlers handlers);
  void Close();
  bool listening() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::dde
