// Writing imported stations through the catalogue store: their records in the station table,
// then their detail lines under the codes they keep, a group of stations at a time.
#include "stations/import_stations.h"

#include "proprietes_station.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/table_choisie.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "stations/ligne_detail_station.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

using platform::vb::Variant;

// The codes the store gives a new element.
constexpr double Code_Maximum = 32000;
// The stations written together; the first group holds one, so that the window shows the
// import at once.
constexpr std::size_t Stations_Par_Groupe = 256;

void Ecrire(CLS_Bib_ouverture& magasin, std::int32_t enregistrement, std::int16_t propriete, Variant valeur) {
  magasin.Element_Sauve(Variant(std::int16_t{0}), propriete, valeur, nullptr, enregistrement);
}

// The code the file's number asks for, 0 when no code can hold it or a station has it.
std::int32_t Code_Demande(CLS_Bib_ouverture& magasin, double numero) {
  const double code = platform::vb::RoundHalfEven(numero);
  if (!(code >= 1 && code <= Code_Maximum)) return 0;
  std::int32_t tenu = 0;
  magasin.Element_Charge(0, Variant(static_cast<std::int16_t>(code)), tenu);
  return tenu > 0 ? 0 : static_cast<std::int32_t>(code);
}

bool Tient_Dans_Le_Code(CLS_Bib_ouverture& magasin, const std::string& texte) {
  return platform::vb::Len(texte) <= static_cast<std::size_t>(std::max(magasin.Propriete_position_largeur(Station_Code), 0));
}

// The text the station's "Code" takes for the text of its number: that text, or the free
// form its save would make of it when another station holds it; "" when the field cannot
// hold it or no free form is left.
std::string Code_Texte(CLS_Bib_ouverture& magasin, const std::string& texte) {
  if (texte.empty() || !Tient_Dans_Le_Code(magasin, texte)) return "";
  return magasin.Element_nouveau_code_unique(Station_Code, texte);
}

// A code for a station whose number cannot be its own: the first from `suivant` on that no
// station has, neither as its number nor as its "Code", and whose text that field holds; 0
// when none is left. The search goes on from there for the next station.
std::int32_t Code_Libre(CLS_Bib_ouverture& magasin, std::int32_t& suivant) {
  for (; suivant <= Code_Maximum; ++suivant) {
    const std::string texte = std::to_string(suivant);
    if (!Tient_Dans_Le_Code(magasin, texte)) break;
    std::int32_t tenu = 0;
    magasin.Element_Charge(0, Variant(static_cast<std::int16_t>(suivant)), tenu);
    if (tenu == 0 && magasin.Element_nouveau_code_unique(Station_Code, texte) == texte) return suivant++;
  }
  return 0;
}

// The values of the detail lines waiting to be appended, a line's four back to back.
using Lignes_Attendues = std::vector<std::pair<std::int16_t, Variant>>;
constexpr std::size_t Valeurs_Par_Ligne = 4;

void Ligne_Attendre(Lignes_Attendues& lignes, std::int16_t type, std::int32_t code, std::int16_t colonne, float valeur) {
  if (valeur == 0) return;
  lignes.emplace_back(Ligne_Type, Variant(type));
  lignes.emplace_back(Ligne_Station, Variant(code));
  lignes.emplace_back(Ligne_Colonne, Variant(colonne));
  lignes.emplace_back(Ligne_Donnee, Variant(valeur));
}

// The station's record in the station table; the code it carries, 0 when the store refused it
// or no code is left whose text its "Code" field holds (then nothing is written). The record
// takes its values, its "Code" among them, in its one write; the number, which the store keeps
// apart from every other station's, is written once it exists.
std::int32_t Station_Enregistrer(CLS_Bib_ouverture& magasin, const Station_Importee& station, Bilan_Import& bilan,
                                 std::int32_t& code_suivant, const std::function<void()>& avant_ecriture) {
  std::int32_t code = Code_Demande(magasin, station.numero);
  std::string texte = code > 0 ? Code_Texte(magasin, platform::vb::Trim(platform::vb::CStr(Variant(station.numero)))) : "";
  const bool renumerotee = texte.empty();
  if (renumerotee) {
    code = Code_Libre(magasin, code_suivant);
    if (code == 0) {
      bilan.sans_code = true;
      return 0;
    }
    texte = std::to_string(code);
  }
  avant_ecriture();
  const std::int32_t r = magasin.Element_Ajoute({{Station_Code, Variant(texte)},
                                                 {Station_Nom, Variant(platform::vb::Trim(station.nom))},
                                                 {Station_Departement, Variant(station.departement)},
                                                 {Station_Altitude, Variant(station.altitude)},
                                                 {Station_Latitude, Variant(station.latitude)},
                                                 {Station_Temperature, Variant(station.temperature_base)},
                                                 {Station_DJU, Variant(station.dju)},
                                                 {Station_Constante_a, Variant(station.constantes[0])},
                                                 {Station_Constante_a + 1, Variant(station.constantes[1])},
                                                 {Station_Constante_a + 2, Variant(station.constantes[2])}});
  if (r < 1) return 0;
  Ecrire(magasin, r, Station_Numero, renumerotee ? Variant(code) : Variant(station.numero));
  if (renumerotee) {
    bilan.renumerotees += (bilan.renumerotees.empty() ? "" : ", ") + platform::vb::Trim(platform::vb::CStr(station.numero)) +
                          " devient " + std::to_string(code);
  }
  return code;
}

