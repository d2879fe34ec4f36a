// Feeds arbitrary bytes, as a station import file, to its reader: the lines read through the
// file table, then the blocks. After every input no file may stay open, the temporary
// folder must be as it was, and what was read must hold together: whole blocks only, a stop
// naming a line of the file.
//
// Folders: $IMPORT_STATIONS_FUZZ_SANDBOX (a fresh one in /tmp when unset) / STATIONS.TXT
// (the input), TMP.

#include "platform/app/program_identity.h"
#include "platform/files/file_table.h"
#include "platform/files/paths.h"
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

void Verifier(const std::vector<std::string>& lignes, const Lecture_Stations& lu) {
  if (lu.stations.size() * Lignes_Par_Station > lignes.size()) Fail("more stations than whole blocks");
  if (lu.arret == Lecture_Stations::Arret::Fin) {
    if (lu.stations.size() * Lignes_Par_Station != lignes.size()) Fail("lines left unread");
    return;
  }
  if (lu.ligne < 1 || lu.ligne > lignes.size()) Fail("the stop names no line of the file");
  if (lu.texte != lignes[lu.ligne - 1]) Fail("the stop's text is not its line's");
  if ((lu.ligne - 1) / Lignes_Par_Station != lu.stations.size()) Fail("the stop is not in the block after the last station");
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
  const std::optional<std::vector<std::string>> lignes =
      Fichier_import_stations_Lignes(platform::files::WindowsPath(root / "STATIONS.TXT"));
  if (!lignes) Fail("the file did not open");
  Verifier(*lignes, Fichier_import_stations_Lire(*lignes));
  if (platform::files::FreeFile() != 1) Fail("a file stayed open");
  if (!fs::is_empty(root / "TMP")) Fail("the temporary folder is not empty");
  return 0;
}
