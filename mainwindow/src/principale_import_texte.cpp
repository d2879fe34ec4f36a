// Import of the weather-station links of the départements from a text file: records of
// thirty lines, the département number, nine ignored lines, then twenty station codes.
#include "mainwindow/principale.h"
#include "principale_stations_liens.h"
#include "recordsheet/details.h"

#include "framework/gestfich.h"
#include "platform/app/procedure.h"
#include "platform/files/file_table.h"
#include "platform/files/sequential.h"
#include "platform/vb/conversion.h"

#include <functional>
#include <utility>

namespace {

constexpr int Lignes_Ignorees = 9;
constexpr std::int16_t Stations_Par_Departement = 20;

// The number a line starts with, rounded to a whole number; 0 when it starts with none.
std::int32_t Nombre(const std::string& ligne) {
  return platform::vb::CLng(platform::vb::Variant(platform::vb::Val(ligne)));
}

std::int32_t Nombre_Ligne(std::int16_t fichier) { return Nombre(platform::files::LineInput(fichier)); }

// The département of a record: its number rounded to a whole one, or a number with a letter.
std::string Cle_Departement_Import(const std::string& ligne) {
  return Numero_Avec_Lettre(ligne) ? Cle_Departement(ligne) : Cle_Departement(Nombre(ligne));
}

// A last record cut short keeps the links of the lines read before the end of the file.
// A link already present is not written again; `avant_premier` runs before the first link
// written.
void Liens_Importer(std::int16_t fichier, Liens_Stations& liens, const std::function<void()>& avant_premier) {
  using platform::files::Eof;
  bool premier = true;
  while (!Eof(fichier)) {
    const std::string cle = Cle_Departement_Import(platform::files::LineInput(fichier));
    for (int k = 0; k < Lignes_Ignorees && !Eof(fichier); ++k) platform::files::LineInput(fichier);
    for (std::int16_t rang = 1; rang <= Stations_Par_Departement && !Eof(fichier); ++rang) {
      const std::int32_t code = Nombre_Ligne(fichier);
      if (code == 0) continue;
      const std::string station = std::to_string(code);
      if (liens.Present(cle, station)) continue;
      if (std::exchange(premier, false)) avant_premier();
      liens.Ajouter(cle, station, rang);
    }
  }
}

}  // namespace

void principale::Command1_Click() {
  if (Bib_Ouverte[0] == nullptr) return;
  platform::app::Procedure([&] {
    Liens_Stations liens(*Bib_Ouverte[0], 0);
    CommonDialog1.ShowOpen();
    const std::string chemin = CommonDialog1.FileName();
    if (chemin.empty() || GESTFICH::Fichier_Existe(chemin).empty()) return;
    const std::int16_t fichier = GESTFICH::Fichier_Ouvre(chemin, GESTFICH::Entree, 0, false);
    if (fichier == 0) return;
    platform::app::Procedure(
        [&] { Liens_Importer(fichier, liens, [&] { Memo_Prendre(0, "Importation des stations météorologiques"); }); });
    platform::files::Close(fichier);
  });
  Stations_Departement_affiche();
}
