#pragma once
// Mistrel's main window: the template window made with Mistrel's profile and design, with
// the station pages of its record sheet.

#include "heatpumps/principale_hexolar_mistrel.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace platform::files {
class LineReader;
}

class principale_mistrel : public principale_hexolar_mistrel {
 public:
  principale_mistrel();

  // The station pages -1 and -2 of the record sheet: the temperature frequencies in two
  // grids, the monthly data in one.
  Tableau<platform::ui::Frame> DETAIL{"DETAIL"};
  Tableau<platform::ui::Grid> vaSpread2{"vaSpread2"};
  std::unique_ptr<platform::ui::Grid> vaSpread3;

  // The station pages of pane 0's current station: the temperature frequencies (page -1) and
  // the monthly data (page -2).
  void affiche_frequence();
  void affiche_Donnee_mensuelle();

  // Mistrel's window: its first activation's step (principale_mistrel_activation.cpp), its
  // family tree, which opens a study's catalogue folded, its layout with the station pages (principale_mistrel_disposition.cpp), its tabs
  // (principale_mistrel_onglets.cpp), its tree clicks (principale_mistrel_arbres.cpp) and
  // its detail-lines toolbar (principale_mistrel_details_barre.cpp).
  void Etude_Deplier(platform::ui::Node& /*premier*/) override {}
  void Resize_base(std::int16_t& Index, std::int32_t& Left, std::int32_t& Top, std::int32_t& Width,
                   std::int32_t& Height) override;
  void TreeView1_Click(std::int16_t Index) override;
  void TreeView1_DblClick(std::int16_t Index) override;
  void Toolbar_details_ButtonClick(Button& bouton) override;
  // The station text import (principale_mistrel_import.cpp).
  void Command1_Click() override;
  // The station prints (principale_mistrel_impression.cpp): the station list for "TAB", else
  // the sheet of pane 0's station, refused when none is shown.
  bool Matiere_Imprimer(CLS_Imprime& document, const std::string& forme, const std::string& liste) override;

  // The station pages' grid events (page_frequence.cpp, page_mensuelle.cpp): the frequency grids vaSpread2(0..1),
  // which the keys cross from one to the other, and the monthly grid vaSpread3.
  void vaSpread2_Change(std::int16_t Index, std::int32_t Col, std::int32_t Row);
  void vaSpread2_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift);
  void vaSpread2_KeyPress(std::int16_t Index, std::int16_t& KeyAscii);
  void vaSpread2_LeaveCell(std::int16_t Index, std::int32_t Col, std::int32_t Row, std::int32_t NewCol,
                           std::int32_t NewRow, bool& Cancel);
  void vaSpread2_LostFocus(std::int16_t Index);
  void vaSpread3_Change(std::int32_t Col, std::int32_t Row);
  void vaSpread3_KeyDown(std::int16_t& KeyCode, std::int16_t Shift);
  void vaSpread3_KeyPress(std::int16_t& KeyAscii);
  void vaSpread3_LeaveCell(std::int32_t Col, std::int32_t Row, std::int32_t NewCol, std::int32_t NewRow, bool& Cancel);
  void vaSpread3_LostFocus();

 protected:
  void Activation_Programme() override;
  // A station's frequency and monthly lines hang on its code (principale_mistrel_lignes.cpp).
  std::vector<CLS_Bib_ouverture::Lignes_Rattachees> Lignes_Rattachees() const override;
  bool Disposition_Permise(CLS_Fenetre& entree) override;
  const std::vector<Onglet_Page>& Onglets_Pages() const override;
  platform::ui::Frame* Cadre_Page(std::int16_t page) override;
  void Onglet_Affiche(std::int16_t position, std::int16_t& element) override;
  // Refills the station page on show with pane 0's current station.
  void Page_Propre_Remplir() override;
  // A cell being edited in the frequency or monthly grid is saved as its editing's end does.
  bool Saisie_Programme_Valider() override;

 private:
  // The station pages over the record-sheet pages, their grids at their places in them.
  void Pages_Station_Disposer();
  // The click on a detail-line node: its station becomes the pane's, its line the grid's.
  void Ligne_Detail_Click(std::int16_t Index, platform::ui::Node& noeud);
  // The detail toolbar's commands on the grid's two rows of linked records.
  void Ligne_Liee_Ajouter();
  void Ligne_Liee_Retirer();

  // The monthly grid's width and height in the design, which the layout gives it back on a
  // page large enough.
  std::pair<std::int32_t, std::int32_t> taille_mensuelle_;
  // Lives as long as the window, for the work it leaves to the event loop.
  std::shared_ptr<const int> vivante_ = std::make_shared<const int>(0);

  // The station pages: their grids' events tied to the handlers above.
  void Pages_Station_Relier();
  // The code of pane 0's station, 0 when none is shown.
  std::int16_t Station_Affichee() const;
  // Whether the grid's current cell holds what a number field of the sheet takes; when it
  // does not, after the sheet's box, the cell shows the stored value of the station's line
  // of that type and column again.
  bool Cellule_Station_Valide(platform::ui::Grid& grille, std::int16_t station, std::int16_t type,
                              std::int16_t colonne);
  // The grid's current cell committed into the station's line of that type and column: a
  // value that changes the line takes its own undo snapshot first, as a field of the sheet
  // does; one the line holds already writes nothing.
  void Cellule_Station_Enregistrer(platform::ui::Grid& grille, std::int16_t station, std::int16_t type,
                                   std::int16_t colonne);
  // Leaves frequency grid Index for the other one, entering its cell (NewCol, 1).
  void Frequence_Passer(std::int16_t& Index, std::int32_t NewCol);
  // Set while a handler moves a grid's active cell itself, so that the grid's own leave-cell
  // event does not repeat the move.
  bool pages_deplacement_ = false;

  // Appends the stations of an open import file to pane 0's catalogue, under one undo
  // snapshot, with their progress shown, and tells how it ended; set while it runs.
  void Stations_Importer(platform::files::LineReader& fichier);
  bool import_en_cours_ = false;
};
