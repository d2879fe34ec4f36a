// The image chooser as the record sheet opens it: its reply, the folder and
// file it opens on, which files can be chosen, the fitted preview, the
// current folder it leaves, and the window as it is seen.

#include "dialogs/feuil_image_select.h"
#include "framework/cls_programme.h"
#include "framework/declaration.h"
#include "impression_essai.h"
#include "platform/files/paths.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "test_support/bitmap.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace simulated_user = platform::ui::simulated_user;
using programme_essai::Entree;

// Drive P: holds the pictures; the process works in a folder of its own, put
// back after.
struct Dessins_Essai {
  // The pictures are written before drive P: is pointed at their folder and before the process
  // moves into TRAVAIL, so both moves land on folders that exist. PLANS holds one file for each
  // case: MUR is tiny, GRAND is wide, HAUT is tall, PLAN.DXF can be listed but is no bitmap, and
  // Z_FAUX.BMP has the right extension over plain text.
  explicit Dessins_Essai(const programme_essai::Suite_Essai &suite)
      : racine(suite.Hote("DESSINS")) {
    suite.Ecrire("DESSINS\\RACINE.BMP", test_support::Bitmap(2, 1));
    suite.Ecrire("DESSINS\\PLANS\\MUR.BMP", test_support::Bitmap(2, 1));
    suite.Ecrire("DESSINS\\PLANS\\GRAND.BMP", test_support::Bitmap(900, 30));
    suite.Ecrire("DESSINS\\PLANS\\HAUT.BMP", test_support::Bitmap(30, 900));
    suite.Ecrire("DESSINS\\PLANS\\PLAN.DXF", "0\nSECTION\n");
    suite.Ecrire("DESSINS\\PLANS\\Z_FAUX.BMP", "pas une image");
    suite.Ecrire("DESSINS\\TRAVAIL\\ICI.BMP", test_support::Bitmap(2, 1));
    platform::files::SetDriveFolder('P', racine);
    fs::current_path(racine / "TRAVAIL");
  }
  // Undoes the two process-wide settings, which would otherwise leak into the next test: the
  // working folder returns to the saved one, and an empty path takes drive P: away.
  ~Dessins_Essai() {
    fs::current_path(avant);
    platform::files::SetDriveFolder('P', {});
  }
  // Initialised before the constructor body runs, so it holds the folder the process was in before
  // the move to TRAVAIL.
  fs::path avant = fs::current_path();
  fs::path racine;
};

class FeuilImageSelect : public ::testing::Test {
protected:
  // Registers the chooser as modal window 4 in the program's profile, then starts the program, so
  // the entry exists by the time Ouvrir asks for Entree(4). The instance function hands out this
  // fixture's own dialogue, which lets a test inspect the very window the program opens.
  FeuilImageSelect() {
    Profil_Programme profil = Declaration::Profil();
    profil.fenetres.push_back({.numero = 4,
                               .feuille = "feuil_image_select",
                               .instance = [this] { return &dialogue; },
                               .designation = "Sélection d'une image",
                               .utilisation = 4,
                               .modale = true});
    Declaration::Profil_Installer(std::move(profil));
    suite.Demarrer();
  }

  // Opens window 4 on the request, runs the actions once it is shown, and gives
  // the reply left in its entry.
  std::string Ouvrir(const std::string &demande,
                     const std::function<void()> &actions) {
    // The entry's command carries both directions: the request goes in before the opening and the
    // reply is read from the same place after it. The actions are registered first because the
    // opening is modal, and they must end by closing the window, through a choice, a cancel or a
    // close.
    Entree(4)->Commande(platform::vb::Variant(demande));
    boxes.WhenShown("feuil_image_select", actions);
    Entree(4)->Ouvrir(true);
    return platform::vb::CStr(Entree(4)->Commande());
  }
  void Cliquer(const std::string &cle) {
    simulated_user::ClickButton(dialogue.Toolbar_principale,
                                dialogue.Toolbar_principale.Buttons()(cle));
  }
  // A key pressed in the shown window, where the file list has the focus.
  void Touche(std::int16_t code) {
    simulated_user::PressKey(dialogue.File1, code);
  }
  // The name must match the listed one exactly, capitals included. A missing name records a
  // failure but does not stop the test, which goes on with the first row.
  std::int16_t Position(const std::string &fichier) const {
    for (std::int16_t k = 0; k < dialogue.File1.ListCount(); ++k) {
      if (dialogue.File1.List(k) == fichier)
        return k;
    }
    ADD_FAILURE() << fichier << " is not listed";
    return 0;
  }
  // The tests take the state of this button as the sign that the current file can be chosen.
  bool Selection_Active() const {
    return dialogue.Toolbar_principale.Buttons()("selection").Enabled();
  }
  std::string Etat() const { return dialogue.StatusBar1.Panels()(3).Text(); }
  // In capitals, so callers must compare it with text put in capitals too.
  std::string Travail() const {
    return platform::vb::UCase(
        platform::files::WindowsPath(dessins.racine / "TRAVAIL"));
  }

