// bench_fermeture: Mistrel closed on an unchanged study catalogue as its user sees the close,
// from the request to close (the caller's "FERMER", which runs the close of "Quitter") to
// the end of the program, its station table holding as many stations as the run's size,
// every code taken at 32,000, against the same close of a catalogue of 31/32 of those
// stations. The two programs are started in turn, untimed, before each close.

#include "bench_common/editeur_banc.h"
#include "bench_common/mesure.h"
#include "bibliotheque/cls_bibliotheque.h"
#include "catalogue/cls_bib_ouverture.h"
#include "dossier_suite.h"
#include "platform/app/program_identity.h"
#include "platform/files/paths.h"
#include "platform/process/shell.h"
#include "platform/vb/variant.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Each close varies by half its length on a loaded machine: enough rounds for steady medians.
constexpr int kTours = 9;
// The most stations the demo tool lays out: the store gives the last code.
constexpr int kDemoMaximum = 31999;
constexpr const char* kSujet = "MISTREL|PRINCIPALE";

// A suite with Mistrel whose study catalogue holds `stations` stations; the main folder
// (Windows form, final "\"), "" when it could not be built.
std::string Suite(const fs::path& racine, int stations) {
  demo::Options_Suite options;
  options.dossier = racine / "ZOLTWIN";
  options.sources.catalogues = fs::path(DEMO_SOURCES_DIR) / "catalogues";
  options.sources.stations = std::min(stations, kDemoMaximum);
  options.sources.icones = DEMO_ICONES_DIR;
  options.parametrage_suite = fs::path(DEMO_SOURCES_DIR) / "suite" / "zoltwin.par";
  options.mise_en_forme = fs::path(DEMO_SOURCES_DIR) / "suite" / "imp_std.csv";
  options.programmes["MISTREL.EXE"] = MISTREL_PROGRAM;
  const demo::Rapport_Suite rapport = demo::Suite_Construire(options);
  for (const std::string& erreur : rapport.erreurs) std::fprintf(stderr, "%s\n", erreur.c_str());
  if (!rapport.reussi) return "";
  const std::string suite = platform::files::WindowsPath(options.dossier) + "\\";
  if (stations > kDemoMaximum) {
    platform::app::ProgramIdentity identite = platform::app::Identity();
    identite.temp_folder = suite + "TMP\\";
    identite.settings_folder = suite + "PARAMETR\\";
    platform::app::SetIdentity(identite);
    CLS_Bib_ouverture magasin(Profil_Bibliotheque_Mistrel().dialecte);
    std::string etude = suite + "DOSSIERS\\DEMO\\STATIONS.CAT";
    if (!magasin.Fichier_base_ouvre(etude, "STATIONS", false)) return "";
    std::int32_t enregistrement = 0;
    platform::ui::Node* famille = nullptr;
    magasin.Element_nouveau(platform::vb::Variant(std::int16_t{0}), nullptr, famille, enregistrement);
    if (enregistrement == 0 || !magasin.Fichier_base_enregistre("")) return "";
  }
  return suite;
}

// Starts Mistrel on the suite's study and waits until its tree is filled, then times its
// close to the end of the program, in milliseconds.
double Fermeture(const std::string& suite) {
  const std::string etude = suite + "DOSSIERS\\DEMO\\STATIONS.CAT";
  const platform::process::TaskId tache = platform::process::Shell(suite + "MISTREL.EXE " + etude + ";;DEMO;;SAISIE");
  const auto limite = Clock::now() + std::chrono::seconds(60);
  while (tache == 0 || !bench::Pret(kSujet, "RAPPEL;" + etude)) {
    if (tache == 0 || Clock::now() > limite || !platform::process::TaskRunning(tache)) {
      std::fprintf(stderr, "Mistrel never became ready on %s\n", etude.c_str());
      std::exit(1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const auto debut = Clock::now();
  if (!bench::Pret(kSujet, "FERMER;" + etude)) {
    std::fprintf(stderr, "Mistrel refused to close on %s\n", etude.c_str());
    std::exit(1);
  }
  bench::Attendre_Fin(tache);
  return std::chrono::duration<double, std::milli>(Clock::now() - debut).count();
}

}  // namespace

int main() {
  // The program needs no display.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const int stations = std::min(bench::Taille(), 32000);
  const fs::path racine = fs::temp_directory_path() / ("bench_fermeture_" + std::to_string(::getpid()));
  bench::Liens_Isoler(racine);
  const std::string plein = Suite(racine / "plein", stations);
  const std::string reference = Suite(racine / "reference", stations - stations / 32);
  if (plein.empty() || reference.empty()) {
    std::fprintf(stderr, "the suite folders could not be built\n");
    fs::remove_all(racine);
    return 1;
  }
  const bench::Mesure mesure =
      bench::Entrelacer_Durees(kTours, [&] { return Fermeture(plein); }, [&] { return Fermeture(reference); });
  std::printf("Mistrel closed on a study of %d stations against %d\n\n", stations, stations - stations / 32);
  bench::Figure("close of a full station table", stations, mesure, "the same close, 31/32 of them", 1.2);
  fs::remove_all(racine);
  return 0;
}
