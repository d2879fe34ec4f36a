// Mistrel's grid: a typed cell saved into its row's linked record, the cells that the cursor
// enters and their help texts.
#include "stations/details_mistrel.h"

#include "framework/drapeaux_programme.h"
#include "framework/gestdde.h"
#include "framework/gestwin_barre_etat.h"
#include "ligne_liee.h"
#include "platform/vb/strings.h"
#include "recordsheet/fiche.h"
#include "recordsheet/saisie_nombre.h"

using platform::ui::Grid;
using platform::vb::Variant;

std::string Details_Mistrel::Designation_Colonne(std::int32_t col) const {
  if (col < 1) return "";
  const std::string entree = GESTDDE::Champ_Extrait(fiche().Entete_Detail, static_cast<std::int16_t>(col), "\t");
  return GESTDDE::Champ_Extrait(entree, 2, ";");
}

void Details_Mistrel::Details_Change(Grid& grille, std::int32_t col, std::int32_t row, CLS_Bib_ouverture& bib,
                                     std::int16_t element) {
  const std::int16_t lien = Lien_Ligne(fiche(), row);
  if (Chargement_Fiche != 0 || col < 1 || lien <= 0) return;
  const std::int16_t lie = Code_Lie(bib, element, lien);
  if (lie > 0) {
    Ligne_liee_sauve(bib, col, row, element, lie);
    return;
  }
  // An emptied cell of a row without record has nothing to keep.
  grille.Col(col);
  grille.Row(row);
  if (platform::vb::Trim(grille.Text()).empty()) return;
  if (!Valeur_Acceptee(bib, lien, element, col, grille.Text())) {
    const Chargement_Fiche_Garde chargement;
    grille.Text("");
    return;
  }
  // The record made for the row and the value it takes are one change, with one snapshot.
  Memoriser();
  const std::int16_t nouveau = Detail_Ajoute(bib, element, static_cast<std::int16_t>(row), nullptr, nullptr);
  if (nouveau > 0) Ligne_liee_ecrire(bib, col, row, element, nouveau, false);
}

bool Details_Mistrel::Valeur_Acceptee(CLS_Bib_ouverture& bib, std::int16_t lien, std::int16_t element,
                                      std::int32_t col, const std::string& texte) {
  const Table_Details table(bib, lien, element);
  return !table.Trouvee() || Saisie_Nombre_Valide(bib, Propriete_Colonne(col), Variant(texte));
}

void Details_Mistrel::Ligne_liee_sauve(CLS_Bib_ouverture& bib, std::int32_t col, std::int32_t row,
                                       std::int16_t element, std::int16_t lie) {
  Ligne_liee_ecrire(bib, col, row, element, lie, true);
}

void Details_Mistrel::Ligne_liee_ecrire(CLS_Bib_ouverture& bib, std::int32_t col, std::int32_t row,
                                        std::int16_t element, std::int16_t lie, bool memoriser) {
  const std::int16_t lien = Lien_Ligne(fiche(), row);
  const std::int16_t propriete = Propriete_Colonne(col);
  if (col < 1 || lien <= 0 || lie <= 0 || propriete <= 0) return;
  Grid& grille = fiche().Controles().vaSpread1;
  grille.Col(col);
  grille.Row(row);
  const std::string texte = grille.Text();
  Table_Details table(bib, lien, element);
  if (!table.Trouvee() || propriete > bib.Propriete_Nombre()) return;
  std::int32_t enregistrement = 0;
  bib.Element_Charge(0, Variant(lie), enregistrement);
  // The toolbar hands the current cell over before each command: an unchanged one leaves the
  // catalogue unmodified.
  if (platform::vb::Trim(texte) == Texte_Lie(bib, enregistrement, propriete)) return;
  Variant valeur = platform::vb::Trim(texte).empty() ? Variant(Valeur_Vide) : Variant(texte);
  // A refused value, or one the record holds in another form, writes nothing and takes no
  // snapshot.
  const bool change = Saisie_Nombre_Valide(bib, propriete, Variant(texte)) &&
                      !bib.Valeur_Tenue(enregistrement, propriete, valeur);
  if (change && memoriser && !table.Sur_Premiere_Table(Memoriser)) return;
  if (change && !bib.Element_Sauve(Variant(lie), propriete, valeur, nullptr, enregistrement)) return;
  // The cell shows what the record holds: a refused value goes, a kept one as stored.
  const Chargement_Fiche_Garde chargement;
  grille.Col(col);
  grille.Row(row);
  grille.Text(Texte_Lie(bib, enregistrement, propriete));
}

void Details_Mistrel::Details_Cellule_Clic(Grid& grille, std::int32_t col, std::int32_t row,
                                           CLS_Bib_ouverture& /*bib*/, std::int16_t /*element*/) {
  grille.Col(col);
  grille.Row(row);
  grille.Action(platform::ui::ActionActiveCell);
  grille.EditMode(true);
}

void Details_Mistrel::Cellule_Entree(std::int32_t col, std::int32_t /*row*/) {
  GESTWIN::Barre_Etat_Message(fiche().Controles().fenetre, GESTWIN::Information,
                              "Appuyez sur la barre d'espace pour modifier le champ " + Designation_Colonne(col));
}

void Details_Mistrel::Details_Colonne_Aide(std::int32_t col, std::int32_t /*row*/, std::int16_t /*mode*/,
                                           bool /*change_made*/) {
  GESTWIN::Barre_Etat_Message(fiche().Controles().fenetre, GESTWIN::Information, Designation_Colonne(col));
}
