#include "application.h"
#include "link_framing.h"
#include "platform/process/local_link.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace platform::process {
namespace {

using Clock = std::chrono::steady_clock;

// Bytes a connection may hold unanswered: a whole frame of the largest size and the start of
// the next. A caller that sends more while its request is answered is not one of ours.
constexpr std::size_t kMaxBufferedBytes = 2 * (kMaxFrameBytes + 4);

// How often the server looks for unfinished frames and checks that it still listens.
constexpr std::chrono::milliseconds kTendInterval{250};

struct Connection {
  QPointer<QLocalSocket> socket;
  LinkServer::Session session;
  std::string buffer;
  bool busy = false;       // a request is being answered (its handler may run an event loop)
  bool scheduled = false;  // an answering pass is queued
  Clock::time_point last_heard = Clock::now();
  Clock::time_point unfinished_since;  // meaningful while the buffer holds bytes
};

LinkMessage Answer(const LinkServer::Session& session, const LinkMessage& request) {
  try {
    return session(request);
  } catch (...) {
    // A failing handler answers nothing useful; the caller still gets its one reply.
    return {};
  }
}

bool SomeoneListens(const QString& path) {
  QLocalSocket probe;
  probe.connectToServer(path);
  const bool connected = probe.waitForConnected(1000);
  probe.abort();
  return connected;
}

}  // namespace

struct LinkServer::Impl {
  explicit Impl(LinkLimits given) : limits(given) {
    QObject::connect(&server, &QLocalServer::newConnection, &server, [this] { Accept(); });
    tend.setInterval(static_cast<int>(kTendInterval.count()));
    QObject::connect(&tend, &QTimer::timeout, &server, [this] { Tend(); });
  }

  ~Impl() { Close(); }

  LinkLimits limits;
  QLocalServer server;
  QTimer tend;
  QString path;  // listened under, while `tend` runs
  SessionFactory sessions;
  std::vector<std::shared_ptr<Connection>> connections;
  // Gone with the server: a handler that destroyed it is noticed when it returns.
  std::shared_ptr<int> alive = std::make_shared<int>(0);

  // Listens under the path; a stale name is removed only once it is known to block us, and
  // only when nobody answers on it.
  bool ListenOn(const QString& socket_path) {
    if (server.listen(socket_path)) return true;
    if (server.serverError() != QAbstractSocket::AddressInUseError) return false;
    if (SomeoneListens(socket_path)) return false;
    QLocalServer::removeServer(socket_path);
    return server.listen(socket_path);
  }

  void Accept() {
    while (QLocalSocket* socket = server.nextPendingConnection()) {
      if (connections.size() >= limits.connections && !MakeRoom()) {
        socket->abort();
        socket->deleteLater();
        continue;
      }
      auto connection = std::make_shared<Connection>();
      connection->socket = socket;
      connection->session = sessions ? sessions() : Session{};
      connections.push_back(connection);
      std::weak_ptr<Connection> weak = connection;
      QObject::connect(socket, &QLocalSocket::readyRead, &server, [this, weak] {
        if (auto c = weak.lock(); c && c->socket) Receive(c);
      });
      QObject::connect(socket, &QLocalSocket::disconnected, &server, [this, weak] {
        if (auto c = weak.lock()) Forget(c);
      });
      if (socket->bytesAvailable() > 0) Receive(connection);
    }
  }

  // The connection quiet for longest gives way; one being answered never does.
  bool MakeRoom() {
    std::shared_ptr<Connection> quietest;
    for (const auto& connection : connections) {
      if (connection->busy) continue;
      if (!quietest || connection->last_heard < quietest->last_heard) quietest = connection;
    }
    if (!quietest) return false;
    Drop(quietest);
    return true;
  }

  void Receive(const std::shared_ptr<Connection>& connection) {
    const QByteArray bytes = connection->socket->readAll();
    if (bytes.isEmpty()) return;
    const auto now = Clock::now();
    if (connection->buffer.empty()) connection->unfinished_since = now;
    connection->last_heard = now;
    connection->buffer.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (connection->buffer.size() > kMaxBufferedBytes) {
      Drop(connection);
      return;
    }
    Schedule(connection);
  }