  test_support::IsolatedLinks liens;
  test_support::ScriptedInteraction boxes;
  programme_essai::Suite_Essai suite;
  // Declared after suite because its constructor writes through it. Destruction runs in reverse,
  // so the working folder and drive P: are put back while suite still exists.
  Dessins_Essai dessins{suite};
  feuil_image_select dialogue;
};

// What the user does once the chooser is shown.
enum class Geste {
  // The enum is scoped, so this name does not hide the Entree() function that the fixture calls.
  Entree,
  Selectionner,
  Double_Clic_En_Tete,
  Echap,
  Annuler,
  Fermer
};

// A request reads "path;pattern;", and the reply keeps the path with its closing semicolon but
// drops the pattern. An empty reply means nothing was chosen.
struct Cas_Reponse {
  const char *nom;
  const char *demande;
  Geste geste;
  const char *reponse;
};

class ReponseDuChoix : public FeuilImageSelect,
                       public ::testing::WithParamInterface<Cas_Reponse> {
protected:
  void Faire(Geste geste) {
    switch (geste) {
    case Geste::Entree:
      return Touche(platform::ui::vbKeyReturn);
    case Geste::Selectionner:
      return Cliquer("selection");
    case Geste::Double_Clic_En_Tete:
      // The point falls on the first row. With PLANS listed under *.BMP that is GRAND.BMP, the
      // file the table expects.
      return simulated_user::DoubleClickAt(dialogue.File1, 300, 60);
    case Geste::Echap:
      return Touche(platform::ui::vbKeyEscape);
    case Geste::Annuler:
      return Cliquer("annuler");
    case Geste::Fermer:
      return simulated_user::CloseWindow(dialogue);
    }
  }
};

// Whatever the gesture, the window must also end up unloaded and its entry no longer marked as
// loaded, so that it can be opened again.
TEST_P(ReponseDuChoix, LeavesTheChosenFileOrNothingInItsEntry) {
  const Cas_Reponse &cas = GetParam();
  EXPECT_EQ(Ouvrir(cas.demande, [&] { Faire(cas.geste); }), cas.reponse);
  EXPECT_FALSE(dialogue.Loaded());
  EXPECT_FALSE(Entree(4)->chargee());
}

// The first row asks for "mur.bmp" and expects "MUR.BMP": the reply takes the name as listed, not
// as requested. The double-click row names a folder alone, so nothing is selected beforehand and
// the click has to select and choose at once. The root row guards against a doubled separator,
// "P:\\RACINE.BMP".
const Cas_Reponse kCas_Reponse[] = {
    {"EnterChoosesTheRequestedBitmap", "P:\\PLANS\\mur.bmp;*.BMP;",
     Geste::Entree, "P:\\PLANS\\MUR.BMP;"},
    {"SelectionnerChoosesIt", "P:\\PLANS\\MUR.BMP;*.BMP;", Geste::Selectionner,
     "P:\\PLANS\\MUR.BMP;"},
    {"ADoubleClickChoosesTheFileClicked", "P:\\PLANS\\;*.BMP;",
     Geste::Double_Clic_En_Tete, "P:\\PLANS\\GRAND.BMP;"},
    {"AFileOfTheRootFolderHasOneBackslash", "P:\\RACINE.BMP;*.BMP;",
     Geste::Entree, "P:\\RACINE.BMP;"},
    {"EscapeCancels", "P:\\PLANS\\MUR.BMP;*.BMP;", Geste::Echap, ""},
    {"AnnulerCancels", "P:\\PLANS\\MUR.BMP;*.BMP;", Geste::Annuler, ""},
    {"ClosingTheWindowLeavesNoReply", "P:\\PLANS\\MUR.BMP;*.BMP;",
     Geste::Fermer, ""},
};

INSTANTIATE_TEST_SUITE_P(Choix, ReponseDuChoix,
                         ::testing::ValuesIn(kCas_Reponse),
                         [](const auto &cas) {
                           // GoogleTest builds the test's name from this text, so each nom must be
                           // unique in its table and made of letters, digits or underscores.
                           return std::string(cas.param.nom);
                         });

