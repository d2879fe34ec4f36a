// Feeds arbitrary bytes, as a container file, to the readers of trailers and members. After
// every input nothing may be left outside the extraction folder and no file may stay open.
//
// Folders: $CONTENEUR_FUZZ_SANDBOX (a fresh one in /tmp when unset) / a / b / in (the
// container), out (the extraction folder), TMP (the program's temporary folder). A name that
// climbs out of "out" would leave something in b, a or the sandbox itself.

#include "framework/gestfich_conteneur.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_table.h"
#include "platform/files/paths.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Sandbox {
  fs::path root;
  fs::path work;  // root/a/b
  std::string container;
  std::string out_folder;
};

Sandbox sandbox;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "conteneur_fuzz: %s\n", what.c_str());
  __builtin_trap();
}

void ExpectOnly(const fs::path& folder, const std::set<std::string>& expected) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  if (names != expected) Fail("unexpected content in " + folder.string());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* given = std::getenv("CONTENEUR_FUZZ_SANDBOX")) {
    sandbox.root = given;
  } else {
    std::string pattern = (fs::temp_directory_path() / "conteneur-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) Fail("no sandbox");
    sandbox.root = pattern;
  }
  sandbox.work = sandbox.root / "a" / "b";
  for (const char* folder : {"in", "out", "TMP"}) fs::create_directories(sandbox.work / folder);
  const std::string work = platform::files::WindowsPath(sandbox.work) + "\\";
  sandbox.container = work + "in\\x.cat";
  sandbox.out_folder = work + "out\\";

  platform::app::ProgramIdentity identity;
  identity.title = "conteneur_fuzz";
  identity.temp_folder = work + "TMP\\";
  platform::app::SetIdentity(identity);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream file(sandbox.work / "in" / "x.cat", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  GESTFICH::Fichier_Version(sandbox.container);
  GESTFICH::Fichier_Commentaire(sandbox.container);
  GESTFICH::Fichier_Conteneur_Lit(sandbox.container, sandbox.out_folder);

  if (platform::files::FreeFile() != 1) Fail("a file stayed open");
  ExpectOnly(sandbox.root, {"a"});
  ExpectOnly(sandbox.root / "a", {"b"});
  ExpectOnly(sandbox.work, {"in", "out", "TMP"});
  ExpectOnly(sandbox.work / "in", {"x.cat"});
  ExpectOnly(sandbox.work / "TMP", {});
  for (const auto& entry : fs::directory_iterator(sandbox.work / "out"))
    fs::remove_all(entry.path());
  return 0;
}