  // Requests are answered from the event loop, never inside a socket's own signal, so a
  // handler may show a box, close the server or end the connection.
  void Schedule(const std::shared_ptr<Connection>& connection) {
    if (connection->scheduled) return;
    connection->scheduled = true;
    std::weak_ptr<Connection> weak = connection;
    QTimer::singleShot(0, &server, [this, weak] {
      if (auto c = weak.lock()) {
        c->scheduled = false;
        AnswerPending(c);
      }
    });
  }

  void AnswerPending(const std::shared_ptr<Connection>& connection) {
    // While a request is answered the next ones wait, so replies keep the order of requests.
    if (connection->busy) return;
    const std::weak_ptr<int> server_alive = alive;
    for (;;) {
      LinkMessage request;
      const auto state = TakeFrame(connection->buffer, request);
      if (state == FrameState::kIncomplete) return;
      if (state == FrameState::kMalformed) {
        Drop(connection);
        return;
      }
      // What is left is the start of the next frame, timed from now.
      connection->unfinished_since = Clock::now();
      connection->busy = true;
      const LinkMessage reply =
          connection->session ? Answer(connection->session, request) : LinkMessage{};
      if (server_alive.expired()) return;
      connection->busy = false;
      if (!connection->socket || connection->socket->state() != QLocalSocket::ConnectedState)
        return;
      connection->socket->write(QByteArray::fromStdString(EncodeFrame(reply)));
      connection->socket->flush();
    }
  }

  // Drops the connections whose frame stays unfinished, and listens again when listening
  // was lost.
  void Tend() {
    const auto now = Clock::now();
    std::vector<std::shared_ptr<Connection>> late;
    for (const auto& connection : connections) {
      if (!connection->busy && !connection->buffer.empty() &&
          now - connection->unfinished_since > limits.unfinished_frame) {
        late.push_back(connection);
      }
    }
    for (const auto& connection : late) Drop(connection);
    if (path.isEmpty() || server.isListening()) return;
    // Another program that took the name meanwhile keeps it.
    if (!ListenOn(path) && server.serverError() == QAbstractSocket::AddressInUseError) path.clear();
  }

  void Forget(const std::shared_ptr<Connection>& connection) {
    connections.erase(std::remove(connections.begin(), connections.end(), connection),
                      connections.end());
    if (connection->socket) connection->socket->deleteLater();
  }

  void Drop(const std::shared_ptr<Connection>& connection) {
    if (connection->socket) {
      QObject::disconnect(connection->socket, nullptr, &server, nullptr);
      connection->socket->abort();
    }
    connection->buffer.clear();
    connection->buffer.shrink_to_fit();
    Forget(connection);
  }

  void Close() {
    tend.stop();
    path.clear();
    for (const auto& connection : connections) {
      if (!connection->socket) continue;
      QObject::disconnect(connection->socket, nullptr, &server, nullptr);
      connection->socket->abort();
      connection->socket->deleteLater();
    }
    connections.clear();
    server.close();
  }
};

LinkServer::LinkServer(LinkLimits limits) {
  EnsureApplication();
  impl_ = std::make_unique<Impl>(limits);
}

LinkServer::~LinkServer() = default;

bool LinkServer::Listen(const std::string& name, SessionFactory sessions) {
  impl_->Close();
  const auto path = LinkPath(name);
  if (!path) return false;
  impl_->sessions = std::move(sessions);
  const QString socket_path = QFile::decodeName(path->c_str());
  if (!impl_->ListenOn(socket_path)) return false;
  impl_->path = socket_path;
  impl_->tend.start();
  return true;
}

void LinkServer::Close() { impl_->Close(); }

bool LinkServer::listening() const { return impl_->server.isListening(); }

}  // namespace platform::process
