// The print dialog as the main window opens it: its reply, the program parameters that
// remember the choice, its first state, its pages as they are seen, its keys, and "Mise en
// page".

#include "dialogs/feuil_impression.h"
#include "framework/cls_programme.h"
#include "framework/declaration.h"
#include "framework/drapeaux_programme.h"
#include "impression_essai.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "test_support/standin.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

namespace simulated_user = platform::ui::simulated_user;
using programme_essai::Entree;

// Puts the fixture's own dialogue behind window 2, so that the controls a test sets and reads
// belong to the very object the program opens. Googletest builds a new fixture for each test, so
// no dialog state passes from one test to the next.
class FeuilImpression : public ::testing::Test {
 protected:
  FeuilImpression() {
    Profil_Programme profil = Declaration::Profil();
    // Only the declaration numbered 2 is changed, in a local copy of the profile. The lambda gives
    // the address of a member that the fixture still owns, so the installed profile must not be
    // used to open window 2 once the fixture is gone.
    for (Fenetre_Declaree& declaree : profil.fenetres) {
      if (declaree.numero == 2) declaree.instance = [this] { return &dialogue; };
    }
    Declaration::Profil_Installer(std::move(profil));
    // Comes last, so that the changed profile is already installed when the program starts.
    suite.Demarrer();
  }

  // Opens window 2 on the request, runs the actions once it is shown, and gives the reply
  // left in the entry of the main window.
  std::string Ouvrir(const std::string& demande, const std::function<void()>& actions) {
    // The stale text shows that the dialog really writes its reply: without it, an empty reply
    // could not be told from an entry that was never touched.
    Entree(1)->Commande(platform::vb::Variant("réponse périmée"));
    Entree(2)->Commande(platform::vb::Variant(demande));
    // Registered before the opening, since the actions run while the window is shown. Each set of
    // actions in these tests ends by closing the dialog, and the reply is read only afterwards.
    boxes.WhenShown("feuil_impression", actions);
    Entree(2)->Ouvrir(true);
    return platform::vb::CStr(Entree(1)->Commande());
  }
  // Finds the button by its key, such as "imprime" or "quitter", so the tests do not depend on the
  // order of the toolbar.
  void Cliquer(const std::string& cle) {
    simulated_user::ClickButton(dialogue.Toolbar_principale, dialogue.Toolbar_principale.Buttons()(cle));
  }
  std::string Parametre(std::int32_t numero) { return Programme().Parametre_Get(numero); }

  // Members are built in this order and destroyed in reverse: the links and the scripted boxes
  // exist before the suite and the dialog, and outlast both.
  test_support::IsolatedLinks liens;
  test_support::ScriptedInteraction boxes;
  programme_essai::Suite_Essai suite;
  feuil_impression dialogue;
};

// One row is what the user sets and clicks, then the reply and the two parameters expected once
// the dialog is closed. Parameter 4 keeps the selection and parameter 5 the form.
struct Cas_Reponse {
  const char* nom;
  std::int16_t selection;  // opt_select set by the user
  std::int16_t forme;      // opt_imp set by the user
  const char* bouton;
  const char* reponse;
  const char* parametre4;
  const char* parametre5;  // "9" before the click: kept when untouched
};

class ReponseDuDialogue : public FeuilImpression, public ::testing::WithParamInterface<Cas_Reponse> {};

TEST_P(ReponseDuDialogue, RepliesInTheOpenerEntryAndRemembersTheChoice) {
  const Cas_Reponse& cas = GetParam();
  // "9" is the index of neither form, so finding it afterwards proves that parameter 5 was not
  // written.
  Programme().Parametre_Set(5, "9");
  const std::string reponse = Ouvrir(";;", [&] {
    dialogue.opt_select(cas.selection).Value(true);
    dialogue.opt_imp(cas.forme).Value(true);
    Cliquer(cas.bouton);
  });
  EXPECT_EQ(reponse, cas.reponse);
  EXPECT_EQ(Parametre(4), cas.parametre4);
  EXPECT_EQ(Parametre(5), cas.parametre5);
  // The dialog must be unloaded and its entry must know it, whichever button closed it.
  EXPECT_FALSE(dialogue.Loaded());
  EXPECT_FALSE(Entree(2)->chargee());
}

