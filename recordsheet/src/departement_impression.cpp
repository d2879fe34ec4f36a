// The départements sheet: the heading and one block of labelled values per département.
#include "recordsheet/departement_impression.h"

#include "catalogue/cls_bib_ouverture.h"
#include "departement_impression_details.h"
#include "framework/gestdde.h"
#include "framework/gestwin.h"
#include "platform/app/procedure.h"
#include "platform/vb/conversion.h"
#include "printing/cls_imprime.h"
#include "printing/preparation_suivie.h"

namespace Base_Departement {
namespace {

using platform::vb::CStr;
using platform::vb::Variant;

constexpr std::int32_t kTous_Styles = 63;
constexpr std::int32_t kSeuil_Saut = 4000;
constexpr std::int32_t kX_Valeur = 3000;
constexpr std::int16_t kGras = 1;

// One département's record, read property by property.
struct Fiche_Departement {
  CLS_Bib_ouverture& magasin;
  std::int32_t enregistrement;

  Variant Valeur(std::int16_t propriete) const {
    // Element_Charge takes the record number by reference, as Bloc_Ecrire uses it to obtain one,
    // so a copy is passed and every later read still starts from the same record.
    std::int32_t n = enregistrement;
    return magasin.Element_Charge(propriete, Variant(std::int16_t{0}), n);
  }
  std::string Libelle_Liste(std::int16_t propriete) const {
    // The display format serves here as the name of the value list that turns the stored code into
    // its label; in Temperature the same setting is a number format.
    return CStr(magasin.QCM_Valeur(magasin.Propriete_affichage_format(propriete), 0, Valeur(propriete), 1));
  }
  std::string Temperature(std::int16_t propriete) const {
    return CStr(GESTWIN::Nombre_Formate(Valeur(propriete), magasin.Propriete_affichage_format(propriete))) +
           GESTWIN::Unite_lbl(magasin.Propriete_unite(propriete));
  }
  std::string Cotier() const {
    // Null and Empty are tested before CBool, which cannot convert Null; both print NON, as does a
    // stored 0, while -1 prints OUI.
    const Variant valeur = Valeur(Departement_Cotier);
    const bool vrai = !valeur.IsNull() && !valeur.IsEmpty() && platform::vb::CBool(valeur);
    return vrai ? "OUI" : "NON";
  }
};

struct Ligne_Fiche {
  const char* libelle;
  std::int16_t mode_libelle;
  std::string valeur;
  std::int16_t mode_valeur;
};

void Entete_Ecrire(CLS_Imprime& document, CLS_Bib_ouverture& magasin) {
  document.Style_initialise(kTous_Styles);
  document.Saut_conditionnel(kSeuil_Saut);
  document.Saut_ligne(500);
  // Read after Style_initialise, since the title's placement depends on style 1: a property 16
  // equal to 1 gives 1000, anything else gives -1.
  const bool decale = platform::vb::CInt(document.Style_Get_Propriete(1, 16)) == 1;
  document.Ligne_Texte(CStr(magasin.Parametrage_get(15, 0)), 4, decale ? 1000 : -1);
  document.Saut_ligne(250);
}

void Bloc_Ecrire(CLS_Imprime& document, CLS_Bib_ouverture& magasin, std::int16_t code) {
  document.Saut_conditionnel(kSeuil_Saut);
  document.Saut_ligne(250);
  // This call is made for the record number it leaves in `enregistrement`; its result is dropped.
  // The number must be set before `fiche` copies it.
  std::int32_t enregistrement = 0;
  magasin.Element_Charge(0, Variant(code), enregistrement);
  const Fiche_Departement fiche{magasin, enregistrement};

  document.Ligne_Texte("Departement " + CStr(fiche.Valeur(Departement_Numero)) + " / " +
                           CStr(fiche.Valeur(Departement_Nom)),
                       8);
  document.Saut_ligne(250);
  // Building the array reads all six values from the store before the first row is written.
  const Ligne_Fiche lignes[] = {
      {"Code ", 0, CStr(fiche.Valeur(Departement_Numero)), 0},
      {"Zone de base ", 0, fiche.Libelle_Liste(Departement_Zone), 0},
      {"Région de base ", 0, fiche.Libelle_Liste(Departement_Region), 0},
      {"Température extérieure ", 1, fiche.Temperature(Departement_Temperature), 1},
      {"Température extérieure (2)", 1, fiche.Temperature(Departement_Temperature_2), 4},
      {"Département côtier", 1, fiche.Cotier(), 4},
  };
  for (const Ligne_Fiche& ligne : lignes) {
    document.Ligne_Texte(ligne.libelle, 1, 0, false, -1, ligne.mode_libelle);
    document.Ligne_Texte(": " + ligne.valeur, 1, kX_Valeur, true, kGras, ligne.mode_valeur);
  }

  document.Saut_ligne(100);
  document.Ligne_Texte("Détail du calcul du K : ", 1, 0, false, -1, 1);
  document.Saut_ligne(100);
  // Takes the element code, not the record number. The next block reads its properties from the
  // store's current table, so the store must be back on the départements table when this returns.
  Details_Ecrire(document, magasin, code);
  document.Saut_ligne(250);
}

}  // namespace

bool Departement_Imprime(CLS_Imprime& document, const std::string& liste, CLS_Bib_ouverture& magasin) {
  platform::app::Procedure([&] {
    Entete_Ecrire(document, magasin);
    // An empty count leaves the loop unentered, and the document then gets the heading alone.
    const std::int16_t nombre = GESTDDE::Champ_Nombre(liste, ";");
    Preparation_Suivie suivi(static_cast<std::size_t>(nombre));
    for (std::int16_t k = 1; k <= nombre; ++k) {
      // Fields are numbered from 1 but progress from 0: with three codes, k runs 1, 2, 3 and
      // Avancer receives 0, 1, 2.
      suivi.Avancer(static_cast<std::size_t>(k - 1));
      Bloc_Ecrire(document, magasin, platform::vb::CInt(Variant(GESTDDE::Champ_Extrait(liste, k, ";"))));
    }
  });
  return true;
}

}  // namespace Base_Departement
