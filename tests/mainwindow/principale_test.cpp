// Dovrane's main window in the test process: run modes, display modes, shortcuts, closing
// with its save question, the selection reply and the layout.
#include "principale_fixture.h"

#include "framework/cls_programme.h"
#include "framework/drapeaux_programme.h"
#include "platform/app/interaction.h"
#include "platform/dde/source.h"
#include "platform/ui/keys.h"
#include "platform/vb/conversion.h"
#include "platform/vb/events.h"
#include "platform/vb/strings.h"
#include "test_support/patience.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::app::Answer;

// One run mode per case: mode goes into the fifth field of the command line, and attendu is the
// Mode_Courant expected once the window is up. The two can differ, as when TRANSFERT ends in
// Mode_Saisie.
struct Mode_Ligne {
  std::string nom;
  std::string mode;
  std::int32_t attendu;
  std::set<std::string> visibles;  // the keyed buttons of the main toolbar that show
};

class ModeExecutionTest : public PrincipaleTest, public testing::WithParamInterface<Mode_Ligne> {};

TEST_P(ModeExecutionTest, TheCommandLineModeSetsTheMainToolbar) {
  const Mode_Ligne& ligne = GetParam();
  // Without a study, TRANSFERT asks for the second library: cancelled here.
  if (ligne.mode == "TRANSFERT") boxes.ExpectOpenFile("");
  // Four semicolons leave the title and the two fields after it empty, so the mode lands in field
  // five.
  Demarrer(Standard() + ";;;;" + ligne.mode);
  EXPECT_EQ(fenetre->Mode_Courant, ligne.attendu);
  std::set<std::string> visibles;
  // Only these eight keys are looked at, so a new toolbar button must be added here before the
  // cases can notice it.
  for (const char* cle : {"annule", "retablie", "maj", "saisie", "imprime", "annuler", "selection", "quitter"}) {
    if (Visible(cle)) visibles.insert(cle);
  }
  EXPECT_EQ(visibles, ligne.visibles);
  // The button shows in all three cases but stays disabled, since nothing has been changed yet
  // that could be undone.
  EXPECT_FALSE(fenetre->Toolbar_principale.Buttons()("annule").Enabled());
  EXPECT_EQ(fenetre->Caption(), "Liste des Départements");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeExecutionTest,
    testing::Values(Mode_Ligne{"Saisie", "SAISIE", Mode_Saisie, {"annule", "retablie", "maj", "imprime", "quitter"}},
                    Mode_Ligne{"Selection", "SELECTION", Mode_Selection,
                               {"annule", "retablie", "imprime", "annuler", "selection"}},
                    // No study: the second library is the user's pick, cancelled, so back to SAISIE.
                    Mode_Ligne{"TransfertSansEtude", "TRANSFERT", Mode_Saisie,
                               {"annule", "retablie", "maj", "imprime", "quitter"}}),
    [](const testing::TestParamInfo<Mode_Ligne>& cas) { return cas.param.nom; });

// Three semicolons make four fields, so the line names a caller but no mode. The start goes on
// after the error box, and the caller is still kept as the exit command.
TEST_F(PrincipaleTest, AFourFieldLineWithACallerShowsTheErrorThenRunsInSaisie) {
  // The box comes up while Demarrer runs, so it has to be expected beforehand.
  boxes.ExpectBoxStartingWith("Err : Ligne de commande incorrecte (");
  Demarrer(Standard() + ";;;ETUDE|APPEL");
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Saisie);
  EXPECT_EQ(Programme().Application_sortie(), "ETUDE|APPEL");
}

TEST_F(PrincipaleTest, ATitleInFieldTwoBecomesTheCaptionAndABlankOneKeepsTheCatalogues) {
  // The title has two spaces before it and one after, and the caption must come out without them.
  Demarrer(Standard() + ";  Mes départements ;;;SAISIE");
  EXPECT_EQ(fenetre->Caption(), "Mes départements");
  // The whole title is checked on the Tag because the pane's Caption may be cut to the width, as
  // LegendeTest shows.
  EXPECT_EQ(fenetre->fond(0).Tag(), "Mes départements");
}

