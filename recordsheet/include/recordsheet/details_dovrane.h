#pragma once
// The template's grid services: the lines of the detail table named by the element table's
// link property, one row each, the columns of the record sheet's detail heading, on the
// record-sheet services that the window holds at the time of the call (a derived window
// puts its own).

#include "recordsheet/details.h"

#include <cstdint>
#include <memory>

class Details_Dovrane : public Details {
 public:
  explicit Details_Dovrane(const std::unique_ptr<Fiche>& fiche);

  std::int16_t Detail_Ajoute(CLS_Bib_ouverture& bib, std::int16_t element, std::int16_t position,
                             platform::ui::TreeView* arbre, platform::ui::Node* parent) override;
  // Deletes the line for good and moves the later lines of the element up one position.
  void Detail_Supprime(CLS_Bib_ouverture& bib, std::int16_t ligne, std::int16_t element, platform::ui::TreeView* arbre,
                       platform::ui::Node* noeud) override;
  // Stores the typed text into its line (Details_Cellule_Enregistre).
  void Details_Change(platform::ui::Grid& grille, std::int32_t col, std::int32_t row, CLS_Bib_ouverture& bib,
                      std::int16_t element) override;
  void Details_Clic_Vide(platform::ui::Grid& grille, std::int32_t col, std::int32_t row, CLS_Bib_ouverture& bib,
                         std::int16_t element) override;
  void Details_Cellule_Clic(platform::ui::Grid& grille, std::int32_t col, std::int32_t row, CLS_Bib_ouverture& bib,
                            std::int16_t element) override;
  void Details_Cellule_Entre(platform::ui::Grid& grille, std::int32_t col, std::int32_t row, std::int32_t& new_col,
                             std::int32_t& new_row, bool& cancel) override;
  void Details_Touche(platform::ui::Grid& grille, std::int16_t& KeyCode, std::int16_t Shift, std::int32_t col,
                      std::int32_t row) override;
  void Details_Colonne_Aide(std::int32_t col, std::int32_t row, std::int16_t mode, bool change_made) override;
  // Filters the character by the entry mode of the cell's column.
  void Details_Touche_Filtre(CLS_Bib_ouverture& bib, platform::ui::Grid& grille, std::int16_t& KeyAscii,
                             std::int32_t col, std::int32_t row) override;

  // Stores the typed text of a cell into its line through the column's property, after the
  // window's undo snapshot when it changes the line; a locked cell or a refused value gets
  // the stored value back. False when nothing was stored.
  bool Details_Cellule_Enregistre(CLS_Bib_ouverture& bib, platform::ui::Grid& grille, std::int16_t element,
                                  std::int32_t col, std::int32_t row);
  // The property shown in a column, 0 for none.
  std::int16_t Propriete_Colonne(std::int32_t col) const;

 protected:
  // Stores the typed text of the cell (col, row) into the detail line `ligne`, as
  // Details_Cellule_Enregistre does for the line of the row header.
  bool Ligne_Cellule_Enregistre(CLS_Bib_ouverture& bib, platform::ui::Grid& grille, std::int16_t element,
                                std::int32_t col, std::int32_t row, std::int16_t ligne);
  // A new record of the detail table that `table` has loaded, owned by its element; its
  // code, 0 when none was made. Without parent node the tree is left alone.
  std::int16_t Ligne_Creer(CLS_Bib_ouverture& bib, const Table_Details& table, platform::ui::TreeView* arbre,
                           platform::ui::Node* parent);
  // Deletes the line's record for good, and its nodes from the tree; false when it stays.
  bool Ligne_Effacer(CLS_Bib_ouverture& bib, std::int16_t ligne, platform::ui::TreeView* arbre);
  // The cell (col, row) that the cursor has entered: the template tells how to choose a line.
  virtual void Cellule_Entree(std::int32_t col, std::int32_t row);
  // Whether a row whose first column is empty is entered at that column: a line is chosen
  // there before its other cells are typed.
  virtual bool Ligne_Remplie_Depuis_Premiere_Colonne() const { return true; }
  // Whether a locked cell with no cell beyond it in the move's direction leaves the cursor
  // where it was, rather than moving it back.
  virtual bool Bord_Curseur_Reste() const { return false; }

  // A key that jumps or wraps at an edge: the first press only arms it.
  bool Sauter(std::int16_t& KeyCode, std::int32_t col, std::int32_t row, std::int32_t new_col, std::int32_t new_row);
  void Consommer(std::int16_t& KeyCode);

  Fiche& fiche() const { return *fiche_; }

  bool Appui_Confirme = false;

 private:
  const std::unique_ptr<Fiche>& fiche_;
};
