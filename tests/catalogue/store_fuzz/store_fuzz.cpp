// Opens fuzzed catalogues through the store: the input is cut into the definition, the
// parameters, the families and the table bytes of a container that is itself sound. After
// every input no file may stay open, nothing may be written outside the temporary folder,
// the working files of another live store must be as they were, and the release must leave
// the temporary folder as it found it.
//
// Folders: $STORE_FUZZ_SANDBOX (a fresh one in /tmp when unset) / in (the container), TMP.

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/verrou_prefixe.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_table.h"
#include "platform/files/paths.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path root;
std::map<std::string, std::string> before;  // the folders' content before any input
std::unique_ptr<Verrou_Prefixe> other;      // a live store beside the fuzzed one

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "store_fuzz: %s\n", what.c_str());
  __builtin_trap();
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> Content() {
  std::map<std::string, std::string> content;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    content[fs::relative(entry.path(), root).string()] = entry.is_regular_file() ? Read(entry.path()) : "";
  }
  return content;
}

// The parts of the input: up to 3 bytes say how long the first three are (each a byte
// times 16); the table takes the rest.
std::string Container(const std::uint8_t* data, std::size_t size) {
  const char* names[] = {"FUZZDEF.CNC", "FUZZPAR.CNC", "FUZZCHE.CNC", "FUZZDON1.CNC"};
  std::size_t at = std::min<std::size_t>(size, 3);
  std::string members;
  std::string entries;
  for (int part = 0; part < 4; ++part) {
    std::size_t length = size - at;
    if (part < 3) length = std::min(length, part < static_cast<int>(std::min<std::size_t>(size, 3)) ? std::size_t{data[part]} * 16 : 0);
    members.append(reinterpret_cast<const char*>(data) + at, length);
    entries += std::string(";") + names[part] + ";" + std::to_string(length);
    at += length;
  }
  return members + entries + ";4;FUZZ\tTitre\t;1,1";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (const char* given = std::getenv("STORE_FUZZ_SANDBOX")) {
    root = given;
  } else {
    std::string pattern = (fs::temp_directory_path() / "store-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) Fail("no sandbox");
    root = pattern;
  }
  for (const char* folder : {"in", "TMP"}) fs::create_directories(root / folder);
  platform::app::ProgramIdentity identity;
  identity.title = "store_fuzz";
  identity.temp_folder = platform::files::WindowsPath(root / "TMP") + "\\";
  identity.settings_folder = platform::files::WindowsPath(root / "in") + "\\";
  platform::app::SetIdentity(identity);

  // "~X" + "A" would be the prefix of a store of X.CAT: its files must survive every input.
  other = Verrou_Prefixe::Prendre(identity.temp_folder, "~OTHERA");
  for (const char* name : {"~OTHERADEF.CNC", "~OTHERADON1.CNC", "~OTHERAFUZZ.CNC"}) {
    std::ofstream(root / "TMP" / name, std::ios::binary) << "other store";
  }
  before = Content();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream file(root / "in" / "x.cat", std::ios::binary | std::ios::trunc);
    file << Container(data, size);
  }
  {
    CLS_Bib_ouverture store;
    std::string path = platform::files::WindowsPath(root / "in" / "x.cat");
    if (store.Fichier_base_ouvre(path, "", false)) {
      store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0);
      std::int32_t n = 0;
      for (std::int16_t p = 1; p <= std::min<std::int16_t>(store.Propriete_Nombre(), 20); ++p) {
        store.Element_Charge(p, std::int16_t{1}, n);
      }
      store.Parametrage_get(15, 0);
    }
  }
  if (platform::files::FreeFile() != 1) Fail("a file stayed open");
  std::map<std::string, std::string> after = Content();
  after.erase("in/x.cat");
  std::map<std::string, std::string> expected = before;
  expected.erase("in/x.cat");
  if (after != expected) Fail("the folders changed");
  return 0;
}
