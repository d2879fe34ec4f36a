/*
 * Stands in for the user during a test: it answers the program's boxes, dialogs, menus and label
 * edits from a list prepared beforehand. The Expect methods fill one queue, and each question the
 * program asks must match its front, so order matters. Modal windows have separate queues of
 * actions, filled by WhenShown. What was shown is recorded for the test to read, and whatever is
 * left unused fails the test in VerifyAndClear, which the destructor also calls.
 */
#include "test_support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace test_support {

using platform::app::Answer;
using platform::app::Buttons;
using platform::app::FileRequest;
using platform::app::Icon;
using platform::app::MenuEntry;
using platform::app::ScreenArea;

// The object installed as the program's Interaction. ScriptedInteraction fills its queues and
// reads its records directly.
class ScriptedInteraction::Service final : public platform::app::Interaction {
 public:
  // What `text` holds depends on the kind: a message, its beginning, a prompt or a menu caption.
  // `reply` is the typed text or the file name; `answer` serves boxes and `confirm` the printer
  // set-up.
  struct Expectation {
    enum class Kind { Box, BoxPrefix, Input, OpenFile, SaveFile, PrinterSetup, Menu, LabelEdit, LabelAbandon } kind;
    std::string text;
    Answer answer = Answer::OK;
    std::string reply;
    bool confirm = true;
  };
  using Kind = Expectation::Kind;

  static const char* Describe(Kind kind) {
    switch (kind) {
      case Kind::Box:
      case Kind::BoxPrefix: return "box";
      case Kind::Input: return "input box";
      case Kind::OpenFile: return "open dialog";
      case Kind::SaveFile: return "save dialog";
      case Kind::PrinterSetup: return "printer set-up";
      case Kind::Menu: return "pop-up menu";
      case Kind::LabelEdit:
      case Kind::LabelAbandon: return "label edit";
    }
    return "?";
  }

  static std::string Describe(const Expectation& expectation) {
    // File dialogs and label edits have only a reply and boxes only a text, so joining both shows
    // whichever is filled; an input box shows its prompt followed by its reply.
    return std::string(Describe(expectation.kind)) + " \"" + expectation.text + expectation.reply + "\"";
  }

  // The next expectation when it is one of `kinds`; otherwise the test fails.
  bool Next(std::initializer_list<Kind> kinds, const std::string& shown, Expectation& next) {
    // Only the front of the queue is looked at. After a mismatch it stays there and `next` is
    // unchanged, so the expected question can still come later. `kinds` must not be empty, since
    // the failure message names its first.
    for (Kind kind : kinds) {
      if (!expected.empty() && expected.front().kind == kind) {
        next = expected.front();
        expected.pop_front();
        return true;
      }
    }
    ADD_FAILURE() << "unexpected " << Describe(*kinds.begin()) << ": " << shown
                  << (expected.empty() ? std::string(" (nothing more was expected)")
                                       : " (expected the " + Describe(expected.front()) + ")");
    return false;
  }

  static std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

  Answer MessageBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override {
    // Recorded before the check, so Shown also lists boxes that nobody expected.
    shown.push_back({text, title, buttons, icon});
    Expectation next;
    if (!Next({Kind::Box, Kind::BoxPrefix}, Quoted(text) + " (title " + Quoted(title) + ")", next)) {
      return Answer::Cancel;
    }
    // A wrong text fails the test but still uses up the expectation and gives its answer, so the
    // program goes on along the planned path.
    const bool matches = next.kind == Kind::Box ? text == next.text : text.rfind(next.text, 0) == 0;
    EXPECT_TRUE(matches) << "box \"" << text << "\" where \"" << next.text << "\" was expected";
    return next.answer;
  }

  std::string InputBox(const std::string& prompt, const std::string& title, const std::string&) override {
    // Input boxes go into the same list as message boxes, with fixed buttons and no icon; the
    // proposed default text is not recorded.
    shown.push_back({prompt, title, Buttons::OKCancel, Icon::None});
    Expectation next;
    if (!Next({Kind::Input}, Quoted(prompt), next)) return "";
    EXPECT_EQ(prompt, next.text);
    return next.reply;
  }

  std::string OpenFileName(const FileRequest& request) override {
    file_requests.push_back(request);
    Expectation next;
    // The title appears only in the failure message; it is not compared with anything. An
    // unexpected dialog gets an empty name.
    return Next({Kind::OpenFile}, Quoted(request.title), next) ? next.reply : "";
  }

  std::string SaveFileName(const FileRequest& request) override {
    file_requests.push_back(request);
    Expectation next;
    return Next({Kind::SaveFile}, Quoted(request.title), next) ? next.reply : "";
  }

  bool PrinterSetup() override {
    Expectation next;
    return Next({Kind::PrinterSetup}, "", next) && next.confirm;
  }

