// The program settings file: written at the first start, read back, repaired when damaged,
// and the program parameters kept in it.

#include "framework/cls_programme.h"
#include "framework/declaration.h"
#include "platform/app/program_identity.h"
#include "test_support/scripted_interaction.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A program object of three windows whose settings folder is a temporary one, without the
// rest of the start-up.
class SettingsFile : public ::testing::Test {
 protected:
  // The identity's file name gives ESSAI.INI its name, and the table size decides how many window
  // lines are written and expected. Folder and size must both be set before a load or a save.
  SettingsFile() {
    platform::app::ProgramIdentity identite;
    identite.file_name = "ESSAI";
    platform::app::SetIdentity(identite);
    fs::create_directories(dossier.host() / "PARAMETR");
    programme.Chemin_parametrage(dossier.windows("PARAMETR\\"));
    programme.Nombre_fenetres(3);
  }
  ~SettingsFile() override {
    // Identity and profile are shared by the whole process. Without this reset, a profile
    // installed by one test, such as the one without default parameter, would change the file
    // written by the next.
    platform::app::SetIdentity({});
    Declaration::Profil_Installer(Profil_Programme{});
  }
  std::string Fichier() const { return dossier.Read("PARAMETR\\ESSAI.INI"); }
  void Fichier(const std::string& texte) const { dossier.Write("PARAMETR\\ESSAI.INI", texte); }

  test_support::TempFolder dossier;
  CLS_Programme programme;
};

// Texts are quoted and numbers are bare. [CONFIG] holds the general option and a text, [FENETRE]
// one line per window with X first, Hauteur fourth and etat fifth, and [PARAMETRE] one quoted
// value a line.
const std::string kFichierNeuf =
    "\"[CONFIG]\"\r\n0\r\n\"\"\r\n\"[FENETRE]\"\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n"
    "\"[PARAMETRE]\"\r\n\"1\"\r\n";

TEST_F(SettingsFile, FirstStartWritesTheDefaultsWithTheSingleParameterOne) {
  programme.FichierINICharge();
  EXPECT_EQ(Fichier(), kFichierNeuf);
  EXPECT_EQ(programme.Parametre_Get(1), "1");
  EXPECT_EQ(programme.Parametre_Get(4), "");
}

TEST_F(SettingsFile, ProgramsWithoutDefaultParameterWriteNoneAfterTheSection) {
  Profil_Programme profil;
  profil.parametre_par_defaut = false;
  Declaration::Profil_Installer(profil);
  programme.FichierINICharge();
  // The five characters cut off are the last line, "1" with its two quotes and the line end, so
  // the file must stop right after the section marker.
  EXPECT_EQ(Fichier(), kFichierNeuf.substr(0, kFichierNeuf.size() - 5));
  EXPECT_EQ(programme.Parametre_Get(1), "");
}

TEST_F(SettingsFile, KeepsWhatItWroteAcrossARun) {
  programme.Option_general(2);
  programme.fenetre(1)->X(1200);
  programme.fenetre(1)->Y(600);
  programme.fenetre(1)->Largeur(9000);
  programme.fenetre(1)->Hauteur(7500);
  programme.fenetre(3)->etat(2);
  programme.Parametre_Set(1, "2");
  programme.Parametre_Set(6, "2,5 cm");  // a comma survives: the value is quoted
  programme.FichierINISauve();

  // A second object on the same folder proves that the values come from the file and not from
  // memory.
  CLS_Programme relu;
  relu.Chemin_parametrage(programme.Chemin_parametrage());
  relu.Nombre_fenetres(3);
  relu.FichierINICharge();
  EXPECT_EQ(relu.Option_general(), 2);
  EXPECT_EQ(relu.fenetre(1)->X(), 1200);
  EXPECT_EQ(relu.fenetre(1)->Hauteur(), 7500);
  EXPECT_EQ(relu.fenetre(3)->etat(), 2);
  EXPECT_EQ(relu.Parametre_Get(1), "2");
  EXPECT_EQ(relu.Parametre_Get(6), "2,5 cm");
  relu.FichierINISauve();
  EXPECT_EQ(Fichier(), dossier.Read("PARAMETR\\ESSAI.INI"));
}

TEST_F(SettingsFile, FewerWindowLinesThanTheTableRewriteTheFileAndResetTheParameters) {
  Fichier(
      "\"[CONFIG]\"\r\n2\r\n\"x\"\r\n\"[FENETRE]\"\r\n1,2,3,4,0\r\n\"[PARAMETRE]\"\r\n\"2\"\r\n\"1\"\r\n");
  // One window line is given for a table of three. What was read before the gap is kept, the two
  // missing lines are filled with zeros, and the parameters "2" and "1" give way to the single
  // default "1". The load itself rewrites the file, with no call to FichierINISauve().
  programme.FichierINICharge();
  EXPECT_EQ(programme.fenetre(1)->X(), 1);
  EXPECT_EQ(programme.fenetre(1)->Hauteur(), 4);
  EXPECT_EQ(programme.Option_general(), 2);
  EXPECT_EQ(Fichier(),
            "\"[CONFIG]\"\r\n2\r\n\"x\"\r\n\"[FENETRE]\"\r\n1,2,3,4,0\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n"
            "\"[PARAMETRE]\"\r\n\"1\"\r\n");
  EXPECT_EQ(programme.Parametre_Get(1), "1");
}