// One request and the state the window must show on opening, before the user touches anything.
struct Cas_Ouverture {
  const char *nom;
  const char *demande; // "~" stands for the host folder of drive P:
  const char *dossier; // "" for the process's working folder
  const char *motif;
  const char *fichier; // selected in the file list
  bool choisissable;
  bool apercu;
  const char *etat;
};

class OuvertureDuChoix : public FeuilImageSelect,
                         public ::testing::WithParamInterface<Cas_Ouverture> {};

// The checks run inside the actions, while the window is still open, and the final cancel lets
// Ouvrir return.
TEST_P(OuvertureDuChoix, OpensOnTheRequestedFolderAndFile) {
  const Cas_Ouverture &cas = GetParam();
  // Turns "~\\PLANS" into the host folder's full path followed by "\\PLANS", which is known only
  // at run time. Text without the mark passes through unchanged.
  const auto Lieu = [&](std::string texte) {
    return texte.starts_with("~")
               ? platform::files::WindowsPath(dessins.racine) + texte.substr(1)
               : texte;
  };
  const std::string demande = Lieu(cas.demande);
  const std::string dossier =
      *cas.dossier == '\0' ? Travail() : Lieu(cas.dossier);
  Ouvrir(demande, [&] {
    // Both sides are put in capitals, so a folder that differs only by case still matches.
    EXPECT_EQ(platform::vb::UCase(dialogue.Dir1.Path()),
              platform::vb::UCase(dossier));
    EXPECT_EQ(dialogue.File1.Pattern(), cas.motif);
    EXPECT_EQ(dialogue.File1.FileName(), cas.fichier);
    EXPECT_EQ(Selection_Active(), cas.choisissable);
    EXPECT_EQ(dialogue.visu_dessin.Visible(), cas.apercu);
    EXPECT_EQ(Etat(), cas.etat);
    // Read before the cancel, so the emptiness cannot be put down to the cancelling.
    EXPECT_EQ(platform::vb::CStr(Entree(4)->Commande()), "")
        << "the request is emptied at once";
    Cliquer("annuler");
  });
}

// A relative path is treated like an empty request: the window opens on TRAVAIL with no file
// selected, although PLANS\\MUR.BMP exists under the root of P:. The last two rows are both
// refused but differ in what is said: the DXF leaves the status bar empty, while the unreadable
// bitmap is reported as erroneous.
const Cas_Ouverture kCas_Ouverture[] = {
    {"AnEmptyRequestOpensTheWorkingFolderOnBitmaps", "", "", "*.BMP", "", false,
     false, ""},
    {"ARequestedBitmapIsSelectedAndPreviewed", "P:\\PLANS\\mur.bmp;*.BMP;",
     "P:\\PLANS", "*.BMP", "MUR.BMP", true, true,
     "Le fichier image sélectionné est affiché..."},
    {"AFullPathWithoutDriveIsOpenedAsItStands", "~\\PLANS\\MUR.BMP;*.BMP;",
     "~\\PLANS", "*.BMP", "MUR.BMP", true, true,
     "Le fichier image sélectionné est affiché..."},
    {"AFolderRequestSelectsNoFile", "P:\\PLANS\\;*.BMP;", "P:\\PLANS", "*.BMP",
     "", false, false, ""},
    {"ARelativePathOpensTheWorkingFolder", "PLANS\\MUR.BMP;*.BMP;", "", "*.BMP",
     "", false, false, ""},
    {"AListedFileThatIsNoBitmapCannotBeChosen", "P:\\PLANS\\PLAN.DXF;*.DXF;",
     "P:\\PLANS", "*.DXF", "PLAN.DXF", false, false, ""},
    {"AnUnreadableBitmapCannotBeChosen", "P:\\PLANS\\Z_FAUX.BMP;*.BMP;",
     "P:\\PLANS", "*.BMP", "Z_FAUX.BMP", false, false,
     "Le fichier image sélectionné est erroné..."},
};

INSTANTIATE_TEST_SUITE_P(Demandes, OuvertureDuChoix,
                         ::testing::ValuesIn(kCas_Ouverture),
                         [](const auto &cas) {
                           return std::string(cas.param.nom);
                         });