// A reply is the action, the selection and the form, each closed by a semicolon: selection 1, form
// 1 and "exporte" give "EXPORTE;CHEMISE;TAB;". With the element the form is FICH even when
// opt_imp(1) was set, and parameter 5 stays "9". "quitter" replies nothing but still stores the
// choice.
const Cas_Reponse kCas_Reponse[] = {
    {"FamilyAsTableExported", 1, 1, "exporte", "EXPORTE;CHEMISE;TAB;", "1", "1"},
    {"FamilyAsSheetsPrinted", 1, 0, "imprime", "IMPRIME;CHEMISE;FICH;", "1", "0"},
    {"ElementPrintedAsSheetWhateverTheForm", 0, 1, "imprime", "IMPRIME;ELEMENT;FICH;", "0", "9"},
    {"ElementPreviewed", 0, 1, "visu", "VISU;ELEMENT;FICH;", "0", "9"},
    {"ElementExported", 0, 0, "exporte", "EXPORTE;ELEMENT;FICH;", "0", "9"},
    {"QuitWithAFamilyStoresBothParameters", 1, 1, "quitter", "", "1", "1"},
    {"QuitWithTheElementStoresTheSelection", 0, 1, "quitter", "", "0", "9"},
};

// The row's name becomes the end of the test's name, so it must be unique in the table and made of
// ASCII letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Boutons, ReponseDuDialogue, ::testing::ValuesIn(kCas_Reponse),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// Two stored parameters and the state they must produce: element tells which opt_select is on,
// tableau which opt_imp.
struct Cas_Etat {
  const char* nom;
  const char* parametre4;
  const char* parametre5;
  bool element;
  bool tableau;
};

class EtatInitial : public FeuilImpression, public ::testing::WithParamInterface<Cas_Etat> {};

TEST_P(EtatInitial, TheRememberedChoiceIsSetAndTheFormHiddenForAnElement) {
  const Cas_Etat& cas = GetParam();
  // Both parameters are set before the opening, because the dialog's state is checked as soon as
  // it is shown, before any click.
  Programme().Parametre_Set(4, cas.parametre4);
  Programme().Parametre_Set(5, cas.parametre5);
  Ouvrir(";;", [&] {
    EXPECT_EQ(dialogue.opt_select(0).Value(), cas.element);
    EXPECT_EQ(dialogue.opt_select(1).Value(), !cas.element);
    EXPECT_EQ(dialogue.Frame2->Visible(), !cas.element);
    EXPECT_EQ(dialogue.opt_imp(1).Value(), cas.tableau);
    EXPECT_EQ(dialogue.opt_imp(0).Value(), !cas.tableau);
    EXPECT_TRUE(dialogue.Frame1(0).Visible());
    EXPECT_FALSE(dialogue.Frame1(1).Visible());
    EXPECT_FALSE(dialogue.Frame1(2).Visible());
    Cliquer("quitter");
  });
}

// An empty parameter counts as 0, and " 1" counts as 1 in spite of its space, so a plain text
// comparison with "1" would fail the last row. In the second row the table option is set although
// its frame is hidden: the stored form survives the choice of the element.
const Cas_Etat kCas_Etat[] = {
    {"EmptyParametersSelectTheElementAndSheets", "", "", true, false},
    {"ZeroSelectsTheElement", "0", "1", true, true},
    {"OneSelectsTheFamily", "1", "0", false, false},
    {"FamilyAsTable", " 1", "1", false, true},
};

