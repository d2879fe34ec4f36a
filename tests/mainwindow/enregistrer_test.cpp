// Saving a copy of the catalogue from the context menu of pane 0, and the role that the
// Tag of the menu's separator picks.
#include "principale_fixture.h"

#include "framework/cls_programme.h"
#include "platform/vb/conversion.h"
#include "platform/vb/error.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::app::Answer;

class EnregistrerTest : public PrincipaleTest {
 protected:
  // Opens the standard library for each test of this class. RoleTest does not derive from it and
  // so makes the same start itself.
  void SetUp() override { Demarrer(Standard() + ";;;;SAISIE"); }

  std::string Copie() const { return suite_->principal + "COPIES\\DEPTS.CAT"; }
  std::string Barre() const { return fenetre->StatusBar1.Panels()(3).Text(); }
  // The name of element 1 in the catalogue of a file.
  std::string Nom_Dans(std::string fichier) const {
    // A separate store reads the file from disk, so the name returned cannot come from the changes
    // the editor holds in memory.
    CLS_Bib_ouverture magasin;
    // A file that does not open gives a text that matches no expected name, so the comparison
    // fails and shows the reason.
    if (!magasin.Fichier_base_ouvre(fichier, "DEPARTEMENTS", false)) return "<ne s'ouvre pas>";
    std::int32_t enregistrement = 0;
    return platform::vb::CStr(magasin.Element_Charge(2, platform::vb::Variant(std::int16_t{1}), enregistrement));
  }
  // The boxes expected after the dialog, with their answers.
  void Copier(const std::string& reponse, const std::vector<std::pair<std::string, Answer>>& boites = {}) {
    // The blank and the 0 select pane 0, for which the menu entry saves a copy.
    fenetre->Menu_rien0.Tag(" 0");
    // The dialog and the boxes are announced before the click, because the handler goes through
    // all of them before it returns. An empty answer stands for Cancel.
    boxes.ExpectSaveFile(reponse);
    for (const auto& [texte, reponse_boite] : boites) boxes.ExpectBox(texte, reponse_boite);
    fenetre->Menu_enregistrer_Click();
  }
};

struct Role {
  std::string nom;
  std::string tag;
  std::string titre;
  std::string filtre;
};

class RoleTest : public PrincipaleTest, public testing::WithParamInterface<Role> {};

TEST_P(RoleTest, TheSeparatorsTagPicksTheDialogAndCancelChangesNothing) {
  Demarrer(Standard() + ";;;;SAISIE");
  // Keeps the address of pane 0's store: finding the same one after the cancel shows that the
  // library was not closed and reopened.
  const CLS_Bib_ouverture* avant = fenetre->Bib_Ouverte[0].get();
  fenetre->Menu_rien0.Tag(GetParam().tag);
  // rfind from position 0 tests for a prefix. Titles beginning with "Enregistrer" belong to the
  // save dialog, and the "Sélection" title of pane 1 to the open dialog.
  if (GetParam().titre.rfind("Enregistrer", 0) == 0) {
    boxes.ExpectSaveFile("");
  } else {
    boxes.ExpectOpenFile("");
  }
  fenetre->Menu_enregistrer_Click();
  ASSERT_EQ(boxes.FileRequests().size(), 1U);
  const platform::app::FileRequest& demande = boxes.FileRequests()[0];
  EXPECT_EQ(demande.title, GetParam().titre);
  EXPECT_EQ(demande.filter, GetParam().filtre);
  EXPECT_EQ(demande.default_extension, "*.CAT");
  EXPECT_EQ(demande.file_name, "DEPARTEMENTS_STD.CAT");
  EXPECT_EQ(fenetre->Bib_Ouverte[0].get(), avant);
  // Cancelling must not leave a store behind in pane 1 either.
  EXPECT_EQ(fenetre->Bib_Ouverte[1], nullptr);
}

// Descriptions and patterns alternate between the bars. Pane 1's filter begins with this same pair
// and adds two more.
const std::string Filtre_Copie = "Bibliothèques (*.cat)|*.CAT";

INSTANTIATE_TEST_SUITE_P(
    Tags, RoleTest,
    testing::Values(Role{"Pane0", " 0", "Enregistrer une copie de la bibliothèque sous", Filtre_Copie},
                    Role{"Empty", "", "Enregistrer une copie de la bibliothèque sous", Filtre_Copie},
                    Role{"Pane1", " 1", "Sélection d'une bibliothèque source",
                         Filtre_Copie + "|Bibliothèques DOS (*.)|*.|Bibliothèques version 16 bits (*STD.DAT)|*STD.DAT"}),
    [](const testing::TestParamInfo<Role>& cas) { return cas.param.nom; });