// A plain split of this line gives six pieces instead of five, which would put " été 2001" in
// field three and DEMO in field four. The checks hold only if the extra piece goes to the title
// and the last three fields keep their places.
TEST_F(PrincipaleTest, ASemicolonInTheTitleShiftsNoLaterField) {
  Demarrer(Etude() + ";Maisons; été 2001;DEMO;ETUDE|APPEL;SELECTION");
  // The store writes a parameter's ";" as ",", which keeps its own fields apart.
  EXPECT_EQ(fenetre->Caption(), "Maisons, été 2001");
  // Parameter 14 of the opened library holds field three of the command line.
  EXPECT_EQ(platform::vb::CStr(fenetre->Bib_Ouverte[0]->Parametrage_get(14, 0)), "DEMO");
  EXPECT_EQ(Programme().Application_sortie(), "ETUDE|APPEL");
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Selection);
}

TEST_F(PrincipaleTest, AnExitCommandOutsideTheSuitesProgramsIsToldOnTheStatusBar) {
  // The program file really exists on disk, so the refusal comes from where it lies and not from a
  // missing file.
  const std::filesystem::path ailleurs = suite_->Hote("AUTRE");
  std::filesystem::create_directories(ailleurs);
  std::ofstream(ailleurs / "PROG.EXE") << "x";
  Demarrer(Standard() + ";;;" + suite_->principal + "AUTRE\\PROG.EXE RAPPEL;SAISIE");
  EXPECT_EQ(fenetre->StatusBar1.Panels()(3).Text(),
            "Commande de sortie refusée : " + suite_->principal + "AUTRE\\PROG.EXE RAPPEL n'est pas un programme de la suite.");
}

TEST_F(PrincipaleTest, TransfertOnAStudyOpensTheStandardLibraryBesideItAndLeavingRestoresTheDisplay) {
  // Here field one is a study, so no file dialog is expected, unlike the TRANSFERT case of
  // ModeExecutionTest.
  Demarrer(Etude() + ";;DEMO;;TRANSFERT");
  ASSERT_EQ(fenetre->Mode_Courant, Mode_Transfert);
  // Fatal, because the checks that follow are about the second pane and mean nothing without its
  // library.
  ASSERT_NE(fenetre->Bib_Ouverte[1], nullptr);
  EXPECT_TRUE(fenetre->fond(1).Visible());
  EXPECT_TRUE(fenetre->transfert_fond.Visible());
  EXPECT_TRUE(Visible("saisie"));
  // In TRANSFERT the first pane's toolbar offers copying in place of deleting; the last check of
  // this test wants deleting back once the mode is left.
  EXPECT_FALSE(fenetre->Toolbar_reseau(0).Buttons()("suppression").Visible());
  EXPECT_TRUE(fenetre->Toolbar_reseau(0).Buttons()("copie").Visible());

  std::int16_t touche = platform::ui::vbKeyEscape;  // Escape in TRANSFERT goes back to SAISIE
  fenetre->Form_KeyDown(touche, 0);
  EXPECT_EQ(fenetre->Mode_Courant, Mode_Saisie);
  EXPECT_EQ(fenetre->Bib_Ouverte[1], nullptr);
  EXPECT_FALSE(fenetre->fond(1).Visible());
  EXPECT_TRUE(fenetre->Toolbar_reseau(0).Buttons()("suppression").Visible());
}

