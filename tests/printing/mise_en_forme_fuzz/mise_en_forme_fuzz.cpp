// Feeds arbitrary bytes, as the standard layout, to a document: its start on the layout
// (styles), the style queries, the margins and useful page, a few records, and the sending,
// which fills in the placeholders of the layout's sections in the job. After every input no
// file may stay open and the temporary folder must be empty again.
//
// Folders: $MISE_EN_FORME_FUZZ_SANDBOX (a fresh one in /tmp when unset) / PARAMETR (the
// layout), TMP. No spooler is installed, so nothing is started.

#include "platform/app/program_identity.h"
#include "platform/files/file_table.h"
#include "platform/files/paths.h"
#include "printing/cls_imprime.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

fs::path root;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "mise_en_forme_fuzz: %s\n", what.c_str());
  __builtin_trap();
}

void Parcourir(CLS_Imprime& document, bool sections) {
  for (const std::int32_t style : {1, 2, 4, 8, 16, 32}) {
    for (std::int16_t champ = 1; champ <= 4; ++champ) document.Style_Get_Propriete(champ, style);
  }
  std::int32_t marges[4] = {};
  document.Marge_lecture(marges[0], marges[1], marges[2], marges[3]);
  std::int32_t hauteur = 0;
  std::int32_t largeur = 0;
  document.Dimensions_Page_utile_lecture(hauteur, largeur);
  document.Style_definir(16, 100, 2, -1, "", 9, 3);
  document.Ligne_Texte("Titre", 4);
  document.Tableau_Creation(16, 2, -1, 3000, 2, true);
  document.Tableau_titre(1, 1, "Nom", 1500, 16);
  document.Tableau_Donnee(1, 2, "Ain", 32);
  document.Saut_ligne(500);
  document.Document_Envoi(0, sections, 1, "Essai", true, 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (const char* given = std::getenv("MISE_EN_FORME_FUZZ_SANDBOX")) {
    root = given;
  } else {
    std::string pattern = (fs::temp_directory_path() / "mise-en-forme-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) Fail("no sandbox");
    root = pattern;
  }
  for (const char* folder : {"PARAMETR", "TMP"}) fs::create_directories(root / folder);
  platform::app::ProgramIdentity identity;
  identity.title = "mise_en_forme_fuzz";
  identity.file_name = "FUZZ";
  identity.product_word = "FUZZ";
  identity.main_folder = platform::files::WindowsPath(root) + "\\";
  identity.temp_folder = identity.main_folder + "TMP\\";
  identity.settings_folder = identity.main_folder + "PARAMETR\\";
  platform::app::SetIdentity(identity);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream file(root / "PARAMETR" / "IMP_STD.DAT", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  {
    CLS_Imprime document;
    if (document.Document_Debut("")) Parcourir(document, size % 2 == 0);
  }
  if (platform::files::FreeFile() != 1) Fail("a file stayed open");
  if (!fs::is_empty(root / "TMP")) Fail("the temporary folder is not empty");
  return 0;
}
