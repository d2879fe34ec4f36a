/*
 * Lets programs find each other's windows by title and act on them. Each WindowRegistration owns
 * an entry that holds the shared registry, while the registry keeps only weak references to
 * entries, so the registry and its server last as long as some entry does. A request to another
 * program goes through Ask to that program's Answer, which calls Act; a request to our own windows
 * calls Act directly. Act only queues the action, so handlers run later from the event loop.
 */
#include "platform/process/suite_windows.h"

#include "platform/process/local_link.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform::process {
namespace {

// Each program that registers a window answers under "win-<its process id>":
//   TITLES                    -> the titles of its windows
//   ACTIVATE [<title>]        -> ACK or NAK (without a title: its first window)
//   KEYS <title> <keystrokes> -> ACK or NAK
constexpr auto kRegistryTimeout = std::chrono::milliseconds(2000);
const std::string kNamePrefix = "win-";
const std::string kAck = "ACK";
const std::string kNak = "NAK";
const std::string kAltSpaceEnter = "ALT+SPACE ENTER";
const std::string kAltF4 = "ALT+F4";

TaskId OwnTask() { return getpid(); }

std::string RegistryName(TaskId task) { return kNamePrefix + std::to_string(task); }

// Keystrokes are not replayed: these two exact texts stand for window actions, and others give
// nothing, which Answer turns into NAK.
std::optional<WindowAction> ActionOfKeys(const std::string& keys) {
  if (keys == kAltSpaceEnter) return WindowAction::kRestore;
  if (keys == kAltF4) return WindowAction::kClose;
  return std::nullopt;
}

}  // namespace

class WindowRegistry;

struct WindowEntry {
  std::string title;
  std::function<void(WindowAction)> on_action;
  std::shared_ptr<WindowRegistry> registry;
};

// The registered windows of this program, and the server that answers for them while
// there is at least one.
class WindowRegistry {
 public:
  static std::shared_ptr<WindowRegistry> Shared() {
    // The static reference is weak, so once the last entry is gone the next registration builds a
    // new registry and listens again.
    auto registry = Instance().lock();
    if (!registry) {
      registry = std::make_shared<WindowRegistry>();
      Instance() = registry;
    }
    return registry;
  }

  static std::shared_ptr<WindowRegistry> Current() { return Instance().lock(); }

  WindowRegistry() {
    // The handler may capture `this` because the server is a member and ends with the registry.
    server_.Listen(RegistryName(OwnTask()), [this] {
      return [this](const LinkMessage& request) { return Answer(request); };
    });
  }

  void Add(const std::shared_ptr<WindowEntry>& entry) { entries_.push_back(entry); }

  void Remove(const WindowEntry* entry) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [entry](const std::weak_ptr<WindowEntry>& e) {
                                    const auto locked = e.lock();
                                    // Compares addresses, not titles, so a second window of the
                                    // same title stays registered. Expired entries are swept out
                                    // as well.
                                    return !locked || locked.get() == entry;
                                  }),
                   entries_.end());
  }

  bool Has(const std::string& title) const { return Find(title) != nullptr; }

  // Posts the action to the window; without a title, to the first window.
  bool Act(const std::optional<std::string>& title, WindowAction action) const {
    const auto entry = Find(title);
    if (!entry) return false;
    // The window may go before the queued call runs; the weak reference then drops the action.
    std::weak_ptr<WindowEntry> weak = entry;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak, action] {
          // Holding the entry here keeps its function alive even if the handler destroys its own
          // WindowRegistration.
          const auto target = weak.lock();
          if (!target || !target->on_action) return;
          try {
            target->on_action(action);
          } catch (...) {
            // The window's own handler reports its failures; none may reach the event loop.
          }
        },
        Qt::QueuedConnection);
    // True means queued, not carried out, and so does an ACK sent to another program.
    return true;
  }

 private:
  static std::weak_ptr<WindowRegistry>& Instance() {
    static std::weak_ptr<WindowRegistry> instance;
    return instance;
  }

  std::shared_ptr<WindowEntry> Find(const std::optional<std::string>& title) const {
    for (const auto& weak : entries_) {
      auto entry = weak.lock();
      // Among windows of the same title the one registered first wins. An empty title is still
      // compared; only a missing one matches any window.
      if (entry && (!title || entry->title == *title)) return entry;
    }
    return nullptr;
  }

  LinkMessage Answer(const LinkMessage& request) const {
    if (request.size() == 1 && request[0] == "TITLES") {
      LinkMessage titles;
      for (const auto& weak : entries_) {
        if (const auto entry = weak.lock()) titles.push_back(entry->title);
      }
      return titles;
    }
    if (request.size() == 1 && request[0] == "ACTIVATE") {
      return {Act(std::nullopt, WindowAction::kActivate) ? kAck : kNak};
    }
    if (request.size() == 2 && request[0] == "ACTIVATE") {
      return {Act(request[1], WindowAction::kActivate) ? kAck : kNak};
    }
    if (request.size() == 3 && request[0] == "KEYS") {
      const auto action = ActionOfKeys(request[2]);
      // Unknown keystrokes answer NAK without looking for the window.
      return {action && Act(request[1], *action) ? kAck : kNak};
    }
    return {kNak};
  }

  std::vector<std::weak_ptr<WindowEntry>> entries_;
  // Declared after the entries so that it is destroyed before them, as its handler reads them.
  LinkServer server_;
};