TEST_F(EnregistrerTest, ACopyHoldsTheLatestChangesAndTheEditorGoesOnWithItsOwnFile) {
  // The folder has to exist beforehand, since saving into a missing one fails with a path error.
  std::filesystem::create_directories(suite_->Hote("COPIES"));
  Modifier();
  Copier(Copie());
  EXPECT_EQ(Nom_Dans(Copie()), "BOURGOGNE");
  ASSERT_NE(fenetre->Bib_Ouverte[0], nullptr);
  // The editor must not move over to the copy, or later changes would go into it.
  EXPECT_NE(fenetre->Bib_Ouverte[0]->fichier_stockage(), Copie());
  EXPECT_EQ(Barre(), "Une copie du fichier 'Liste des Départements' a été réalisé avec succès...");
  EXPECT_EQ(Programme().Chemin_courant(), suite_->principal + "COPIES\\");

  // This second dialog is cancelled; it is opened only to see that it starts in the folder of the
  // last copy.
  Copier("");
  ASSERT_EQ(boxes.FileRequests().size(), 2U);
  EXPECT_EQ(boxes.FileRequests()[1].initial_folder, suite_->principal + "COPIES\\");
}

TEST_F(EnregistrerTest, AnExistingFileIsReplacedOnlyAfterYes) {
  std::filesystem::create_directories(suite_->Hote("COPIES"));
  // A content that is no catalogue, so that an unwanted overwrite shows at once.
  suite_->Ecrire("COPIES\\DEPTS.CAT", "ancien");
  Modifier();
  Copier(Copie(), {{"Le fichier 'DEPTS.CAT' existe déjà, voulez-vous le remplacer définitivement ?", Answer::No}});
  EXPECT_EQ(suite_->Lire("COPIES\\DEPTS.CAT"), "ancien");
  // After No the changes still count as unsaved.
  EXPECT_TRUE(fenetre->Bib_Ouverte[0]->Fichier_modifie());
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().title, fenetre->Bibliotheque_Courante->titre() + " : Copie du fichier");
  EXPECT_EQ(boxes.Shown().back().icon, platform::app::Icon::Stop);

  Copier(Copie(), {{"Le fichier 'DEPTS.CAT' existe déjà, voulez-vous le remplacer définitivement ?", Answer::Yes}});
  EXPECT_EQ(Nom_Dans(Copie()), "BOURGOGNE");
}

TEST_F(EnregistrerTest, ANameWithAStarIsNotSaved) {
  Modifier();
  // No box is announced for this name: the request is dropped, the changes stay unsaved and the
  // status bar stays empty.
  Copier(suite_->principal + "*.CAT");
  EXPECT_TRUE(fenetre->Bib_Ouverte[0]->Fichier_modifie());
  EXPECT_EQ(Barre(), "");
}

TEST_F(EnregistrerTest, ACopyThatCannotBeWrittenKeepsTheCatalogueOpenAndClaimsNoSuccess) {
  Modifier();
  // The ABSENT folder is not created here, so the write fails with the path-not-found text.
  Copier(suite_->principal + "ABSENT\\DEPTS.CAT", {{platform::vb::ErrorDescription(platform::vb::kPathNotFound), Answer::OK}});
  ASSERT_NE(fenetre->Bib_Ouverte[0], nullptr);
  EXPECT_EQ(fenetre->Bib_Ouverte[0]->Code_bibliotheqUE(), "DEPARTEMENTS");
  std::int32_t enregistrement = 0;
  // The open store still gives the changed name, so the failed copy lost nothing of the edit.
  EXPECT_EQ(platform::vb::CStr(fenetre->Bib_Ouverte[0]->Element_Charge(2, platform::vb::Variant(std::int16_t{1}),
                                                                         enregistrement)),
            "BOURGOGNE");
  EXPECT_EQ(Barre(), "");
}

TEST_F(EnregistrerTest, ACopyOverTheWorkingFileItselfKeepsTheCatalogueOpen) {
  const std::shared_ptr<CLS_Fichier> travail = fenetre->Bibliotheque_Courante->Fichier_Etude(1);
  Modifier();
  // The target is the file the editor is working on. It exists already, hence the question, and
  // Yes makes the copy replace it while its catalogue is open.
  Copier(travail->Chemin_Travail() + travail->Nom_Travail(),
         {{"Le fichier '" + travail->Nom_Travail() + "' existe déjà, voulez-vous le remplacer définitivement ?", Answer::Yes}});
  ASSERT_NE(fenetre->Bib_Ouverte[0], nullptr);
  EXPECT_EQ(Nom_Dans(travail->Chemin_Travail() + travail->Nom_Travail()), "BOURGOGNE");
}

}  // namespace
