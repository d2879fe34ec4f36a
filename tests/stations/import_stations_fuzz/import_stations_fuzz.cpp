// Feeds arbitrary bytes, as a station import file, to its reader: the lines read in bounded
// memory, each the same as Line Input gives it up to the length kept, then the blocks. After
// every input no file may stay open, the temporary folder must be as it was, and what was
// read must hold together: whole blocks only, a stop naming a line of the file.
//
// Folders: $IMPORT_STATIONS_FUZZ_SANDBOX (a fresh one in /tmp when unset) / STATIONS.TXT
// (the input), TMP.

#include "platform/app/program_identity.h"
#include "platform/files/file_table.h"
#include "platform/files/line_reader.h"
#include "platform/files/paths.h"
#include "platform/files/sequential.h"
#include "platform/vb/strings.h"
#include "stations/fichier_import_stations.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

fs::path root;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "import_stations_fuzz: %s\n", what.c_str());
  __builtin_trap();
}

// What the reader keeps of a line: its first characters, one byte each on disk.
std::string Gardee(const std::string& ligne) { return platform::vb::Left(ligne, Longueur_Ligne_Gardee); }

struct Lu {
  std::vector<Station_Importee> stations;
  Lecteur_Stations::Arret arret = Lecteur_Stations::Arret::Fin;
  std::size_t ligne = 0;
  std::string texte;
};

void Verifier(const std::vector<std::string>& lignes, const Lu& lu) {
  if (lu.stations.size() * Lignes_Par_Station > lignes.size()) Fail("more stations than whole blocks");
  if (lu.arret == Lecteur_Stations::Arret::Fin) {
    if (lu.stations.size() * Lignes_Par_Station != lignes.size()) Fail("lines left unread");
    return;
  }
  if (lu.ligne < 1 || lu.ligne > lignes.size()) Fail("the stop names no line of the file");
  if (lu.texte != Gardee(lignes[lu.ligne - 1])) Fail("the stop's text is not its line's");
  if ((lu.ligne - 1) / Lignes_Par_Station != lu.stations.size()) Fail("the stop is not in the block after the last station");
}

// The lines as Line Input gives them, through the table of open files.
std::vector<std::string> Lignes_Entieres(const std::string& chemin) {
  std::vector<std::string> lignes;
  platform::files::Open(chemin, platform::files::OpenMode::Input, 1);
  while (!platform::files::Eof(1)) lignes.push_back(platform::files::LineInput(1));
  platform::files::Close(1);
  return lignes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* given = std::getenv("IMPORT_STATIONS_FUZZ_SANDBOX")) {
    root = given;
  } else {
    std::string pattern = (fs::temp_directory_path() / "import-stations-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) Fail("no sandbox");
    root = pattern;
  }
  fs::create_directories(root / "TMP");
  platform::app::ProgramIdentity identity;
  identity.title = "import_stations_fuzz";
  identity.main_folder = platform::files::WindowsPath(root) + "\\";
  identity.temp_folder = identity.main_folder + "TMP\\";
  platform::app::SetIdentity(identity);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream file(root / "STATIONS.TXT", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const std::string chemin = platform::files::WindowsPath(root / "STATIONS.TXT");
  const std::vector<std::string> lignes = Lignes_Entieres(chemin);
  platform::files::LineReader fichier(chemin);
  std::size_t lues = 0;
  const Lecteur_Stations::Source source = Fichier_import_stations_Lignes(fichier);
  Lecteur_Stations lecteur([&]() -> std::optional<Ligne_Import> {
    std::optional<Ligne_Import> ligne = source();
    if (!ligne) return ligne;
    if (lues >= lignes.size() || ligne->texte != Gardee(lignes[lues]) ||
        ligne->coupee != (platform::vb::Len(lignes[lues]) > Longueur_Ligne_Gardee)) {
      Fail("a line is not the one Line Input gives");
    }
    ++lues;
    return ligne;
  });
  Lu lu;
  while (std::optional<Station_Importee> station = lecteur.Suivante()) lu.stations.push_back(*station);
  lu.arret = lecteur.arret();
  lu.ligne = lecteur.ligne();
  lu.texte = lecteur.texte();
  Verifier(lignes, lu);
  if (platform::files::FreeFile() != 1) Fail("a file stayed open");
  if (!fs::is_empty(root / "TMP")) Fail("the temporary folder is not empty");
  return 0;
}
