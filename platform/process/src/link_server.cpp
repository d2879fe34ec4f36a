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

struct Connection {
  QPointer<QLocalSocket> socket;
  LinkServer::Session session;
  std::string buffer;
  bool busy = false;       // a request is being answered (its handler may run an event loop)
  bool scheduled = false;  // an answering pass is queued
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
  QLocalServer server;
  SessionFactory sessions;
  std::vector<std::shared_ptr<Connection>> connections;
  // Gone with the server: a handler that destroyed it is noticed when it returns.
  std::shared_ptr<int> alive = std::make_shared<int>(0);

  Impl() {
    QObject::connect(&server, &QLocalServer::newConnection, &server, [this] { Accept(); });
  }

  ~Impl() { Close(); }

  void Accept() {
    while (QLocalSocket* socket = server.nextPendingConnection()) {
      auto connection = std::make_shared<Connection>();
      connection->socket = socket;
      connection->session = sessions ? sessions() : Session{};
      connections.push_back(connection);
      std::weak_ptr<Connection> weak = connection;
      QObject::connect(socket, &QLocalSocket::readyRead, &server, [this, weak] {
        if (auto c = weak.lock(); c && c->socket) {
          c->buffer += c->socket->readAll().toStdString();
          Schedule(c);
        }
      });
      QObject::connect(socket, &QLocalSocket::disconnected, &server, [this, weak] {
        if (auto c = weak.lock()) Forget(c);
      });
      if (socket->bytesAvailable() > 0) {
        connection->buffer += socket->readAll().toStdString();
        Schedule(connection);
      }
    }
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
        if (connection->socket) connection->socket->abort();
        return;
      }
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

  void Forget(const std::shared_ptr<Connection>& connection) {
    connections.erase(std::remove(connections.begin(), connections.end(), connection),
                      connections.end());
    if (connection->socket) connection->socket->deleteLater();
  }

  void Close() {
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

LinkServer::LinkServer() {
  EnsureApplication();
  impl_ = std::make_unique<Impl>();
}

LinkServer::~LinkServer() = default;

bool LinkServer::Listen(const std::string& name, SessionFactory sessions) {
  impl_->Close();
  const auto path = LinkPath(name);
  if (!path) return false;
  impl_->sessions = std::move(sessions);
  const QString socket_path = QFile::decodeName(path->c_str());
  if (impl_->server.listen(socket_path)) return true;
  if (impl_->server.serverError() != QAbstractSocket::AddressInUseError) return false;
  // A stale name is removed only now that it is known to block us, and only when nobody
  // answers on it.
  if (SomeoneListens(socket_path)) return false;
  QLocalServer::removeServer(socket_path);
  return impl_->server.listen(socket_path);
}

void LinkServer::Close() { impl_->Close(); }

bool LinkServer::listening() const { return impl_->server.isListening(); }

}  // namespace platform::process
