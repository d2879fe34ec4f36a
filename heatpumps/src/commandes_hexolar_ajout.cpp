// What Hexolar's new element takes beside the template's: the values of its automatic family.
#include "heatpumps/principale_hexolar.h"

#include "framework/gestdde.h"
#include "framework/numero_texte.h"
#include "mainwindow/familles_commandes.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

namespace {

using platform::vb::Variant;

}  // namespace

// A new heat pump heads a user family's list (its code without the leading blank), or takes
// the "STANDARD" values of its automatic family; every other property keeps the store's
// default.
void principale_hexolar::Element_Nouveau_Placer(std::int16_t pane, std::int16_t code, platform::ui::Node& famille) {
  if (Famille_Utilisateur(Famille_Courante[static_cast<std::size_t>(pane)])) {
    Famille_Tete_Ajouter(pane, famille, platform::vb::CStr(Variant(code)) + ";");
  } else {
    Standard_Recopier(pane, code);
  }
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
