// Stands in for one of the suite's other programs (about box, import module, page-layout
// utility, spooler, a sibling editor) in tests. Installed as "<NAME>.EXE" in a folder, it
//   - appends its command line (its arguments joined by blanks) as one line to
//     "<NAME>.commandline" beside it;
//   - appends what happens to it to "<NAME>.events": "started <pid>" first, "ready" once its
//     instructions have run, and the events named below;
//   - follows "<NAME>.standin" beside it, one instruction a line, fields separated by TAB:
//       write <target> [<source>]   writes the target file, with the bytes of the source
//                                    file or else the command line; a target "field:<k>"
//                                    is field k of the ";"-separated command line, a suite
//                                    path
//       write-broken <target> <kind> [<source>]
//                                    writes a target that is no catalogue, as a module
//                                    that failed would: "empty" (no byte), "garbage"
//                                    (bytes of no container), "truncated" (the first half
//                                    of the source's bytes: the trailer is lost) or
//                                    "hollow" (its last half: the trailer stays, the
//                                    members it names are gone)
//       sleep <milliseconds>
//       window <title>               registers a window; events "activate <title>",
//                                    "restore <title>", "close <title>" (which closes it)
//       serve <application> <topic> accept|refuse
//                                    serves DDE; events "link <topic>", "execute <command>"
//       dde <application|topic> <command>
//                                    sends a DDE execute, "{pid}" in the command made
//                                    its process id; event "dde <outcome>"
//   - ends when it has no window left and serves nothing.

#include "platform/app/program_identity.h"
#include "platform/dde/conversation.h"
#include "platform/dde/source.h"
#include "platform/files/paths.h"
#include "platform/process/running_program.h"
#include "platform/process/suite_windows.h"
#include "platform/vb/events.h"
#include "test_support/patience.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::dde::Outcome;
using platform::process::WindowAction;

std::string OutcomeText(Outcome outcome) {
  switch (outcome) {
    case Outcome::kAcknowledged:
      return "acknowledged";
    case Outcome::kRefused:
      return "refused";
    case Outcome::kNoServer:
      return "no server";
    case Outcome::kTimedOut:
      return "timed out";
    case Outcome::kBroken:
      return "broken";
  }
  return "";
}

std::string WithPid(std::string text) {
  const std::string mark = "{pid}";
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
    text.replace(at, mark.size(), std::to_string(getpid()));
  }
  return text;
}

std::vector<std::string> SplitFields(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, separator)) fields.push_back(field);
  return fields;
}

class StandIn {
 public:
  StandIn(const std::filesystem::path& folder, std::string name, std::string command_line)
      : folder_(folder), name_(std::move(name)), command_line_(std::move(command_line)) {}

  void Run() {
    Append(".commandline", command_line_);
    Event("started " + std::to_string(getpid()));
    std::ifstream instructions(folder_ / (name_ + ".standin"));
    std::string line;
    while (std::getline(instructions, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      Follow(SplitFields(line, '\t'));
    }
    Event("ready");
    while (!windows_.empty() || !sources_.empty()) {
      platform::vb::DoEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

 private:
  void Follow(const std::vector<std::string>& fields) {
    if (fields.empty()) return;
    const std::string& verb = fields[0];
    if (verb == "write" && fields.size() >= 2) {
      Write(fields[1], fields.size() >= 3 ? Read(fields[2]) : command_line_);
    } else if (verb == "write-broken" && fields.size() >= 3) {
      Write(fields[1], Broken(fields[2], fields.size() >= 4 ? Read(fields[3]) : ""));
    } else if (verb == "sleep" && fields.size() == 2) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(fields[1])));
    } else if (verb == "window" && fields.size() == 2) {
      OpenWindow(fields[1]);
    } else if (verb == "serve" && fields.size() == 4) {
      Serve(fields[1], fields[2], fields[3] == "accept");
    } else if (verb == "dde" && fields.size() == 3) {
      platform::dde::Conversation conversation(test_support::kNeverHappened);
      auto outcome = conversation.Open(fields[1]);
      if (outcome == Outcome::kAcknowledged) outcome = conversation.Execute(WithPid(fields[2]));
      Event("dde " + OutcomeText(outcome));
    } else {
      Event("unknown instruction " + verb);
    }
  }

  void OpenWindow(const std::string& title) {
    windows_.emplace_back();
    auto position = std::prev(windows_.end());
    *position = std::make_unique<platform::process::WindowRegistration>(
        title, [this, title, position](WindowAction action) {
          switch (action) {
            case WindowAction::kActivate:
              Event("activate " + title);
              break;
            case WindowAction::kRestore:
              Event("restore " + title);
              break;
            case WindowAction::kClose:
              Event("close " + title);
              windows_.erase(position);
              break;
          }
        });
  }

  void Serve(const std::string& application, const std::string& topic, bool accept) {
    auto source = std::make_unique<platform::dde::Source>();
    platform::dde::Source::Handlers handlers;
    handlers.link_open = [this](const std::string& linked_topic) {
      Event("link " + linked_topic);
      return true;
    };
    handlers.link_execute = [this, accept](const std::string& command) {
      Event("execute " + command);
      return accept;
    };
    if (!source->Listen(application, topic, std::move(handlers))) {
      Event("serve failed");
      return;
    }
    sources_.push_back(std::move(source));
  }

  std::filesystem::path Target(const std::string& target) const {
    const std::string prefix = "field:";
    if (target.rfind(prefix, 0) != 0) return target;
    const auto fields = SplitFields(command_line_, ';');
    const auto k = static_cast<std::size_t>(std::stoi(target.substr(prefix.size())));
    return platform::files::HostPath(k >= 1 && k <= fields.size() ? fields[k - 1] : "");
  }

  void Write(const std::string& target, const std::string& bytes) const {
    std::ofstream out(Target(target), std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  std::string Broken(const std::string& kind, const std::string& source) const {
    static constexpr char kGarbage[] = "MZ\x90\x00\xff\xfe ceci n'est pas un catalogue \x01\x02\x03";
    if (kind == "garbage") return std::string(kGarbage, sizeof kGarbage - 1);
    if (kind == "truncated") return source.substr(0, source.size() / 2);
    if (kind == "hollow") return source.substr(source.size() / 2);
    if (kind != "empty") Event("unknown kind " + kind);
    return "";
  }

  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  void Append(const std::string& extension, const std::string& line) const {
    std::ofstream out(folder_ / (name_ + extension), std::ios::binary | std::ios::app);
    out << line << '\n';
  }

  void Event(const std::string& event) const { Append(".events", event); }

  std::filesystem::path folder_;
  std::string name_;
  std::string command_line_;
  std::list<std::unique_ptr<platform::process::WindowRegistration>> windows_;
  std::vector<std::unique_ptr<platform::dde::Source>> sources_;
};

}  // namespace

int main(int argc, char* argv[]) {
  platform::app::ProgramIdentity identity;
  platform::process::FillFromRunningProgram(identity, argc, argv);
  StandIn(platform::files::HostPath(identity.folder), identity.file_name, identity.command_line)
      .Run();
  return 0;
}