TEST_F(PrincipaleTest, F2AndF9SwitchPaneZerosDisplayAndASecondPressGoesBackToTheTree) {
  Demarrer();
  platform::ui::Toolbar& barre = fenetre->Toolbar_reseau(0);
  // Form_KeyDown takes the key by reference and sets it to 0 when it has used it, so the key must
  // be a variable and be set again before each press.
  std::int16_t touche = platform::ui::vbKeyF2;
  fenetre->Form_KeyDown(touche, 0);
  EXPECT_EQ(touche, 0);
  // Parameter 1 holds the display of the pane as text: "0" for the tree alone, "1" for the record
  // tabs, "2" for the table. The test goes from "2" to "1" to "0".
  EXPECT_EQ(Programme().Parametre_Get(1), "2");
  EXPECT_TRUE(fenetre->ListView1(0).Visible());
  EXPECT_TRUE(barre.Buttons()("plus2").Visible());
  EXPECT_EQ(barre.Buttons()("tableau").Value(), platform::ui::tbrPressed);

  touche = platform::ui::vbKeyF9;
  fenetre->Form_KeyDown(touche, 0);
  EXPECT_EQ(Programme().Parametre_Get(1), "1");
  EXPECT_FALSE(fenetre->ListView1(0).Visible());
  EXPECT_TRUE(fenetre->onglet->Visible());
  EXPECT_EQ(barre.Buttons()("fiche").Value(), platform::ui::tbrPressed);
  EXPECT_EQ(barre.Buttons()("tableau").Value(), platform::ui::tbrUnpressed);

  // The same key as before, now pressed while its own display is on, which brings back "0" instead
  // of leaving "1".
  touche = platform::ui::vbKeyF9;
  fenetre->Form_KeyDown(touche, 0);
  EXPECT_EQ(Programme().Parametre_Get(1), "0");
  EXPECT_FALSE(fenetre->onglet->Visible());
  EXPECT_EQ(barre.Buttons()("fiche").Value(), platform::ui::tbrUnpressed);
}

TEST_F(PrincipaleTest, KeysTheWindowDoesNotTakeAreLetThroughAndF2IsIgnoredOutsideSaisie) {
  Demarrer(Standard() + ";;;;SELECTION");
  // Read after the start rather than assumed, so the test does not depend on which display
  // SELECTION opens with.
  const std::string affichage = Programme().Parametre_Get(1);
  for (std::int16_t cle : {std::int16_t{platform::ui::vbKeyF2}, std::int16_t{platform::ui::vbKeyReturn},
                           std::int16_t{'A'}}) {
    // A fresh copy for each key, since the handler may overwrite it; an unchanged value means that
    // the key was let through. Enter passes here because Ctrl is not held; with Ctrl it sends the
    // selection.
    std::int16_t touche = cle;
    fenetre->Form_KeyDown(touche, 0);
    EXPECT_EQ(touche, cle);
    std::int16_t caractere = 'a';
    fenetre->Form_KeyPress(caractere);
    EXPECT_EQ(caractere, 'a');
  }
  EXPECT_EQ(Programme().Parametre_Get(1), affichage);
}

// reponse is the answer given to the save question, and enregistre tells whether the file on disk
// must differ afterwards.
struct Fermeture_Cas {
  std::string nom;
  Answer reponse;
  bool enregistre;
};

class FermetureTest : public PrincipaleTest, public testing::WithParamInterface<Fermeture_Cas> {};

TEST_P(FermetureTest, AModifiedStandardLibraryIsSavedOnlyWhenTheUserSaysYes) {
  Demarrer();
  const std::string avant = Lire(Standard());
  Modifier();
  // The question is asked while the click on "quitter" is being handled, so its answer must be
  // ready before the click.
  boxes.ExpectBox("Voulez-vous conserver les modifications apportées au fichier 'Liste des Départements' ?",
                  GetParam().reponse);
  Cliquer("quitter");
  // Comparing the whole vector also catches a second exit, which would add another entry.
  EXPECT_EQ(suite_->sorties, std::vector<int>{0});
  EXPECT_EQ(Lire(Standard()) != avant, GetParam().enregistre);
  // Working files must be gone from TMP whichever answer was given.
  EXPECT_TRUE(std::filesystem::is_empty(suite_->Hote("TMP")));
}

