/*
 * Reads, tests, adds and deletes the records that link a département key to a station, working on
 * a store that table_ keeps on the link table while a Liens_Stations lives. Queries come back from
 * the store as one separated text, which is split into a vector, searched for a station, or passed
 * on as the list of records to delete. Valeurs_En_Ordre names no table: it reads the one the store
 * is on at the time of the call.
 */
#include "principale_stations_liens.h"

#include "catalogue/liste_codes.h"
#include "catalogue/operateur_liste.h"
#include "framework/gestdde.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "recordsheet/details.h"

#include <utility>
#include <vector>

namespace {

using platform::vb::Variant;

// The link table and its station; the code, the département's key and the rank are the
// detail-line properties of recordsheet/details.h.
constexpr std::int16_t Table_Liens = 2;
constexpr std::int16_t Lien_Station = 3;

}  // namespace

Liens_Stations::Liens_Stations(CLS_Bib_ouverture& magasin, std::int16_t retour)
    : magasin_(magasin), table_(magasin, Table_Liens, retour) {}

std::string Liens_Stations::Stations(const std::string& cle) {
  return magasin_.Element_Liste_Retourne(Lien_Station, "|", Ligne_Numero_Proprietaire, Variant(cle), Operateur_Egal, 0,
                                         Variant(), 0);
}

std::vector<std::string> Valeurs_En_Ordre(CLS_Bib_ouverture& magasin, std::int16_t propriete, std::int16_t condition) {
  return liste_codes::Champs(magasin.Element_Liste_Retourne(propriete, "|", condition, Variant(std::int16_t{0}),
                                                            Operateur_Superieur, 0, Variant(), 0),
                             '|');
}

// The keys and the stations come from two queries paired by position, so both must use the same
// condition and see the same records: keys A, A, B with stations 10, 20, 10 give A the stations 10
// and 20, and B the station 10.
std::map<std::string, std::vector<std::string>> Liens_Stations::Stations_Par_Cle() {
  const std::vector<std::string> cles = Valeurs_En_Ordre(magasin_, Ligne_Numero_Proprietaire, Ligne_Code);
  const std::vector<std::string> stations = Valeurs_En_Ordre(magasin_, Lien_Station, Ligne_Code);
  std::map<std::string, std::vector<std::string>> par_cle;
  // The loop ends with the shorter list, so a value without its counterpart is left out.
  for (std::size_t k = 0; k < cles.size() && k < stations.size(); ++k) par_cle[cles[k]].push_back(stations[k]);
  return par_cle;
}

bool Liens_Stations::Present(const std::string& cle, const std::string& station) {
  return GESTDDE::Champ_Position(Stations(cle), station, "|") > 0;
}

bool Liens_Stations::Ajouter(const std::string& cle, const std::string& station, std::int16_t rang) {
  std::vector<std::pair<std::int16_t, Variant>> valeurs{{Lien_Station, Variant(station)},
                                                        {Ligne_Numero_Proprietaire, Variant(cle)}};
  if (rang != 0) valeurs.emplace_back(Ligne_Position, Variant(rang));
  return magasin_.Element_Ajoute(valeurs) > 0;
}

bool Liens_Stations::Enlever(const std::string& cle, const std::string& station) {
  // The query returns the record codes of all links matching both key and station, joined by ";",
  // so duplicate links go in the one delete call.
  const std::string liens = magasin_.Element_Liste_Retourne(Ligne_Code, ";", Ligne_Numero_Proprietaire, Variant(cle),
                                                            Operateur_Egal, Lien_Station, Variant(station),
                                                            Operateur_Egal);
  if (platform::vb::Trim(liens).empty()) return false;
  std::int16_t propriete_filtre = 0;
  return magasin_.Element_supprime(liens, nullptr, nullptr, "", propriete_filtre);
}
