#include "platform/process/local_link.h"

#include "platform/vb/events.h"
#include "test_support/isolated_links.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::process::LinkClient;
using platform::process::LinkFolder;
using platform::process::LinkMessage;
using platform::process::LinkPath;
using platform::process::LinkServer;
using platform::process::LinkStatus;
using namespace std::chrono_literals;

// Each connection counts its own requests: {"<count>:<first field>"}.
LinkServer::SessionFactory CountingEcho() {
  return [] {
    auto count = std::make_shared<int>(0);
    return [count](const LinkMessage& request) {
      return LinkMessage{std::to_string(++*count) + ":" + (request.empty() ? "" : request[0])};
    };
  };
}

std::string Count(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The bytes of a one-field message as they go on the wire.
std::string Frame(const std::string& field) {
  const std::string body = Count(1) + Count(static_cast<std::uint32_t>(field.size())) + field;
  return Count(static_cast<std::uint32_t>(body.size())) + body;
}

// A peer that writes raw bytes, so the server's reading of frames can be seen.
class RawPeer {
 public:
  explicit RawPeer(const std::filesystem::path& path) : socket_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    fcntl(socket_, F_SETFL, O_NONBLOCK);
  }
  ~RawPeer() { close(socket_); }

  bool connected() const { return connected_; }
  void Send(const std::string& bytes) const {
    ASSERT_EQ(write(socket_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // Lets the server's event loop run until `size` bytes came or the peer closed.
  std::string Receive(std::size_t size, bool& closed) const {
    std::string received;
    closed = false;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (received.size() < size && std::chrono::steady_clock::now() < deadline) {
      platform::vb::DoEvents();
      char buffer[256];
      const ssize_t n = read(socket_, buffer, sizeof(buffer));
      if (n == 0) {
        closed = true;
        break;
      }
      if (n > 0) received.append(buffer, static_cast<std::size_t>(n));
      std::this_thread::sleep_for(1ms);
    }
    return received;
  }

 private:
  int socket_;
  bool connected_ = false;
};

class LocalLinkTest : public testing::Test {
 protected:
  test_support::IsolatedLinks links_;
};

TEST_F(LocalLinkTest, TheLinkFolderIsOpenToThisUserOnly) {
  const auto folder = LinkFolder();
  ASSERT_TRUE(folder);
  EXPECT_EQ(*folder, links_.runtime_folder() / "catalogue-dde");
  struct stat status {};
  ASSERT_EQ(lstat(folder->c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  EXPECT_EQ(status.st_uid, geteuid());
}

TEST_F(LocalLinkTest, AFolderThatOthersCouldUseIsNeverUsed) {
  struct Case {
    std::string what;
    std::function<void(const std::filesystem::path&)> prepare;
  };
  const std::vector<Case> cases = {
      {"open to others",
       [](const std::filesystem::path& folder) {
         std::filesystem::create_directory(folder);
         chmod(folder.c_str(), 0755);
       }},
      {"a link to a private folder",
       [](const std::filesystem::path& folder) {
         const auto target = folder.parent_path() / "elsewhere";
         std::filesystem::create_directory(target);
         chmod(target.c_str(), 0700);
         std::filesystem::create_directory_symlink(target, folder);
       }},
      {"a file",
       [](const std::filesystem::path& folder) { std::ofstream(folder.string()) << "x"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::IsolatedLinks own;
    c.prepare(own.runtime_folder() / "catalogue-dde");
    EXPECT_FALSE(LinkFolder());
    LinkServer server;
    EXPECT_FALSE(server.Listen("name", CountingEcho()));
    LinkClient client(200ms);
    EXPECT_EQ(client.Connect("name"), LinkStatus::kNoServer);
  }
}

TEST_F(LocalLinkTest, WithoutARuntimeFolderTheUsersFolderInTmpIsUsed) {
  setenv("XDG_RUNTIME_DIR", (links_.runtime_folder() / "missing").c_str(), 1);
  const auto folder = LinkFolder();
  ASSERT_TRUE(folder);
  EXPECT_EQ(*folder,
            std::filesystem::path("/tmp") / ("catalogue-dde-" + std::to_string(geteuid())));
}

TEST_F(LocalLinkTest, ANameNeverReachesOutsideTheFolder) {
  for (const std::string& name :
       {std::string(""), std::string("."), std::string(".."), std::string("../x"),
        std::string("a/b"), std::string("a b"), std::string(200, 'x')}) {
    EXPECT_FALSE(LinkPath(name)) << name;
  }
  EXPECT_EQ(LinkPath("dde-DOVRANE%7CPRINCIPALE"), *LinkFolder() / "dde-DOVRANE%7CPRINCIPALE");
}

TEST_F(LocalLinkTest, EveryRequestGetsOneReplyInOrderFromItsConnectionsSession) {
  LinkServer server;
  ASSERT_TRUE(server.Listen("echo", CountingEcho()));

  // Two requests in one write: two replies, in their order.
  RawPeer raw(*LinkPath("echo"));
  ASSERT_TRUE(raw.connected());
  raw.Send(Frame("one") + Frame("two"));
  bool closed = false;
  EXPECT_EQ(raw.Receive(2 * Frame("1:one").size(), closed), Frame("1:one") + Frame("2:two"));

  // Another connection has a session of its own.
  LinkClient client(2s);
  ASSERT_EQ(client.Connect("echo"), LinkStatus::kOk);
  LinkMessage reply;
  ASSERT_EQ(client.Request({"three", "ignored"}, reply), LinkStatus::kOk);
  EXPECT_EQ(reply, LinkMessage{"1:three"});
  ASSERT_EQ(client.Request({""}, reply), LinkStatus::kOk);
  EXPECT_EQ(reply, LinkMessage{"2:"});
}

TEST_F(LocalLinkTest, AMalformedFrameDropsOnlyItsOwnConnection) {
  LinkServer server;
  ASSERT_TRUE(server.Listen("echo", CountingEcho()));
  for (const std::string& garbage : {Count(0xFFFFFFFF), Count(4) + Count(3)}) {
    RawPeer raw(*LinkPath("echo"));
    raw.Send(garbage);
    bool closed = false;
    EXPECT_EQ(raw.Receive(1, closed), "");
    EXPECT_TRUE(closed);
  }
  LinkClient client(2s);
  ASSERT_EQ(client.Connect("echo"), LinkStatus::kOk);
  LinkMessage reply;
  EXPECT_EQ(client.Request({"still"}, reply), LinkStatus::kOk);
  EXPECT_EQ(reply, LinkMessage{"1:still"});
}

TEST_F(LocalLinkTest, AStaleNameIsTakenOverButOneThatIsServedIsNot) {
  // A socket nobody listens on any more, as a crash leaves it.
  const auto path = *LinkPath("topic");
  {
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(stale);
  }
  LinkServer first;
  ASSERT_TRUE(first.Listen("topic", CountingEcho()));

  LinkServer second;
  EXPECT_FALSE(second.Listen("topic", CountingEcho()));
  LinkClient client(2s);
  ASSERT_EQ(client.Connect("topic"), LinkStatus::kOk);
  LinkMessage reply;
  EXPECT_EQ(client.Request({"x"}, reply), LinkStatus::kOk);

  first.Close();
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(second.Listen("topic", CountingEcho()));
}

TEST_F(LocalLinkTest, AHandlerThatThrowsOrDestroysItsServerLeavesTheProgramSound) {
  auto server = std::make_unique<LinkServer>();
  ASSERT_TRUE(server->Listen("fragile", [&server] {
    return [&server](const LinkMessage& request) -> LinkMessage {
      if (request[0] == "throw") throw std::runtime_error("handler failed");
      if (request[0] == "destroy") server.reset();
      return {"done"};
    };
  }));
  LinkClient client(2s);
  ASSERT_EQ(client.Connect("fragile"), LinkStatus::kOk);
  LinkMessage reply;
  ASSERT_EQ(client.Request({"throw"}, reply), LinkStatus::kOk);
  EXPECT_TRUE(reply.empty());
  ASSERT_EQ(client.Request({"again"}, reply), LinkStatus::kOk);
  EXPECT_EQ(reply, LinkMessage{"done"});

  EXPECT_EQ(client.Request({"destroy"}, reply), LinkStatus::kBroken);
  EXPECT_EQ(server, nullptr);
  EXPECT_EQ(client.Request({"again"}, reply), LinkStatus::kBroken);
  EXPECT_EQ(client.Connect("fragile"), LinkStatus::kNoServer);
}

}  // namespace
