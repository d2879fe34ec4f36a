// Reading and writing the station detail lines through the catalogue store.
#include "stations/ligne_detail_station.h"

#include "proprietes_station.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/operateur_liste.h"
#include "catalogue/table_choisie.h"
#include "framework/gestdde.h"
#include "framework/gestwin_texte_affiche.h"
#include "platform/vb/conversion.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using platform::vb::Variant;

// Asks the store for the record numbers of the station's lines as one text joined by "|", then
// loads each record's fields by its number. It reads whichever table is current, so the caller
// must have chosen the detail table first. A `type` of 0 drops the condition on the type and gives
// the lines of every type.
std::vector<Ligne_detail_station> Lignes_Lues(CLS_Bib_ouverture& magasin, std::int16_t station, std::int16_t type) {
  const Variant site(static_cast<std::int32_t>(station));
  const std::string enregistrements =
      type == 0 ? magasin.Element_Liste_Retourne(Ligne_Enregistrement, "|", Ligne_Station, site, Operateur_Egal, 0,
                                                 Variant(), 0)
                : magasin.Element_Liste_Retourne(Ligne_Enregistrement, "|", Ligne_Station, site, Operateur_Egal,
                                                 Ligne_Type, Variant(static_cast<std::int32_t>(type)),
                                                 Operateur_Egal);
  std::vector<Ligne_detail_station> lignes;
  const std::int16_t nombre = GESTDDE::Champ_Nombre(enregistrements, "|");
  // The count is signed, and a negative one cast straight to size_t would ask for an enormous
  // reserve.
  lignes.reserve(static_cast<std::size_t>(std::max<std::int16_t>(nombre, 0)));
  for (std::int16_t k = 1; k <= nombre; ++k) {
    std::int32_t n = platform::vb::CLng(Variant(GESTDDE::Champ_Extrait(enregistrements, k, "|")));
    // An entry that is no positive record number gives no line, so every line returned has an
    // `enregistrement` of at least 1.
    if (n < 1) continue;
    Ligne_detail_station ligne;
    ligne.enregistrement = n;
    // The key is left empty in these loads: the record is picked by its number `n`.
    ligne.type = platform::vb::CInt(magasin.Element_Charge(Ligne_Type, Variant(), n));
    // The column is held as a whole number in a double, halves going to the even side: 2.5 gives 2
    // and 3.5 gives 4. The exact comparison in Ligne_De_Colonne relies on that.
    ligne.colonne = platform::vb::RoundHalfEven(magasin.Element_Charge(Ligne_Colonne, Variant(), n).NumberValue());
    ligne.donnee = magasin.Element_Charge(Ligne_Donnee, Variant(), n);
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

// The first of the lines that lies in that column.
std::optional<Ligne_detail_station> Ligne_De_Colonne(const std::vector<Ligne_detail_station>& lignes,
                                                     std::int16_t colonne) {
  // When several lines share a column, the first in the store's list order counts. Reading,
  // comparing and writing all search through here, so they agree on the same line.
  const auto tenue = std::find_if(lignes.begin(), lignes.end(), [colonne](const Ligne_detail_station& ligne) {
    return ligne.colonne == static_cast<double>(colonne);
  });
  if (tenue == lignes.end()) return std::nullopt;
  return *tenue;
}

}  // namespace

std::vector<Ligne_detail_station> Lignes_Station(CLS_Bib_ouverture& magasin, std::int16_t station,
                                                 std::int16_t type) {
  const Table_Choisie detail(magasin, Table_Detail);
  return Lignes_Lues(magasin, station, type);
}

// Both sides are narrowed to single precision before they are compared. A 0.1 kept as a single and
// a 0.1 kept as a double differ when compared as doubles, but are equal here. Without a line the
// answer is false, whatever the value.
bool Ligne_Station_Tient(CLS_Bib_ouverture& magasin, std::int16_t station, std::int16_t type,
                         std::int16_t colonne, const Variant& donnee) {
  const std::optional<Ligne_detail_station> ligne = Ligne_De_Colonne(Lignes_Station(magasin, station, type), colonne);
  return ligne && static_cast<float>(ligne->donnee.NumberValue()) == static_cast<float>(donnee.NumberValue());
}

// Replaces the value of the first line in that column, or appends a line when there is none. The
// detail table is chosen once for both the search and the write, which is why the search goes
// through Lignes_Lues. False means that the value was not stored.
bool Ligne_Station_Ecrire(CLS_Bib_ouverture& magasin, std::int16_t station, std::int16_t type,
                          std::int16_t colonne, const Variant& donnee) {
  const Table_Choisie detail(magasin, Table_Detail);
  const std::optional<Ligne_detail_station> tenue = Ligne_De_Colonne(Lignes_Lues(magasin, station, type), colonne);
  if (!tenue || tenue->enregistrement < 1) {
    // A new line reaches the file whole in one write: a failed write leaves no part of it.
    // A saturated table gives it no record.
    return magasin.Element_Ajoute({{Ligne_Type, Variant(type)},
                                   {Ligne_Station, Variant(station)},
                                   {Ligne_Colonne, Variant(colonne)},
                                   {Ligne_Donnee, donnee}}) > 0;
  }
  // `donnee` is const, so the save works on a copy; it finds the line by record number, the key
  // being 0.
  Variant valeur = donnee;
  return magasin.Element_Sauve(Variant(std::int16_t{0}), Ligne_Donnee, valeur, nullptr, tenue->enregistrement);
}

// A column without a line gives "", so its cell looks empty and not zero.
std::string Ligne_Station_Texte(CLS_Bib_ouverture& magasin, std::int16_t station, std::int16_t type,
                                std::int16_t colonne) {
  const std::optional<Ligne_detail_station> ligne = Ligne_De_Colonne(Lignes_Station(magasin, station, type), colonne);
  return ligne ? GESTWIN::Texte_Affiche(ligne->donnee) : "";
}
