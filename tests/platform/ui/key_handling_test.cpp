// Keys: the form sees them first with key preview, a key code set to 0 stops the key's
// own action, and the key-press handler drops or replaces the character typed (the
// accepted-key handshake of the record sheet).

#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/ui/text_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace platform::ui;

// Letter key codes run on from vbKeyA, which is 65, so these are 66 and 67. A key code names the
// key and not the character: the press of the B key arrives as 98, a small b.
constexpr std::int16_t kKeyB = vbKeyA + 1;
constexpr std::int16_t kKeyC = vbKeyA + 2;

// Form and field write their events into one journal, so a single comparison checks the order
// across both. Handlers get the key by reference, and the value they leave in it decides what
// happens next. The field's key-down handler notes its verdict in accepted and its key-press
// handler reads it, so the down must come before the press.
struct Sheet : Form {
  Sheet() : Form("principale") {
    KeyPreview(true);
    OnKeyDown = [this](std::int16_t& key, std::int16_t shift) {
      journal.push_back("form down " + std::to_string(key) + "/" + std::to_string(shift));
      // The entry is written before the code is zeroed, so the journal shows 118 for F7 although
      // the field gets no key-down.
      if (key == vbKeyF7) key = 0;  // a shortcut of the window
    };
    OnKeyPress = [this](std::int16_t& ascii) { journal.push_back("form press " + std::to_string(ascii)); };
    field.Move(100, 100, 3000, 400);
    field.OnKeyDown = [this](std::int16_t& key, std::int16_t) {
      journal.push_back("field down " + std::to_string(key));
      // Set afresh on each key-down, so a refusal does not stick: A leaves 0 and its character is
      // dropped, then C leaves 67 and its character is kept.
      accepted = key;
      if (key == vbKeyA || key == vbKeyBack) {
        accepted = 0;
        key = 0;
      }
    };
    field.OnKeyPress = [this](std::int16_t& ascii) {
      journal.push_back("field press " + std::to_string(ascii));
      if (accepted == 0) ascii = 0;
      if (ascii == '.') ascii = ',';
    };
    field.OnKeyUp = [this](std::int16_t& key, std::int16_t) { journal.push_back("field up " + std::to_string(key)); };
  }
  TextBox field{*this, "Saisie_texte"};
  std::vector<std::string> journal;
  // No key-down seen yet. It must not be 0, the one value that makes the key-press handler drop
  // the character.
  std::int16_t accepted = -1;
};

class KeyHandling : public ::testing::Test {
 protected:
  void SetUp() override {
    sheet.Show();
    simulated_user::ProcessEvents();
  }
  Sheet sheet;
};

TEST_F(KeyHandling, TheFormSeesTheKeyBeforeTheControl) {
  simulated_user::PressKey(sheet.field, kKeyB);
  EXPECT_EQ(sheet.journal, (std::vector<std::string>{"form down 66/0", "field down 66", "form press 98",
                                                      "field press 98", "field up 66"}));
  EXPECT_EQ(sheet.field.Text(), "b");
}

TEST_F(KeyHandling, AKeyTheFormTakesNeverReachesTheControl) {
  simulated_user::PressKey(sheet.field, vbKeyF7);
  // Zeroing the key withholds the down but not the release, so the field still journals its
  // key-up.
  EXPECT_EQ(sheet.journal, (std::vector<std::string>{"form down 118/0", "field up 118"}));
}

TEST_F(KeyHandling, TheModifiersArrivePackedInShift) {
  simulated_user::PressKey(sheet.field, vbKeyRight, vbCtrlMask);
  EXPECT_EQ(sheet.journal.front(), "form down 39/2");
}

TEST_F(KeyHandling, AKeyPressHandlerDropsTheCharacterOfAKeyTheKeyDownTook) {
  simulated_user::PressKey(sheet.field, vbKeyA);
  simulated_user::PressKey(sheet.field, kKeyC);
  EXPECT_EQ(sheet.field.Text(), "c");
}

TEST_F(KeyHandling, AKeyPressHandlerMayTypeAnotherCharacter) {
  simulated_user::Type(sheet.field, "1.5");
  EXPECT_EQ(sheet.field.Text(), "1,5");
}

TEST_F(KeyHandling, AKeyCodeSetToZeroStopsTheKeysOwnAction) {
  sheet.field.Text("xyz");
  // Puts the caret behind the z, so that Backspace has something to delete. With the caret at the
  // start, an unchanged text would prove nothing.
  sheet.field.SelStart(3);
  simulated_user::PressKey(sheet.field, vbKeyBack);
  EXPECT_EQ(sheet.field.Text(), "xyz");
  sheet.field.OnKeyDown = nullptr;
  // With its key-down handler gone, nothing sets accepted any more. The 0 left by the first
  // Backspace would make the key-press handler drop this one too.
  sheet.accepted = vbKeyBack;
  simulated_user::PressKey(sheet.field, vbKeyBack);
  EXPECT_EQ(sheet.field.Text(), "xy");
}

// Keys as the window system delivers them (to the window, which hands them on to its focus
// widget) reach the form first, as those sent to the control do.
struct WindowKey {
  std::string name;
  std::int16_t key;
};

class WindowKeys : public KeyHandling, public testing::WithParamInterface<WindowKey> {};

TEST_P(WindowKeys, ReachTheFormBeforeTheFocusedControl) {
  // The window hands a key on to its focus widget, so the focus has to be settled before the key
  // is sent.
  sheet.field.SetFocus();
  simulated_user::ProcessEvents();
  simulated_user::PressKeyInWindow(sheet, GetParam().key);
  const std::string form_down = "form down " + std::to_string(GetParam().key) + "/0";
  ASSERT_FALSE(sheet.journal.empty());
  EXPECT_EQ(sheet.journal.front(), form_down);
  EXPECT_EQ(std::count(sheet.journal.begin(), sheet.journal.end(), form_down), 1);  // routed once
}

// The function at the end turns each name into the test's suffix, so names must be unique and made
// of letters and digits. F7 is the one key here that the form zeroes.
INSTANTIATE_TEST_SUITE_P(FunctionKeys, WindowKeys,
                         testing::Values(WindowKey{"F2", vbKeyF2}, WindowKey{"F7", vbKeyF7}, WindowKey{"F9", vbKeyF9},
                                         WindowKey{"Escape", vbKeyEscape}),
                         [](const testing::TestParamInfo<WindowKey>& key) { return key.param.name; });

}  // namespace
