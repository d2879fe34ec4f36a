// The station prints: the heading both share, the station's sheet and the station list.
#include "stations/base_stations.h"

#include "proprietes_station.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/operateur_liste.h"
#include "catalogue/table_choisie.h"
#include "framework/gestdde.h"
#include "platform/vb/conversion.h"
#include "printing/cls_imprime.h"
#include "printing/preparation_suivie.h"

#include <algorithm>
#include <array>

namespace {

using platform::vb::Variant;

constexpr std::int32_t Style_Texte = 1;
constexpr std::int32_t Style_Titre = 4;
constexpr std::int32_t Style_Tableau = 16;
constexpr std::int16_t Remplissage_Cellule = 15;
constexpr std::int16_t Gras = 1;
constexpr std::int16_t Normal = 0;
constexpr std::int16_t Mode_Centre = 2;

// Indexed from 0, while the table rows that print it count from 1, hence the m - 1 in
// Mensuelles_Imprimer.
const std::array<const char*, 12> Mois = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                          "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Décembre"};

// Both public prints call this before writing anything of their own. Fiche_station_imprime does so
// only once the station is found, so a refused code prints no heading.
void Entete_Imprimer(CLS_Imprime& document) {
  document.Style_initialise(63);
  document.Saut_conditionnel(4000);
  document.Saut_ligne(500);
  document.Ligne_Texte("STATIONS METEOROLOGIQUES", Style_Titre, -1, false, -1, Mode_Centre);
  document.Saut_ligne(250);
}

// Row is fixed at 1 here, so a caller gives only the column and its width. The calls come between
// Tableau_Creation and Tableau_Fin, since no table is passed along.
void Titre_Cellule(CLS_Imprime& document, std::int16_t colonne, const std::string& texte, std::int32_t largeur) {
  document.Tableau_titre(1, colonne, texte, largeur, Style_Texte, Remplissage_Cellule, Gras, Mode_Centre);
}

void Donnee_Cellule(CLS_Imprime& document, std::int16_t ligne, std::int16_t colonne, const std::string& texte,
                    std::int16_t attributs) {
  document.Tableau_Donnee(ligne, colonne, texte, Style_Texte, Remplissage_Cellule, attributs, Mode_Centre);
}

// The names of the départements, by the position of their two-digit numbers in the list that
// property 7's format names.
class Departements {
 public:
  // Both lists come from the same source, column 1 for the names and column 0 for the numbers, so
  // a position found in one is valid in the other. They are read once and kept, which lets a
  // caller look up many stations without asking the catalogue again.
  explicit Departements(CLS_Bib_ouverture& magasin) {
    const std::string liste = magasin.Propriete_affichage_format(Station_Departement);
    noms_ = magasin.QCM_Liste(1, liste, ";");
    numeros_ = magasin.QCM_Liste(0, liste, ";");
  }
  // "" for a number that is not in the list.
  std::string Nom(const Variant& numero) const {
    // The number is padded to two digits before the search because the list holds it that way: 7
    // is looked up as "07". Positions count from 1, so 0 means not found.
    const std::int16_t p = GESTDDE::Champ_Position(numeros_, platform::vb::Format(numero, "00"), ";");
    return p > 0 ? GESTDDE::Champ_Extrait(noms_, p, ";") : "";
  }

 private:
  std::string noms_;
  std::string numeros_;
};

// The empty Variant gives no code to search by; the record number alone designates the record. It
// is taken by value because Element_Charge can write to the variable it receives.
std::string Propriete_Texte(CLS_Bib_ouverture& magasin, std::int16_t p, std::int32_t enregistrement) {
  return platform::vb::CStr(magasin.Element_Charge(p, Variant(), enregistrement));
}

// Expects r to be an existing record of the station table, so it must run before the detail table
// is chosen. The whole array is filled before the loop, so every catalogue read is over when the
// first line is printed.
void Identite_Imprimer(CLS_Imprime& document, CLS_Bib_ouverture& magasin, std::int32_t r) {
  const Variant departement = magasin.Element_Charge(Station_Departement, Variant(), r);
  const std::pair<const char*, std::string> lignes[] = {
      {"Désignation de la station", Propriete_Texte(magasin, Station_Nom, r)},
      {"Code de la station", platform::vb::Format(Variant(r), "00")},
      {"Département de la station", Departements(magasin).Nom(departement)},
      {"Numéro du Département", platform::vb::CStr(departement)},
      {"Altitude", Propriete_Texte(magasin, Station_Altitude, r)},
      {"DJU", Propriete_Texte(magasin, Station_DJU, r)},
      {"Température extérieur", Propriete_Texte(magasin, Station_Temperature, r)},
      {"Latitude", Propriete_Texte(magasin, Station_Latitude, r)},
  };
  for (const auto& [libelle, valeur] : lignes) {
    document.Ligne_Texte(libelle, Style_Texte, 0, false, -1, 0, -1);
    document.Ligne_Texte(":  " + valeur, Style_Texte, 3000, true, Gras, 0, -1);
  }
}

