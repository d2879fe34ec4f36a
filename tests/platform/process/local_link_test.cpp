/*
 * Exercises the local links between programs over Unix sockets: where their folder lies, how
 * frames are read and answered, and how a server and its clients behave when something breaks.
 * Servers and clients live in the test's own process, and the server works while the event loop
 * runs, so a test that waits on a raw socket has to keep that loop turning. A counting session
 * shows in its replies which connection a request came from and in what order. Raw peers send
 * bytes that the ordinary client would not, such as half a frame or a false length.
 */
#include "platform/process/local_link.h"

#include "platform/vb/events.h"
#include "test_support/isolated_links.h"
#include "test_support/patience.h"
#include "test_support/wait.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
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
using test_support::kNeverHappened;
using namespace std::chrono_literals;

// Each connection counts its own requests: {"<count>:<first field>"}.
LinkServer::SessionFactory CountingEcho() {
  // The server calls the outer function to get a session, and the count is made there, so sessions
  // do not share it. The shared pointer lets copies of one handler go on with the same count.
  return [] {
    auto count = std::make_shared<int>(0);
    return [count](const LinkMessage& request) {
      // The count goes up before it is used, so the first reply starts with "1:". Only the first
      // field is echoed, and a request without fields gives just the number and the colon.
      return LinkMessage{std::to_string(++*count) + ":" + (request.empty() ? "" : request[0])};
    };
  };
}