  // Returns the index in `entries`, counted from 0 with separators included: for Open, a separator
  // and Delete, choosing "Delete" gives 2. -1 means no choice.
  int PopupMenuChoice(const std::vector<MenuEntry>& entries, const ScreenArea&) override {
    menus.push_back(entries);
    Expectation next;
    if (!Next({Kind::Menu}, Quoted(entries.empty() ? "" : entries.front().caption + "..."), next)) return -1;
    // An expected caption left empty stands for closing the menu without choosing.
    if (next.text.empty()) return -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].caption != next.text || entries[i].separator) continue;
      EXPECT_TRUE(entries[i].enabled) << "menu entry \"" << next.text << "\" is disabled";
      // A disabled entry fails the test and is not chosen, as a user could not click it.
      return entries[i].enabled ? static_cast<int>(i) : -1;
    }
    ADD_FAILURE() << "the menu has no entry \"" << next.text << "\"";
    return -1;
  }

  std::optional<std::string> EditLabel(const std::string& text, const ScreenArea&) override {
    Expectation next;
    // No value means that the edit was given up, whether the test asked for that or no label edit
    // was expected.
    if (!Next({Kind::LabelEdit, Kind::LabelAbandon}, Quoted(text), next) || next.kind == Kind::LabelAbandon) {
      return std::nullopt;
    }
    return next.reply;
  }

  bool ModalWindowShown(const std::string& window_name) override {
    auto found = window_actions.find(window_name);
    if (found == window_actions.end() || found->second.empty()) {
      ADD_FAILURE() << "modal window without actions: " << window_name;
      return false;
    }
    // Copied and removed from the queue before it runs: the actions may show the same window
    // again, and that showing must find the next entry.
    const std::function<void()> actions = found->second.front();
    found->second.pop_front();
    actions();
    return false;
  }

  std::deque<Expectation> expected;
  // One queue per window name, so the order between different windows is not checked, only the
  // order of showings of the same one.
  std::map<std::string, std::deque<std::function<void()>>> window_actions;
  std::vector<ShownBox> shown;
  std::vector<FileRequest> file_requests;
  std::vector<std::vector<MenuEntry>> menus;
};

// service_ must be initialised before previous_, whose initialiser installs it. The order of
// declaration in the class decides this, not the order written here.
ScriptedInteraction::ScriptedInteraction()
    : service_(std::make_shared<Service>()), previous_(platform::app::InstallInteraction(service_)) {}

// Puts back the interaction found at construction, so nested objects must be destroyed in reverse
// order of their creation.
ScriptedInteraction::~ScriptedInteraction() {
  VerifyAndClear();
  platform::app::InstallInteraction(previous_);
}

ScriptedInteraction& ScriptedInteraction::ExpectBox(const std::string& text, Answer answer) {
  service_->expected.push_back({Service::Kind::Box, text, answer, "", true});
  return *this;
}

// An empty prefix accepts a box with any text.
ScriptedInteraction& ScriptedInteraction::ExpectBoxStartingWith(const std::string& prefix, Answer answer) {
  service_->expected.push_back({Service::Kind::BoxPrefix, prefix, answer, "", true});
  return *this;
}

ScriptedInteraction& ScriptedInteraction::ExpectInput(const std::string& prompt, const std::string& reply) {
  service_->expected.push_back({Service::Kind::Input, prompt, Answer::OK, reply, true});
  return *this;
}

ScriptedInteraction& ScriptedInteraction::ExpectOpenFile(const std::string& reply) {
  service_->expected.push_back({Service::Kind::OpenFile, "", Answer::OK, reply, true});
  return *this;
}

ScriptedInteraction& ScriptedInteraction::ExpectSaveFile(const std::string& reply) {
  service_->expected.push_back({Service::Kind::SaveFile, "", Answer::OK, reply, true});
  return *this;
}

ScriptedInteraction& ScriptedInteraction::ExpectPrinterSetup(bool confirm) {
  service_->expected.push_back({Service::Kind::PrinterSetup, "", Answer::OK, "", confirm});
  return *this;
}

ScriptedInteraction& ScriptedInteraction::ExpectMenuChoice(const std::string& caption) {
  service_->expected.push_back({Service::Kind::Menu, caption, Answer::OK, "", true});
  return *this;
}

ScriptedInteraction& ScriptedInteraction::ExpectLabelEdit(const std::string& new_text) {
  service_->expected.push_back({Service::Kind::LabelEdit, "", Answer::OK, new_text, true});
  return *this;
}

ScriptedInteraction& ScriptedInteraction::ExpectLabelEditAbandoned() {
  service_->expected.push_back({Service::Kind::LabelAbandon, "", Answer::OK, "", true});
  return *this;
}

// Each call prepares one showing: a window that appears twice needs two calls, used in the order
// they were made.
ScriptedInteraction& ScriptedInteraction::WhenShown(const std::string& window_name, std::function<void()> actions) {
  service_->window_actions[window_name].push_back(std::move(actions));
  return *this;
}

const std::vector<ShownBox>& ScriptedInteraction::Shown() const { return service_->shown; }

const std::vector<FileRequest>& ScriptedInteraction::FileRequests() const { return service_->file_requests; }

const std::vector<std::vector<MenuEntry>>& ScriptedInteraction::Menus() const { return service_->menus; }

void ScriptedInteraction::VerifyAndClear() {
  for (const auto& left : service_->expected) {
    ADD_FAILURE() << "expected " << Service::Describe(left) << " never shown";
  }
  for (const auto& [window, actions] : service_->window_actions) {
    // A queue that was used up stays in the map, hence this test. A window with several actions
    // left gives one failure.
    if (!actions.empty()) ADD_FAILURE() << "modal window never shown: " << window;
  }
  // Emptied so that a test may call this midway without the destructor reporting the same items
  // again. The boxes, file requests and menus already recorded are kept.
  service_->expected.clear();
  service_->window_actions.clear();
}

}  // namespace test_support
