/*
 * Copies the demo catalogues for a benchmark to edit, then builds a suite from them through the
 * demo tool.
 */
#include "bench_common/suite_demo.h"

#include "dossier_suite.h"

#include <cstdio>
#include <string>

namespace bench {

namespace fs = std::filesystem;

fs::path Catalogues_Demo_Copier(const fs::path& racine) {
  const fs::path catalogues = racine / "catalogues";
  // The copy creates only the last folder level, so its parent must exist first. Files already
  // there make it throw, so the root should be fresh.
  fs::create_directories(racine);
  fs::copy(fs::path(DEMO_SOURCES_DIR) / "catalogues", catalogues, fs::copy_options::recursive);
  return catalogues;
}

bool Suite_Demo(const fs::path& dossier, const fs::path& catalogues, std::int32_t departements) {
  demo::Options_Suite options;
  options.dossier = dossier;
  options.sources.catalogues = catalogues;
  options.sources.departements = departements;
  options.sources.icones = DEMO_ICONES_DIR;
  options.parametrage_suite = fs::path(DEMO_SOURCES_DIR) / "suite" / "zoltwin.par";
  options.mise_en_forme = fs::path(DEMO_SOURCES_DIR) / "suite" / "imp_std.csv";
  const demo::Rapport_Suite rapport = demo::Suite_Construire(options);
  // Errors are printed whatever the outcome; the report's own flag decides the result.
  for (const std::string& erreur : rapport.erreurs) std::fprintf(stderr, "%s\n", erreur.c_str());
  return rapport.reussi;
}

}  // namespace bench
