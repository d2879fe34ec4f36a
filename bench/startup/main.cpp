// bench_startup: from starting each editor (DOVRANE.EXE, HEXOLAR.EXE, MISTREL.EXE) on the
// demo suite to its window shown with the family tree filled, against starting a minimal
// program of ours that shows one empty window, the two in turn; then the same with its
// catalogue of CATALOGUE_BENCH_ELEMENTS elements (31999 at most, the default), and that
// start-up against the one on the demo suite.
//
// Both programs are taken as ready when they acknowledge a DDE execute: an editor accepts
// "RAPPEL;<its catalogue>" only once its first activation has filled the tree, the minimal
// program only once its window is shown. Each start is run a few times; the medians are kept.

#include "bench_common/editeur_banc.h"
#include "bench_common/mesure.h"
#include "dossier_suite.h"
#include "platform/files/paths.h"
#include "platform/process/shell.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;
// The most the suite builder takes: the store refuses its 32000th new element as a full
// catalogue.
constexpr int kElementsMaximum = 31999;

// Milliseconds from the start of `ligne` until it acknowledges `verifie` under `sujet`;
// `fermer` then closes it ("" kills it). Negative when it never became ready.
double Demarrage(const std::string& ligne, const std::string& sujet, const std::string& verifie,
                 const std::string& fermer) {
  const auto debut = Clock::now();
  const platform::process::TaskId tache = platform::process::Shell(ligne);
  if (tache == 0) return -1;
  double duree = -1;
  while (Clock::now() - debut < std::chrono::seconds(60) && platform::process::TaskRunning(tache)) {
    if (bench::Pret(sujet, verifie)) {
      duree = std::chrono::duration<double, std::milli>(Clock::now() - debut).count();
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (fermer.empty() || !bench::Pret(sujet, fermer)) ::kill(static_cast<pid_t>(tache), SIGKILL);
  bench::Attendre_Fin(tache);
  return duree;
}

struct Editeur {
  std::string nom;        // its suite name and DDE service
  std::string catalogue;  // the code of its catalogues
  std::string binaire;
};

const Editeur kEditeurs[] = {{"DOVRANE", "DEPARTEMENTS", DOVRANE_PROGRAM},
                             {"HEXOLAR", "PAC", HEXOLAR_PROGRAM},
                             {"MISTREL", "STATIONS", MISTREL_PROGRAM}};

// A suite folder under `racine` with the three editors, each main table grown to `elements`
// (0 keeps the demo's); "" when it could not be built.
std::string Suite(const fs::path& racine, std::int32_t elements) {
  demo::Options_Suite options;
  options.dossier = racine / "ZOLTWIN";
  options.sources.catalogues = fs::path(DEMO_SOURCES_DIR) / "catalogues";
  options.sources.departements = options.sources.pac = options.sources.stations = elements;
  options.sources.icones = DEMO_ICONES_DIR;
  options.parametrage_suite = fs::path(DEMO_SOURCES_DIR) / "suite" / "zoltwin.par";
  options.mise_en_forme = fs::path(DEMO_SOURCES_DIR) / "suite" / "imp_std.csv";
  for (const Editeur& editeur : kEditeurs) options.programmes[editeur.nom + ".EXE"] = editeur.binaire;
  const demo::Rapport_Suite rapport = demo::Suite_Construire(options);
  for (const std::string& erreur : rapport.erreurs) std::fprintf(stderr, "%s\n", erreur.c_str());
  return rapport.reussi ? platform::files::WindowsPath(options.dossier) + "\\" : "";
}

}  // namespace

int main() {
  const int elements = std::min(bench::Taille(kElementsMaximum), kElementsMaximum);
  const fs::path racine = fs::temp_directory_path() / ("bench_startup_" + std::to_string(::getpid()));
  bench::Liens_Isoler(racine);
  const std::string demo_suite = Suite(racine / "demo", 0);
  const std::string grande_suite = Suite(racine / "grande", elements);
  if (demo_suite.empty() || grande_suite.empty()) {
    std::fprintf(stderr, "the suite folders could not be built\n");
    fs::remove_all(racine);
    return 1;
  }
  const std::string minimal = platform::files::WindowsPath(MINIMAL_PROGRAM);
  const auto demarrer = [](const std::string& ligne, const std::string& sujet, const std::string& verifie,
                           const std::string& fermer) {
    return [=] {
      const double duree = Demarrage(ligne, sujet, verifie, fermer);
      if (duree < 0) {
        std::fprintf(stderr, "%s never became ready\n", ligne.c_str());
        std::exit(1);
      }
      return duree;
    };
  };
  std::printf("start-up to the window shown and its tree filled, median of %d in turn with the minimal program\n", kRuns);
  struct Cas {
    std::string nom;
    std::string principal;
  };
  for (const Editeur& editeur : kEditeurs) {
    const auto editeur_sur = [&](const std::string& principal) {
      const std::string standard = principal + "PARAMETR\\" + editeur.catalogue + "_STD.CAT";
      return demarrer(principal + editeur.nom + ".EXE " + standard, editeur.nom + "|PRINCIPALE", "RAPPEL;" + standard,
                      "FERMER;" + standard);
    };
    for (const Cas& cas : {Cas{"demo suite (fixed)", demo_suite}, Cas{"grown catalogue", grande_suite}}) {
      const bench::Mesure mesure =
          bench::Entrelacer_Durees(kRuns, editeur_sur(cas.principal), demarrer(minimal, "MINIMAL|PRINCIPALE", "PRET", ""));
      bench::Figure(editeur.nom + " start-up, " + cas.nom, elements, mesure, "minimal", 2.5);
    }
    // A big catalogue starts as a small one does.
    bench::Figure(editeur.nom + " start-up, grown / demo", elements,
                  bench::Entrelacer_Durees(kRuns, editeur_sur(grande_suite), editeur_sur(demo_suite)), "demo suite", 1.2);
  }
  fs::remove_all(racine);
  return 0;
}
