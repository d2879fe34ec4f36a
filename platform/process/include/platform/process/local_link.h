#pragma once
// Requests and replies between the suite's programs of one user, over local sockets in a
// folder that only this user may enter. The platform layer's window registry and DDE are
// built on it; the editors use those, not this.
//
// Every request gets exactly one reply. Waiting for a reply keeps the program's event loop
// turning, so a server in the same program still answers and windows still repaint.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::process {

// One message: a list of texts, sent as one length-prefixed frame.
using LinkMessage = std::vector<std::string>;

// $XDG_RUNTIME_DIR/catalogue-dde, created with mode 0700; nothing when it exists as
// anything but a directory of this user that nobody else may enter. Without a runtime
// folder: catalogue-dde-<uid> in $TMPDIR (else /tmp) when it is such a folder or can be made
// one; when another user has taken that name, .catalogue-dde in the user's home; when that
// is denied too, a fresh private folder that serves this program alone.
std::optional<std::filesystem::path> LinkFolder();

// The socket path of a link name: nothing when there is no link folder, when the name holds
// anything but letters, digits, "_", "-" and "%", or when the path is too long for a socket.
std::optional<std::filesystem::path> LinkPath(const std::string& name);

// What one server holds at most, so that no caller can exhaust the program.
struct LinkLimits {
  // Open connections. A new one beyond them takes the place of the one that has been quiet
  // longest (never one whose request is being answered); the caller of that one sees its
  // connection lost.
  std::size_t connections = 16;
  // A frame begun must be whole within this time, or its connection is dropped.
  std::chrono::milliseconds unfinished_frame{5000};
};

class LinkServer {
 public:
  // Answers the requests of one connection, in their order.
  using Session = std::function<LinkMessage(const LinkMessage& request)>;
  // Makes the session of each new connection.
  using SessionFactory = std::function<Session()>;

  explicit LinkServer(LinkLimits limits = {});
  ~LinkServer();  // stops listening and removes its socket
  LinkServer(const LinkServer&) = delete;
  LinkServer& operator=(const LinkServer&) = delete;

  // Listens under the name. When the name is taken by a socket that no program listens on
  // any more (a crash left it), that socket is removed and listening tried once more; a name
  // that a running program serves is left alone, and the result is false. When listening
  // later fails (the program ran out of descriptors), the server listens again under the
  // name as soon as it can.
  bool Listen(const std::string& name, SessionFactory sessions);
  void Close();
  bool listening() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

enum class LinkStatus {
  kOk,
  kNoServer,  // nobody serves the name
  kTimedOut,  // no answer in time; the connection is closed
  kBroken,    // the connection was lost or is not open
};

class LinkClient {
 public:
  // Connecting and each request wait at most `timeout`.
  explicit LinkClient(std::chrono::milliseconds timeout);
  ~LinkClient();
  LinkClient(const LinkClient&) = delete;
  LinkClient& operator=(const LinkClient&) = delete;

  LinkStatus Connect(const std::string& name);
  // Sends one request and waits for its reply. After a time-out or a loss the connection is
  // closed, so a late reply is never taken for the answer to a later request.
  LinkStatus Request(const LinkMessage& request, LinkMessage& reply);
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::process
