// The mouse and the focus: positions in twips inside the control, the button held
// during a move, one click for a double click, and GotFocus / LostFocus between the
// program's controls only.

#include "platform/app/interaction.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel3d.h"
#include "platform/ui/simulated_user.h"
#include "platform/ui/text_box.h"
#include "test_support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace platform::ui;

// Simulated mouse, click and focus actions are played on a small form, and the events they raise
// are compared with an expected list. The form holds a panel with a label inside it, and two text
// boxes lower down. Each test shows the window before acting on it, and its handlers append short
// texts to a local vector. Since whole vectors are compared, an extra, lacking or misplaced event
// fails the test.
struct Window : Form {
  Window() : Form("principale") {
    fond_saisie.Move(600, 600, 4500, 3000);
    Saisie_lbl.Move(300, 300, 2000, 300);
    first.Move(100, 4000, 2000, 400);
    second.Move(2500, 4000, 2000, 400);
    Move(0, 0, 9000, 6000);
  }
  Panel3D fond_saisie{*this, "fond_saisie"};
  Label Saisie_lbl{fond_saisie, "Saisie_lbl"};
  TextBox first{*this, "Saisie_texte"};
  TextBox second{*this, "aide_ss", 0};
};

// Rounds to the nearest multiple of 30 twips, so that small losses in converting between twips and
// pixels do not matter: 1490 / 30 is 49.67, which becomes 50 and gives 1500.
std::string Rounded(float twips) { return std::to_string(static_cast<long>(std::lround(twips / 30.0)) * 30); }

TEST(Mouse, EventsGiveTheButtonAndThePositionInTwipsInsideTheControl) {
  Window window;
  window.Show();
  std::vector<std::string> events;
  // Makes a handler that writes its name, button, shift state and rounded position. The handler
  // keeps the pointer to the name, so the text must outlive it, as a literal does.
  auto record = [&](const char* what) {
    return [&events, what](std::int16_t button, std::int16_t shift, float x, float y) {
      events.push_back(std::string(what) + " " + std::to_string(button) + " " + std::to_string(shift) + " " +
                       Rounded(x) + " " + Rounded(y));
    };
  };
  window.fond_saisie.OnMouseDown = record("down");
  window.fond_saisie.OnMouseMove = record("move");
  window.fond_saisie.OnMouseUp = record("up");
  simulated_user::MoveMouse(window.fond_saisie, 1500, 900, vbLeftButton);
  simulated_user::ClickAt(window.fond_saisie, 3000, 1800, vbRightButton, vbShiftMask);
  // The move reports the held left button as 1; the click reports the right button as 2 with shift
  // 1, and adds no move of its own.
  EXPECT_EQ(events, (std::vector<std::string>{"move 1 0 1500 900", "down 2 1 3000 1800", "up 2 1 3000 1800"}));
}

TEST(Mouse, ADoubleClickIsOneClickThenADoubleClick) {
  Window window;
  window.Show();
  std::vector<std::string> events;
  window.Saisie_lbl.OnClick = [&] { events.push_back("click"); };
  window.Saisie_lbl.OnDblClick = [&] { events.push_back("double"); };
  simulated_user::DoubleClickAt(window.Saisie_lbl, 300, 150);
  EXPECT_EQ(events, (std::vector<std::string>{"click", "double"}));
}

TEST(Buttons, RaiseClickForTheUsersClickAndForValueTrue) {
  Window window;
  // Both buttons are declared after the window, so they are destroyed before the form and the
  // panel that are their parents.
  CommandButton c_transfert(window, "c_transfert", 0);
  Button3D c_saisie(window.fond_saisie, "c_saisie", 1);
  c_transfert.Move(100, 5000, 1500, 400);
  c_saisie.Move(100, 1000, 1500, 400);
  window.Show();
  std::vector<std::string> clicked;
  c_transfert.OnClick = [&] { clicked.push_back("transfert"); };
  c_saisie.OnClick = [&] { clicked.push_back("saisie"); };
  simulated_user::Click(c_transfert);
  simulated_user::Click(c_saisie);
  c_saisie.Value(true);
  c_transfert.Enabled(false);
  simulated_user::Click(c_transfert);
  // Value(true) accounts for the second "saisie"; the last simulated click meets a disabled button
  // and adds nothing.
  EXPECT_EQ(clicked, (std::vector<std::string>{"transfert", "saisie", "saisie"}));
}

TEST(Focus, MovesBetweenControlsWithLostFocusThenGotFocusButNotForABox) {
  Window window;
  std::vector<std::string> events;
  window.first.OnGotFocus = [&] { events.push_back("first got"); };
  window.first.OnLostFocus = [&] { events.push_back("first lost"); };
  window.second.OnGotFocus = [&] { events.push_back("second got"); };
  // The handlers are already set when the form is shown, so a focus given at that moment would be
  // recorded too; "first got" may still appear only once.
  window.Show();
  window.first.SetFocus();
  simulated_user::ProcessEvents();
  window.second.SetFocus();
  simulated_user::ProcessEvents();
  {
    // The box comes up while the second text box has the focus. Giving the focus back afterwards
    // must not raise a second "second got".
    test_support::ScriptedInteraction script;
    script.ExpectBox("La demande a été annulée...");
    platform::app::MsgBox("La demande a été annulée...");
  }
  simulated_user::ProcessEvents();
  EXPECT_EQ(events, (std::vector<std::string>{"first got", "first lost", "second got"}));
  EXPECT_TRUE(window.second.HasFocus());
}

}  // namespace