// Gives the value as four bytes, the highest first, whatever the byte order of the machine: 258
// becomes 0, 0, 1, 2.
std::string Count(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The bytes of a one-field message as they go on the wire.
std::string Frame(const std::string& field) {
  // The body is the number of fields, then the length of the field, then its bytes; the length of
  // the body goes in front. Frame("one") has a body of 4 + 4 + 3 = 11 bytes and is 15 bytes long.
  const std::string body = Count(1) + Count(static_cast<std::uint32_t>(field.size())) + field;
  return Count(static_cast<std::uint32_t>(body.size())) + body;
}

// A peer that writes raw bytes, so the server's reading of frames can be seen.
class RawPeer {
 public:
  explicit RawPeer(const std::filesystem::path& path) : socket_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts as zeros and the copy stops one byte short of the array, so the path
    // always ends with a null.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    // Set after connecting, so that the connection itself is made in the ordinary blocking way.
    // From here on a read with nothing to fetch returns at once; a blocking one would hold the
    // thread that has to run the server's events.
    fcntl(socket_, F_SETFL, O_NONBLOCK);
  }
  ~RawPeer() { close(socket_); }

  bool connected() const { return connected_; }
  void Send(const std::string& bytes) const {
    // A partial write fails the test, since the rest would never be sent.
    ASSERT_EQ(write(socket_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // Lets the server's event loop run until `size` bytes came or the peer closed.
  std::string Receive(std::size_t size, bool& closed) const {
    std::string received;
    closed = false;
    const auto deadline = std::chrono::steady_clock::now() + kNeverHappened;
    while (received.size() < size && std::chrono::steady_clock::now() < deadline) {
      // The server reads, answers and drops connections in here; without this call the loop would
      // wait for bytes that nobody sends.
      platform::vb::DoEvents();
      char buffer[256];
      const ssize_t n = read(socket_, buffer, sizeof(buffer));
      // Zero means that the peer has closed. A negative result, as when nothing has come yet,
      // neither adds bytes nor ends the loop.
      if (n == 0) {
        closed = true;
        break;
      }
      if (n > 0) received.append(buffer, static_cast<std::size_t>(n));
      std::this_thread::sleep_for(1ms);
    }
    // May be shorter than asked for after a close or when the time ran out, and longer when one
    // read brought more, so callers compare the whole text.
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
  // lstat does not follow a symbolic link, so the mode and the owner are those of the entry
  // itself.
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
         // The mode given at creation is cut by the umask, so it is set explicitly afterwards.
         chmod(folder.c_str(), 0755);
       }},
      {"a link to a private folder",
       [](const std::filesystem::path& folder) {
         const auto target = folder.parent_path() / "elsewhere";
         std::filesystem::create_directory(target);
         // The target has the right mode and owner, which leaves the link as the reason to refuse
         // it.
         chmod(target.c_str(), 0700);
         std::filesystem::create_directory_symlink(target, folder);
       }},
      {"a file",
       [](const std::filesystem::path& folder) { std::ofstream(folder.string()) << "x"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a runtime folder of its own, so what one case put under the name does not
    // meet the next.
    test_support::IsolatedLinks own;
    c.prepare(own.runtime_folder() / "catalogue-dde");
    EXPECT_FALSE(LinkFolder());
    LinkServer server;
    EXPECT_FALSE(server.Listen("name", CountingEcho()));
    LinkClient client(200ms);
    // With no folder to look in, the client reports a missing server just as if nobody listened.
    EXPECT_EQ(client.Connect("name"), LinkStatus::kNoServer);
  }
}

TEST_F(LocalLinkTest, WithoutARuntimeFolderTheUsersFolderInTmpIsUsed) {
  // The variable is set but names a folder that does not exist, which has to count as having none.
  // For user 1000 the expected result is /tmp/catalogue-dde-1000.
  setenv("XDG_RUNTIME_DIR", (links_.runtime_folder() / "missing").c_str(), 1);
  const auto folder = LinkFolder();
  ASSERT_TRUE(folder);
  EXPECT_EQ(*folder,
            std::filesystem::path("/tmp") / ("catalogue-dde-" + std::to_string(geteuid())));
}

// Sets an environment variable while it lives (unset: nullptr).
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // The old value is copied at once, because the setenv below may change or release the text
    // that getenv points to.
    if (const char* previous = std::getenv(name)) previous_ = previous;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that was unset is unset again rather than left empty, since programs can tell the
  // two apart.
  ~ScopedVariable() {
    if (previous_) {
      setenv(name_, previous_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly over a newer value.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Not copied, so the name must outlive the object; the tests here pass literals.
  const char* name_;
  std::optional<std::string> previous_;
};

// A folder another user made first: theirs, closed to us. Without the right to give a
// folder away, one open to everybody stands for it: neither may be used.
void TakenByAnotherUser(const std::filesystem::path& folder) {
  std::filesystem::create_directory(folder);
  if (geteuid() == 0) {
    // A failed assertion here leaves only this function; the calling test goes on.
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    chmod(folder.c_str(), 0700);
  } else {
    chmod(folder.c_str(), 0777);
  }
}

// One combination of names that are already taken, with the name under which the test reports it.
struct Denial {
  std::string name;
  bool shared_taken;  // catalogue-dde-<uid> in the shared temporary folder
  bool home_taken;    // .catalogue-dde in the home folder
};

class LinkFolderDenialTest : public testing::TestWithParam<Denial> {};

// Without a runtime folder no other user can keep this user's programs from linking: the
// folder is always a private one, and a server in it answers.
TEST_P(LinkFolderDenialTest, AnotherUserCannotDenyTheLinkFolder) {
  const Denial& denial = GetParam();
  test_support::TempFolder temporary;
  test_support::TempFolder home;
  // Declared after the two folders, so the variables get their old values back before the folders
  // they point to are removed.
  const ScopedVariable no_runtime("XDG_RUNTIME_DIR", nullptr);
  const ScopedVariable shared_root("TMPDIR", temporary.host().c_str());
  const ScopedVariable home_root("HOME", home.host().c_str());
  const auto shared = temporary.host() / ("catalogue-dde-" + std::to_string(geteuid()));
  const auto own = home.host() / ".catalogue-dde";
  if (denial.shared_taken) TakenByAnotherUser(shared);
  if (denial.home_taken) TakenByAnotherUser(own);

  const auto folder = LinkFolder();
  ASSERT_TRUE(folder);
  // The expectations follow the order in which places are tried: the shared folder, then the home
  // folder, then a folder with some other name. In the last case the name cannot be foretold, so
  // it is only checked to be neither of the taken ones.
  if (!denial.shared_taken) {
    EXPECT_EQ(*folder, shared);
  } else if (!denial.home_taken) {
    EXPECT_EQ(*folder, own);
  } else {
    EXPECT_NE(*folder, shared);
    EXPECT_NE(*folder, own);
  }
  // Matters most when both names are taken: a new folder on every call would let a server and its
  // client miss each other.
  EXPECT_EQ(LinkFolder(), folder) << "every link of the program goes to one folder";
  struct stat status {};
  ASSERT_EQ(lstat(folder->c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, geteuid());
  EXPECT_EQ(status.st_mode & 0777, 0700u);

  LinkServer server;
  ASSERT_TRUE(server.Listen("echo", CountingEcho()));
  LinkClient client(kNeverHappened);
  ASSERT_EQ(client.Connect("echo"), LinkStatus::kOk);
  LinkMessage reply;
  EXPECT_EQ(client.Request({"x"}, reply), LinkStatus::kOk);
  server.Close();
}

// A case with just the home name taken is not listed, as the shared folder would be chosen before
// the home folder mattered. The last argument turns the name of the case into the end of the
// test's name, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Folders, LinkFolderDenialTest,
    testing::Values(Denial{"NothingTaken", false, false}, Denial{"SharedNameTaken", true, false},
                    Denial{"SharedAndHomeTaken", true, true}),
    [](const testing::TestParamInfo<Denial>& denial) { return denial.param.name; });

TEST_F(LocalLinkTest, ANameNeverReachesOutsideTheFolder) {
  // Empty and dot names, separators and blanks are refused, and so is a name of 200 characters,
  // which would not fit in the path of a socket address. The percent sign is accepted, as the last
  // check shows.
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
  // Nothing but the length in front of each frame tells the server where the first request ends
  // and the second begins.
  raw.Send(Frame("one") + Frame("two"));
  bool closed = false;
  // Each reply frame takes 12 bytes around its 5 of text, so 34 bytes are awaited.
  EXPECT_EQ(raw.Receive(2 * Frame("1:one").size(), closed), Frame("1:one") + Frame("2:two"));

  // Another connection has a session of its own.
  LinkClient client(kNeverHappened);
  ASSERT_EQ(client.Connect("echo"), LinkStatus::kOk);
  LinkMessage reply;
  ASSERT_EQ(client.Request({"three", "ignored"}, reply), LinkStatus::kOk);
  EXPECT_EQ(reply, LinkMessage{"1:three"});
  // A message with one empty field is still a request: it is counted, and nothing follows the
  // colon.
  ASSERT_EQ(client.Request({""}, reply), LinkStatus::kOk);
  EXPECT_EQ(reply, LinkMessage{"2:"});
}

TEST_F(LocalLinkTest, AMalformedFrameDropsOnlyItsOwnConnection) {
  LinkServer server;
  ASSERT_TRUE(server.Listen("echo", CountingEcho()));
  // The first announces a body of 4294967295 bytes. The second announces 4 bytes, which are used
  // up by a count of three fields that never follow.
  for (const std::string& garbage : {Count(0xFFFFFFFF), Count(4) + Count(3)}) {
    RawPeer raw(*LinkPath("echo"));
    raw.Send(garbage);
    bool closed = false;
    // The connection must close without a single byte of reply.
    EXPECT_EQ(raw.Receive(1, closed), "");
    EXPECT_TRUE(closed);
  }
  LinkClient client(kNeverHappened);
  ASSERT_EQ(client.Connect("echo"), LinkStatus::kOk);
  LinkMessage reply;
  EXPECT_EQ(client.Request({"still"}, reply), LinkStatus::kOk);
  EXPECT_EQ(reply, LinkMessage{"1:still"});
}

TEST_F(LocalLinkTest, ConnectionsBeyondTheCapGiveWayToTheNewestAndItIsAnswered) {
  // The first limit is the number of connections held at once, here four; the second is the time
  // allowed for a frame to be finished.
  LinkServer server(platform::process::LinkLimits{4, 5s});
  ASSERT_TRUE(server.Listen("echo", CountingEcho()));
  std::vector<std::unique_ptr<RawPeer>> crowd;
  for (int k = 0; k < 40; ++k) {
    crowd.push_back(std::make_unique<RawPeer>(*LinkPath("echo")));
    ASSERT_TRUE(crowd.back()->connected());
    // The server takes each peer before the next one connects, so the order of age is certain and
    // the queue of waiting connections stays short.
    platform::vb::DoEvents();
  }
  LinkClient client(kNeverHappened);
  ASSERT_EQ(client.Connect("echo"), LinkStatus::kOk);
  LinkMessage reply;
  ASSERT_EQ(client.Request({"valid"}, reply), LinkStatus::kOk);
  EXPECT_EQ(reply, LinkMessage{"1:valid"});

  // The server holds the newest three of the crowd beside the client: the others were let go.
  int dropped = 0;
  for (const auto& peer : crowd) {
    bool closed = false;
    peer->Receive(1, closed);
    if (closed) ++dropped;
    // Of 41 connections 4 are kept, so 37 must go. They are the oldest and come first in the list;
    // going on would wait the full time for each peer that is still connected.
    if (dropped >= 37) break;
  }
  EXPECT_EQ(dropped, 37);
}

TEST_F(LocalLinkTest, AFrameLeftUnfinishedDropsItsConnectionInTime) {
  LinkServer server(platform::process::LinkLimits{16, 2s});
  ASSERT_TRUE(server.Listen("echo", CountingEcho()));
  // The frame is 12 + 1000 bytes long, so each half is 506 bytes and the break falls inside the
  // text of the field.
  const std::string whole = Frame(std::string(1000, 'x'));
  RawPeer half(*LinkPath("echo"));
  half.Send(whole.substr(0, whole.size() / 2));
  RawPeer slow(*LinkPath("echo"));
  slow.Send(whole.substr(0, whole.size() / 2));
  // Well within the limit, however slow the machine: the server has read the first halves.
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < 100ms) platform::vb::DoEvents();
  // Sent before waiting on the other peer, because that wait lasts until the limit has passed and
  // would make this frame late too.
  slow.Send(whole.substr(whole.size() / 2));

  bool closed = false;
  // The half frame gets no reply, only the close. The frame finished in time is answered in full
  // although it came in two parts.
  EXPECT_EQ(half.Receive(1, closed), "");
  EXPECT_TRUE(closed);
  const std::string answer = Frame("1:" + std::string(1000, 'x'));
  EXPECT_EQ(slow.Receive(answer.size(), closed), answer);
}

// Out of descriptors, the server cannot take a connection and stops listening; it listens
// again under its name once descriptors are free.
TEST_F(LocalLinkTest, AServerThatLostItsSocketListensAgain) {
  LinkServer server;
  ASSERT_TRUE(server.Listen("echo", CountingEcho()));
  const auto path = *LinkPath("echo");
  // Made while descriptors can still be had; connecting it later needs no new one.
  const int caller = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(caller, 0);
  rlimit before {};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
  // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
  // again without special rights.
  rlimit tight = before;
  tight.rlim_cur = 256;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
  std::vector<int> taken;
  // Copies the descriptor until none is left below the limit; the low limit keeps this loop short.
  for (int fd = dup(caller); fd >= 0; fd = dup(caller)) taken.push_back(fd);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  // The system completes the connection in the listening queue, so this succeeds before the server
  // has accepted it. Accepting needs a descriptor and fails.
  ASSERT_EQ(connect(caller, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  const bool lost = test_support::WaitUntil([&] { return !server.listening(); });
  // Descriptors and limit are put back before the result is asserted, so a failure does not leave
  // the later tests without descriptors.
  for (const int fd : taken) close(fd);
  close(caller);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
  ASSERT_TRUE(lost) << "the server should have failed to take the connection";

  EXPECT_TRUE(test_support::WaitUntil([&] { return server.listening(); }));
  LinkClient client(kNeverHappened);
  ASSERT_EQ(client.Connect("echo"), LinkStatus::kOk);
  LinkMessage reply;
  EXPECT_EQ(client.Request({"again"}, reply), LinkStatus::kOk);
  EXPECT_EQ(reply, LinkMessage{"1:again"});
}

TEST_F(LocalLinkTest, AStaleNameIsTakenOverButOneThatIsServedIsNot) {
  // A socket nobody listens on any more, as a crash leaves it.
  const auto path = *LinkPath("topic");
  {
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    // Binding creates the socket file and closing does not remove it. Nobody ever listened on it,
    // so connecting to it is refused, which tells it from a name in use.
    ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(stale);
  }
  LinkServer first;
  ASSERT_TRUE(first.Listen("topic", CountingEcho()));

  LinkServer second;
  EXPECT_FALSE(second.Listen("topic", CountingEcho()));
  LinkClient client(kNeverHappened);
  ASSERT_EQ(client.Connect("topic"), LinkStatus::kOk);
  LinkMessage reply;
  EXPECT_EQ(client.Request({"x"}, reply), LinkStatus::kOk);

  first.Close();
  // Closing takes the name out of the folder, and the server that was refused before can then
  // listen under it.
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(second.Listen("topic", CountingEcho()));
}

TEST_F(LocalLinkTest, AHandlerThatThrowsOrDestroysItsServerLeavesTheProgramSound) {
  auto server = std::make_unique<LinkServer>();
  // The handler refers to the test's own pointer, so it can destroy the server that is calling it.
  ASSERT_TRUE(server->Listen("fragile", [&server] {
    return [&server](const LinkMessage& request) -> LinkMessage {
      if (request[0] == "throw") throw std::runtime_error("handler failed");
      // The server goes away in the middle of its own call and has to return without touching its
      // members again.
      if (request[0] == "destroy") server.reset();
      return {"done"};
    };
  }));
  LinkClient client(kNeverHappened);
  ASSERT_EQ(client.Connect("fragile"), LinkStatus::kOk);
  LinkMessage reply;
  // An exception becomes an empty reply and the connection lives on, as the next request over it
  // shows.
  ASSERT_EQ(client.Request({"throw"}, reply), LinkStatus::kOk);
  EXPECT_TRUE(reply.empty());
  ASSERT_EQ(client.Request({"again"}, reply), LinkStatus::kOk);
  EXPECT_EQ(reply, LinkMessage{"done"});

  // The handler does return a reply, but its connection is gone by then, so the client sees a
  // broken link. A request on the same client stays broken, and a new connection finds no server.
  EXPECT_EQ(client.Request({"destroy"}, reply), LinkStatus::kBroken);
  EXPECT_EQ(server, nullptr);
  EXPECT_EQ(client.Request({"again"}, reply), LinkStatus::kBroken);
  EXPECT_EQ(client.Connect("fragile"), LinkStatus::kNoServer);
}

}  // namespace
