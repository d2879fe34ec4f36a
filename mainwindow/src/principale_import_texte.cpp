// Import of the weather-station links of the départements from a text file: records of
// thirty lines, the département number, nine ignored lines, then twenty station codes. A
// line that is no code, or the number of no département of the catalogue, stops the import
// with a box, and so does a link that cannot be written; the end tells how many links it made.
#include "mainwindow/principale.h"
#include "principale_stations_liens.h"
#include "recordsheet/details.h"

#include "catalogue/cle_departement.h"
#include "framework/gestfich.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_table.h"
#include "platform/files/sequential.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace {

constexpr int Lignes_Ignorees = 9;
constexpr std::int16_t Propriete_Numero = 2;  // a département's number, as entered
constexpr std::int16_t Stations_Par_Departement = 20;
// The characters of a refused line that its box shows.
constexpr std::size_t Longueur_Ligne_Montree = 60;

bool Chiffres(const std::string& texte, std::size_t de, std::size_t a) {
  if (de >= a || a > texte.size()) return false;
  return std::all_of(texte.begin() + static_cast<std::ptrdiff_t>(de), texte.begin() + static_cast<std::ptrdiff_t>(a),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// A département number: up to three digits, or one or two digits and a letter (2A).
bool Departement_Valide(const std::string& ligne) {
  const std::string numero = platform::vb::Trim(ligne);
  if (numero.size() <= 3 && Chiffres(numero, 0, numero.size())) return true;
  const char lettre = numero.empty() ? '\0' : numero.back();
  const bool est_lettre = (lettre >= 'A' && lettre <= 'Z') || (lettre >= 'a' && lettre <= 'z');
  return est_lettre && numero.size() <= 3 && Chiffres(numero, 0, numero.size() - 1);
}

// A station code, 0 for a blank line (no station at that rank); none for a line that is no code.
std::optional<std::int16_t> Code_Station(const std::string& ligne) {
  const std::string code = platform::vb::Trim(ligne);
  if (code.empty()) return std::int16_t{0};
  if (code.size() > 5 || !Chiffres(code, 0, code.size())) return std::nullopt;
  const long valeur = std::stol(code);
  if (valeur > 32767) return std::nullopt;
  return static_cast<std::int16_t>(valeur);
}

struct Bilan_Liens {
  std::int32_t liens = 0;
  std::int32_t ligne_refusee = 0;  // 0 when every line was read
  std::string texte_refuse;
  std::string motif;  // why the line is refused, as its box says it
};

// The keys of the départements that the catalogue holds, its current table being theirs.
std::set<std::string> Departements_Tenus(CLS_Bib_ouverture& magasin) {
  std::set<std::string> cles;
  const std::string numeros =
      magasin.Element_Liste_Retourne(Propriete_Numero, "|", 0, platform::vb::Variant(), 0, 0, platform::vb::Variant(), 0);
  for (std::size_t debut = 0, fin; (fin = numeros.find('|', debut)) != std::string::npos; debut = fin + 1) {
    cles.insert(Cle_Departement(numeros.substr(debut, fin - debut)));
  }
  return cles;
}

// A last record cut short keeps the links of the lines read before the end of the file. A
// link already present is not written again; `avant_premier` runs before the first link
// written. A line that is no code, or a département that the catalogue does not hold, stops
// the import there, the links before it kept; so does a link that cannot be written, after
// the store's box.
Bilan_Liens Liens_Importer(std::int16_t fichier, Liens_Stations& liens, const std::set<std::string>& departements,
                           const std::function<void()>& avant_premier) {
  using platform::files::Eof;
  Bilan_Liens bilan;
  std::int32_t numero_ligne = 0;
  const auto lire = [&] {
    ++numero_ligne;
    return platform::files::LineInput(fichier);
  };
  const auto refuser = [&](const std::string& ligne, const char* motif) {
    bilan.ligne_refusee = numero_ligne;
    bilan.texte_refuse = ligne;
    bilan.motif = motif;
    return bilan;
  };
  constexpr const char* Pas_Un_Code = "n'est pas un code";
  while (!Eof(fichier)) {
    const std::string departement = lire();
    if (!Departement_Valide(departement)) return refuser(departement, Pas_Un_Code);
    const std::string cle = Cle_Departement(departement);
    if (departements.count(cle) == 0) return refuser(departement, "n'est le numéro d'aucun département du catalogue");
    for (int k = 0; k < Lignes_Ignorees && !Eof(fichier); ++k) lire();
    for (std::int16_t rang = 1; rang <= Stations_Par_Departement && !Eof(fichier); ++rang) {
      const std::string ligne = lire();
      const std::optional<std::int16_t> code = Code_Station(ligne);
      if (!code) return refuser(ligne, Pas_Un_Code);
      if (*code == 0) continue;
      const std::string station = std::to_string(*code);
      if (liens.Present(cle, station)) continue;
      if (bilan.liens == 0) avant_premier();
      if (!liens.Ajouter(cle, station, rang)) return bilan;
      ++bilan.liens;
    }
  }
  return bilan;
}

std::string Ligne_Montree(const std::string& texte) {
  if (platform::vb::Len(texte) <= Longueur_Ligne_Montree) return texte;
  return platform::vb::Left(texte, Longueur_Ligne_Montree) + "…";
}

}  // namespace

void principale::Command1_Click() {
  if (Bib_Ouverte[0] == nullptr) return;
  std::optional<Bilan_Liens> bilan;
  platform::app::Procedure([&] {
    const std::set<std::string> departements = Departements_Tenus(*Bib_Ouverte[0]);
    Liens_Stations liens(*Bib_Ouverte[0], 0);
    CommonDialog1.ShowOpen();
    const std::string chemin = CommonDialog1.FileName();
    if (chemin.empty() || GESTFICH::Fichier_Existe(chemin).empty()) return;
    const std::int16_t fichier = GESTFICH::Fichier_Ouvre(chemin, GESTFICH::Entree, 0, false);
    if (fichier == 0) return;
    platform::app::Procedure(
        [&] {
          bilan = Liens_Importer(fichier, liens, departements,
                                 [&] { Memo_Prendre(0, "Importation des stations météorologiques"); });
        });
    platform::files::Close(fichier);
    if (bilan && bilan->ligne_refusee != 0) {
      platform::app::MsgBox("La ligne " + std::to_string(bilan->ligne_refusee) + " du fichier " + bilan->motif + " :\r" +
                                Ligne_Montree(bilan->texte_refuse) +
                                "\rL'importation s'arrête à cette ligne ; les liens des lignes qui la précèdent sont "
                                "importés.",
                            platform::app::Buttons::OK, platform::app::Icon::Exclamation, platform::app::Identity().title);
    }
  });
  Stations_Departement_affiche();
  if (bilan) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information,
                                "Liens de stations importés : " + std::to_string(bilan->liens) + ".");
  }
}