INSTANTIATE_TEST_SUITE_P(Reponses, FermetureTest,
                         testing::Values(Fermeture_Cas{"Oui", Answer::Yes, true},
                                         Fermeture_Cas{"Non", Answer::No, false}),
                         [](const testing::TestParamInfo<Fermeture_Cas>& cas) { return cas.param.nom; });

TEST_F(PrincipaleTest, AnUnchangedLibraryClosesWithoutAQuestionAndAnnulerNeverAsks) {
  Demarrer(Standard() + ";;;;SELECTION");
  const std::string avant = Lire(Standard());
  // The library is changed on purpose: leaving without a question then shows that "annuler" drops
  // the change, which the unchanged file confirms.
  Modifier();
  std::int16_t touche = platform::ui::vbKeyEscape;  // "annuler" in SELECTION
  fenetre->Form_KeyDown(touche, 0);
  EXPECT_EQ(suite_->sorties, std::vector<int>{0});
  EXPECT_EQ(Lire(Standard()), avant);
  EXPECT_EQ(Chargement_Fiche, 0);
}

// The stand-in caller: a DDE source under the topic of command-line field 4.
class SelectionTest : public PrincipaleTest {
 protected:
  // The source listens from the constructor, before a test body calls Demarrer, so the caller
  // named on the command line is already there when the window starts. Each command received is
  // kept in recus in order of arrival.
  SelectionTest() {
    platform::dde::Source::Handlers recepteur;
    recepteur.link_execute = [this](const std::string& commande) {
      recus.push_back(commande);
      return true;
    };
    // A fatal assertion returns from the function it is in and cannot be used in a constructor,
    // hence EXPECT.
    EXPECT_TRUE(appelant.Listen("ETUDE", "APPEL", recepteur));
  }
  platform::dde::Source appelant;
  std::vector<std::string> recus;
};

TEST_F(SelectionTest, WithoutAnElementTheUserIsAskedToPickOneAndTheWindowStays) {
  Demarrer(Standard() + ";;;ETUDE|APPEL;SELECTION");
  // An element number of 0 counts as nothing picked.
  fenetre->Element_Courant[0] = "0;";
  boxes.ExpectBox(std::string("Choisissez un élément de la liste par un clic de la souris,") + "\r" +
                  "et redemandez la sélection !");
  Cliquer("selection");
  // The caller must hear nothing at all, not even the closing notice, as the window stays open.
  EXPECT_TRUE(recus.empty());
  EXPECT_TRUE(suite_->sorties.empty());
  EXPECT_EQ(boxes.Shown().back().title, "Liste des Départements");
}

TEST_F(SelectionTest, CtrlEnterSendsTheElementAsTheWindowHoldsItThenTheClosingNotice) {
  Demarrer(Standard() + ";;;ETUDE|APPEL;SELECTION");
  // The space before 12 is deliberate: it must reach the caller untouched, as in "SELECTION; 12;".
  fenetre->Element_Courant[0] = " 12;";
  std::int16_t touche = platform::ui::vbKeyReturn;
  fenetre->Form_KeyDown(touche, platform::ui::vbCtrlMask);
  // The comparison covers the order as well as the content: the selection goes first, then the
  // closing notice, and no third message.
  EXPECT_EQ(recus, (std::vector<std::string>{"CATALOGUE;DEPARTEMENTS;Gestion des Départements;SELECTION; 12;",
                                             "CATALOGUE;DEPARTEMENTS;Gestion des Départements;FERMETURE_OK;"}));
  EXPECT_EQ(suite_->sorties, std::vector<int>{0});
}

