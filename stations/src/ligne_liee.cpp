/*
 * Follows an element's detail link to the record it names and turns that record's properties into
 * cell texts. Textes_Lies first has Code_Lie check the link, then chooses the linked table, finds
 * the record number for the code and reads one text per column. The column description is a
 * tab-separated list of property numbers, which Propriete_Colonne_Liee reads. Which table is
 * current matters throughout: the link is read in the element's table, the texts in the linked
 * one.
 */
#include "ligne_liee.h"

#include "framework/gestdde.h"
#include "framework/gestwin_texte_affiche.h"
#include "framework/numero_texte.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "recordsheet/details.h"

#include <algorithm>

namespace {

using platform::vb::Variant;

}  // namespace

std::int16_t Lien_Ligne(const Fiche& fiche, std::int32_t row) {
  if (row == 1) return fiche.Liaison_Detail;
  if (row == 2) return fiche.Liaison_Detail2;
  return 0;
}

std::int16_t Code_Lie(CLS_Bib_ouverture& magasin, std::int16_t element, std::int16_t lien) {
  if (element <= 0 || lien <= 0 || lien > magasin.Propriete_Nombre()) return 0;
  std::int32_t enregistrement = 0;
  // The link must be read before `table` is made, because from then on the loads go to the linked
  // table.
  const auto code = Numero(platform::vb::CStr(magasin.Element_Charge(lien, Variant(element), enregistrement)));
  if (enregistrement <= 0 || code <= 0) return 0;
  Table_Details table(magasin, lien, element);
  if (!table.Trouvee()) return 0;
  std::int32_t lie = 0;
  // `lie` stays 0 when the linked table has no such code, and the link then counts as pointing to
  // nothing.
  magasin.Element_Charge(0, Variant(code), lie);
  return lie > 0 ? code : std::int16_t{0};
}

std::int16_t Propriete_Colonne_Liee(const std::string& colonnes, std::int32_t col) {
  if (col < 1) return 0;
  return Numero(GESTDDE::Champ_Extrait(colonnes, static_cast<std::int16_t>(col), "\t"));
}

std::string Texte_Lie(CLS_Bib_ouverture& magasin, std::int32_t enregistrement, std::int16_t p) {
  if (p <= 0 || p > magasin.Propriete_Nombre()) return "";
  const Variant valeur = magasin.Element_Charge(p, Variant(), enregistrement);
  // Val reads only a leading number, so a text such as "abc" counts as 0, which is above -999, and
  // is shown.
  if (platform::vb::Val(platform::vb::CStr(valeur)) <= Valeur_Vide) return "";
  return platform::vb::Trim(GESTWIN::Texte_Affiche(valeur));
}

std::vector<std::string> Textes_Lies(CLS_Bib_ouverture& magasin, std::int16_t element, std::int16_t lien,
                                     const std::string& colonnes, std::int32_t nombre) {
  std::vector<std::string> textes(static_cast<std::size_t>(std::max(nombre, 0)));
  const std::int16_t code = Code_Lie(magasin, element, lien);
  if (code <= 0) return textes;
  // The table chosen inside Code_Lie ended with that call, so it is chosen again for the reads
  // below.
  Table_Details table(magasin, lien, element);
  std::int32_t enregistrement = 0;
  magasin.Element_Charge(0, Variant(code), enregistrement);
  for (std::size_t k = 0; k < textes.size(); ++k) {
    textes[k] = Texte_Lie(magasin, enregistrement, Propriete_Colonne_Liee(colonnes, static_cast<std::int32_t>(k + 1)));
  }
  return textes;
}
