// The DDE client against a stand-in server of the suite.

#include "framework/gestdde_dde.h"
#include "platform/ui/application.h"
#include "programme_essai/feuilles_essai.h"
#include "test_support/isolated_links.h"
#include "test_support/standin.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

class DdeClient : public ::testing::Test {
 protected:
  // A stand-in serving APPLIC|PRINCIPALE, which accepts or refuses every command.
  void Servir(const std::string& reponse) {
    // The instructions are given before the server is launched, and the wait for "ready" holds the
    // test until it answers. A command sent earlier could find the topic unserved, which is the -1
    // case.
    serveur.Instruct({"serve\tAPPLIC\tPRINCIPALE\t" + reponse});
    ASSERT_NE(platform::process::Shell(dossier.windows("APPLIC.EXE")), 0);
    ASSERT_TRUE(serveur.WaitForEvent("ready"));
  }
  std::string Barre() const { return principale.StatusBar1.Panels()(3).Text(); }
  // The main window hides panel 2 when it is built, so a visible panel means that an alert was
  // raised since.
  bool Alerte() const { return principale.StatusBar1.Panels()(2).Visible(); }

  programme_essai::Principale_Essai principale;  // made first: the links need the application
  const test_support::IsolatedLinks liens;
  test_support::TempFolder dossier;
  test_support::StandIn serveur{dossier.host(), "APPLIC.EXE"};
};

TEST_F(DdeClient, AnAcceptedCommandReturnsOne) {
  Servir("accept");
  EXPECT_EQ(
      GESTDDE::DDE_Execute(&principale, " APPLIC|PRINCIPALE ", " CATALOGUE;9;Dép;;FERMETURE_OK; ", true), 1);
  // The outer blanks of the command are gone on the server's side, while the empty item between
  // the two semicolons, the final semicolon and the accented letter arrive unchanged.
  EXPECT_TRUE(serveur.WaitForEvent("execute CATALOGUE;9;Dép;;FERMETURE_OK;"));
  EXPECT_EQ(Barre(), "");
}

TEST_F(DdeClient, ARefusedCommandReturnsZeroWithItsAlert) {
  Servir("refuse");
  EXPECT_EQ(GESTDDE::DDE_Execute(&principale, "APPLIC|PRINCIPALE", "RAPPEL;X", true), 0);
  EXPECT_EQ(Barre(), "La demande a été annulée...");
  EXPECT_TRUE(Alerte());
}

TEST_F(DdeClient, ATopicNobodyServesReturnsMinusOne) {
  // No server is started in this test. The silent call comes first because the second one leaves
  // its text in the bar, and the check for an empty bar would then fail. The message shows APPLIC,
  // the first six letters of APPLICATION.
  EXPECT_EQ(GESTDDE::DDE_Execute(&principale, "APPLICATION|PRINCIPALE", "X", false), -1);
  EXPECT_EQ(Barre(), "");
  EXPECT_EQ(GESTDDE::DDE_Execute(&principale, "APPLICATION|PRINCIPALE", "X", true), -1);
  EXPECT_EQ(Barre(), "Le module APPLIC ne répond pas...");
  EXPECT_TRUE(Alerte());
}

}  // namespace
