// The printed table of elements: which properties become columns and in which order, the
// two header rows, and the legend of the columns printed as codes.

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/type_propriete.h"
#include "framework/gestdde.h"
#include "framework/gestwin.h"
#include "platform/vb/conversion.h"
#include "platform/vb/whole_part.h"
#include "printing/cls_imprime.h"
#include "store_impression.h"
#include "valeurs.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Chooses the columns of the printed table of elements from the print descriptors, prints their
// two header rows, and prints a legend for the columns shown as codes. Colonnes_Imprimees builds
// the ordered list that the other two methods take, and a column's place in that list, counted
// from 1, is its number in the document. The codes printed in each column are not known when the
// list is built: codes_imprimes has to be filled from the rows before Legende_Imprimer, which
// leaves out every code not found there.
constexpr std::int32_t kStyle_Texte = 1;
constexpr std::int32_t kStyle_Legende = 8;
constexpr std::int32_t kStyle_Titres = 16;

// For a detail link the unit field holds a property number of the linked table, as
// Arbre_Element_affiche reads it, so it must not be turned into a unit label.
bool Sans_Unite(std::int32_t type) {
  return type == Type_Lien_Detail || type == Type_Lien_Famille || type == Type_Entier_Court;
}

}  // namespace

bool CLS_Bib_ouverture::Colonne_Imprimee::Codee() const { return type == Type_Code_Liste && en_codes; }

std::vector<CLS_Bib_ouverture::Colonne_Imprimee> CLS_Bib_ouverture::Colonnes_Imprimees() const {
  std::vector<Colonne_Imprimee> colonnes;
  for (std::int16_t p = 2; p <= nombre_proprietes_; ++p) {
    if (!Propriete_visible(p)) continue;
    Colonne_Imprimee colonne{.propriete = p,
                             .ordre = valeurs::Nombre(Propriete_Impression(p, 1)),
                             .type = Propriete_type(p),
                             .unite = Propriete_unite(p),
                             .largeur = std::abs(Propriete_affichage_largeur(p)),
                             .format = Propriete_affichage_format(p),
                             .titre1 = valeurs::Texte(Propriete_Impression(p, 2)),
                             .titre2 = valeurs::Texte(Propriete_Impression(p, 3)),
                             .en_codes = platform::vb::CBool(Propriete_Impression(p, 4))};
    // An order of zero or less keeps a visible property off the printed table.
    if (colonne.ordre <= 0) continue;
    // Column 1 stays the first property taken; the others follow by order, ties in
    // property order.
    const auto suivante =
        colonnes.empty() ? colonnes.end()
                         : std::find_if(colonnes.begin() + 1, colonnes.end(),
                                        [&](const Colonne_Imprimee& c) { return c.ordre > colonne.ordre; });
    // Orders 5, 2, 9, 2 in property order come out as 5, 2, 2, 9: the leading 5 is never compared,
    // and the strict ">" puts the second 2 after the first.
    colonnes.insert(suivante, std::move(colonne));
  }
  return colonnes;
}

void CLS_Bib_ouverture::Entetes_Imprimer(CLS_Imprime& document, const std::vector<Colonne_Imprimee>& colonnes) {
  // Read once, before either row: each row redefines this same style, so a later read would return
  // a value with a bit already removed. From 15, the first row gets 11 (bit 4 off) and the second
  // 14 (bit 1 off).
  const std::int16_t remplissage =
      platform::vb::WholePart<std::int16_t>(valeurs::Nombre(document.Style_Get_Propriete(3, kStyle_Titres))).value_or(0);
  const auto ligne = [&](std::int16_t rang, std::int16_t bit_retire, const auto& texte) {
    document.Style_definir(kStyle_Titres, -1, 2, -1, "", 0, static_cast<std::int16_t>(remplissage & ~bit_retire), 0, 0);
    for (std::size_t i = 0; i < colonnes.size(); ++i) {
      document.Tableau_titre(rang, static_cast<std::int16_t>(i + 1), texte(colonnes[i]), colonnes[i].largeur,
                             kStyle_Titres);
    }
  };
  ligne(1, 4, [](const Colonne_Imprimee& c) { return c.titre1; });
  ligne(2, 1, [](const Colonne_Imprimee& c) {
    if (Sans_Unite(c.type)) return c.titre2;
    return c.titre2 + GESTWIN::Unite_lbl(c.unite) + (c.en_codes ? " *" : "");
  });
}

void CLS_Bib_ouverture::Legende_Imprimer(CLS_Imprime& document, const std::vector<Colonne_Imprimee>& colonnes) {
  document.Ligne_Texte("* Légende", kStyle_Legende);
  document.Saut_ligne(150);
  for (const Colonne_Imprimee& colonne : colonnes) {
    if (!colonne.Codee()) continue;
    document.Ligne_Texte(Propriete_designation(colonne.propriete), kStyle_Texte, 1000, false, 1);
    // Codes and labels come as two parallel lists, paired by their position j.
    const std::string codes = QCM_charge(colonne.format, 0, ";");
    const std::string libelles = QCM_charge(colonne.format, 1, ";");
    const std::int16_t nombre = GESTDDE::Champ_Nombre(codes, ";");
    for (std::int16_t j = 1; j <= nombre; ++j) {
      const std::string code = GESTDDE::Champ_Extrait(codes, j, ";");
      // Codes are compared as numbers, as the set stores them, so "01" and "1" are the same code
      // here; the legend still prints the code as the list writes it.
      if (colonne.codes_imprimes.count(platform::vb::Val(code)) == 0) continue;
      document.Ligne_Texte(code + " = " + GESTDDE::Champ_Extrait(libelles, j, ";"), kStyle_Texte, 1500);
    }
  }
  document.Saut_ligne(500);
}
