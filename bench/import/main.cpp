// bench_import: 500 stations imported from a text file of 45,000 lines (about 30,000 detail
// lines) into an empty station catalogue, as Mistrel's import does it (the file read, the
// undo snapshot, the values written through the store), against the same records' bytes
// appended straight to the store's two table files, and against the same records written
// whole through the store one at a time; in turn, each run on a catalogue opened afresh.

#include "bench_common/mesure.h"
#include "bench_common/suite_demo.h"
#include "bibliotheque/cls_bibliotheque.h"
#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/table_choisie.h"
#include "framework/gestdde.h"
#include "framework/gestfich_lignes.h"
#include "platform/app/program_identity.h"
#include "platform/files/line_reader.h"
#include "platform/files/paths.h"
#include "platform/vb/conversion.h"
#include "stations/fichier_import_stations.h"
#include "stations/import_stations.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kTours = 5;
constexpr int kStations = 500;

// The demo catalogues with no station and no detail line.
fs::path Catalogues_Vides(const fs::path& racine) {
  const fs::path catalogues = bench::Catalogues_Demo_Copier(racine);
  for (const char* table : {"stations_meteo.csv", "temperature.csv"}) {
    const fs::path chemin = catalogues / "stations" / table;
    std::ifstream lu(chemin);
    std::string entete;
    std::getline(lu, entete);
    lu.close();
    std::ofstream(chemin, std::ios::trunc) << entete << '\n';
  }
  std::ofstream(catalogues / "stations" / "chemises.txt", std::ios::trunc) << '\n';
  return catalogues;
}

// 500 blocks: 24 frequency lines and 36 monthly values that are not 0 in each.
void Fichier_Ecrire(const fs::path& chemin) {
  std::ofstream ecrit(chemin, std::ios::binary | std::ios::trunc);
  for (int s = 0; s < kStations; ++s) {
    ecrit << 1000 + s << "\r\nSTATION " << s << "\r\n" << s % 95 + 1 << "\r\n" << s % 900 << "\r\n48,5\r\n-7\r\n2450\r\n";
    for (int t = -25; t <= 18; ++t) ecrit << (t >= -10 && t <= 13 ? std::to_string(t + 26) + ",5" : "0") << "\r\n";
    for (int k = 0; k < 36; ++k) ecrit << k + 1 << ".25\r\n";
    ecrit << "0.44\r\n0,48\r\n0.9\r\n";
  }
}

std::unique_ptr<CLS_Bib_ouverture> Ouvrir(const fs::path& suite) {
  auto magasin = std::make_unique<CLS_Bib_ouverture>(Profil_Bibliotheque_Mistrel().dialecte);
  std::string fichier = platform::files::WindowsPath(suite / "PARAMETR" / "STATIONS_STD.CAT");
  if (!magasin->Fichier_base_ouvre(fichier, "STATIONS", false)) std::exit(1);
  return magasin;
}

// The import as Mistrel's window runs it, the window aside.
std::size_t Importer(CLS_Bib_ouverture& magasin, const fs::path& fichier) {
  const std::unique_ptr<platform::files::LineReader> lignes =
      GESTFICH::Fichier_Lignes_Ouvre(platform::files::WindowsPath(fichier));
  if (!lignes) std::exit(1);
  Lecteur_Stations lecteur(Fichier_import_stations_Lignes(*lignes));
  Suivi_Import suivi;
  suivi.avant_premiere = [&] { magasin.Fichier_Memo("Importation de stations", nullptr, nullptr); };
  return static_cast<std::size_t>(Stations_Importer(magasin, lecteur, suivi).importees) * Lignes_Par_Station;
}