INSTANTIATE_TEST_SUITE_P(Parametres, EtatInitial, ::testing::ValuesIn(kCas_Etat),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// The first field of the request is the caption, and an empty one gives the standard text. The
// second opening uses the same dialog object, so it also shows that the caption of the first is
// not left over.
TEST_F(FeuilImpression, ShowsTheLayoutOfTheRequestOrTheStandardOne) {
  Ouvrir("Pagination de l'étude MAISON;C:\\ETUDES\\MAISON.IMP;", [&] {
    EXPECT_EQ(dialogue.document_lbl->Caption(), "Pagination de l'étude MAISON");
    Cliquer("quitter");
  });
  Ouvrir(";;", [&] {
    EXPECT_EQ(dialogue.document_lbl->Caption(), "la mise en page standard de la Ventelia");
    Cliquer("quitter");
  });
}

TEST_F(FeuilImpression, ChoosingThePagesShowsOneFrameAtATimeAndTheFamilyShowsTheForm) {
  // The order of clicks matters: the Selection page must be back in front before its options are
  // clicked, and the family chosen before opt_imp(1), since Frame2 is hidden for the element.
  Ouvrir(";;", [&] {
    simulated_user::ClickTab(dialogue.onglet, dialogue.onglet.Tabs()("Document"));
    EXPECT_FALSE(dialogue.Frame1(0).Visible());
    EXPECT_TRUE(dialogue.Frame1(2).Visible());
    simulated_user::ClickTab(dialogue.onglet, dialogue.onglet.Tabs()("Selection"));
    test_support::ClickSeen(dialogue.opt_select(1));
    EXPECT_TRUE(dialogue.Frame2->Visible());
    test_support::ClickSeen(dialogue.opt_imp(1));
    EXPECT_TRUE(dialogue.opt_imp(1).Value());
    test_support::ClickSeen(dialogue.opt_select(0));
    EXPECT_FALSE(dialogue.Frame2->Visible());
    Cliquer("quitter");
  });
}

// No button is clicked, yet the stale text put in by Ouvrir must be gone: the opener has to read
// an empty reply as "nothing to do", as it does after "quitter".
TEST_F(FeuilImpression, ClosingItAnyOtherWayLeavesAnEmptyReply) {
  const std::string reponse = Ouvrir(";;", [&] { simulated_user::CloseWindow(dialogue); });
  EXPECT_EQ(reponse, "");
  EXPECT_FALSE(Entree(2)->chargee());
}

// A key code with its mask of modifier keys, 0 for none, and the reply expected from the button it
// stands for.
struct Cas_Touche {
  const char* nom;
  std::int16_t touche;
  std::int16_t majuscule;
  const char* reponse;
};

class ToucheDuDialogue : public FeuilImpression, public ::testing::WithParamInterface<Cas_Touche> {};

// The key goes to the shown window, where the family option has the focus.
TEST_P(ToucheDuDialogue, PressesItsButtonAndGoesNoFurther) {
  const Cas_Touche& cas = GetParam();
  Programme().Parametre_Set(4, "1");
  Programme().Parametre_Set(5, "1");
  // Raised by either handler of the focused option. It must stay false, which means the window
  // consumes the key before both KeyDown and KeyPress of the control.
  bool atteinte = false;
  const std::string reponse = Ouvrir(";;", [&] {
    platform::ui::OptionButton& option = dialogue.opt_select(1);
    option.OnKeyDown = [&](std::int16_t&, std::int16_t) { atteinte = true; };
    option.OnKeyPress = [&](std::int16_t&) { atteinte = true; };
    // No "quitter" follows, because each key of the table closes the dialog itself.
    simulated_user::PressKey(option, cas.touche, cas.majuscule);
  });
  EXPECT_EQ(reponse, cas.reponse);
  EXPECT_FALSE(atteinte) << "the key reached the focused control";
  EXPECT_FALSE(dialogue.Loaded());
}

// The same F7 prints alone and previews with Ctrl, so the mask has to be looked at and not just
// the key. CHEMISE and TAB come from the two parameters set to "1" in the test.
const Cas_Touche kCas_Touche[] = {
    {"F7Prints", platform::ui::vbKeyF7, 0, "IMPRIME;CHEMISE;TAB;"},
    {"CtrlF7Previews", platform::ui::vbKeyF7, platform::ui::vbCtrlMask, "VISU;CHEMISE;TAB;"},
    {"EscapeQuits", platform::ui::vbKeyEscape, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Clavier, ToucheDuDialogue, ::testing::ValuesIn(kCas_Touche),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// The counterpart of the test above: a key without a button must pass through the window. KeyDown
// receives the key code and KeyPress the character, a small 'a' as no Shift is held.
TEST_F(FeuilImpression, AnotherKeyReachesTheControl) {
  Ouvrir(";;", [&] {
    std::int16_t code = 0;
    std::int16_t caractere = 0;
    platform::ui::OptionButton& option = dialogue.opt_select(0);
    option.OnKeyDown = [&](std::int16_t& touche, std::int16_t) { code = touche; };
    option.OnKeyPress = [&](std::int16_t& lettre) { caractere = lettre; };
    simulated_user::PressKey(option, platform::ui::vbKeyA);
    EXPECT_EQ(code, platform::ui::vbKeyA);
    EXPECT_EQ(caractere, 'a');
    // The key must not have closed the window, which is why this test has to quit by itself.
    EXPECT_TRUE(dialogue.Loaded());
    Cliquer("quitter");
  });
}

// Each page as it is seen, the first with the element and with the family chosen.
struct Cas_Page {
  // Also completes the name handed to CheckWindow: "Printer" gives "feuil_impression_Printer".
  const char* nom;
  const char* parametre4;
  const char* onglet;  // key of the tab clicked
};

class PageDuDialogue : public FeuilImpression, public ::testing::WithParamInterface<Cas_Page> {};

TEST_P(PageDuDialogue, ShowsEveryControlWholeAndApart) {
  const Cas_Page& cas = GetParam();
  Programme().Parametre_Set(4, cas.parametre4);
  Ouvrir("Pagination de l'étude MAISON INDIVIDUELLE DE PLAIN-PIED;;", [&] {
    simulated_user::ClickTab(dialogue.onglet, dialogue.onglet.Tabs()(cas.onglet));
    test_support::CheckWindow(dialogue, std::string("feuil_impression_") + cas.nom);
    Cliquer("quitter");
  });
}

// The first two rows show the same tab and differ only by parameter 4, which hides or shows
// Frame2.
const Cas_Page kCas_Page[] = {
    {"ElementChosen", "0", "Selection"},
    {"FamilyChosen", "1", "Selection"},
    {"Printer", "0", "Imprimante"},
    {"Layout", "0", "Document"},
};

INSTANTIATE_TEST_SUITE_P(Pages, PageDuDialogue, ::testing::ValuesIn(kCas_Page),
                         [](const auto& cas) { return std::string(cas.param.nom); });

class MiseEnPage : public FeuilImpression {
 protected:
  // Clicks "Mise en page" on the Document page, then quits.
  void Mise_en_Page(const std::string& demande) {
    // The reply is dropped: these tests look at what the button launches, not at what the dialog
    // answers.
    Ouvrir(demande, [&] {
      simulated_user::ClickTab(dialogue.onglet, dialogue.onglet.Tabs()("Document"));
      test_support::ClickSeen(*dialogue.Document_c);
      Cliquer("quitter");
    });
  }
  // Full path for the request. It must name the same file as the relative "ETUDES\\MAISON.IMP"
  // that a test passes to suite.Ecrire.
  std::string Fichier_Etude() const { return suite.principal + "ETUDES\\MAISON.IMP"; }
  // Takes the place of the layout utility and records its command lines. It needs suite, which is
  // ready because the base class is built first.
  test_support::StandIn utilitaire{suite.Hote(), "ZOLT_MP.EXE"};
};

TEST_F(MiseEnPage, WithoutALayoutInTheRequestOpensTheStandardLayout) {
  suite.Ecrire("PARAMETR\\IMP_STD.DAT", impression_essai::Octets(impression_essai::Mise_en_Forme_Standard()));
  Mise_en_Page(";;");
  // The launch may be recorded after the dialog has closed, hence the wait. ASSERT stops the test
  // before an empty list is indexed.
  ASSERT_TRUE(utilitaire.WaitForCommandLines(1));
  EXPECT_EQ(utilitaire.CommandLines()[0], ";Mise en Forme Standard Ventelia;0;STD;1.0;");
}

TEST_F(MiseEnPage, OpensTheStandardLayoutAfterCheckingTheOneTheRequestNames) {
  // The named layout must exist, or the dialog would ask about rebuilding it. The command line is
  // still the one for the standard layout, with no trace of the study's file.
  suite.Ecrire("ETUDES\\MAISON.IMP", impression_essai::Octets(impression_essai::Mise_en_Forme_Standard()));
  Mise_en_Page("Pagination de l'étude MAISON;" + Fichier_Etude() + ";");
  ASSERT_TRUE(utilitaire.WaitForCommandLines(1));
  EXPECT_EQ(utilitaire.CommandLines()[0], ";Mise en Forme Standard Ventelia;0;STD;1.0;");
}

TEST_F(MiseEnPage, AMissingLayoutIsOfferedForRebuildingAndNothingOpensOnNo) {
  // Nothing writes the study's layout here, so its path leads nowhere. The answer is scripted
  // before the dialog opens, and VerifyAndClear then checks that the question was really asked.
  boxes.ExpectBoxStartingWith("Attention, la mise en forme des impressions de l'étude a disparu...",
                              platform::app::Answer::No);
  Mise_en_Page("Pagination de l'étude MAISON;" + Fichier_Etude() + ";");
  boxes.VerifyAndClear();
  EXPECT_TRUE(utilitaire.CommandLines().empty());
}

}  // namespace
