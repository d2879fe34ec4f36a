/*
 * Plays a script of user actions on the active window and leaves a result file for the test.
 * RunUserScript reads one step per line, Fields cuts it at the tabs and Step calls the matching
 * action, which goes through the simulated user's clicks and keys. The first step that fails ends
 * the script, and its line is written to the result.
 */
#include "program_user_script.h"

#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/saisie.h"
#include "platform/ui/simulated_user.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/tree_view.h"
#include "platform/vb/conversion.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace test_support {
namespace {

namespace user = platform::ui::simulated_user;

// "saisir\t12\tParis" gives three fields. A tab at the very end adds no empty field, so a step
// cannot have an empty last word.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

// Clicks only while the tabs are hidden, so the step can be repeated; it does nothing when either
// control is missing.
void ShowSheet(platform::ui::Form& form) {
  auto* tabs = form.Find<platform::ui::TabStrip>("onglet");
  auto* bar = form.Find<platform::ui::Toolbar>("Toolbar_reseau", 0);
  if (tabs == nullptr || bar == nullptr || tabs->Visible()) return;
  user::ClickButton(*bar, bar->Buttons()("fiche"));
}

bool ClickNode(platform::ui::Form& form, const std::string& text) {
  auto* tree = form.Find<platform::ui::TreeView>("TreeView1", 0);
  if (tree == nullptr) return false;
  // The count is read again at each turn, so nodes that an expansion adds to the collection are
  // searched too.
  for (std::int32_t k = 1; k <= tree->Nodes().Count(); ++k) {
    platform::ui::Node& node = tree->Nodes()(k);
    // Part of the text is enough, and the first node that contains it is clicked.
    if (node.Text().find(text) != std::string::npos) {
      user::ClickNode(*tree, node);
      return true;
    }
    user::ExpandNode(*tree, node);
  }
  return false;
}

// The fields share one name and differ by index; the property's number is in the Tag. Indexes
// without a field and hidden fields are passed over.
platform::ui::Saisie* FieldOf(platform::ui::Form& form, int property) {
  for (std::int16_t index = 0; index < 200; ++index) {
    auto* field = form.Find<platform::ui::Saisie>("Saisie1", index);
    if (field != nullptr && field->Visible() && platform::vb::Val(field->Tag()) == property) return field;
  }
  return nullptr;
}

bool TypeInto(platform::ui::Form& form, int property, const std::string& text) {
  platform::ui::Saisie* field = FieldOf(form, property);
  if (field == nullptr) return false;
  user::Click(*field);
  // From the end of the text, one Backspace per byte of the old value empties the field before the
  // new text is typed.
  user::PressKey(*field, platform::ui::vbKeyEnd);
  for (std::size_t k = field->Text().size(); k > 0; --k) user::PressKey(*field, platform::ui::vbKeyBack);
  user::Type(*field, text);
  return true;
}

// False means an unknown step, a wrong number of words or a target that was not found. An empty
// line counts as done.
bool Step(platform::ui::Form& form, const std::vector<std::string>& step) {
  if (step.empty()) return true;
  if (step[0] == "fiche") {
    ShowSheet(form);
    return true;
  }
  if (step[0] == "noeud" && step.size() == 2) return ClickNode(form, step[1]);
  if (step[0] == "saisir" && step.size() == 3) return TypeInto(form, std::stoi(step[1]), step[2]);
  if (step[0] == "entree") {
    user::PressKeyInWindow(form, platform::ui::vbKeyReturn);
    return true;
  }
  return false;
}

}  // namespace

void RunUserScript(const std::string& script) {
  // The window is looked up once and serves for the whole script, even if a step opens another.
  // Without an active window the first line fails.
  platform::ui::Form* form = platform::ui::Form::ActiveForm();
  std::ifstream in(script);
  std::string done;
  for (std::string line; std::getline(in, line);) {
    if (form == nullptr || !Step(*form, Fields(line))) {
      done = "échec : " + line;
      break;
    }
  }
  // Written whole before it bears its name: the test reads it once it is there.
  std::ofstream(script + ".part") << done;
  // The temporary stream above is closed at the end of its own statement, so the text is in the
  // file before the rename. An empty result means that each step succeeded.
  std::filesystem::rename(script + ".part", script + ".fait");
}

}  // namespace test_support
