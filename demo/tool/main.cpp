// Builds a demo suite folder:
//   demo_suite <main folder> [--remplacer | --conserver] [--programme DOVRANE.EXE=<binary>]...
//              [--departements <count>] [--pac <count>] [--stations <count>]
//              [--sources <demo folder>] [--icones <folder of drawn icons>]
// The main folder's path must contain "ZOLTWIN". --conserver keeps a suite already laid
// out there and installs only the programs; --departements, --pac and --stations set the
// number of elements of the départements, heat-pump and weather-station catalogues (at
// most 31999 each: the store makes no 32,000th element of them). The sources and icons
// default to those of the build that made the tool.

#include "dossier_suite.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr long kElements_Maximum = 31999;

int Usage(const char* programme) {
  std::fprintf(stderr,
               "usage : %s <dossier principal> [--remplacer | --conserver] [--programme NOM.EXE=<fichier>]...\n"
               "            [--departements <nombre, 1 à 31999>] [--pac <nombre, 1 à 31999>]\n"
               "            [--stations <nombre, 1 à 31999>] [--sources <dossier demo>]\n"
               "            [--icones <dossier des icônes dessinées>]\n",
               programme);
  return 2;
}

// A whole number from 1 to the maximum; 0 otherwise.
std::int32_t Nombre_Elements(const std::string& texte) {
  char* fin = nullptr;
  const long nombre = std::strtol(texte.c_str(), &fin, 10);
  if (texte.empty() || *fin != '\0' || nombre < 1 || nombre > kElements_Maximum) return 0;
  return static_cast<std::int32_t>(nombre);
}

// The options that size a catalogue's main table.
const std::map<std::string, std::int32_t demo::Sources_Suite::*> kTailles = {
    {"--departements", &demo::Sources_Suite::departements},
    {"--pac", &demo::Sources_Suite::pac},
    {"--stations", &demo::Sources_Suite::stations}};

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
    } else if (argument == "--conserver") {
      options.conserver = true;
    } else if (const auto taille = kTailles.find(argument); taille != kTailles.end() && suivi) {
      options.sources.*taille->second = Nombre_Elements(argv[++i]);
      if (options.sources.*taille->second == 0) return Usage(argv[0]);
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
  if (options.dossier.empty() || (options.remplacer && options.conserver)) return Usage(argv[0]);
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
