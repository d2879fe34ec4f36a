// The real file dialogs leave nothing in the user's configuration folder: Qt's history of
// them is not kept there. A program of its own, so that Qt takes that folder from this test.

#include "platform/app/interaction.h"
#include "platform/ui/application.h"
#include "platform/ui/simulated_user.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace app = platform::app;

TEST(FileDialogHistory, OpenAndSaveDialogsWriteNothingIntoTheUsersConfiguration) {
  const test_support::TempFolder configuration;
  const test_support::TempFolder donnees;
  donnees.Write("STATIONS.TXT", "7005\r\n");
  ::setenv("XDG_CONFIG_HOME", configuration.host().c_str(), 1);
  static int argc = 1;
  static char name[] = "mistrel";
  static char* argv[] = {name, nullptr};
  const std::shared_ptr<app::Interaction> essai = app::InstallInteraction(nullptr);
  platform::ui::StartApplication(argc, argv);

  app::FileRequest demande;
  demande.initial_folder = donnees.windows();
  const std::vector<std::function<void()>> dialogues = {
      [&] { app::CurrentInteraction().OpenFileName(demande); },
      [&] { app::CurrentInteraction().SaveFileName(demande); }};
  for (const auto& dialogue : dialogues) platform::ui::simulated_user::AnswerDialog(dialogue, "Annuler");
  app::InstallInteraction(essai);
  EXPECT_TRUE(std::filesystem::is_empty(configuration.host()))
      << std::filesystem::directory_iterator(configuration.host())->path();
}

}  // namespace
