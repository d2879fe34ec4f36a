/*
 * Sends framed requests over a local socket and waits for each reply in a nested event loop.
 * Connecting and requesting share one wait, which wakes on socket events or at the deadline and
 * tests its condition again. Bytes received gather in a buffer until they hold a whole frame. Any
 * failure closes the connection, so the caller must connect again before the next request.
 */
#include "application.h"
#include "link_framing.h"
#include "platform/process/local_link.h"

#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QTimer>

#include <functional>
#include <utility>

namespace platform::process {
namespace {

using Clock = std::chrono::steady_clock;

// Lets the event loop run until `done` holds or the deadline passes (false then). The
// program is single-threaded: a server of this same program answers from this loop.
bool WaitUntil(QLocalSocket& socket, const std::function<bool()>& done,
               Clock::time_point deadline) {
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(&socket, &QLocalSocket::readyRead, &loop, &QEventLoop::quit);
  QObject::connect(&socket, &QLocalSocket::stateChanged, &loop, &QEventLoop::quit);
  QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
  // The condition is tested before the first wait, so a result already there returns at once, and
  // again after the timer fires, so one arriving at the deadline still counts.
  while (!done()) {
    // Rounded up: with 0.4 ms left the timer gets 1 ms, where rounding down would give 0 and end
    // the wait early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    timer.start(static_cast<int>(left.count()));
    loop.exec();
  }
  return true;
}

}  // namespace

struct LinkClient::Impl {
  std::chrono::milliseconds timeout;
  std::unique_ptr<QLocalSocket> socket;
  std::string buffer;
};

LinkClient::LinkClient(std::chrono::milliseconds timeout) : impl_(std::make_unique<Impl>()) {
  impl_->timeout = timeout;
}

LinkClient::~LinkClient() { Close(); }

LinkStatus LinkClient::Connect(const std::string& name) {
  Close();
  const auto path = LinkPath(name);
  if (!path) return LinkStatus::kNoServer;
  EnsureApplication();
  impl_->socket = std::make_unique<QLocalSocket>();
  QLocalSocket& socket = *impl_->socket;
  socket.connectToServer(QFile::decodeName(path->c_str()));
  const bool settled = WaitUntil(
      socket, [&socket] { return socket.state() != QLocalSocket::ConnectingState; },
      Clock::now() + impl_->timeout);
  // The socket's state decides, not the wait's result. A refused connection settles in time and
  // means no server; one still connecting at the deadline timed out.
  if (socket.state() == QLocalSocket::ConnectedState) return LinkStatus::kOk;
  Close();
  return settled ? LinkStatus::kNoServer : LinkStatus::kTimedOut;
}

LinkStatus LinkClient::Request(const LinkMessage& request, LinkMessage& reply) {
  if (!impl_->socket || impl_->socket->state() != QLocalSocket::ConnectedState) {
    return LinkStatus::kBroken;
  }
  QLocalSocket& socket = *impl_->socket;
  socket.write(QByteArray::fromStdString(EncodeFrame(request)));
  socket.flush();

  LinkMessage answer;
  auto state = FrameState::kIncomplete;
  const auto answered = [&] {
    // Reading comes before the look at the connection, so a reply followed at once by a
    // disconnection is still taken.
    impl_->buffer += socket.readAll().toStdString();
    state = TakeFrame(impl_->buffer, answer);
    return state != FrameState::kIncomplete || socket.state() == QLocalSocket::UnconnectedState;
  };
  const bool in_time = WaitUntil(socket, answered, Clock::now() + impl_->timeout);
  if (state == FrameState::kComplete) {
    reply = std::move(answer);
    return LinkStatus::kOk;
  }
  // Reached on a time-out, a lost connection or a frame that can't be accepted; `reply` is left as
  // it was.
  Close();
  return in_time ? LinkStatus::kBroken : LinkStatus::kTimedOut;
}

void LinkClient::Close() {
  if (impl_->socket) {
    impl_->socket->abort();
    impl_->socket.reset();
  }
  // Part of an old reply must not become the start of the next connection's first frame.
  impl_->buffer.clear();
}

}  // namespace platform::process
