// The library launcher: the command lines it starts for each library type and action (a
// stand-in program records them), what it reports on the status bar, and its refusals.

#include "framework/cls_ventelia.h"
#include "programme_essai/suite_essai.h"
#include "test_support/isolated_links.h"
#include "test_support/scripted_interaction.h"
#include "test_support/standin.h"

#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <filesystem>

namespace {

using programme_essai::Suite_Essai;
namespace fs = std::filesystem;

class Launcher : public ::testing::Test {
 protected:
  Launcher() { suite.Demarrer(); }
  std::string Barre() const { return suite.principale.StatusBar1.Panels()(3).Text(); }
  // The launcher may rewrite action through its reference, so callers pass a variable and can
  // check it afterwards.
  double Appeler(std::int32_t type, std::int32_t& action, const std::string& code = "",
                 const std::string& fichier = "", const std::string& etude = "") {
    return Ventelia().Appel_bibliotheque(type, etude, fichier, true, action, code, "");
  }

  // Members are built in this order, so the links are isolated before the suite exists, and all
  // three are ready when the constructor body starts the program. They are destroyed in reverse,
  // the box script first.
  const test_support::IsolatedLinks liens;
  Suite_Essai suite;
  test_support::ScriptedInteraction boites;
};

TEST_F(Launcher, StartsTheEditorOfATypeOnItsStandardLibrary) {
  const test_support::StandIn dovrane(suite.Hote(), "DOVRANE.EXE");
  std::int32_t action = 1;
  const double tache = Appeler(9, action);

  EXPECT_GT(tache, 0);
  EXPECT_EQ(action, 0);  // an empty file asks for the standard library
  // The launched program runs as a process of its own, so its command line has to be waited for
  // before it is read.
  ASSERT_TRUE(dovrane.WaitForCommandLines(1));
  EXPECT_EQ(dovrane.CommandLines(), std::vector<std::string>{"RIEN"});
  EXPECT_EQ(Barre(),
            "L'ouverture de la Bibliothèque Standard des Départements s'est effectuée correctement.");
}

// With type 0 the code word chooses the library: STATIONS leads to MISTREL.EXE without a type
// number from the caller.
TEST_F(Launcher, FindsTheTypeOfACodeWord) {
  const test_support::StandIn mistrel(suite.Hote(), "MISTREL.EXE");
  std::int32_t action = 0;
  EXPECT_GT(Appeler(0, action, "STATIONS"), 0);
  ASSERT_TRUE(mistrel.WaitForCommandLines(1));
}

TEST_F(Launcher, StartsTheEditorOnAStudysCatalogueWithThreeFields) {
  const test_support::StandIn virelle(suite.Hote(), "VIRELLE.EXE");
  std::int32_t action = 1;
  // The blanks around the file and the study must be gone from the command line, where each of the
  // three fields (file, title, study) ends with ';'.
  EXPECT_GT(Appeler(7, action, "", " C:\\E\\PAROIS.CAT ", " E1 "), 0);
  EXPECT_EQ(action, 1);
  ASSERT_TRUE(virelle.WaitForCommandLines(1));
  EXPECT_EQ(virelle.CommandLines(),
            std::vector<std::string>{"C:\\E\\PAROIS.CAT;Catalogue des Parois de l'étude E1;E1;"});
  EXPECT_EQ(Barre(), "L'ouverture du Bibliothèque Standard des Parois s'est effectuée correctement.");
}

TEST_F(Launcher, RecallAndCloseStartNothing) {
  const test_support::StandIn virelle(suite.Hote(), "VIRELLE.EXE");
  // Action 2 answers 0 and action 3 answers -1, although a file and a study are given and the
  // editor is present.
  for (const auto& [action_demandee, resultat] : {std::pair{2, 0.0}, std::pair{3, -1.0}}) {
    std::int32_t action = action_demandee;
    EXPECT_EQ(Appeler(7, action, "", "C:\\E\\PAROIS.CAT", "E1"), resultat);
  }
  // That no process started can only be shown by waiting, so this check costs its full 300 ms
  // whenever it passes.
  EXPECT_FALSE(virelle.WaitForCommandLines(1, std::chrono::milliseconds(300)));
  EXPECT_EQ(Barre(), "");
}

TEST_F(Launcher, AProgramThatDoesNotStartIsReportedOnTheStatusBar) {
  // The empty file gets past the check for presence, so the failure comes from the start itself
  // and goes to the status bar; without any file a box would be shown instead.
  suite.Ecrire("ROSKAL.EXE", "");  // there, but not a program this user can run
  std::int32_t action = 0;
  EXPECT_EQ(Appeler(6, action), 0);
  EXPECT_EQ(Barre(), "L'ouverture de la Bibliothèque Standard des Matériaux a échouée.");
}

struct Cas_Refus {
  const char* nom;
  std::int32_t type;
  std::string code;
  std::int32_t action;
  std::string boite;
  // GoogleTest finds this function by argument-dependent lookup and uses it to show the row by its
  // name.
  friend void PrintTo(const Cas_Refus& cas, std::ostream* out) { *out << '"' << cas.nom << '"'; }
};

// Launcher is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class LauncherRefusal : public Launcher, public ::testing::WithParamInterface<Cas_Refus> {};

TEST_P(LauncherRefusal, ShowsItsBoxAndStartsNothing) {
  // DOVRANE.EXE is present so that type 9 with action 7 is refused for its action, not for an
  // absent program. ROSKAL.EXE is deliberately not written, which gives the type 6 row its box.
  suite.Ecrire("DOVRANE.EXE", "");
  boites.ExpectBox(GetParam().boite);
  std::int32_t action = GetParam().action;
  EXPECT_EQ(Appeler(GetParam().type, action, GetParam().code, "C:\\E\\X.CAT"), 0);
  ASSERT_EQ(boites.Shown().size(), 1u);
  EXPECT_EQ(boites.Shown()[0].title, "Gestion des Départements");
  EXPECT_EQ(Barre(), "");
}

// The two messages tell different refusals apart: VITRAGES2 is a known code whose type has no
// editor, while ENTREPRISES is no code at all. Codes are matched with their case, so "stations"
// fails where "STATIONS" starts an editor.
INSTANTIATE_TEST_SUITE_P(
    Refusals, LauncherRefusal,
    ::testing::Values(Cas_Refus{"TypeWithoutEditor", 0, "VITRAGES2", 0,
                                "La Bibliothèque Standard demandée est incorrecte !"},
                      Cas_Refus{"TypeOutsideTheTable", 11, "", 0,
                                "La Bibliothèque Standard demandée est incorrecte !"},
                      Cas_Refus{"CodeNotKnown", 0, "ENTREPRISES", 0,
                                "Le code de Bibliothèque Standard demandée est incorrecte !"},
                      Cas_Refus{"CodeInLowerCase", 0, "stations", 0,
                                "Le code de Bibliothèque Standard demandée est incorrecte !"},
                      Cas_Refus{"MissingProgram", 6, "", 0,
                                "La Bibliothèque Standard des Matériaux n'est plus présent !\r"
                                "Effectuez une mise à jour de ce module avec ses disquettes d'origines."},
                      Cas_Refus{"UnknownAction", 9, "", 7, "Err : CLS_Ventelia / Appel bibliotheque"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
