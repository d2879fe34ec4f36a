// The three programs' profiles: each editor started on a stand-in suite folder with its own
// window table, settings file, chooser list, unit labels, container and sibling editors.

#include "profiles/profils.h"
#include "framework/cls_programme.h"
#include "framework/cls_ventelia.h"
#include "framework/gestfich_conteneur.h"
#include "framework/gestwin.h"
#include "platform/app/program_identity.h"
#include "programme_essai/suite_essai.h"
#include "test_support/isolated_links.h"
#include "test_support/scripted_interaction.h"
#include "test_support/standin.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>

namespace {

using programme_essai::Suite_Essai;

// One row per program. The profile is held as a function, so each call builds a new one inside the
// running test.
struct Cas_Profil {
  const char* nom;
  std::function<Profil_Programme()> profil;
  // Size of the window table, and also the number of "0,0,0,0,0" lines expected in the settings
  // file.
  std::int16_t fenetres;
  std::string parametres;           // the parameter section of the first settings file
  std::vector<std::string> listes;  // what the chooser receives at an opening
  std::string unite_1700;
  bool archive;
  // GoogleTest finds this by argument-dependent lookup and names the case in its messages; without
  // it the struct would be printed as raw bytes.
  friend void PrintTo(const Cas_Profil& cas, std::ostream* out) { *out << '"' << cas.nom << '"'; }
};

class ProgramProfile : public ::testing::TestWithParam<Cas_Profil> {
 protected:
  // The suite takes the profile's own file name, since the settings file is looked up under that
  // name. It is started here, before the test body reads the global Programme() and Identity().
  ProgramProfile() : suite(GetParam().profil(), {.nom_fichier = GetParam().profil().nom_fichier}) {
    suite.Demarrer();
  }
  Suite_Essai suite;
};

TEST_P(ProgramProfile, StartsWithItsOwnTableAndSettings) {
  const Cas_Profil& cas = GetParam();
  const Profil_Programme profil = cas.profil();
  EXPECT_EQ(Programme().Nombre_fenetres(), cas.fenetres);
  EXPECT_EQ(Programme().Numero(), profil.mot_produit);
  EXPECT_EQ(platform::app::Identity().title, profil.titre);
  EXPECT_TRUE(suite.sorties.empty());

  const std::string ini = suite.Lire("PARAMETR\\" + profil.nom_fichier + ".INI");
  std::string fenetres;
  for (int k = 0; k < cas.fenetres; ++k) fenetres += "0,0,0,0,0\r\n";
  // Looks for the whole run from the window section to the parameters. For Mistrel that is six
  // lines of zeros, then a bare [PARAMETRE] heading; for Dovrane eight lines, the heading and "1".
  EXPECT_NE(ini.find("\"[FENETRE]\"\r\n" + fenetres + "\"[PARAMETRE]\"\r\n" + cas.parametres),
            std::string::npos)
      << ini;
  // The 15 is the length of the heading line: 11 characters for [PARAMETRE], two quotes, then CR
  // and LF. With Dovrane's 5 characters of parameters the last 20 are compared, which proves that
  // nothing follows the section.
  EXPECT_EQ(ini.substr(ini.size() - cas.parametres.size() - 15), "\"[PARAMETRE]\"\r\n" + cas.parametres);

  EXPECT_EQ(GESTWIN::Unite_lbl(1700), cas.unite_1700);
  EXPECT_EQ(GESTFICH::Conteneur_Avec_Archive(), cas.archive);
}

TEST_P(ProgramProfile, GivesTheChooserItsCatalogueList) {
  CLS_Fenetre& selection = *Programme().fenetre(5);
  // Entry 5 without a form has nothing to show the list in, so the opening must fail with the box,
  // which is announced before Ouvrir is called.
  if (selection.FeuilleVB() == nullptr) {
    test_support::ScriptedInteraction boites;  // no chooser: the entry names no library
    boites.ExpectBox("Le code de Bibliothèque Standard demandée est incorrecte !");
    EXPECT_FALSE(selection.Ouvrir(false));
  } else {
    EXPECT_TRUE(selection.Ouvrir(false));
  }
  // Compared after both branches: a refused opening must leave the list empty, as the Mistrel row
  // expects.
  EXPECT_EQ(suite.selection.listes, GetParam().listes);
}

// Dovrane's list is a single string. Its two literals have no comma between them and are joined,
// so the chooser receives one entry holding both libraries, four fields for each; a comma there
// would change the test to two entries.
INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramProfile,
    ::testing::Values(Cas_Profil{"Dovrane",
                                 Profil_Dovrane,
                                 8,
                                 "\"1\"\r\n",
                                 {"DEPARTEMENTS;Liste des Départements;;Liste des Départements;"
                                  "SITES;Sites météo.;;Liste des Sites Météorologiques;"},
                                 "kJ/m²°C",
                                 true},
                      Cas_Profil{"Hexolar",
                                 Profil_Hexolar,
                                 9,
                                 "",
                                 {"VITRAGES;Vitrages Standard;;Liste des Vitrages Standard;"},
                                 "kg",
                                 false},
                      Cas_Profil{"Mistrel", Profil_Mistrel, 6, "", {}, "kg", false}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// A row opens either a window-table entry or, with entree at 0, a library given by its type or its
// code. Exactly one of programme and boite is filled, and that choice decides whether a start or a
// refusal is expected.
struct Cas_Editeur {
  const char* nom;
  std::function<Profil_Programme()> profil;
  std::int16_t entree;  // the window-table entry opened, 0 for a call of the launcher
  std::int32_t type;
  std::string code;
  std::string programme;  // started with "RIEN"; "" when refused with the box
  std::string boite;
  friend void PrintTo(const Cas_Editeur& cas, std::ostream* out) { *out << '"' << cas.nom << '"'; }
};

class SiblingEditor : public ::testing::TestWithParam<Cas_Editeur> {};

TEST_P(SiblingEditor, IsTheOneOfTheProgramsLibraryTable) {
  const Cas_Editeur& cas = GetParam();
  const test_support::IsolatedLinks liens;
  Suite_Essai suite(cas.profil());  // a program file of another name: its own editor can be started
  suite.Demarrer();
  std::optional<test_support::StandIn> editeur;
  // Put in the suite folder under the name of the expected editor, so the program started is one
  // that records its command line. A refused case gets none.
  if (!cas.programme.empty()) editeur.emplace(suite.Hote(), cas.programme + ".EXE");
  test_support::ScriptedInteraction boites;
  if (!cas.boite.empty()) boites.ExpectBox(cas.boite);

  std::int32_t action = 0;
  // HexolarEntry6 opens entry 6 of the table. HexolarPac has entree 0 and goes to the launcher
  // with type 0 and code "PAC", HexolarType15 with type 15 and an empty code.
  const bool lance = cas.entree != 0
                         ? Programme().fenetre(cas.entree)->Ouvrir(true)
                         : Ventelia().Appel_bibliotheque(cas.type, "", "", true, action, cas.code, "") != 0;

  EXPECT_EQ(lance, editeur.has_value());
  if (editeur) {
    ASSERT_TRUE(editeur->WaitForCommandLines(1));
    // Comparing the whole list also checks that the editor was started once, not twice.
    EXPECT_EQ(editeur->CommandLines(), std::vector<std::string>{"RIEN"});
  }
}

// The wording tells the refusals apart: this one for an unknown code or an entry without a
// library, the next for an unknown type.
const std::string kCodeIncorrect = "Le code de Bibliothèque Standard demandée est incorrecte !";
const std::string kBibliothequeIncorrecte = "La Bibliothèque Standard demandée est incorrecte !";

// Type 15 shows that the table belongs to the profile: it starts GLORBEN from Dovrane and DORVISK
// from Hexolar, and is refused by Mistrel.
INSTANTIATE_TEST_SUITE_P(
    Tables, SiblingEditor,
    ::testing::Values(
        Cas_Editeur{"DovraneEntry3NamesNoLibrary", Profil_Dovrane, 3, 0, "", "", kCodeIncorrect},
        Cas_Editeur{"DovraneType15", Profil_Dovrane, 0, 15, "", "GLORBEN", ""},
        Cas_Editeur{"HexolarEntry6", Profil_Hexolar, 6, 0, "", "ROSKAL", ""},
        Cas_Editeur{"HexolarEntry7", Profil_Hexolar, 7, 0, "", "VIRELLE", ""},
        Cas_Editeur{"HexolarType15", Profil_Hexolar, 0, 15, "", "DORVISK", ""},
        Cas_Editeur{"HexolarPac", Profil_Hexolar, 0, 0, "PAC", "HEXOLAR", ""},
        Cas_Editeur{"HexolarWithoutStations", Profil_Hexolar, 0, 0, "STATIONS", "", kCodeIncorrect},
        Cas_Editeur{"MistrelEntry6", Profil_Mistrel, 6, 0, "", "ROSKAL", ""},
        Cas_Editeur{"MistrelWithoutType15", Profil_Mistrel, 0, 15, "", "", kBibliothequeIncorrecte}),
    [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
