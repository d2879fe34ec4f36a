// The 25 catalogue parameters of the working file "PAR.CNC".

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/parametre_catalogue.h"
#include "framework/cls_fichier_sequentiel.h"
#include "framework/cls_propriete.h"
#include "platform/app/interaction.h"

namespace {

// The tests run in ascending order, so each one sees only the numbers left by those above it: 11
// passes the first two and stops at yes/no, 12 to 19 are texts, and 21 and up fall through to long
// integer.
std::int16_t Type_Du_Parametre(std::int16_t numero) {
  if (numero <= 8) return Donnee_Nombre;
  if (numero == 9) return Donnee_Decimal_Positif;
  if (numero <= 11) return Donnee_Oui_Non;
  if (numero <= 19) return Donnee_Texte;
  if (numero == 20) return Donnee_Date;
  return Donnee_Entier_Long;
}

}  // namespace

// Uses parametres_ without a test, so Parametrage_Charger creates the object before calling this.
void CLS_Bib_ouverture::Parametrage_Initialize() {
  parametres_->design_fichier("Paramètrage du catalogue");
  for (std::int16_t numero = 1; numero <= Parametre_Nombre; ++numero) {
    CLS_Propriete modele;
    modele.type_donnee(Type_Du_Parametre(numero));
    parametres_->Set_valeur(numero, modele);
  }
  parametres_->Initialiser();
}

bool CLS_Bib_ouverture::Parametrage_Charger() {
  // A fresh object replaces the former one, and it stays in place even when the load returns
  // false: Parametrage_get and Parametrage_Set then work on it.
  parametres_ = std::make_unique<CLS_Fichier_Sequentiel>();
  Parametrage_Initialize();
  parametres_->nom_fichier(Chemin_Travail("PAR.CNC"));
  return parametres_->Charger(false);
}

platform::vb::Variant CLS_Bib_ouverture::Parametrage_get(std::int16_t numero, std::int16_t indice) {
  if (!parametres_) return {};
  const std::shared_ptr<CLS_Propriete> parametre = parametres_->Get_valeur(numero);
  if (!parametre) return {};
  // An index of 1 or more addresses one value inside donnee(); 0 or less means the parameter's own
  // value.
  if (indice >= 1) return parametre->donnee() ? parametre->donnee()->Get_valeur(indice) : platform::vb::Variant();
  return parametre->Value();
}

void CLS_Bib_ouverture::Parametrage_Set(std::int16_t numero, const platform::vb::Variant& valeur,
                                        std::int16_t indice) {
  if (!parametres_) return;
  const std::shared_ptr<CLS_Propriete> parametre = parametres_->Get_valeur(numero);
  if (!parametre) return;
  if (indice >= 1) {
    if (parametre->donnee()) parametre->donnee()->Set_valeur(indice, valeur);
    return;
  }
  // Through the value's text form, so that the value kept is the one the file gives back.
  CLS_Propriete forme;
  // The temporary property takes the same type and designation, and both calls use the same ";"
  // separator, so the text written by one can be read by the other.
  forme.type_donnee(parametre->type_donnee());
  forme.Designation(parametre->Designation());
  forme.Value(valeur);
  parametre->Chaine_Commande_Affectation(forme.Chaine_Commande_Creation(";"), ";");
}

bool CLS_Bib_ouverture::Parametrage_Enregistre() {
  if (!parametres_ || !Fichiers_Presents()) return false;
  // A nonzero dialect value replaces this parameter at each save, whatever was set before.
  if (dialecte_.parametre_8_a_l_enregistrement != 0) {
    Parametrage_Set(Parametre_Libelle_Detail, dialecte_.parametre_8_a_l_enregistrement, 0);
  }
  return parametres_->Enregistrer();
}
