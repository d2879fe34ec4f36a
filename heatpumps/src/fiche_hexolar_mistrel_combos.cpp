// The combos of the older lineage's sheet: value lists, detail-table and family-table links.
#include "catalogue/parametre_catalogue.h"
#include "fiche_table_courante.h"
#include "heatpumps/fiche_hexolar_mistrel.h"

#include "catalogue/type_propriete.h"
#include "framework/drapeaux_programme.h"
#include "framework/gestdde.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "platform/vb/whole_part.h"

namespace {

using platform::vb::Variant;

// The items of a ";"-terminated list, in order.
void Remplir(platform::ui::ComboBox& combo, const std::string& liste) {
  combo.Clear();
  for (std::string reste = liste; !reste.empty(); reste = GESTDDE::Champ_Suite(reste, 2, ";")) {
    combo.AddItem(GESTDDE::Champ_Extrait(reste, 1, ";"));
  }
}

// One property of every element of the current table whose code is above 0, each followed by ";".
std::string Valeurs(CLS_Bib_ouverture& bib, std::int16_t propriete) {
  return bib.Element_Liste_Retourne(propriete, ";", 1, Variant(std::int16_t{0}), 1, 0, Variant(), 0);
}

// "-2;ZONE": the list named after the number and one separator.
std::string Nom_Liste(const std::string& tag, std::int16_t numero) {
  const std::int32_t longueur = platform::vb::Len(tag) - platform::vb::Len(platform::vb::CStr(Variant(numero))) - 1;
  return longueur > 0 ? platform::vb::Right(tag, longueur) : std::string();
}

// A link table that cannot be loaded leaves the combo empty: the main table's codes would
// otherwise be offered, and written into the link.
void Lien_Detail_Remplir(platform::ui::ComboBox& combo, CLS_Bib_ouverture& bib, const std::string& table) {
  const std::int16_t nommee =
      platform::vb::WholePart<std::int16_t>(platform::vb::Val(platform::vb::CStr(bib.Parametrage_get(Parametre_Libelle_Detail, 0))))
          .value_or(0);
  combo.Clear();
  const Table_Courante_Gardee retour(bib);
  std::int16_t numero = 0;
  if (bib.Fichier_Propriete_charge(table, numero)) Remplir(combo, Valeurs(bib, nommee));
}

// Entries "<property 2> : <property 3>"; the tag becomes the property and the codes in
// entry order (" 11;1;2;5;").
void Lien_Famille_Remplir(platform::ui::ComboBox& combo, CLS_Bib_ouverture& bib, std::int16_t propriete,
                          const std::string& table) {
  combo.Clear();
  const Table_Courante_Gardee retour(bib);
  std::int16_t numero = 0;
  std::string codes;
  if (bib.Fichier_Propriete_charge(table, numero)) {
    codes = Valeurs(bib, 1);
    const std::string codes_noms = Valeurs(bib, 2);
    const std::string designations = Valeurs(bib, 3);
    const std::int16_t nombre = GESTDDE::Champ_Nombre(designations, ";");
    for (std::int16_t j = 1; j <= nombre; ++j) {
      combo.AddItem(GESTDDE::Champ_Extrait(codes_noms, j, ";") + " : " + GESTDDE::Champ_Extrait(designations, j, ";"));
    }
  }
  combo.Tag(platform::vb::Str(Variant(propriete)) + ";" + codes);
}

}  // namespace

void Fiche_Hexolar_Mistrel::Fiche_Combo_init(Fiche_Controles::Tableau<platform::ui::ComboBox>& controles,
                                             CLS_Bib_ouverture& bib) {
  const Chargement_Fiche_Garde chargement;
  for (platform::ui::ComboBox* combo : controles.Elements()) {
    const std::int16_t p = Tag_Numero(combo->Tag());
    if (!Propriete_Existe(bib, p)) {
      if (p < 0) Remplir(*combo, bib.QCM_charge(Nom_Liste(combo->Tag(), p), 1, ";"));
      combo->Visible(p < 0);
      continue;
    }
    if (!bib.Propriete_visible(p)) {
      combo->Visible(false);
      continue;
    }
    // A combo disabled for one catalogue serves the next.
    combo->Enabled(true);
    const std::string format = bib.Propriete_affichage_format(p);
    switch (bib.Propriete_type(p)) {
      case Type_Code_Liste:
        Remplir(*combo, bib.QCM_charge(format, 1, ";"));
        break;
      case Type_Lien_Detail:
        Lien_Detail_Remplir(*combo, bib, format);
        break;
      case Type_Lien_Famille:
        Lien_Famille_Remplir(*combo, bib, p, format);
        break;
      default:
        combo->Enabled(false);
        break;
    }
    combo->ToolTipText(bib.Propriete_designation_longue(p));
    combo->Visible(true);
  }
}

void Fiche_Hexolar_Mistrel::Fiche_Combo_Affiche(platform::ui::ComboBox& combo, CLS_Bib_ouverture& bib,
                                                std::int16_t element, std::int32_t enregistrement) {
  const Table_Courante_Gardee retour(bib);
  Fiche::Fiche_Combo_Affiche(combo, bib, element, enregistrement);
}
