#pragma once
// The detail lines of an element (module Complement): records of the detail table named by
// the display format of the element table's link property, which point back to their
// element and are shown, one row each, in the grid of the record sheet's details page.

#include "catalogue/cle_departement.h"
#include "catalogue/cls_bib_ouverture.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/tree_view.h"
#include "platform/vb/variant.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Fiche;

// Properties of a detail line that the services rely on.
enum Detail_Ligne_Proprietes : std::int16_t {
  Ligne_Code = 1,
  Ligne_Numero_Proprietaire = Numero_Ligne_Liee,  // the owner, where the link property names none
  Ligne_Position = 4,
};

// Switches the store to the detail table of the link property for its lifetime, then back
// to the first table. The owner of the lines is the detail property that the link
// property's unit names, holding the element code; without one (unit 0), property 2 holding
// the element's number (its property 2) as that property stores it: the key of
// Cle_Departement for a text, the number otherwise.
class Table_Details {
 public:
  Table_Details(CLS_Bib_ouverture& bib, std::int16_t liaison, std::int16_t element);
  ~Table_Details();
  Table_Details(const Table_Details&) = delete;
  Table_Details& operator=(const Table_Details&) = delete;

  // False when the catalogue lacks the detail table (or the element has no link property).
  bool Trouvee() const { return trouvee_; }
  std::int16_t Propriete_Proprietaire() const { return propriete_; }
  const platform::vb::Variant& Proprietaire() const { return proprietaire_; }
  // The codes of the element's lines in the order of their position, or of their records.
  enum class Ordre { Position, Enregistrement };
  std::vector<std::int16_t> Lignes(Ordre ordre = Ordre::Position);
  std::int16_t Position(std::int16_t ligne);
  // Runs `faire` with the store on its first table, then back on the detail table; false
  // when the detail table could not be loaded again.
  bool Sur_Premiere_Table(const std::function<void()>& faire);

 private:
  CLS_Bib_ouverture& bib_;
  std::string nom_;
  bool trouvee_ = false;
  std::int16_t propriete_ = 0;
  platform::vb::Variant proprietaire_;
};

// Fills the grid with the element's lines: the row header holds the line code, the columns
// the properties of the sheet's detail heading. The owner's column and the line code are
// locked (grey); a grid without link is left as it is.
void Details_Remplir(Fiche& fiche, CLS_Bib_ouverture& bib, std::int16_t element,
                     Table_Details::Ordre ordre = Table_Details::Ordre::Position);

// Cell colours of the grid.
enum Couleur_Detail : std::int32_t {
  Detail_Blanc = 0xFFFFFF,
  Detail_Vert = 0x80FF80,
  Detail_Gris = 0xC0C0C0,
  Detail_Gris_Fonce = 0x808080,
  Detail_Signale = 0xC0E0FF,
  Detail_Rouge = 0xFF,
  Detail_Signale_Fort = 0x4040FF,
  Detail_Edition = 0x6FFFFF,
};
// The colour a cell takes when its row is marked, or unmarked.
std::int32_t Couleur_Marquee(std::int32_t couleur);
std::int32_t Couleur_Non_Marquee(std::int32_t couleur);
void Ligne_Marquer(platform::ui::Grid& grille, std::int32_t ligne, bool marquee);
bool Cellule_Verrouillee(platform::ui::Grid& grille, std::int32_t col, std::int32_t ligne);

// The grid's services that the window's grid handlers hand their events to: the template's
// are Details_Dovrane (recordsheet/details_dovrane.h); Hexolar and Mistrel have their own.
// The window hands in its leave-cell routine and its toolbar commands, which the keys and
// the double click run.
class Details {
 public:
  Details() = default;
  virtual ~Details();
  Details(const Details&) = delete;
  Details& operator=(const Details&) = delete;

  // The leave-cell routine of the window, from (col, row) to (new_col, new_row).
  std::function<void(std::int32_t col, std::int32_t row, std::int32_t new_col, std::int32_t new_row)> Deplacer;
  // A command of the details toolbar by its key ("ajout", "selection").
  std::function<void(const std::string& cle)> Commande;
  // The window's undo snapshot of a change of the shown element, taken with the store on its
  // first table before a committed cell writes what changes its record.
  std::function<void()> Memoriser;

  // A new line of the element at that row or position: its code, 0 when none was made.
  // Without parent node the tree is left alone.
  virtual std::int16_t Detail_Ajoute(CLS_Bib_ouverture& bib, std::int16_t element, std::int16_t position,
                                     platform::ui::TreeView* arbre, platform::ui::Node* parent) = 0;
  virtual void Detail_Supprime(CLS_Bib_ouverture& bib, std::int16_t ligne, std::int16_t element,
                               platform::ui::TreeView* arbre, platform::ui::Node* noeud) = 0;
  // The grid's change, click and double click of the cell (col, row) of the shown element.
  virtual void Details_Change(platform::ui::Grid& grille, std::int32_t col, std::int32_t row, CLS_Bib_ouverture& bib,
                              std::int16_t element) = 0;
  virtual void Details_Clic_Vide(platform::ui::Grid& grille, std::int32_t col, std::int32_t row,
                                 CLS_Bib_ouverture& bib, std::int16_t element) = 0;
  virtual void Details_Cellule_Clic(platform::ui::Grid& grille, std::int32_t col, std::int32_t row,
                                    CLS_Bib_ouverture& bib, std::int16_t element) = 0;
  // Before the cell (new_col, new_row) becomes active: `cancel` stops the move, and the
  // cell it goes on to may be changed.
  virtual void Details_Cellule_Entre(platform::ui::Grid& grille, std::int32_t col, std::int32_t row,
                                     std::int32_t& new_col, std::int32_t& new_row, bool& cancel) = 0;
  // A key down in the grid; (col, row) the window's remembered active cell.
  virtual void Details_Touche(platform::ui::Grid& grille, std::int16_t& KeyCode, std::int16_t Shift, std::int32_t col,
                              std::int32_t row) = 0;
  // A cell entering edit mode.
  virtual void Details_Colonne_Aide(std::int32_t col, std::int32_t row, std::int16_t mode, bool change_made) = 0;
  // The character typed into the cell (col, row); 0 cancels it.
  virtual void Details_Touche_Filtre(CLS_Bib_ouverture& bib, platform::ui::Grid& grille, std::int16_t& KeyAscii,
                                     std::int32_t col, std::int32_t row) = 0;
};