TEST_F(PrincipaleTest, FermerDuringAModalDialogClosesOnceTheDialogHasClosed) {
  Demarrer();
  // Starts at 1 so that the 0 checked below can only have been set by the handler.
  std::int16_t cancel = 1;
  bool ouverte_pendant = false;
  // Show with vbModal does not return until the dialog is unloaded, so the request has to be made
  // from this callback, set up before the dialog is shown.
  boxes.WhenShown("feuil_impression", [&] {
    fenetre->Form_LinkExecute("FERMER;" + Standard(), cancel);
    // Twenty rounds of events give a close that comes too early the time to happen; the state is
    // then noted before the dialog is unloaded.
    for (int k = 0; k < 20; ++k) platform::vb::DoEvents();
    ouverte_pendant = fenetre->Loaded();
    suite_->impression.Unload();
  });
  suite_->impression.Show(platform::ui::vbModal);
  EXPECT_EQ(cancel, 0);
  EXPECT_TRUE(ouverte_pendant);
  // Stops as soon as the exit is recorded, and after twenty rounds at most, so a window that never
  // closes fails the test instead of hanging it.
  for (int k = 0; k < 20 && suite_->sorties.empty(); ++k) platform::vb::DoEvents();
  EXPECT_EQ(suite_->sorties, std::vector<int>{0});
}

TEST_F(PrincipaleTest, AnUnknownVerbIsRefusedAtOnceAndToldOnceTheRequestIsAnswered) {
  Demarrer();
  std::int16_t cancel = 0;
  fenetre->Form_LinkExecute("ENVOYER;" + Standard(), cancel);
  EXPECT_EQ(cancel, 1);
  // The refusal is given through cancel before any box appears; the box comes only with the events
  // pumped below, so the caller is not kept waiting for the user.
  EXPECT_TRUE(boxes.Shown().empty());
  boxes.ExpectBox("Message DDE incorrect.", Answer::Cancel);
  for (int k = 0; k < 5; ++k) platform::vb::DoEvents();
}

TEST_F(PrincipaleTest, ABurstOfUnknownVerbsIsToldInOneBoxAndALaterOneAgain) {
  Demarrer();
  std::int16_t cancel = 0;
  // No events are pumped between the three requests, so all of them are refused before the first
  // box can show.
  for (const char* verbe : {"ENVOYER;", "LIRE;", "ENVOYER;"}) {
    fenetre->Form_LinkExecute(verbe + Standard(), cancel);
    EXPECT_EQ(cancel, 1);
  }
  boxes.ExpectBox("Message DDE incorrect.", Answer::Cancel);
  for (int k = 0; k < 5; ++k) platform::vb::DoEvents();
  EXPECT_EQ(boxes.Shown().size(), 1U);

  fenetre->Form_LinkExecute("LIRE;" + Standard(), cancel);
  boxes.ExpectBox("Message DDE incorrect.", Answer::OK);
  for (int k = 0; k < 5; ++k) platform::vb::DoEvents();
  // Shown() counts from the start of the test: one box for the burst and one for the later
  // request.
  EXPECT_EQ(boxes.Shown().size(), 2U);
}

// A window size to ask for, and the display to set first, written as in parameter 1.
struct Taille_Fenetre {
  std::string nom;
  std::int32_t largeur;
  std::int32_t hauteur;
  std::string affichage;
};

class DispositionTest : public PrincipaleTest, public testing::WithParamInterface<Taille_Fenetre> {};

