// The status-bar service on a small stand-in main window: information and alerts, and the
// progress gauge of a long task.

#include "framework/gestwin_barre_etat.h"
#include "platform/vb/events.h"
#include "programme_essai/suite_essai.h"

#include <gtest/gtest.h>

namespace {

using GESTWIN::Barre_Etat_Message;
using programme_essai::Principale_Essai;
using programme_essai::Suite_Essai;

class StatusBar : public ::testing::Test {
 protected:
  StatusBar() { suite.Demarrer(); }
  Principale_Essai& Principale() { return suite.principale; }
  // The panels count from 1: the first makes room for the gauge, the second is the alert marker
  // and the third carries the text.
  bool Alerte() { return Principale().StatusBar1.Panels()(2).Visible(); }
  bool Zone_Jauge() { return Principale().StatusBar1.Panels()(1).Visible(); }
  std::string Texte() { return Principale().StatusBar1.Panels()(3).Text(); }

  Suite_Essai suite;
};

TEST_F(StatusBar, AnInformationAfterAnAlertHidesTheMarkerAgain) {
  // The surrounding blanks are cut from both the panel text and the tooltip.
  Barre_Etat_Message(nullptr, GESTWIN::Alerte, "  La demande a été annulée...  ");
  EXPECT_TRUE(Alerte());
  EXPECT_EQ(Texte(), "La demande a été annulée...");
  EXPECT_EQ(Principale().StatusBar1.ToolTipText(), "La demande a été annulée...");

  // Within the event that wrote the alert, a hint leaves it to be read.
  Barre_Etat_Message(nullptr, GESTWIN::Information, "Modifier la propriété...");
  EXPECT_TRUE(Alerte());
  EXPECT_EQ(Texte(), "La demande a été annulée...");

  // Letting the pending events run ends the event that wrote the alert; from then on an
  // information may replace the text and hide the marker.
  platform::vb::DoEvents();
  Barre_Etat_Message(nullptr, GESTWIN::Information, "Élément enregistré.");
  EXPECT_FALSE(Alerte());
  EXPECT_EQ(Texte(), "Élément enregistré.");
}

// The window is passed by reference. A null one comes back as the main window for an information,
// but stays null for a progress message.
TEST_F(StatusBar, WithoutWindowTheMainWindowIsUsedAndGivenBack) {
  platform::ui::Form* fenetre = nullptr;
  Barre_Etat_Message(fenetre, GESTWIN::Information, "x");
  EXPECT_EQ(fenetre, &Principale());

  platform::ui::Form* inchangee = nullptr;
  Barre_Etat_Message(inchangee, GESTWIN::Progression, "0");
  EXPECT_EQ(inchangee, nullptr);
}

TEST_F(StatusBar, ATaskShowsItsTextOnceThenMovesTheGaugeAndHidesItAtZero) {
  Barre_Etat_Message(nullptr, GESTWIN::Progression, "10 Copie des éléments");
  EXPECT_TRUE(Zone_Jauge());
  EXPECT_TRUE(Principale().gauge.Visible());
  EXPECT_EQ(Principale().gauge.Value(), 10);
  EXPECT_EQ(Texte(), " Copie des éléments");

  // While a task is running only the number counts: the gauge moves on and the first text stays.
  // Reaching 100 does not end the task; the message "0" does.
  Barre_Etat_Message(nullptr, GESTWIN::Progression, "40 Autre texte");
  Barre_Etat_Message(nullptr, GESTWIN::Progression, "100");
  EXPECT_EQ(Principale().gauge.Value(), 100);
  EXPECT_EQ(Texte(), " Copie des éléments");

  Barre_Etat_Message(nullptr, GESTWIN::Progression, "0");
  EXPECT_FALSE(Zone_Jauge());
  EXPECT_FALSE(Principale().gauge.Visible());
  EXPECT_EQ(Principale().gauge.Value(), 0);
}

TEST_F(StatusBar, TheTextOfATaskStartsAfterItsPercentage) {
  // One row has a one-digit and the other a two-digit percentage, so a text cut at a fixed column
  // would fail on one of them. The blank after the number is kept.
  for (const auto& [message, texte] : std::vector<std::pair<std::string, std::string>>{
           {"5 Lecture", " Lecture"}, {"50 Lecture des fiches", " Lecture des fiches"}}) {
    Barre_Etat_Message(nullptr, GESTWIN::Progression, message);
    EXPECT_EQ(Texte(), texte);
    // Ending the task is necessary before the next row, whose text would otherwise be ignored as
    // that of a task already running.
    Barre_Etat_Message(nullptr, GESTWIN::Progression, "0");
  }
}

TEST_F(StatusBar, ProgressOnAHiddenMainWindowShowsNothing) {
  // The gauge must stay at 0 as well, so that no half-started task is left behind on the hidden
  // window.
  Principale().Hide();
  Barre_Etat_Message(nullptr, GESTWIN::Progression, "10 Copie");
  EXPECT_FALSE(Zone_Jauge());
  EXPECT_EQ(Principale().gauge.Value(), 0);
}

TEST_F(StatusBar, AnotherWindowOrLevelShowsNothingWhereThereIsNoStatusBar) {
  // Three calls that must pass without effect: a form that has no status bar, a level that is none
  // of the known ones, and a percentage above 100.
  Barre_Etat_Message(suite.impression, GESTWIN::Alerte, "x");  // no StatusBar1 on it
  Barre_Etat_Message(nullptr, 4, "x");
  Barre_Etat_Message(nullptr, GESTWIN::Progression, "150 trop");
  EXPECT_EQ(Texte(), "");
  EXPECT_FALSE(Alerte());
  EXPECT_FALSE(Zone_Jauge());
}

}  // namespace