// The lines of the station, of one type or of every type (0), property p of each, "|" after
// each.
std::string Lignes_Propriete(CLS_Bib_ouverture& magasin, std::int32_t station, std::int16_t type, std::int16_t p) {
  const Variant site(station);
  // Type 0 drops the criterion on property 1 and keeps the one on property 2, the station. Neither
  // call names a table: the detail table must already be chosen. Lists read with the same station
  // and type match rank by rank, whatever p is, and the callers rely on this to pair them.
  if (type == 0) return magasin.Element_Liste_Retourne(p, "|", 2, site, Operateur_Egal, 0, Variant(), 0);
  return magasin.Element_Liste_Retourne(p, "|", 2, site, Operateur_Egal, 1, Variant(type), Operateur_Egal);
}

// Two tables of the frequency lines in table order: the first holds the first half of them
// in columns 2 to h, the second the rest in the columns of their rank. A table is declared
// with at least h columns, so that a station with fewer than two lines prints too.
void Frequences_Imprimer(CLS_Imprime& document, CLS_Bib_ouverture& magasin, std::int32_t station) {
  const std::string temperatures = Lignes_Propriete(magasin, station, 1, 3);
  const std::string jours = Lignes_Propriete(magasin, station, 1, 4);
  const std::int16_t c = GESTDDE::Champ_Nombre(temperatures, "|");
  // h is both the last column of the first table and the first rank of the second, so no line is
  // lost or printed twice. With c = 10, h is 6: ranks 1 to 5, then 6 to 10. With c = 7, 4.5 rounds
  // to the even 4: ranks 1 to 3, then 4 to 7.
  const auto h = static_cast<std::int16_t>(platform::vb::RoundHalfEven(c / 2.0 + 1));
  const std::int16_t colonnes = std::max(c, h);
  for (int tableau = 0; tableau < 2; ++tableau) {
    document.Tableau_Creation(Style_Tableau, colonnes, -1, 5000, 0, false, -1);
    Titre_Cellule(document, 1, "Temp. ext", 1150);
    const std::int16_t premiere = tableau == 0 ? 2 : h;
    const std::int16_t derniere = tableau == 0 ? h : c;
    // The first table shifts by one because column 1 holds the row label, so rank 1 goes in column
    // 2. The second needs no shift, its column being the rank itself.
    const std::int16_t decalage = tableau == 0 ? 1 : 0;
    for (std::int16_t k = premiere; k <= derniere; ++k) {
      const auto rang = static_cast<std::int16_t>(k - decalage);
      Titre_Cellule(document, k, GESTDDE::Champ_Extrait(temperatures, rang, "|"), 550);
      Donnee_Cellule(document, 1, k, GESTDDE::Champ_Extrait(jours, rang, "|"), Normal);
    }
    Donnee_Cellule(document, 1, 1, "Nb jour", Normal);
    document.Tableau_Fin();
  }
}

// The monthly series of types 2 to 4 in columns 2 to 4, a month a row; the later of two lines
// on one cell is printed, and a line outside the twelve months or the three series is not.
void Mensuelles_Imprimer(CLS_Imprime& document, CLS_Bib_ouverture& magasin, std::int32_t station) {
  // All types are read at once, so the frequency lines of type 1 come too and are dropped in the
  // loop below.
  const std::string types = Lignes_Propriete(magasin, station, 0, 1);
  const std::string mois = Lignes_Propriete(magasin, station, 0, 3);
  const std::string valeurs = Lignes_Propriete(magasin, station, 0, 4);
  document.Tableau_Creation(Style_Tableau, 4, -1, 5000, 0, false, -1);
  Titre_Cellule(document, 1, "", 2000);
  Titre_Cellule(document, 2, "Isolation", 2000);
  Titre_Cellule(document, 3, "Donnée journalière", 2500);
  Titre_Cellule(document, 4, "Température", 2000);
  // Month labels are written before any value, so a station without monthly lines still gets its
  // twelve rows.
  for (std::int16_t m = 1; m <= 12; ++m) Donnee_Cellule(document, m, 1, Mois[static_cast<std::size_t>(m - 1)], Gras);
  const std::int16_t n = GESTDDE::Champ_Nombre(types, "|");
  for (std::int16_t i = 1; i <= n; ++i) {
    // Subtracting 1 turns types 2 to 4 into series 1 to 3; type 1 gives 0 and is skipped. Adding 1
    // back below makes the column equal to the type, so type 3 lands in column 3.
    const double t = platform::vb::RoundHalfEven(platform::vb::Val(GESTDDE::Champ_Extrait(types, i, "|"))) - 1;
    const double m = platform::vb::RoundHalfEven(platform::vb::Val(GESTDDE::Champ_Extrait(mois, i, "|")));
    // The range is tested on the doubles, before the casts to 16 bits, because converting an
    // out-of-range double to an integer is undefined.
    if (t < 1 || t > 3 || m < 1 || m > 12) continue;
    Donnee_Cellule(document, static_cast<std::int16_t>(m), static_cast<std::int16_t>(t + 1),
                   GESTDDE::Champ_Extrait(valeurs, i, "|"), Gras);
  }
  document.Tableau_Fin();
}

}  // namespace

