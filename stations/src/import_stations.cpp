// Writing imported stations through the catalogue store: their records in the station table,
// then their detail lines under the codes they keep, a group of stations at a time.
#include "stations/import_stations.h"

#include "proprietes_station.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/table_choisie.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "stations/ligne_detail_station.h"

#include <vector>

namespace {

using platform::vb::Variant;

// The codes the store gives a new element.
constexpr double Code_Maximum = 32000;
// The stations written together; the first group holds one, so that the window shows the
// import at once.
constexpr std::size_t Stations_Par_Groupe = 64;

void Ecrire(CLS_Bib_ouverture& magasin, std::int32_t enregistrement, std::int16_t propriete, Variant valeur) {
  magasin.Element_Sauve(Variant(std::int16_t{0}), propriete, valeur, nullptr, enregistrement);
}

// The code the file's number asks for, 0 when no code can hold it or another station has it.
std::int32_t Code_Demande(CLS_Bib_ouverture& magasin, double numero, std::int32_t enregistrement) {
  const double code = platform::vb::RoundHalfEven(numero);
  if (!(code >= 1 && code <= Code_Maximum)) return 0;
  std::int32_t tenu = 0;
  magasin.Element_Charge(0, Variant(static_cast<std::int16_t>(code)), tenu);
  return tenu > 0 && tenu != enregistrement ? 0 : static_cast<std::int32_t>(code);
}

void Ligne_Ecrire(CLS_Bib_ouverture& magasin, std::int16_t type, std::int32_t code, std::int16_t colonne, float valeur) {
  if (valeur == 0) return;
  magasin.Element_Ajoute({{Ligne_Type, Variant(type)},
                          {Ligne_Station, Variant(code)},
                          {Ligne_Colonne, Variant(colonne)},
                          {Ligne_Donnee, Variant(valeur)}});
}

// The station's record in the station table; the code it carries, 0 when the store refused it.
// The record takes its values in its one write; the number and the code, which the store keeps
// apart from every other station's, are written once it exists.
std::int32_t Station_Enregistrer(CLS_Bib_ouverture& magasin, const Station_Importee& station, std::string& renumerotees) {
  const std::int32_t r = magasin.Element_Ajoute({{Station_Nom, Variant(platform::vb::Trim(station.nom))},
                                                 {Station_Departement, Variant(station.departement)},
                                                 {Station_Altitude, Variant(station.altitude)},
                                                 {Station_Latitude, Variant(station.latitude)},
                                                 {Station_Temperature, Variant(station.temperature_base)},
                                                 {Station_DJU, Variant(station.dju)},
                                                 {Station_Constante_a, Variant(station.constantes[0])},
                                                 {Station_Constante_a + 1, Variant(station.constantes[1])},
                                                 {Station_Constante_a + 2, Variant(station.constantes[2])}});
  if (r < 1) return 0;
  std::int32_t code = Code_Demande(magasin, station.numero, r);
  if (code > 0) {
    Ecrire(magasin, r, Station_Numero, Variant(station.numero));
    Ecrire(magasin, r, Station_Code, Variant(station.numero));
  } else {
    code = static_cast<std::int32_t>(magasin.Conversion_binary_donnee(r, Station_Numero).NumberValue());
    renumerotees += (renumerotees.empty() ? "" : ", ") + platform::vb::Trim(platform::vb::CStr(station.numero)) +
                    " devient " + std::to_string(code);
    Ecrire(magasin, r, Station_Code, Variant(code));
  }
  return code;
}

void Lignes_Enregistrer(CLS_Bib_ouverture& magasin, const Station_Importee& station, std::int32_t code) {
  for (std::size_t k = 0; k < Nombre_Frequences; ++k) {
    Ligne_Ecrire(magasin, Donnee_Frequence, code, static_cast<std::int16_t>(Temperature_Premiere + static_cast<int>(k)),
                 station.frequences[k]);
  }
  for (std::size_t k = 0; k < Nombre_Mensuelles; ++k) {
    Ligne_Ecrire(magasin, static_cast<std::int16_t>(Donnee_Isolation + k % 3), code, static_cast<std::int16_t>(1 + k / 3),
                 station.mensuelles[k]);
  }
}

// The group's stations, then their detail lines; the stations that were written.
std::size_t Groupe_Ecrire(CLS_Bib_ouverture& magasin, const std::vector<Station_Importee>& groupe, Bilan_Import& bilan) {
  const CLS_Bib_ouverture::Ecritures_Groupees ensemble(magasin);
  std::vector<std::int32_t> codes;
  codes.reserve(groupe.size());
  for (const Station_Importee& station : groupe) {
    const std::int32_t code = Station_Enregistrer(magasin, station, bilan.renumerotees);
    if (code <= 0) break;
    codes.push_back(code);
  }
  {
    const Table_Choisie detail(magasin, Table_Detail, Table_Stations);
    for (std::size_t k = 0; k < codes.size(); ++k) Lignes_Enregistrer(magasin, groupe[k], codes[k]);
  }
  bilan.importees += static_cast<std::int32_t>(codes.size());
  return codes.size();
}

}  // namespace

Bilan_Import Stations_Importer(CLS_Bib_ouverture& magasin, Lecteur_Stations& lecteur, const Suivi_Import& suivi) {
  Bilan_Import bilan;
  std::optional<Station_Importee> suivante = lecteur.Suivante();
  if (!suivante) return bilan;
  if (suivi.avant_premiere) suivi.avant_premiere();
  std::int32_t libres = magasin.Codes_Libres();
  std::vector<Station_Importee> groupe;
  std::size_t taille = 1;
  while (suivante) {
    groupe.clear();
    std::size_t premiere_refusee = 0;
    while (suivante && groupe.size() < taille) {
      if (libres == 0) {
        premiere_refusee = lecteur.premiere_ligne();
        break;
      }
      groupe.push_back(std::move(*suivante));
      --libres;
      suivante = lecteur.Suivante();
    }
    if (!groupe.empty() && Groupe_Ecrire(magasin, groupe, bilan) < groupe.size()) break;
    if (premiere_refusee != 0) {
      bilan.refusee = premiere_refusee;
      break;
    }
    if (suivi.apres_groupe && !suivi.apres_groupe(groupe.back())) break;
    taille = Stations_Par_Groupe;
  }
  return bilan;
}
