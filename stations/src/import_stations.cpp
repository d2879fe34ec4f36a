// Writing an imported station through the catalogue store: its record, then its detail lines
// under the code it keeps.
#include "stations/import_stations.h"

#include "proprietes_station.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/table_choisie.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "stations/ligne_detail_station.h"

namespace {

using platform::vb::Variant;

// The codes the store gives a new element.
constexpr double Code_Maximum = 32000;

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
  std::int32_t ligne = 0;
  platform::ui::Node* famille = nullptr;
  magasin.Element_nouveau(Variant(std::int16_t{0}), nullptr, famille, ligne);
  if (ligne < 1) return;
  Ecrire(magasin, ligne, 1, Variant(type));
  Ecrire(magasin, ligne, 2, Variant(code));
  Ecrire(magasin, ligne, 3, Variant(colonne));
  Ecrire(magasin, ligne, 4, Variant(valeur));
}

}  // namespace

Station_Ecrite Station_Importee_Ecrire(CLS_Bib_ouverture& magasin, const Station_Importee& station) {
  Station_Ecrite ecrite;
  std::int32_t r = 0;
  {
    const Table_Choisie stations(magasin, Table_Stations);
    platform::ui::Node* famille = nullptr;
    const Variant donne = magasin.Element_nouveau(Variant(std::int16_t{0}), nullptr, famille, r);
    if (r < 1 || donne.NumberValue() <= 0) return ecrite;
    ecrite.code = Code_Demande(magasin, station.numero, r);
    if (ecrite.code > 0) {
      Ecrire(magasin, r, Station_Numero, Variant(station.numero));
      Ecrire(magasin, r, Station_Code, Variant(station.numero));
    } else {
      ecrite.numero_garde = false;
      ecrite.code = static_cast<std::int32_t>(donne.NumberValue());
      Ecrire(magasin, r, Station_Code, Variant(ecrite.code));
    }
    Ecrire(magasin, r, Station_Nom, Variant(platform::vb::Trim(station.nom)));
    Ecrire(magasin, r, Station_Departement, Variant(station.departement));
    Ecrire(magasin, r, Station_Altitude, Variant(station.altitude));
    Ecrire(magasin, r, Station_Latitude, Variant(station.latitude));
    Ecrire(magasin, r, Station_Temperature, Variant(station.temperature_base));
    Ecrire(magasin, r, Station_DJU, Variant(station.dju));
  }
  {
    const Table_Choisie detail(magasin, Table_Detail);
    for (std::size_t k = 0; k < Nombre_Frequences; ++k) {
      Ligne_Ecrire(magasin, Donnee_Frequence, ecrite.code, static_cast<std::int16_t>(Temperature_Premiere + static_cast<int>(k)),
                   station.frequences[k]);
    }
    for (std::size_t k = 0; k < Nombre_Mensuelles; ++k) {
      Ligne_Ecrire(magasin, static_cast<std::int16_t>(Donnee_Isolation + k % 3), ecrite.code,
                   static_cast<std::int16_t>(1 + k / 3), station.mensuelles[k]);
    }
  }
  for (std::size_t k = 0; k < station.constantes.size(); ++k) {
    Ecrire(magasin, r, static_cast<std::int16_t>(Station_Constante_a + k), Variant(station.constantes[k]));
  }
  return ecrite;
}