// The records of one table of the store, in record order.
std::vector<std::string> Enregistrements(CLS_Bib_ouverture& magasin, std::int16_t table) {
  const Table_Choisie choisie(magasin, table);
  const std::string numeros = magasin.Element_Liste_Retourne(0, "|", 0, platform::vb::Variant(), 0, 0,
                                                             platform::vb::Variant(), 0);
  std::vector<std::string> lus;
  const std::int16_t nombre = GESTDDE::Champ_Nombre(numeros, "|");
  for (std::int16_t k = 1; k <= nombre; ++k) {
    lus.push_back(magasin.Ligne_Element_charge(
        static_cast<std::int16_t>(platform::vb::Val(GESTDDE::Champ_Extrait(numeros, k, "|")))));
  }
  return lus;
}

// The records written whole through the store, one record a call.
void Ecrire_Par_Le_Magasin(CLS_Bib_ouverture& magasin, std::int16_t table, const std::vector<std::string>& enregistrements) {
  const Table_Choisie choisie(magasin, table);
  for (std::size_t k = 0; k < enregistrements.size(); ++k) {
    magasin.Ligne_Element_sauve(static_cast<std::int16_t>(k + 1), enregistrements[k]);
  }
}

// The records' bytes appended straight to the table's working file.
void Ecrire_Droit(const fs::path& suite, CLS_Bib_ouverture& magasin, int table,
                  const std::vector<std::string>& enregistrements) {
  magasin.fichier_donnees();  // a table still waiting in memory would be written over these bytes
  std::ofstream ecrit(suite / "TMP" / (magasin.Fichier_Nom_temporaire() + "DON" + std::to_string(table) + ".CNC"),
                      std::ios::binary | std::ios::app);
  for (const std::string& enregistrement : enregistrements) ecrit << enregistrement;
}

}  // namespace

int main() {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const fs::path racine = fs::temp_directory_path() / ("bench_import_" + std::to_string(::getpid()));
  const fs::path suite = racine / "vide" / "ZOLTWIN";
  if (!bench::Suite_Demo(suite, Catalogues_Vides(racine / "vide"))) {
    std::fprintf(stderr, "the suite folder could not be built\n");
    fs::remove_all(racine);
    return 1;
  }
  platform::app::ProgramIdentity identite = platform::app::Identity();
  identite.temp_folder = platform::files::WindowsPath(suite / "TMP") + "\\";
  identite.settings_folder = platform::files::WindowsPath(suite / "PARAMETR") + "\\";
  platform::app::SetIdentity(identite);
  const fs::path fichier = racine / "STATIONS.TXT";
  Fichier_Ecrire(fichier);

  // The records the import makes, for the baseline to write.
  std::size_t lignes_fichier = 0;
  std::vector<std::string> stations;
  std::vector<std::string> details;
  {
    std::unique_ptr<CLS_Bib_ouverture> magasin = Ouvrir(suite);
    lignes_fichier = Importer(*magasin, fichier);
    stations = Enregistrements(*magasin, 1);
    details = Enregistrements(*magasin, 2);
  }
  std::printf("%zu lines in the file, %zu stations and %zu detail lines written, median of %d runs, ours and "
              "the baseline in turn\n\n",
              lignes_fichier, stations.size(), details.size(), kTours);

  std::unique_ptr<CLS_Bib_ouverture> magasin;
  const auto ouvrir = [&] {
    magasin.reset();
    magasin = Ouvrir(suite);
  };
  const auto importer = [&] { Importer(*magasin, fichier); };
  const bench::Mesure droit = bench::Entrelacer(
      kTours, importer,
      [&] {
        Ecrire_Droit(suite, *magasin, 1, stations);
        Ecrire_Droit(suite, *magasin, 2, details);
      },
      ouvrir, ouvrir);
  const bench::Mesure par_le_magasin = bench::Entrelacer(
      kTours, importer,
      [&] {
        Ecrire_Par_Le_Magasin(*magasin, 1, stations);
        Ecrire_Par_Le_Magasin(*magasin, 2, details);
      },
      ouvrir, ouvrir);
  magasin.reset();
  bench::Figure("station import, 500 stations", kStations, droit, "records appended to the table files", 20);
  bench::Figure("station import, store writes", kStations, par_le_magasin, "whole records through the store", 3);
  fs::remove_all(racine);
  return 0;
}