// The station's detail lines appended in one call; `lignes` is the room their values take.
void Lignes_Enregistrer(CLS_Bib_ouverture& magasin, const Station_Importee& station, std::int32_t code,
                        Lignes_Attendues& lignes) {
  lignes.clear();
  for (std::size_t k = 0; k < Nombre_Frequences; ++k) {
    Ligne_Attendre(lignes, Donnee_Frequence, code, static_cast<std::int16_t>(Temperature_Premiere + static_cast<int>(k)),
                   station.frequences[k]);
  }
  for (std::size_t k = 0; k < Nombre_Mensuelles; ++k) {
    Ligne_Attendre(lignes, static_cast<std::int16_t>(Donnee_Isolation + k % 3), code, static_cast<std::int16_t>(1 + k / 3),
                   station.mensuelles[k]);
  }
  if (!lignes.empty()) magasin.Elements_Ajoute(lignes, Valeurs_Par_Ligne);
}

// The group's stations, then their detail lines; the stations that were written, none when a
// write failed (the group's records then all went, and the bilan tells the error).
std::size_t Groupe_Ecrire(CLS_Bib_ouverture& magasin, const std::vector<Station_Importee>& groupe, Bilan_Import& bilan,
                          std::int32_t& code_suivant, const std::function<void()>& avant_ecriture) {
  CLS_Bib_ouverture::Ecritures_Groupees ensemble(magasin);
  std::vector<std::int32_t> codes;
  codes.reserve(groupe.size());
  for (const Station_Importee& station : groupe) {
    const std::int32_t code = Station_Enregistrer(magasin, station, bilan, code_suivant, avant_ecriture);
    if (code <= 0) break;
    codes.push_back(code);
  }
  {
    const Table_Choisie detail(magasin, Table_Detail, Table_Stations);
    Lignes_Attendues lignes;
    lignes.reserve((Nombre_Frequences + Nombre_Mensuelles) * Valeurs_Par_Ligne);
    for (std::size_t k = 0; k < codes.size(); ++k) Lignes_Enregistrer(magasin, groupe[k], codes[k], lignes);
  }
  bilan.erreur = ensemble.Terminer();
  if (!bilan.erreur.empty()) return 0;
  bilan.importees += static_cast<std::int32_t>(codes.size());
  return codes.size();
}

}  // namespace

Bilan_Import Stations_Importer(CLS_Bib_ouverture& magasin, Lecteur_Stations& lecteur, const Suivi_Import& suivi) {
  Bilan_Import bilan;
  std::optional<Station_Importee> suivante = lecteur.Suivante();
  if (!suivante) return bilan;
  bool ecrit = false;
  const auto avant_ecriture = [&] {
    if (std::exchange(ecrit, true) || !suivi.avant_premiere) return;
    suivi.avant_premiere();
  };
  std::int32_t libres = magasin.Codes_Libres();
  std::int32_t code_suivant = 1;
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
    if (!groupe.empty() && Groupe_Ecrire(magasin, groupe, bilan, code_suivant, avant_ecriture) < groupe.size()) {
      // The stations before it were all imported, each a block of the file.
      if (bilan.sans_code || !bilan.erreur.empty()) {
        bilan.refusee = static_cast<std::size_t>(bilan.importees) * Lignes_Par_Station + 1;
      }
      break;
    }
    if (premiere_refusee != 0) {
      bilan.refusee = premiere_refusee;
      break;
    }
    if (suivi.apres_groupe && !suivi.apres_groupe(groupe.back())) break;
    taille = Stations_Par_Groupe;
  }
  return bilan;
}
