// The three editors started on crafted copies of their study's catalogue: a definition that
// holds no table, members that are no working file, archives refused or holding folders, a
// member name longer than a file name may be. A catalogue that cannot be opened says why in
// a box; whether it opened or not, once the editor has ended TMP holds nothing.
#include "programme_suite.h"

#include "framework/gestfich_conteneur.h"
#include "test_support/program_hooks.h"
#include "platform/files/paths.h"
#include "test_zip/zip_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::dde::Outcome;

// The members of a catalogue by name, with their bytes.
using Membres = std::map<std::string, std::string>;

// Reads in binary so that line ends and zero bytes stay as they are. A file that does not exist
// gives an empty string, which the test relies on when no box was shown and no journal was
// written.
std::string Lire(const fs::path& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Binaire(const std::string& programme) {
  if (programme == "HEXOLAR") return HEXOLAR_PROGRAM;
  if (programme == "MISTREL") return MISTREL_PROGRAM;
  return DOVRANE_PROGRAM;
}

// Members that belong to a catalogue have names starting with this code, so the cases use it to
// make names that are the program's own or another program's.
std::string Code(const std::string& programme) {
  if (programme == "HEXOLAR") return "PAC";
  if (programme == "MISTREL") return "STATIONS";
  return "DEPARTEMENTS";
}

// The builder writes to a path only, so the archive goes through a file and comes back as bytes.
// The process number in the name keeps tests that run at the same time from sharing that file.
std::string Zip(const std::vector<test_zip::ZipEntry>& entrees) {
  const fs::path chemin = fs::temp_directory_path() / ("piege-" + std::to_string(::getpid()) + ".zip");
  test_zip::WriteZip(chemin, entrees);
  const std::string octets = Lire(chemin);
  fs::remove(chemin);
  return octets;
}

struct Piege {
  std::string nom;
  std::string programme;
  // Changes the members of the study's catalogue; `code` is the catalogue's library code.
  std::function<void(Membres&, const std::string& code)> pieger;
  // The version the catalogue is written with: 3.0 in the cases that hold a ZOLTW.ZIP member, 1.1
  // in the others.
  float version;
  std::string boite;  // the box that says why the catalogue cannot be opened; "" when it opens
};

class CataloguePiegeTest : public testing::TestWithParam<Piege> {
 protected:
  // The study's catalogue split, changed by the case and packed again beside it.
  std::string Catalogue_Piege() {
    // Unpacks the study's own catalogue, lets the case change the members in memory, then packs
    // them under a new name. Starting from a real catalogue means that the change made by the case
    // is all that sets it apart. The working folder is removed at the end, and the path returned
    // is the Windows one that the editor expects.
    const Piege& piege = GetParam();
    GESTFICH::Conteneur_Avec_Archive(false);
    const fs::path dossier = suite.Hote("MEMBRES");
    fs::create_directory(dossier);
    EXPECT_TRUE(GESTFICH::Fichier_Conteneur_Lit(suite.etude(), platform::files::WindowsPath(dossier)));
    Membres membres;
    for (const auto& entree : fs::directory_iterator(dossier)) {
      membres[entree.path().filename().string()] = Lire(entree.path());
    }
    // The folder is emptied before the numbered files are written, so that none of them meets a
    // member unpacked under the same name.
    fs::remove_all(dossier);
    const std::string code = Code(piege.programme);
    piege.pieger(membres, code);
    fs::create_directory(dossier);
    std::vector<GESTFICH::Membre_Conteneur> liste;
    int k = 0;
    // The map gives the members in the order of their names and holds each name once; a case that
    // assigns to a name already there replaces that member.
    for (const auto& [nom, octets] : membres) {
      // Files of short names: the member's name is the trailer's, whatever its length.
      const fs::path fichier = dossier / std::to_string(++k);
      // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
      // before the catalogue is packed.
      std::ofstream(fichier, std::ios::binary) << octets;
      liste.push_back({platform::files::WindowsPath(fichier), nom});
    }
    const std::string chemin = suite.principal + "DOSSIERS\\DEMO\\PIEGE.CAT";
    // The comment begins with the library code, and tabs separate its fields.
    std::string commentaire = code + "\tPiège\t";
    EXPECT_GT(GESTFICH::Fichier_Conteneur_Ecrit(liste, chemin, commentaire, piege.version), 0);
    fs::remove_all(dossier);
    return chemin;
  }

  // Lists folders as well as files, at any depth, by their path inside TMP, so that a failed check
  // names what was left behind.
  std::vector<std::string> Tmp() const {
    std::vector<std::string> noms;
    for (const auto& entree : fs::recursive_directory_iterator(suite.Hote("TMP"))) {
      noms.push_back(fs::relative(entree.path(), suite.Hote("TMP")).string());
    }
    return noms;
  }

  // The parameter is already set when the fixture is built, so the member can start from it.
  Suite_Programme suite{GetParam().programme, Binaire(GetParam().programme)};
};

TEST_P(CataloguePiegeTest, TellsWhyItCannotOpenAndLeavesNothingInTmp) {
  const Piege& piege = GetParam();
  const std::string chemin = Catalogue_Piege();
  const fs::path journal = suite.Hote("boites.txt");
  {
    // The journal's name must be in the environment before the editor starts, and the block keeps
    // it there until the editor has ended.
    const Variable boites(test_support::kBoxJournalVariable, journal.string());
    const bool ouvert = suite.Demarrer(chemin + ";;DEMO;;SAISIE");
    if (piege.boite.empty()) {
      ASSERT_TRUE(ouvert) << Lire(journal);
      // An editor that opened its catalogue stays up and has to be told to close. One that was
      // refused the catalogue is sent nothing and must end by itself.
      EXPECT_EQ(suite.Executer("FERMER;" + chemin), Outcome::kAcknowledged);
    }
    // TMP and the journal are looked at only after the end, when the editor can no longer write or
    // remove anything.
    ASSERT_TRUE(suite.Attendre_Fin());
  }
  if (piege.boite.empty()) {
    EXPECT_EQ(Lire(journal), "");
  } else {
    // Searched for as a part of the journal, so the expected text need not be the whole box; the
    // case of the very long name gives only the start of its message.
    EXPECT_NE(Lire(journal).find(piege.boite), std::string::npos) << Lire(journal);
  }
  EXPECT_EQ(Tmp(), std::vector<std::string>{});
}

void Definition(Membres& membres, const std::string& code, const std::string& octets) {
  membres[code + "DEF.CNC"] = octets;
}

std::string Tous_Les_Octets() {
  std::string octets;
  // The counter is an int because a byte could never reach 256 and the loop would not end. The
  // result holds zero bytes, brackets and line ends among the rest.
  for (int k = 0; k < 256; ++k) octets += static_cast<char>(k);
  return octets;
}

constexpr const char* kTable_Manquante = "La base demandé est inexistante : une de ses table est manquante.";

// The code of the heat-pump type "Air/Air" in the definition's list "TYPE" replaced.
void Code_Air_Air(Membres& membres, const std::string& code, const std::string& nouveau) {
  // A reference, so the replacement changes the member itself. If the definition were missing, the
  // brackets would add an empty one and the check below would fail.
  std::string& definition = membres[code + "DEF.CNC"];
  const std::string ligne = "[PROPRIETE]\r\n2\r\nAir/Air\r\n";
  const std::size_t position = definition.find(ligne);
  ASSERT_NE(position, std::string::npos);
  // With "70000" the text reads [PROPRIETE], 70000, Air/Air, each on its line: only the code
  // changes, and the file's shape stays valid.
  definition.replace(position, ligne.size(), "[PROPRIETE]\r\n" + nouveau + "\r\nAir/Air\r\n");
}

std::string Nom_Refuse(const std::string& nom) { return "Le nom du fichier '" + nom + "' contenu dans ce fichier est incorrect."; }

// An archive of `nombre` notes named after the code, beside an icon of the catalogue.
std::string Archive_De_Notes(const std::string& code, int nombre) {
  // The icon counts too, so the archive holds `nombre` + 1 files: 20001 for 20000 notes, and 32768
  // for 32767 notes, one more than the limit in the expected box.
  std::vector<test_zip::ZipEntry> entrees = {{code + "ICO9.CNC", "icône"}};
  for (int k = 0; k < nombre; ++k) entrees.push_back({code + "NOTE" + std::to_string(k) + ".CNC", "note"});
  return Zip(entrees);
}

// An empty text means that the catalogue must open. The codes 70000 and -40000 lie outside -32768
// to 32767. For the name of a thousand letters the box shows 60 characters, the 12 of DEPARTEMENTS
// and 48 N, then an ellipsis. Names with ? or * are refused in each of the three programs.
INSTANTIATE_TEST_SUITE_P(
    Pieges, CataloguePiegeTest,
    testing::Values(
        Piege{"DefinitionIllisible", "DOVRANE",
              [](Membres& m, const std::string& code) { Definition(m, code, "n'importe quoi\r\n[rien]\r\n"); }, 1.1f,
              kTable_Manquante},
        Piege{"CodeDeListeAuDelaDe16BitsHexolar", "HEXOLAR",
              [](Membres& m, const std::string& code) { Code_Air_Air(m, code, "70000"); }, 1.1f,
              "La liste 'TYPE' a un code incorrect : 70000."},
        Piege{"CodeDeListeEnDecaDe16BitsHexolar", "HEXOLAR",
              [](Membres& m, const std::string& code) { Code_Air_Air(m, code, "-40000"); }, 1.1f,
              "La liste 'TYPE' a un code incorrect : -40000."},
        Piege{"DefinitionVide", "DOVRANE", [](Membres& m, const std::string& code) { Definition(m, code, ""); },
              1.1f, kTable_Manquante},
        Piege{"DefinitionBinaire", "DOVRANE",
              [](Membres& m, const std::string& code) { Definition(m, code, Tous_Les_Octets()); }, 1.1f,
              kTable_Manquante},
        Piege{"MembresDAutresNoms", "DOVRANE",
              [](Membres& m, const std::string& code) {
                // Three kinds of foreign member: another program's code, no code at all, and the
                // right code before an unknown name. None may stop the catalogue from opening.
                m["PACDEF.CNC"] = "autre code";
                m["NOTES.TXT"] = "nom étranger";
                m[code + "NOTES.TXT"] = "jamais enregistré";
              },
              1.1f, ""},
        Piege{"MembresDAutresNomsHexolar", "HEXOLAR",
              [](Membres& m, const std::string&) {
                m["STATIONSDEF.CNC"] = "autre code";
                // These bytes are no archive, yet the catalogue must open: for HEXOLAR the name
                // has no special meaning, while the DOVRANE cases below show it read as an
                // archive.
                m["ZOLTW.ZIP"] = "membre ordinaire";
              },
              3.0f, ""},
        Piege{"MembresDAutresNomsMistrel", "MISTREL",
              [](Membres& m, const std::string&) {
                // The code is HEXOLAR's, not MISTREL's; the next member has neither a code nor an
                // extension.
                m["PACDON1.CNC"] = "autre code";
                m["LISEZMOI"] = "nom étranger";
              },
              1.1f, ""},
        Piege{"ArchiveRefusee", "DOVRANE",
              [](Membres& m, const std::string& code) {
                // The acceptable icon comes first and the entry that leads out of the folder
                // second. The whole archive is refused, and the check of TMP shows that the icon
                // does not stay there.
                m["ZOLTW.ZIP"] = Zip({{code + "ICO9.CNC", "icône"}, {"../x", "hors du dossier"}});
              },
              3.0f, "Entrée refusée dans l'archive : ../x"},
        Piege{"ArchiveASousDossiers", "DOVRANE",
              [](Membres& m, const std::string& code) {
                // The folder entry, the image inside it and the file with a foreign name must not
                // prevent the opening, nor leave a folder in TMP after the end.
                m["ZOLTW.ZIP"] = Zip({{"images/", "", test_zip::ZipEntry::Kind::Folder},
                                      {"images/" + code + "1BMP.CNC", "image"},
                                      {"AUTRE.TXT", "nom étranger"},
                                      {code + "ICO9.CNC", "icône"}});
              },
              3.0f, ""},
        Piege{"NomDeMilleCaracteres", "DOVRANE",
              [](Membres& m, const std::string& code) { m[code + std::string(1000, 'N') + ".CNC"] = "long"; },
              1.1f, "Le nom du fichier '" + Code("DOVRANE") + std::string(60 - Code("DOVRANE").size(), 'N') + "…'"},
        Piege{"NomAInterrogation", "DOVRANE",
              [](Membres& m, const std::string& code) { m[code + "DON?.CNC"] = "joker"; }, 1.1f,
              Nom_Refuse("DEPARTEMENTSDON?.CNC")},
        Piege{"NomAEtoileHexolar", "HEXOLAR", [](Membres& m, const std::string& code) { m[code + "*.CNC"] = "joker"; },
              1.1f, Nom_Refuse("PAC*.CNC")},
        Piege{"NomAEtoileMistrel", "MISTREL",
              [](Membres& m, const std::string& code) { m[code + "DON*.CNC"] = "joker"; }, 1.1f,
              Nom_Refuse("STATIONSDON*.CNC")},
        Piege{"ArchiveDeVingtMilleFichiers", "DOVRANE",
              [](Membres& m, const std::string& code) { m["ZOLTW.ZIP"] = Archive_De_Notes(code, 20000); }, 3.0f, ""},
        Piege{"ArchiveDePlusDeFichiersQuUnCatalogue", "DOVRANE",
              [](Membres& m, const std::string& code) { m["ZOLTW.ZIP"] = Archive_De_Notes(code, 32767); }, 3.0f,
              "L'archive contient plus de 32767 fichiers."}),
    [](const testing::TestParamInfo<Piege>& cas) { return cas.param.nom; });

}  // namespace
