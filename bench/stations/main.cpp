// bench_stations: one station's frequency and monthly pages filled in Mistrel's window (its
// 60 detail lines), against reading the same lines straight from the bytes of the link
// table's working file, the two in turn, and the two catalogues in turn too; on the demo stations (about 4,000 detail lines) and
// on a catalogue whose link table is full (32,000 lines, the demo's and filler lines of
// stations of their own).

#include "bench_common/mesure.h"
#include "bench_common/suite_demo.h"
#include "bibliotheque/cls_bibliotheque.h"
#include "catalogue/cls_bib_ouverture.h"
#include "platform/app/program_identity.h"
#include "platform/files/paths.h"
#include "stations/principale_mistrel.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kTours = 11;
constexpr int kAffichages = 50;  // showings per timed run
constexpr int kLignes_Pleines = 32000;
constexpr std::int16_t kStation = 7020;

// The demo catalogues with the link table of the stations filled up to `lignes` lines.
fs::path Catalogues_Pleins(const fs::path& racine, int lignes) {
  const fs::path catalogues = bench::Catalogues_Demo_Copier(racine);
  const fs::path table = catalogues / "stations" / "temperature.csv";
  std::ifstream lu(table);
  int presentes = -1;  // the header
  for (std::string ligne; std::getline(lu, ligne);) presentes += ligne.empty() ? 0 : 1;
  lu.close();
  std::ofstream ecrit(table, std::ios::app);
  for (int k = 0; presentes + k < lignes; ++k) {
    ecrit << (k % 4 + 1) << ';' << (20000 + k / 60) << ';' << (k % 60 - 25) << ';' << (k % 97) << ".5\n";
  }
  return catalogues;
}

struct Ligne_Octets {
  std::int16_t type;
  std::int16_t site;
  float colonne;
  float donnee;
};

// The baseline: the station's lines picked from the table file's 12-byte records.
std::vector<Ligne_Octets> Lignes_Lues(const fs::path& fichier, std::int16_t station) {
  std::ifstream lu(fichier, std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
  std::vector<Ligne_Octets> lignes;
  for (std::size_t debut = 0; debut + 12 <= octets.size(); debut += 12) {
    Ligne_Octets ligne{};
    std::memcpy(&ligne.site, octets.data() + debut + 2, 2);
    if (ligne.site != station) continue;
    std::memcpy(&ligne.type, octets.data() + debut, 2);
    std::memcpy(&ligne.colonne, octets.data() + debut + 4, 4);
    std::memcpy(&ligne.donnee, octets.data() + debut + 8, 4);
    if (ligne.type > 0) lignes.push_back(ligne);
  }
  return lignes;
}

// Mistrel's window on the stations catalogue of a suite, with station kStation shown.
struct Banc {
  std::unique_ptr<principale_mistrel> fenetre;
  fs::path table;  // the link table's working file
  int lignes_table = 0;
  std::size_t lues = 0;  // lines the baseline found, over every run
};

std::unique_ptr<Banc> Banc_Ouvrir(const fs::path& suite) {
  platform::app::ProgramIdentity identite = platform::app::Identity();
  identite.temp_folder = platform::files::WindowsPath(suite / "TMP") + "\\";
  identite.settings_folder = platform::files::WindowsPath(suite / "PARAMETR") + "\\";
  platform::app::SetIdentity(identite);
  auto banc = std::make_unique<Banc>();
  banc->fenetre = std::make_unique<principale_mistrel>();
  auto magasin = std::make_unique<CLS_Bib_ouverture>(Profil_Bibliotheque_Mistrel().dialecte);
  std::string fichier = platform::files::WindowsPath(suite / "PARAMETR" / "STATIONS_STD.CAT");
  if (!magasin->Fichier_base_ouvre(fichier, "STATIONS", false)) std::exit(1);
  banc->table = suite / "TMP" / (magasin->Fichier_Nom_temporaire() + "DON2.CNC");
  banc->lignes_table = static_cast<int>(fs::file_size(banc->table) / 12);
  banc->fenetre->Bib_Ouverte[0] = std::move(magasin);
  banc->fenetre->Element_Courant[0] = std::to_string(kStation);
  return banc;
}

// Our showings and the baseline's reading of the same lines.
bench::Couple Couple_De(Banc& banc) {
  return {[&banc] {
            for (int k = 0; k < kAffichages; ++k) {
              banc.fenetre->affiche_frequence();
              banc.fenetre->affiche_Donnee_mensuelle();
            }
          },
          [&banc] {
            for (int k = 0; k < kAffichages; ++k) banc.lues += Lignes_Lues(banc.table, kStation).size();
          }};
}

}  // namespace

int main() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const fs::path racine = fs::temp_directory_path() / ("bench_stations_" + std::to_string(::getpid()));
  fs::create_directories(racine);
  const fs::path demo = racine / "demo" / "ZOLTWIN";
  const fs::path pleine = racine / "pleine" / "ZOLTWIN";
  if (!bench::Suite_Demo(demo, fs::path(DEMO_SOURCES_DIR) / "catalogues") ||
      !bench::Suite_Demo(pleine, Catalogues_Pleins(racine / "pleine", kLignes_Pleines))) {
    std::fprintf(stderr, "the suite folders could not be built\n");
    fs::remove_all(racine);
    return 1;
  }
  std::printf("station %d's two pages shown %d times per run, median of %d runs, ours and the baseline in turn\n\n",
              kStation, kAffichages, kTours);
  // Both catalogues in turn within each run: their figures are compared with each other too.
  const std::unique_ptr<Banc> sur_demo = Banc_Ouvrir(demo);
  const std::unique_ptr<Banc> sur_pleine = Banc_Ouvrir(pleine);
  const std::vector<bench::Mesure> mesures = bench::Entrelacer_Couples(kTours, {Couple_De(*sur_demo), Couple_De(*sur_pleine)});
  for (const Banc* banc : {sur_demo.get(), sur_pleine.get()}) {
    std::printf("%d detail lines in the table, %zu of them the station's\n", banc->lignes_table,
                banc->lues / (static_cast<std::size_t>(kTours) * kAffichages));
  }
  bench::Figure("station pages, demo stations", sur_demo->lignes_table, mesures[0], "lines read from the table's bytes", 5);
  bench::Figure("station pages, full link table", sur_pleine->lignes_table, mesures[1], "lines read from the table's bytes", 5);
  const double croissance = mesures[1].notre / mesures[0].notre;
  std::printf("full table against demo: %.2f times (goal at most 1.5)\n", croissance);
  fs::remove_all(racine);
  return 0;
}