TEST_P(DispositionTest, NoControlGetsANegativeSize) {
  Demarrer(Etude() + ";;DEMO;;SAISIE");
  const Taille_Fenetre& taille = GetParam();
  std::int16_t pane = 0;
  // Far beyond the widest case of 20000, and set before the display change and the resize so that
  // both run with it in place.
  fenetre->TreeView1(0).Tag(" 90000");
  fenetre->Mode_Affichage_Change(pane, static_cast<std::int16_t>(std::stoi(taille.affichage)));
  fenetre->Move(0, 0, taille.largeur, taille.hauteur);
  fenetre->Form_Resize();
  // The casts give the list a single element type, which the loop needs to deduce it from controls
  // of different classes.
  for (const platform::ui::Control* controle :
       {static_cast<platform::ui::Control*>(&fenetre->fond(0)), static_cast<platform::ui::Control*>(&fenetre->TreeView1(0)),
        static_cast<platform::ui::Control*>(&fenetre->ListView1(0)), static_cast<platform::ui::Control*>(fenetre->onglet.get()),
        static_cast<platform::ui::Control*>(&fenetre->Lbl_titre)}) {
    EXPECT_GE(controle->Width(), 0) << controle->Name();
    EXPECT_GE(controle->Height(), 0) << controle->Name();
  }
  // The recorded size keeps a floor of 8000 by 7000, even for the case that asks for 3000 by 2000.
  EXPECT_GE(Programme().fenetre(1)->Largeur(), 8000);
  EXPECT_GE(Programme().fenetre(1)->Hauteur(), 7000);
}

INSTANTIATE_TEST_SUITE_P(Tailles, DispositionTest,
                         testing::Values(Taille_Fenetre{"MinimumArbre", 8000, 7000, "0"},
                                         Taille_Fenetre{"PetiteTableau", 3000, 2000, "2"},
                                         Taille_Fenetre{"GrandeFiche", 20000, 14000, "1"},
                                         Taille_Fenetre{"MinimumFiche", 8000, 7000, "1"}),
                         [](const testing::TestParamInfo<Taille_Fenetre>& cas) { return cas.param.nom; });

struct Titre_Long {
  std::string nom;
  std::string titre;
};

// Appends whole copies until the text has at least octets bytes, so no accented letter is split
// and the result may run over: a motif of 4 bytes with 10 asked gives 12. The motif must not be
// empty, or the loop never ends.
std::string Repete(const std::string& motif, std::size_t octets) {
  std::string texte;
  while (texte.size() < octets) texte += motif;
  return texte;
}

class LegendeTest : public PrincipaleTest, public testing::WithParamInterface<Titre_Long> {};

// The caption keeps the longest start of the title that fits, whatever the title's length,
// and a title of tens of kilobytes opens at once.
TEST_P(LegendeTest, ALongPaneTitleIsCutToTheLongestStartThatFitsAndEndsWithDots) {
  const std::string& titre = GetParam().titre;
  // The clock starts before Demarrer, because the title is already laid out during the start.
  const auto debut = std::chrono::steady_clock::now();
  Demarrer(Standard() + ";" + titre + ";;;SAISIE");
  fenetre->Form_Resize();
  // Cut one character at a time, a title of thirty kilobytes took minutes.
  EXPECT_LT(std::chrono::steady_clock::now() - debut, test_support::kNeverHappened);
  const std::string legende = fenetre->fond(0).Caption();
  ASSERT_GT(legende.size(), 3U);
  EXPECT_EQ(legende.substr(legende.size() - 3), "...");
  const std::string garde = legende.substr(0, legende.size() - 3);
  EXPECT_EQ(titre.compare(0, garde.size(), garde), 0);
  // The room for the text is the pane's width less 550, and the kept text is measured against it
  // without its dots.
  const std::int32_t place = fenetre->fond(0).Width() - 550;
  EXPECT_LE(fenetre->TextWidth(garde), place);
  // One more character must no longer fit, which proves that the cut is the longest possible. Left
  // and Len count in characters where substr counts bytes, so the step does not stop inside an
  // accented letter.
  EXPECT_GT(fenetre->TextWidth(platform::vb::Left(titre, platform::vb::Len(garde) + 1)), place);
}

INSTANTIATE_TEST_SUITE_P(Titres, LegendeTest,
                         testing::Values(Titre_Long{"DeuxCentsLettres", std::string(200, 'D')},
                                         Titre_Long{"TrenteKilooctetsAccentues",
                                                    Repete("Départements de l'étude été ", 30000)}),
                         [](const testing::TestParamInfo<Titre_Long>& cas) { return cas.param.nom; });

}  // namespace
