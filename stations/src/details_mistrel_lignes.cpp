// The linked records of Mistrel's two grid rows: made and linked when a row has none,
// unlinked (and deleted when the element owns them) on removal.
#include "stations/details_mistrel.h"

#include "framework/gestdde.h"
#include "framework/numero_texte.h"
#include "ligne_liee.h"
#include "platform/vb/conversion.h"
#include "recordsheet/fiche.h"

namespace {

using platform::vb::Variant;

}  // namespace

std::int16_t Details_Mistrel::Detail_Ajoute(CLS_Bib_ouverture& bib, std::int16_t element, std::int16_t position,
                                            platform::ui::TreeView* /*arbre*/, platform::ui::Node* /*parent*/) {
  const std::int16_t lien = Lien_Ligne(fiche(), position);
  if (lien <= 0 || Code_Lie(bib, element, lien) > 0) return 0;
  std::int32_t proprietaire = 0;
  bib.Element_Charge(0, Variant(element), proprietaire);
  if (proprietaire <= 0) return 0;
  // The detail property that holds the owning element's code.
  const std::int16_t renvoi = bib.Propriete_unite(lien);
  std::int16_t code = 0;
  {
    Table_Details table(bib, lien, element);
    if (!table.Trouvee()) return 0;
    std::int32_t enregistrement = 0;
    platform::ui::Node* aucun = nullptr;
    code = Numero(platform::vb::CStr(bib.Element_nouveau(Variant(std::int16_t{0}), nullptr, aucun, enregistrement)));
    if (code <= 0) return 0;
    if (renvoi >= 1 && renvoi <= bib.Propriete_Nombre()) {
      Variant valeur(element);
      bib.Element_Sauve(Variant(code), renvoi, valeur, nullptr, enregistrement);
    }
    const std::string& colonnes = fiche().Entete_Detail;
    for (std::int16_t col = 1; col <= GESTDDE::Champ_Nombre(colonnes, "\t"); ++col) {
      const std::int16_t p = Propriete_Colonne_Liee(colonnes, col);
      if (p < 1 || p == renvoi || p > bib.Propriete_Nombre()) continue;
      Variant vide(Valeur_Vide);
      bib.Element_Sauve(Variant(code), p, vide, nullptr, enregistrement);
    }
  }
  Variant lie(code);
  bib.Element_Sauve(Variant(element), lien, lie, nullptr, proprietaire);
  return code;
}

void Details_Mistrel::Detail_Supprime(CLS_Bib_ouverture& bib, std::int16_t ligne, std::int16_t element,
                                      platform::ui::TreeView* /*arbre*/, platform::ui::Node* /*noeud*/) {
  const std::int16_t lien = Lien_Ligne(fiche(), ligne);
  const std::int16_t lie = Code_Lie(bib, element, lien);
  if (lie <= 0) return;
  Variant aucun(std::int16_t{0});
  if (!bib.Element_Sauve(Variant(element), lien, aucun, nullptr, 0)) return;
  // Without a back reference to the element the record may be another's: it stays.
  const std::int16_t renvoi = bib.Propriete_unite(lien);
  Table_Details table(bib, lien, element);
  if (renvoi < 1 || renvoi > bib.Propriete_Nombre()) return;
  std::int32_t enregistrement = 0;
  if (Numero(platform::vb::CStr(bib.Element_Charge(renvoi, Variant(lie), enregistrement))) != element) return;
  std::int16_t filtre = 0;
  bib.Element_supprime(platform::vb::Str(Variant(lie)) + ";", nullptr, nullptr, "", filtre);
}
