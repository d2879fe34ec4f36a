#pragma once
// Mistrel's grid services: the grid's two rows edit the records that the element's two
// detail links point to (stations/src/ligne_liee.h). A row's record is made, and linked to
// the element, when the row has none yet; removing a row's record clears the link. The keys
// are the template's, with Down and the moves of Tab and Enter of this grid's own.

#include "recordsheet/details_dovrane.h"

#include <cstdint>

class Details_Mistrel : public Details_Dovrane {
 public:
  using Details_Dovrane::Details_Dovrane;

  // The record of grid row `position` (1 or 2) when the element's link there points to none:
  // its code, written into the link; 0 when none was made.
  std::int16_t Detail_Ajoute(CLS_Bib_ouverture& bib, std::int16_t element, std::int16_t position,
                             platform::ui::TreeView* arbre, platform::ui::Node* parent) override;
  // Clears the link of grid row `ligne`; its record goes too when it names the element as
  // its owner.
  void Detail_Supprime(CLS_Bib_ouverture& bib, std::int16_t ligne, std::int16_t element, platform::ui::TreeView* arbre,
                       platform::ui::Node* noeud) override;
  void Details_Change(platform::ui::Grid& grille, std::int32_t col, std::int32_t row, CLS_Bib_ouverture& bib,
                      std::int16_t element) override;
  void Details_Cellule_Clic(platform::ui::Grid& grille, std::int32_t col, std::int32_t row, CLS_Bib_ouverture& bib,
                            std::int16_t element) override;
  void Details_Touche(platform::ui::Grid& grille, std::int16_t& KeyCode, std::int16_t Shift, std::int32_t col,
                      std::int32_t row) override;
  void Details_Colonne_Aide(std::int32_t col, std::int32_t row, std::int16_t mode, bool change_made) override;

  // Writes the cell (col, row) into the record `lie` of the row's linked table, after the
  // window's undo snapshot when it changes the record; the cell then shows what the record
  // holds.
  void Ligne_liee_sauve(CLS_Bib_ouverture& bib, std::int32_t col, std::int32_t row, std::int16_t element,
                        std::int16_t lie);

 protected:
  void Cellule_Entree(std::int32_t col, std::int32_t row) override;
  // Each row edits its own linked record: any cell may be typed first.
  bool Ligne_Remplie_Depuis_Premiere_Colonne() const override { return false; }
  bool Bord_Curseur_Reste() const override { return true; }

 private:
  // The long designation of a column's property, its help text.
  std::string Designation_Colonne(std::int32_t col) const;
  // Ligne_liee_sauve, the snapshot taken there or already by the caller.
  void Ligne_liee_ecrire(CLS_Bib_ouverture& bib, std::int32_t col, std::int32_t row, std::int16_t element,
                         std::int16_t lie, bool memoriser);
  // Whether the number check takes the text for the column's property of the linked table.
  bool Valeur_Acceptee(CLS_Bib_ouverture& bib, std::int16_t lien, std::int16_t element, std::int32_t col,
                       const std::string& texte);
};