// The folder comes back in capitals, hence UCase on the expected side.
TEST_F(FeuilImageSelect, AFullPathWithoutDriveIsRepliedWhole) {
  const std::string dossier =
      platform::files::WindowsPath(dessins.racine / "PLANS");
  EXPECT_EQ(Ouvrir(dossier + "\\MUR.BMP;*.BMP;",
                   [&] { Touche(platform::ui::vbKeyReturn); }),
            platform::vb::UCase(dossier) + "\\MUR.BMP;");
}

// After both attempts the window must still be loaded, which shows that neither closed it; the
// empty reply then comes from the cancel.
TEST_F(FeuilImageSelect, EnterAndADoubleClickChooseNothingThatCannotBeChosen) {
  const std::string reponse = Ouvrir("P:\\PLANS\\PLAN.DXF;*.DXF;", [&] {
    Touche(platform::ui::vbKeyReturn);
    dialogue.File1_DblClick();
    EXPECT_TRUE(dialogue.Loaded());
    Cliquer("annuler");
  });
  EXPECT_EQ(reponse, "");
}

// Z_FAUX.BMP is refused when the preview is on, as the opening table shows. Here the same file
// becomes choosable and is replied, which is only possible if its content was not examined.
TEST_F(FeuilImageSelect, WithThePreviewOffABitmapIsChosenWithoutBeingRead) {
  const std::string reponse = Ouvrir("P:\\PLANS\\;*.BMP;", [&] {
    test_support::ClickSeen(dialogue.Opt_disque);
    EXPECT_FALSE(dialogue.Image1.Visible());
    simulated_user::ClickFile(dialogue.File1, Position("Z_FAUX.BMP"));
    EXPECT_TRUE(Selection_Active());
    EXPECT_FALSE(dialogue.visu_dessin.Visible());
    Touche(platform::ui::vbKeyReturn);
  });
  EXPECT_EQ(reponse, "P:\\PLANS\\Z_FAUX.BMP;");
}

// The file is removed after the list has been filled, so its name is still there to be clicked.
// Enter is then pressed to show that it chooses nothing, and the window has to be cancelled.
TEST_F(FeuilImageSelect, AFileGoneSinceItWasListedIsToldAndCannotBeChosen) {
  boxes.ExpectBox("Le fichier que vous avez sélectionné comme 'Fichier Image' "
                  "est introuvable...");
  const std::string reponse = Ouvrir("P:\\PLANS\\;*.BMP;", [&] {
    fs::remove(dessins.racine / "PLANS" / "MUR.BMP");
    simulated_user::ClickFile(dialogue.File1, Position("MUR.BMP"));
    EXPECT_FALSE(Selection_Active());
    Touche(platform::ui::vbKeyReturn);
    Cliquer("annuler");
  });
  boxes.VerifyAndClear();
  EXPECT_EQ(reponse, "");
  // Fatal on failure, because back() on an empty list is undefined.
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().title, "Schéma de réseau");
  EXPECT_EQ(boxes.Shown().back().icon, platform::app::Icon::Information);
}

// The cancelled opening comes first, while the working folder is still TRAVAIL. After a choice it
// would already be PLANS, and a cancel that wrongly changed folder would go unnoticed.
TEST_F(FeuilImageSelect,
       ChoosingMakesItsFolderTheWorkingOneAndCancellingDoesNot) {
  Ouvrir("P:\\PLANS\\MUR.BMP;*.BMP;", [&] { Cliquer("annuler"); });
  EXPECT_EQ(fs::current_path(), dessins.racine / "TRAVAIL");
  Ouvrir("P:\\PLANS\\MUR.BMP;*.BMP;", [&] { Cliquer("selection"); });
  EXPECT_EQ(fs::current_path(), dessins.racine / "PLANS");
}

struct Cas_Ajustement {
  const char *nom;
  const char *fichier;
};

class AjustementDeLApercu
    : public FeuilImageSelect,
      public ::testing::WithParamInterface<Cas_Ajustement> {};

