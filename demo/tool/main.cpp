// Builds a demo suite folder:
//   demo_suite <main folder> [--remplacer] [--programme DOVRANE.EXE=<binary>]...
//              [--sources <demo folder>] [--icones <folder of drawn icons>]
// The main folder's path must contain "ZOLTWIN". The sources and icons default to those
// of the build that made the tool.

#include "dossier_suite.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

int Usage(const char* programme) {
  std::fprintf(stderr,
               "usage : %s <dossier principal> [--remplacer] [--programme NOM.EXE=<fichier>]...\n"
               "            [--sources <dossier demo>] [--icones <dossier des icônes dessinées>]\n",
               programme);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  demo::Options_Suite options;
  fs::path sources = DEMO_SOURCES_DIR;
  options.sources.icones = DEMO_ICONES_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const bool suivi = i + 1 < argc;
    if (argument == "--remplacer") {
      options.remplacer = true;
    } else if (argument == "--sources" && suivi) {
      sources = argv[++i];
    } else if (argument == "--icones" && suivi) {
      options.sources.icones = argv[++i];
    } else if (argument == "--programme" && suivi) {
      const std::string valeur = argv[++i];
      const std::size_t egal = valeur.find('=');
      if (egal == std::string::npos) return Usage(argv[0]);
      options.programmes[valeur.substr(0, egal)] = valeur.substr(egal + 1);
    } else if (!argument.starts_with("--") && options.dossier.empty()) {
      options.dossier = fs::absolute(argument).lexically_normal();
    } else {
      return Usage(argv[0]);
    }
  }
  if (options.dossier.empty()) return Usage(argv[0]);
  options.sources.catalogues = sources / "catalogues";
  options.parametrage_suite = sources / "suite" / "zoltwin.par";
  options.mise_en_forme = sources / "suite" / "imp_std.csv";

  const demo::Rapport_Suite rapport = demo::Suite_Construire(options);
  for (const std::string& ligne : rapport.construit) std::printf("construit : %s\n", ligne.c_str());
  for (const std::string& ligne : rapport.ignore) std::printf("ignoré : %s\n", ligne.c_str());
  for (const std::string& ligne : rapport.erreurs) std::fprintf(stderr, "erreur : %s\n", ligne.c_str());
  if (!rapport.reussi) return 1;
  std::printf("dossier de la suite : %s\n", options.dossier.string().c_str());
  return 0;
}
