// The controls that hold one value: a change by the program raises the event a change by
// the user raises (check box and option Click, text and input-control Change), before
// the setter returns.

#include "platform/ui/check_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/option_button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/saisie.h"
#include "platform/ui/simulated_user.h"
#include "platform/ui/text_box.h"
#include "platform/vb/dates.h"
#include "platform/vb/error.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform::ui;

struct Window : Form {
  Window() : Form("principale") {
    Check1.Move(100, 100, 2000, 300);
    Saisie1.Move(100, 600, 5000, 400);
  }
  CheckBox Check1{*this, "Check1"};
  Saisie Saisie1{*this, "Saisie1", 1};
  TextBox fiche_text{*this, "fiche_text", -1, true};
};

TEST(CheckBoxValue, SetByTheProgramRaisesClickOnceBeforeReturning) {
  Window window;
  std::vector<std::int16_t> seen;
  window.Check1.OnClick = [&] { seen.push_back(window.Check1.Value()); };
  window.Check1.Value(vbChecked);
  EXPECT_EQ(seen, std::vector<std::int16_t>{vbChecked});
  window.Check1.Value(vbChecked);  // no change, no click
  window.Check1.Value(vbUnchecked);
  EXPECT_EQ(seen, (std::vector<std::int16_t>{vbChecked, vbUnchecked}));
  EXPECT_THROW(window.Check1.Value(3), platform::vb::Error);
}

TEST(CheckBoxValue, TheUsersClickTicksItAndRaisesClick) {
  Window window;
  window.Show();
  int clicks = 0;
  window.Check1.OnClick = [&] { ++clicks; };
  simulated_user::Click(window.Check1);
  EXPECT_EQ(window.Check1.Value(), vbChecked);
  EXPECT_EQ(clicks, 1);
}

TEST(OptionButtons, OfOneContainerExcludeEachOtherAndRaiseClickWhenChosen) {
  Window window;
  Frame frame(window, "Frame2");
  OptionButton sheets(frame, "opt_imp", 0);
  OptionButton table(frame, "opt_imp", 1);
  int clicks = 0;
  table.OnClick = [&] { ++clicks; };
  sheets.Value(true);
  table.Value(true);
  EXPECT_FALSE(sheets.Value());
  EXPECT_TRUE(table.Value());
  EXPECT_EQ(clicks, 1);
  table.Value(true);
  EXPECT_EQ(clicks, 1);
}

TEST(TextValues, SetByTheProgramRaiseChangeOnlyWhenTheTextChanges) {
  Window window;
  int changes = 0;
  window.Saisie1.OnChange = [&] { ++changes; };
  window.Saisie1.Text("01");
  window.Saisie1.Text("01");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(window.Saisie1.Text(), "01");
  window.Show();
  // Clicked at its right, the field takes the typed character after its text.
  simulated_user::ClickAt(window.Saisie1, static_cast<float>(window.Saisie1.Width() - 30),
                          static_cast<float>(window.Saisie1.Height()) / 2);
  simulated_user::Type(window.Saisie1, "2");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(window.Saisie1.Text(), "012");
}

// A long text written by the program into a narrow field is seen from its beginning; the
// person who comes into the field types on at its end.
TEST(TextValues, AFieldFilledByTheProgramShowsItsTextFromItsBeginning) {
  Window window;
  TextBox designation(window, "designation");
  designation.Move(100, 1200, 1200, 315);
  window.Saisie1.Move(100, 600, 1200, 315);
  window.fiche_text.Visible(false);
  window.Show();
  const std::string longue = "Pompe à chaleur géothermique sol/sol";
  designation.Text(longue);
  window.Saisie1.Text(longue);
  EXPECT_EQ(designation.SelStart(), 0);
  EXPECT_EQ(layout::Problems(window), std::vector<std::string>{});
  simulated_user::Type(designation, "e");
  EXPECT_EQ(designation.Text(), longue + "e");
}

TEST(TextValues, AMultiLineTextJoinsItsLinesWithCrLf) {
  Window window;
  window.fiche_text.Text("Murs\r\nToits");
  EXPECT_EQ(window.fiche_text.Text(), "Murs\r\nToits");
  window.fiche_text.MaxLength(4);
  window.fiche_text.Text("Plancher");
  EXPECT_EQ(window.fiche_text.Text(), "Plan");
}

TEST(SaisieControl, KeepsItsCaptionUnitFormatsAndTitleStyle) {
  Window window;
  Saisie& field = window.Saisie1;
  field.Intitule("Temps de pose estimé");
  field.unite("h.");
  field.Format(3);
  field.Format_affichage("0.00");
  field.MaxLength(5);
  field.Tag("9");
  EXPECT_EQ(field.Intitule(), "Temps de pose estimé");
  EXPECT_EQ(field.unite(), "h.");
  EXPECT_EQ(field.Format(), 3);
  EXPECT_EQ(field.Format_affichage(), "0.00");
  field.Text("123456");
  EXPECT_EQ(field.Text(), "12345");
  field.style_titre(true);
  EXPECT_TRUE(field.style_titre());
  field.BackColor(0x6FFFFF);
  EXPECT_EQ(field.BackColor(), 0x6FFFFF);
}

// A window builds its pages hidden: a field set up there shows, once its page is shown, the
// caption, unit and size it was last given, cut only where the caption does not fit.
TEST(SaisieControl, SetUpOnAHiddenPageIsLaidOutWhenThePageIsShown) {
  Window window;
  window.fiche_text.Visible(false);
  window.Move(0, 0, 6000, 3000);
  Frame page(window, "page");
  page.Move(100, 1100, 5000, 600);
  page.Visible(false);
  window.Show();
  Saisie field(page, "Saisie2", 2);
  field.Move(100, 150, 1500, 315);
  field.Intitule("Puissance absorbée 1");
  field.unite("kW");
  field.Move(100, 150, 4700, 315);
  page.Visible(true);
  EXPECT_EQ(layout::Problems(window), std::vector<std::string>{});

  page.Visible(false);
  field.Move(100, 150, 1500, 315);
  page.Visible(true);
  EXPECT_EQ(layout::Problems(window), std::vector<std::string>{"Saisie2(2): caption \"Puissa\u2026\" clipped"});
}

TEST(ProgressBarValue, RefusesValuesOutsideItsRange) {
  Window window;
  ProgressBar gauge(window, "gauge");
  gauge.Value(40);
  EXPECT_EQ(gauge.Value(), 40);
  try {
    gauge.Value(101);
    FAIL() << "no error";
  } catch (const platform::vb::Error& error) {
    EXPECT_EQ(error.number(), 380);
  }
  EXPECT_EQ(gauge.Value(), 40);
}

TEST(DatePickerValue, KeepsTheDayAndRaisesChangeOnlyForTheUser) {
  Window window;
  DatePicker picker(window, "DTPicker1");
  int changes = 0;
  picker.OnChange = [&] { ++changes; };
  picker.Value(platform::vb::DateSerial(2024, 2, 29) + 0.75);
  EXPECT_EQ(picker.Value(), platform::vb::DateSerial(2024, 2, 29));
  EXPECT_EQ(picker.CustomFormat(), "dd/MM/yyyy");
  EXPECT_EQ(changes, 0);
}

}  // namespace