namespace {

// Opens a new connection for each request; a failure to connect and a failure to get a reply both
// come back as nothing.
std::optional<LinkMessage> Ask(TaskId task, const LinkMessage& request) {
  LinkClient client(kRegistryTimeout);
  if (client.Connect(RegistryName(task)) != LinkStatus::kOk) return std::nullopt;
  LinkMessage reply;
  if (client.Request(request, reply) != LinkStatus::kOk) return std::nullopt;
  return reply;
}

bool Acknowledged(const std::optional<LinkMessage>& reply) {
  // The empty reply that the server sends when a handler throws does not count as an
  // acknowledgement.
  return reply && reply->size() == 1 && (*reply)[0] == kAck;
}

// The programs that registered windows, in the order of their task ids. The socket of a
// program that has ended is removed on the way: nobody can be listening on it.
std::vector<TaskId> RegisteredTasks() {
  std::vector<TaskId> tasks;
  const auto folder = LinkFolder();
  if (!folder) return tasks;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(*folder, error)) {
    const std::string name = item.path().filename().string();
    if (name.rfind(kNamePrefix, 0) != 0) continue;
    const std::string digits = name.substr(kNamePrefix.size());
    // At most nine digits keeps stoll within range: "win-4711" gives 4711, while "win-12a" is
    // passed over.
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      continue;
    }
    const TaskId task = std::stoll(digits);
    if (task != OwnTask() && !TaskRunning(task)) {
      std::error_code ignored;
      if (item.is_socket(ignored)) std::filesystem::remove(item.path(), ignored);
      continue;
    }
    tasks.push_back(task);
  }
  // Directory order is unspecified; sorting makes FindWindow settle on the lowest process id when
  // several programs have the title.
  std::sort(tasks.begin(), tasks.end());
  return tasks;
}

bool Deliver(TaskId task, const std::optional<std::string>& title, WindowAction action,
             const LinkMessage& request) {
  if (task == OwnTask()) {
    // Current, unlike Shared, does not create a registry and start a server just to look.
    const auto registry = WindowRegistry::Current();
    return registry && registry->Act(title, action);
  }
  return TaskRunning(task) && Acknowledged(Ask(task, request));
}

}  // namespace

WindowRegistration::WindowRegistration(std::string title,
                                       std::function<void(WindowAction)> on_action)
    : entry_(std::make_shared<WindowEntry>()) {
  entry_->title = std::move(title);
  entry_->on_action = std::move(on_action);
  // The entry must store the registry, since the static reference alone would let it go at once.
  entry_->registry = WindowRegistry::Shared();
  entry_->registry->Add(entry_);
}

// The entry still holds the registry during Remove; releasing the last entry afterwards ends the
// server.
WindowRegistration::~WindowRegistration() { entry_->registry->Remove(entry_.get()); }

// Lookups read the entry itself, so the next one sees the new title.
void WindowRegistration::SetTitle(std::string title) { entry_->title = std::move(title); }

std::string WindowRegistration::title() const { return entry_->title; }

std::optional<SuiteWindow> FindWindow(const std::string& title) {
  for (const TaskId task : RegisteredTasks()) {
    if (task == OwnTask()) {
      const auto registry = WindowRegistry::Current();
      if (registry && registry->Has(title)) return SuiteWindow{task, title};
      continue;
    }
    const auto titles = Ask(task, {"TITLES"});
    if (titles && std::find(titles->begin(), titles->end(), title) != titles->end()) {
      return SuiteWindow{task, title};
    }
  }
  return std::nullopt;
}

// The window is looked up again by title, so one renamed since FindWindow is not reached under its
// old title.
bool ActivateWindow(const SuiteWindow& window) {
  return Deliver(window.task, window.title, WindowAction::kActivate, {"ACTIVATE", window.title});
}

bool SendKeys(const SuiteWindow& window, Keystrokes keys) {
  // The action serves our own windows and the text other programs, so the pairs must match
  // ActionOfKeys.
  const bool restore = keys == Keystrokes::kAltSpaceEnter;
  return Deliver(window.task, window.title, restore ? WindowAction::kRestore : WindowAction::kClose,
                 {"KEYS", window.title, restore ? kAltSpaceEnter : kAltF4});
}

bool AppActivate(TaskId task) {
  if (!TaskRunning(task)) return false;
  // The result is ignored: a running program without registered windows still gives true.
  Deliver(task, std::nullopt, WindowAction::kActivate, {"ACTIVATE"});
  return true;
}

}  // namespace platform::process
