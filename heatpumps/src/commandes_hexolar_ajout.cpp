// What Hexolar's new element takes beside the template's: the values of its automatic family
// and a family of the family table.
#include "heatpumps/principale_hexolar.h"

#include "framework/gestdde.h"
#include "framework/numero_texte.h"
#include "heatpumps/propriete_famille.h"
#include "catalogue/liste_codes.h"
#include "mainwindow/familles_commandes.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

namespace {

using platform::vb::Variant;

// The family (of the family table) of the family's last other heat pump; the table's first
// family when no heat pump has one; 0 when the catalogue has no family.
std::int32_t Famille_De_Reference(CLS_Bib_ouverture& magasin, const std::string& famille, std::int16_t code) {
  std::int16_t position = 0;
  std::string titre;
  std::string liste;
  magasin.Chemise_suivante(position, titre, liste, famille, 0);
  const std::vector<std::string> codes = liste_codes::Champs(liste);
  for (auto k = codes.rbegin(); k != codes.rend(); ++k) {
    if (Numero(*k) == code || Numero(*k) <= 0) continue;
    std::int32_t enregistrement = 0;
    const auto lien = static_cast<std::int32_t>(
        platform::vb::Val(platform::vb::CStr(magasin.Element_Charge(kPropriete_Famille, Variant(Numero(*k)), enregistrement))));
    if (lien > 0) return lien;
  }
  std::int16_t table = 0;
  if (!magasin.Fichier_Propriete_charge("FAMILLE", table)) return 0;
  const std::vector<std::string> familles = liste_codes::Champs(magasin.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0));
  table = 0;
  magasin.Fichier_Propriete_charge("", table);
  return familles.empty() ? 0 : static_cast<std::int32_t>(platform::vb::Val(familles.front()));
}

}  // namespace

// A new heat pump heads a user family's list (its code without the leading blank), or takes
// the "STANDARD" values of its automatic family; in either it takes a family of the family
// table, or the family check would delete it.
void principale_hexolar::Element_Nouveau_Placer(std::int16_t pane, std::int16_t code, platform::ui::Node& famille) {
  const auto i = static_cast<std::size_t>(pane);
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[i];
  if (Famille_Utilisateur(Famille_Courante[i])) {
    Famille_Tete_Ajouter(pane, famille, platform::vb::CStr(Variant(code)) + ";");
  } else {
    Standard_Recopier(pane, code);
  }
  Variant lien(Famille_De_Reference(magasin, Famille_Courante[i], code));
  if (lien.NumberValue() > 0) magasin.Element_Sauve(Variant(code), kPropriete_Famille, lien, &TreeView1(pane), 0);
}

// The family's own value, read from its tag "##F<v>##", goes into the property that makes
// the automatic families; any further "STANDARD" property takes the value of the family's
// element before the last of its list.
void principale_hexolar::Standard_Recopier(std::int16_t pane, std::int16_t code) {
  const auto i = static_cast<std::size_t>(pane);
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[i];
  const std::string& famille = Famille_Courante[i];
  std::int16_t position = 0;
  std::string titre;
  std::string liste;
  magasin.Chemise_suivante(position, titre, liste, famille, 0);
  const std::int16_t reference =
      Numero(GESTDDE::Champ_Extrait(liste, static_cast<std::int16_t>(GESTDDE::Champ_Nombre(liste, ";") - 1), ";"));
  const std::int16_t premiere = Premiere_Propriete_Standard(magasin);
  const bool automatique = famille.rfind("##F", 0) == 0;
  for (std::int16_t p = 1; p <= magasin.Propriete_Nombre(); ++p) {
    if (!magasin.Propriete_Option_general_test(p, 1) || magasin.Propriete_formule(p) != "STANDARD") continue;
    Variant valeur;
    if (p == premiere && automatique) {
      valeur = Variant(platform::vb::Val(platform::vb::Mid(famille, 4)));
    } else if (reference > 0) {
      std::int32_t enregistrement = 0;
      valeur = magasin.Element_Charge(p, Variant(reference), enregistrement);
    } else {
      continue;
    }
    magasin.Element_Sauve(Variant(code), p, valeur, &TreeView1(pane), 0);
  }
}
