// The common dialogs of a form: they ask the interaction service, pass it the settings made
// for that showing, take the path chosen and, when asked to, report a cancel as error 32755;
// the next showing starts from the defaults.

#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "platform/vb/error.h"
#include "test_support/expect_error.h"
#include "test_support/scripted_interaction.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

struct Window : Form {
  Window() : Form("principale") {
    CommonDialog1.InitDir = "C:\\ETUDES\\";
    CommonDialog1.DefaultExt = "*.CAT";
    CommonDialog1.Filter = "Bibliothèques (*.cat)|*.CAT";
    CommonDialog1.FileName("DEPARTEMENTS_STD.CAT");
    CommonDialog1.CancelError = true;
    CommonDialog1.DialogTitle = "Enregistrer une copie de la bibliothèque sous";
  }
  CommonDialog CommonDialog1{*this, "CommonDialog1"};
};

using test_support::ErrorNumberOf;

TEST(CommonDialogs, PassTheSettingsMadeForTheShowingAndTakeThePathChosen) {
  Window window;
  test_support::ScriptedInteraction script;
  script.ExpectSaveFile("C:\\ETUDES\\COPIE.CAT").ExpectOpenFile("D:\\SOURCE.CAT");
  window.CommonDialog1.ShowSave();
  EXPECT_EQ(window.CommonDialog1.FileName(), "C:\\ETUDES\\COPIE.CAT");
  window.CommonDialog1.DialogTitle = "Sélection d'une bibliothèque source";
  window.CommonDialog1.ShowOpen();
  EXPECT_EQ(window.CommonDialog1.FileName(), "D:\\SOURCE.CAT");
  ASSERT_EQ(script.FileRequests().size(), 2u);
  const auto& save = script.FileRequests().front();
  EXPECT_EQ(save.title, "Enregistrer une copie de la bibliothèque sous");
  EXPECT_EQ(save.initial_folder, "C:\\ETUDES\\");
  EXPECT_EQ(save.file_name, "DEPARTEMENTS_STD.CAT");
  EXPECT_EQ(save.filter, "Bibliothèques (*.cat)|*.CAT");
  EXPECT_EQ(save.default_extension, "*.CAT");
  // The open dialog shows only what was set for it: not the folder, filter, extension or
  // file name of the save before it.
  const auto& open = script.FileRequests().back();
  EXPECT_EQ(open.title, "Sélection d'une bibliothèque source");
  EXPECT_EQ(open.initial_folder, "");
  EXPECT_EQ(open.file_name, "");
  EXPECT_EQ(open.filter, "");
  EXPECT_EQ(open.default_extension, "");
  EXPECT_EQ(window.Get<CommonDialog>("CommonDialog1").Filter, "");
}

TEST(CommonDialogs, ACancelIsError32755OnlyForTheShowingThatAskedForIt) {
  Window window;
  test_support::ScriptedInteraction script;
  script.ExpectOpenFile("").ExpectOpenFile("").ExpectPrinterSetup(false).ExpectPrinterSetup(false);
  EXPECT_EQ(ErrorNumberOf([&] { window.CommonDialog1.ShowOpen(); }), 32755);
  EXPECT_EQ(window.CommonDialog1.FileName(), "");
  EXPECT_EQ(ErrorNumberOf([&] { window.CommonDialog1.ShowOpen(); }), 0);
  window.CommonDialog1.CancelError = true;
  EXPECT_EQ(ErrorNumberOf([&] { window.CommonDialog1.ShowPrinter(); }), 32755);
  EXPECT_EQ(ErrorNumberOf([&] { window.CommonDialog1.ShowPrinter(); }), 0);
}

}  // namespace