TEST_F(SettingsFile, ExtraWindowLinesAreIgnoredAndDroppedAtTheNextWrite) {
  Fichier(
      "\"[CONFIG]\"\r\n0\r\n\"\"\r\n\"[FENETRE]\"\r\n1,1,1,1,0\r\n2,2,2,2,0\r\n3,3,3,3,0\r\n"
      "4,4,4,4,0\r\n\"[PARAMETRE]\"\r\n\"2\"\r\n\"1\"\r\n");
  // The fourth window line does not disturb what follows: the parameters are still found and keep
  // their values, unlike the case of too few lines.
  programme.FichierINICharge();
  EXPECT_EQ(programme.fenetre(3)->X(), 3);
  EXPECT_EQ(programme.Parametre_Get(1), "2");
  EXPECT_EQ(programme.Parametre_Get(2), "1");
  programme.FichierINISauve();
  EXPECT_EQ(Fichier().find("4,4,4,4,0"), std::string::npos);
}

TEST_F(SettingsFile, ASingleConfigValueKeepsTheWindowSectionInReach) {
  Fichier("\"[CONFIG]\"\r\n2\r\n\"[FENETRE]\"\r\n5,6,7,8,1\r\n\"[PARAMETRE]\"\r\n\"2\"\r\n");
  // The second value of [CONFIG] is absent, so the [FENETRE] marker is read in its place. The
  // window lines behind it must still be found.
  programme.FichierINICharge();
  EXPECT_EQ(programme.Option_general(), 2);
  EXPECT_EQ(programme.fenetre(1)->X(), 5);
  EXPECT_EQ(programme.fenetre(1)->etat(), 1);
  // The marker read as the kept value is written back as such.
  programme.FichierINISauve();
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the file begins with this text.
  EXPECT_EQ(Fichier().rfind("\"[CONFIG]\"\r\n2\r\n\"[FENETRE]\"\r\n\"[FENETRE]\"\r\n5,6,7,8,1\r\n", 0), 0u);
}

TEST_F(SettingsFile, WithoutSettingsFolderNothingIsWritten) {
  // The removal works because the folder is still empty at this point.
  fs::remove(dossier.host() / "PARAMETR");
  programme.FichierINICharge();
  EXPECT_FALSE(fs::exists(dossier.host() / "PARAMETR"));
  // The default "1" of a first start is not set either when the file cannot be written.
  EXPECT_EQ(programme.Parametre_Get(1), "");
}

// The parameter list as the settings file holds it, each value followed by ";".
std::string Liste_Ecrite(const std::string& fichier) {
  const std::string section = "\"[PARAMETRE]\"\r\n";
  // The section must be present in the text. It is the last one, so everything after it is
  // parameters.
  std::string reste = fichier.substr(fichier.find(section) + section.size());
  std::string liste;
  for (auto fin = reste.find("\r\n"); fin != std::string::npos; fin = reste.find("\r\n")) {
    // Drops the quotes: for "2" the line end is at 3 and one character is taken from position 1;
    // for an empty value it is at 2 and none is taken.
    liste += reste.substr(1, fin - 2) + ";";
    reste = reste.substr(fin + 2);
  }
  return liste;
}

TEST_F(SettingsFile, SettingAParameterWidensTheListAsNeeded) {
  struct Etape {
    std::int32_t numero;
    std::string valeur;
    std::string liste;
  };
  // Nothing is loaded first, so the list starts without the default "1". Setting number 4 creates
  // three empty values before it, emptying it later does not shorten the list, and number 0
  // changes nothing.
  const std::vector<Etape> etapes = {
      {4, "1", ";;;1;"}, {2, "2", ";2;;1;"}, {1, "2", "2;2;;1;"}, {4, "", "2;2;;;"}, {0, "x", "2;2;;;"},
  };
  for (const Etape& etape : etapes) {
    programme.Parametre_Set(etape.numero, etape.valeur);
    programme.FichierINISauve();
    EXPECT_EQ(Liste_Ecrite(Fichier()), etape.liste) << etape.numero << " " << etape.valeur;
  }
  EXPECT_EQ(programme.Parametre_Get(2), "2");
  EXPECT_EQ(programme.Parametre_Get(3), "");
  EXPECT_EQ(programme.Parametre_Get(9), "");
}

}  // namespace
