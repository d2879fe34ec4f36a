// bench_fermeture: an unchanged station catalogue closed by its store (saved, then released)
// when its station table holds as many stations as the run's size, every code taken at
// 32,000, against the same close of a catalogue of 31/32 of those stations.

#include "bench_common/mesure.h"
#include "bibliotheque/cls_bibliotheque.h"
#include "catalogue/cls_bib_ouverture.h"
#include "dossier_suite.h"
#include "platform/app/program_identity.h"
#include "platform/files/paths.h"
#include "platform/vb/variant.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kTours = 3;
// The most stations the demo tool lays out: the store gives the last code.
constexpr int kDemoMaximum = 31999;

// A suite whose standard station catalogue holds `stations` stations; its path (Windows form).
std::string Catalogue(const fs::path& racine, int stations) {
  demo::Options_Suite options;
  options.dossier = racine / "ZOLTWIN";
  options.sources.catalogues = fs::path(DEMO_SOURCES_DIR) / "catalogues";
  options.sources.stations = std::min(stations, kDemoMaximum);
  options.sources.icones = DEMO_ICONES_DIR;
  options.parametrage_suite = fs::path(DEMO_SOURCES_DIR) / "suite" / "zoltwin.par";
  options.mise_en_forme = fs::path(DEMO_SOURCES_DIR) / "suite" / "imp_std.csv";
  const demo::Rapport_Suite rapport = demo::Suite_Construire(options);
  for (const std::string& erreur : rapport.erreurs) std::fprintf(stderr, "%s\n", erreur.c_str());
  if (!rapport.reussi) return "";
  const std::string suite = platform::files::WindowsPath(options.dossier) + "\\";
  platform::app::ProgramIdentity identite = platform::app::Identity();
  identite.temp_folder = suite + "TMP\\";
  identite.settings_folder = suite + "PARAMETR\\";
  platform::app::SetIdentity(identite);
  std::string fichier = suite + "PARAMETR\\STATIONS_STD.CAT";
  if (stations > kDemoMaximum) {
    CLS_Bib_ouverture magasin(Profil_Bibliotheque_Mistrel().dialecte);
    if (!magasin.Fichier_base_ouvre(fichier, "STATIONS", false)) return "";
    std::int32_t enregistrement = 0;
    platform::ui::Node* famille = nullptr;
    magasin.Element_nouveau(platform::vb::Variant(std::int16_t{0}), nullptr, famille, enregistrement);
    if (!magasin.Fichier_base_enregistre("")) return "";
  }
  return fichier;
}

}  // namespace

int main() {
  const int stations = std::min(bench::Taille(), 32000);
  const fs::path racine = fs::temp_directory_path() / ("bench_fermeture_" + std::to_string(::getpid()));
  const std::string plein = Catalogue(racine / "plein", stations);
  const std::string reference = Catalogue(racine / "reference", stations - stations / 32);
  if (plein.empty() || reference.empty()) {
    std::fprintf(stderr, "the suite folders could not be built\n");
    fs::remove_all(racine);
    return 1;
  }
  std::unique_ptr<CLS_Bib_ouverture> magasin;
  const auto ouvrir = [&](const std::string& fichier) {
    return [&magasin, fichier] {
      // Each suite's folders are the identity's while its catalogue is open.
      const std::string suite = fichier.substr(0, fichier.find("PARAMETR\\"));
      platform::app::ProgramIdentity identite = platform::app::Identity();
      identite.temp_folder = suite + "TMP\\";
      identite.settings_folder = suite + "PARAMETR\\";
      platform::app::SetIdentity(identite);
      magasin = std::make_unique<CLS_Bib_ouverture>(Profil_Bibliotheque_Mistrel().dialecte);
      std::string ouvert = fichier;
      if (!magasin->Fichier_base_ouvre(ouvert, "STATIONS", false)) std::exit(1);
    };
  };
  const auto fermer = [&] {
    magasin->Fichier_base_enregistre("");
    magasin.reset();
  };
  const bench::Mesure mesure = bench::Entrelacer(kTours, fermer, fermer, ouvrir(plein), ouvrir(reference));
  std::printf("%d stations closed against %d\n\n", stations, stations - stations / 32);
  bench::Figure("close of a full station table", stations, mesure, "the same close, 31/32 of them", 1.2);
  fs::remove_all(racine);
  return 0;
}