// A picture that fits keeps its natural size, unstretched. A wider one is brought to the box's
// width less 200, and one that is too tall to its height less 300. If both sides overflow, the
// width is the one checked.
TEST_P(AjustementDeLApercu,
       FitsTheBitmapIntoTheBoxKeepingItsShapeAndCentresIt) {
  const Cas_Ajustement &cas = GetParam();
  Ouvrir(std::string("P:\\PLANS\\") + cas.fichier + ";*.BMP;", [&] {
    const platform::ui::Image &image = dialogue.Image1;
    const std::int32_t boite_largeur = dialogue.visu_dessin.Width();
    const std::int32_t boite_hauteur = dialogue.visu_dessin.Height();
    // The cast avoids whole-number division, which would give 0 for HAUT.BMP, 30 by 900.
    const double naturelle =
        static_cast<double>(image.Picture().Width()) / image.Picture().Height();
    const bool trop_large = image.Picture().Width() > boite_largeur;
    const bool trop_haute = image.Picture().Height() > boite_hauteur;
    EXPECT_EQ(image.Stretch(), trop_large || trop_haute);
    if (!trop_large && !trop_haute) {
      EXPECT_EQ(image.Width(), image.Picture().Width());
      EXPECT_EQ(image.Height(), image.Picture().Height());
    } else {
      // Whole-number sizes cannot keep the ratio exactly, so 5 percent is allowed: GRAND.BMP, 900
      // by 30, has a ratio of 30 and may land between 28.5 and 31.5.
      EXPECT_NEAR(static_cast<double>(image.Width()) / image.Height(),
                  naturelle, naturelle * 0.05);
      if (trop_large) {
        EXPECT_NEAR(image.Width(), boite_largeur - 200, 2);
      } else {
        EXPECT_NEAR(image.Height(), boite_hauteur - 300, 2);
      }
    }
    // Covers the side not pinned above, which must fit as well.
    EXPECT_LE(image.Width(), boite_largeur);
    EXPECT_LE(image.Height(), boite_hauteur);
    EXPECT_EQ(image.Left(), (boite_largeur - image.Width()) / 2);
    EXPECT_EQ(image.Top(), (boite_hauteur - image.Height()) / 2);
    Cliquer("annuler");
  });
}

const Cas_Ajustement kCas_Ajustement[] = {
    {"ASmallBitmapKeepsItsNaturalSize", "MUR.BMP"},
    {"AWideBitmapIsNarrowedToTheBox", "GRAND.BMP"},
    {"ATallBitmapIsLoweredToTheBox", "HAUT.BMP"},
};

INSTANTIATE_TEST_SUITE_P(Apercu, AjustementDeLApercu,
                         ::testing::ValuesIn(kCas_Ajustement),
                         [](const auto &cas) {
                           return std::string(cas.param.nom);
                         });

struct Cas_Fenetre {
  const char *nom;
  const char *demande;
  bool apercu; // the preview box is shown
};

class FenetreDuChoix : public FeuilImageSelect,
                       public ::testing::WithParamInterface<Cas_Fenetre> {};

// The preview's state is confirmed first, so the window check looks at the intended layout. The
// row's nom goes into the check's name, as in "feuil_image_select_WithPicture", keeping the three
// apart.
TEST_P(FenetreDuChoix, ShowsEveryControlWholeAndApart) {
  const Cas_Fenetre &cas = GetParam();
  Ouvrir(cas.demande, [&] {
    EXPECT_EQ(dialogue.visu_dessin.Visible(), cas.apercu);
    test_support::CheckWindow(dialogue,
                              std::string("feuil_image_select_") + cas.nom);
    Cliquer("annuler");
  });
}

TEST_F(FeuilImageSelect, TheStatusBarKeepsToTheWindowsFootAndSpeaksThere) {
  Ouvrir("P:\\PLANS\\MUR.BMP;*.BMP;", [&] {
    // Two sizes in turn, 9000 by 6750 and then 15360 by 11520, so the bar has to follow the foot
    // when the window changes size. The message is read afterwards and must have survived both.
    for (const std::int32_t largeur : {9000, 15360}) {
      dialogue.Move(0, 0, largeur, largeur * 3 / 4);
      test_support::ExpectAlongTheFoot(dialogue, dialogue.StatusBar1);
    }
    EXPECT_EQ(Etat(), "Le fichier image sélectionné est affiché...");
    Cliquer("annuler");
  });
}

// The wide picture adds the case where the preview is shrunk, which MUR.BMP, 2 by 1, does not
// reach.
const Cas_Fenetre kCas_Fenetre[] = {
    {"WithoutPicture", "P:\\PLANS\\;*.BMP;", false},
    {"WithPicture", "P:\\PLANS\\MUR.BMP;*.BMP;", true},
    {"WithAWidePicture", "P:\\PLANS\\GRAND.BMP;*.BMP;", true},
};

INSTANTIATE_TEST_SUITE_P(Fenetre, FenetreDuChoix,
                         ::testing::ValuesIn(kCas_Fenetre),
                         [](const auto &cas) {
                           return std::string(cas.param.nom);
                         });

} // namespace
