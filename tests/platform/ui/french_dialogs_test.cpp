// The program's boxes and file dialogs speak French, their standard buttons too; a question
// of Yes and No is decided by a choice only.

#include "platform/app/interaction.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace app = platform::app;
namespace utilisateur = platform::ui::simulated_user;

// The program's start, with the real dialogs; the test's own service comes back after.
class FrenchDialogs : public testing::Test {
 protected:
  void SetUp() override {
    // Static, so the arguments outlive this call and keep the same address in each test of the
    // fixture.
    static int argc = 1;
    static char name[] = "dovrane";
    static char* argv[] = {name, nullptr};
    // Returns the service in place until now, which is kept so that TearDown can put it back.
    test_service_ = app::InstallInteraction(nullptr);
    platform::ui::StartApplication(argc, argv);
  }
  void TearDown() override { app::InstallInteraction(test_service_); }

  // The order of buttons in a box varies between desktops, so captions are sorted before an exact
  // comparison.
  static std::vector<std::string> Sorted(std::vector<std::string> captions) {
    std::sort(captions.begin(), captions.end());
    return captions;
  }

 private:
  std::shared_ptr<app::Interaction> test_service_;
};

TEST_F(FrenchDialogs, AQuestionBoxOffersOuiAndNon) {
  // OK is an answer this box cannot give, so a variable left unset would fail the check.
  app::Answer reponse = app::Answer::OK;
  // The box blocks until it is answered, so it is opened inside the callback while AnswerDialog
  // presses the named button. The captions of the buttons it saw are returned.
  const auto boutons = utilisateur::AnswerDialog(
      [&] {
        reponse = app::MsgBox("Voulez-vous conserver les modifications apportées au fichier 'Départements' ?",
                              app::Buttons::YesNo, app::Icon::Question, "Dovrane : Fermeture du programme");
      },
      "Non");
  EXPECT_EQ(Sorted(boutons), (std::vector<std::string>{"Non", "Oui"}));
  EXPECT_EQ(reponse, app::Answer::No);
}

// Escape pressed in a shown box, which is then answered "Oui" when it is still shown.
struct Echappe_Cas {
  // Becomes part of the test's name, so it may hold only letters and digits.
  std::string nom;
  app::Buttons boutons;
  app::Answer reponse;
};

class EchappeTest : public FrenchDialogs, public testing::WithParamInterface<Echappe_Cas> {};

TEST_P(EchappeTest, EscapeAnswersOnlyABoxThatOffersCancel) {
  app::Answer reponse = app::Answer::OK;
  // Escape comes first. A YesNo box ignores it, stays open and is answered Yes by "Oui". A
  // YesNoCancel box closes on it with Cancel, and "Oui" is not needed.
  utilisateur::AnswerDialog(
      [&] {
        reponse = app::MsgBox("Voulez-vous conserver les modifications apportées au fichier 'Départements' ?",
                              GetParam().boutons, app::Icon::Question, "Dovrane : Fermeture du programme");
      },
      "Oui", platform::ui::vbKeyEscape);
  EXPECT_EQ(reponse, GetParam().reponse);
}

INSTANTIATE_TEST_SUITE_P(
    Boites, EchappeTest,
    testing::Values(Echappe_Cas{"YesNoIgnoresIt", app::Buttons::YesNo, app::Answer::Yes},
                    Echappe_Cas{"YesNoCancelCancels", app::Buttons::YesNoCancel, app::Answer::Cancel}),
    [](const testing::TestParamInfo<Echappe_Cas>& cas) { return cas.param.nom; });

TEST_F(FrenchDialogs, TheSaveDialogOffersEnregistrerAndAnnuler) {
  app::FileRequest demande;
  demande.title = "Enregistrer une copie";
  demande.file_name = "COPIE.CAT";
  demande.filter = "Bibliothèques (*.cat)|*.CAT";
  // A starting text no dialog returns: the empty string at the end then proves that the cancelled
  // dialog did answer.
  std::string choisi = "pas de réponse";
  const auto boutons = utilisateur::AnswerDialog(
      [&] { choisi = app::CurrentInteraction().SaveFileName(demande); }, "Annuler");
  // Looked up one by one, because a file dialog may have more buttons than these two.
  EXPECT_NE(std::find(boutons.begin(), boutons.end(), "Enregistrer"), boutons.end()) << testing::PrintToString(boutons);
  EXPECT_NE(std::find(boutons.begin(), boutons.end(), "Annuler"), boutons.end());
  EXPECT_EQ(choisi, "");
}

}  // namespace