namespace Base_Stations {

// Returns false, with nothing printed, when the code does not round to 1 through 32767 or no
// station has it. Halves round to even: "0.5" becomes 0 and is refused, "1.5" becomes 2.
bool Fiche_station_imprime(CLS_Imprime& document, const std::string& code, CLS_Bib_ouverture& magasin) {
  const double n = platform::vb::RoundHalfEven(platform::vb::Val(code));
  if (n < 1 || n > 32767) return false;
  const auto station = static_cast<std::int16_t>(n);
  std::int32_t r = 0;
  // Called for r alone, which it sets to the record holding this code; the returned value is
  // ignored. From here the station's own fields are read by r, its detail lines by the code.
  magasin.Element_Charge(0, Variant(station), r);
  if (r < 1) return false;
  Entete_Imprimer(document);
  Identite_Imprimer(document, magasin, r);
  document.Saut_ligne(350);
  document.Ligne_Texte("FREQUENCE DES TEMPERATURES", Style_Titre, 0, false, -1, 0, -1);
  document.Saut_ligne(50);
  {
    // Held across both prints of detail lines, which read whichever table is chosen. The identity
    // is printed before it, while the station table is still the one being read.
    const Table_Choisie detail(magasin, Table_Detail);
    Frequences_Imprimer(document, magasin, station);
    document.Saut_ligne(350);
    document.Ligne_Texte("DONNEES MENSUELLES", Style_Titre, 0, false, -1, 0, -1);
    document.Saut_ligne(0);
    Mensuelles_Imprimer(document, magasin, station);
  }
  return true;
}

bool Liste_stations_imprime(CLS_Imprime& document, CLS_Bib_ouverture& magasin) {
  Entete_Imprimer(document);
  document.Tableau_Creation(Style_Tableau, 3, -1, 5000, Mode_Centre, false, -1);
  Titre_Cellule(document, 2, "Station", 4000);
  Titre_Cellule(document, 3, "Département", 4000);
  Titre_Cellule(document, 1, "Code", 1000);
  // Built once ahead of the loop, so the département lists are not read again for each station.
  const Departements departements(magasin);
  // The count of stations is the number of fields in the list of property 2, asked for without
  // criteria.
  const std::int16_t n =
      GESTDDE::Champ_Nombre(magasin.Element_Liste_Retourne(2, "|", 0, Variant(), 0, 0, Variant(), 0), "|");
  // The clamp keeps a negative count from becoming a huge unsigned one.
  Preparation_Suivie suivi(static_cast<std::size_t>(std::max<std::int16_t>(n, 0)));
  for (std::int16_t i = 1; i <= n; ++i) {
    // Progress is given as the rows already done: 0 on the first pass, n - 1 on the last.
    suivi.Avancer(static_cast<std::size_t>(i - 1));
    // A separate 32-bit copy is made on each pass because Element_Charge takes the record by
    // reference; the loop counter stays out of its reach.
    std::int32_t r = i;
    Donnee_Cellule(document, i, 2, Propriete_Texte(magasin, Station_Nom, r), Normal);
    Donnee_Cellule(document, i, 3, departements.Nom(magasin.Element_Charge(Station_Departement, Variant(), r)),
                   Normal);
    Donnee_Cellule(document, i, 1, platform::vb::Format(Variant(i), "00"), Gras);
  }
  document.Tableau_Fin();
  return true;
}

}  // namespace Base_Stations
