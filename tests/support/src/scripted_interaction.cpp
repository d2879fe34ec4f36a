#include "test_support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <deque>

namespace test_support {

using platform::app::Answer;
using platform::app::Buttons;
using platform::app::Icon;

class ScriptedInteraction::Service final : public platform::app::Interaction {
 public:
  struct Expectation {
    enum class Kind { Box, BoxPrefix, Input } kind;
    std::string text;
    Answer answer = Answer::OK;
    std::string reply;
  };

  Answer MessageBox(const std::string& text, Buttons buttons, Icon icon,
                    const std::string& title) override {
    shown.push_back({text, title, buttons, icon});
    if (expected.empty() || expected.front().kind == Expectation::Kind::Input) {
      ADD_FAILURE() << "unexpected box: \"" << text << "\" (title \"" << title << "\")";
      return Answer::Cancel;
    }
    const Expectation next = expected.front();
    expected.pop_front();
    const bool matches = next.kind == Expectation::Kind::Box ? text == next.text
                                                             : text.rfind(next.text, 0) == 0;
    EXPECT_TRUE(matches) << "box \"" << text << "\" where \"" << next.text << "\" was expected";
    return next.answer;
  }

  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string&) override {
    shown.push_back({prompt, title, Buttons::OKCancel, Icon::None});
    if (expected.empty() || expected.front().kind != Expectation::Kind::Input) {
      ADD_FAILURE() << "unexpected input box: \"" << prompt << "\"";
      return "";
    }
    const Expectation next = expected.front();
    expected.pop_front();
    EXPECT_EQ(prompt, next.text);
    return next.reply;
  }

  std::deque<Expectation> expected;
  std::vector<ShownBox> shown;
};

ScriptedInteraction::ScriptedInteraction()
    : service_(std::make_shared<Service>()),
      previous_(platform::app::InstallInteraction(service_)) {}

ScriptedInteraction::~ScriptedInteraction() {
  VerifyAndClear();
  platform::app::InstallInteraction(previous_);
}

ScriptedInteraction& ScriptedInteraction::ExpectBox(const std::string& text, Answer answer) {
  service_->expected.push_back({Service::Expectation::Kind::Box, text, answer, ""});
  return *this;
}

ScriptedInteraction& ScriptedInteraction::ExpectBoxStartingWith(const std::string& prefix,
                                                                Answer answer) {
  service_->expected.push_back({Service::Expectation::Kind::BoxPrefix, prefix, answer, ""});
  return *this;
}

ScriptedInteraction& ScriptedInteraction::ExpectInput(const std::string& prompt,
                                                      const std::string& reply) {
  service_->expected.push_back({Service::Expectation::Kind::Input, prompt, Answer::OK, reply});
  return *this;
}

const std::vector<ShownBox>& ScriptedInteraction::Shown() const { return service_->shown; }

void ScriptedInteraction::VerifyAndClear() {
  for (const auto& left : service_->expected) {
    ADD_FAILURE() << "expected box never shown: \"" << left.text << "\"";
  }
  service_->expected.clear();
}

}  // namespace test_support
