#pragma once
// Hexolar's main window: the template window made with Hexolar's profile and design, with
// the controls of its own.

#include "heatpumps/principale_hexolar_mistrel.h"

#include <cstdint>
#include <memory>
#include <string>

class principale_hexolar : public principale_hexolar_mistrel {
 public:
  principale_hexolar();

  // The supplier chooser and its three buttons above the family tree, and the family button
  // beside the family field of the record sheet.
  std::unique_ptr<platform::ui::ComboBox> Combo1;
  std::unique_ptr<platform::ui::CommandButton> Command2;
  std::unique_ptr<platform::ui::CommandButton> Command3;
  std::unique_ptr<platform::ui::CommandButton> Command4;
  std::unique_ptr<platform::ui::Button3D> saisie_c1;

  // Activation, tree display and layout (principale_hexolar_activation.cpp,
  // principale_hexolar_disposition.cpp): the pane frames carry no title; a study's families
  // open on their heat pumps; the supplier controls are placed for pane 0's display, hidden.
  void affiche_bibli(std::int16_t& pane) override;
  void Etude_Deplier(platform::ui::Node& premier) override;
  void Resize_base(std::int16_t& Index, std::int32_t& Left, std::int32_t& Top, std::int32_t& Width,
                   std::int32_t& Height) override;

  // Supplier catalogues (principale_hexolar_fournisseurs*.cpp): the chooser opens the chosen
  // catalogue in pane 0; the buttons make a supplier catalogue empty or as a copy of the
  // chosen one, and delete the chosen one. Command1 has no action here.
  void Combo1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command1_Click() override {}

  // The record sheet's check boxes (principale_hexolar_fiche.cpp): the focus tells which
  // property the box sets.
  void Fiche_Check_GotFocus(std::int16_t Index) override;

  // The tree's context menu, with the check of the families enabled on pane 0.
  void Menu_Contextuel_Affiche(std::int16_t pane, std::int32_t X, std::int32_t Y, CLS_Bib_ouverture& magasin) override;

  // Element and family commands of both panes' toolbars (commandes_hexolar*.cpp).
  void Toolbar_reseau_ButtonClick(std::int16_t Index, Button& bouton) override;

  // The launchers of the dialogs (principale_hexolar_lanceurs.cpp): the main toolbar's
  // "Familles", the family page's new element (0), family (1) and multiple-edit (2) buttons,
  // and the family button of the record sheet, whose "ok" gives the heat pump shown the
  // family chosen.
  void Toolbar_principale_ButtonClick(Button& bouton) override;
  void c_aide_Click(std::int16_t Index) override;
  void saisie_c1_Click();

  // The coefficient panel (principale_hexolar_panneaux.cpp): a typed coefficient shows
  // the confirmation button, which does nothing; a chosen combo entry hides it and moves
  // the focus on. Nothing is stored.
  void divers1_ss_Change(std::int16_t Index);
  void divers1_coef_confirme();
  void divers1_c_Click() {}
  void divers1_combo_Change(std::int16_t Index);
  void divers1_combo_Click(std::int16_t Index) { divers1_combo_Change(Index); }
  // The value-list page: its buttons run QCM_liste_gestion, its combos show the chosen list
  // and row.
  void param_c_Click(std::int16_t Index);
  void param_Combo_Change(std::int16_t Index) override;
  // A text typed in a value field of the row being edited, which "Confirmer" saves.
  void param_ss_Change(std::int16_t Index) override;
  // Leaving the in-place editor's value box unchecks its enabled check box.
  void Saisie_texte_LostFocus();

  // The lists of the heat pumps and of the families in one document sent to preview
  // (principale_hexolar_listes.cpp). Hexolar has no print dialog and no element sheet: the
  // main toolbar's "imprime" and F7 both print these lists.
  void Listes_imprime();
  void Impression_demande() override;
  // The tree menu's check of the families (principale_hexolar_restructuration.cpp): after a
  // question naming how many, the heat pumps whose family does not exist are deleted in one
  // pass, one undo taking them back.
  void VERIFFAMILLE_Click();
  platform::ui::Menu VERIFFAMILLE{Menu_context, "VERIFFAMILLE", -1, "Restructutration de la base"};

  // The undo snapshot of pane 0 that Hexolar's dialogs take before their changes; false when
  // it could not be taken.
  bool Dialogue_Memo(const std::string& libelle) { return Memo_Prendre(0, libelle); }

 protected:
  // Pane 0's family button opens the family dialog.
  std::string Cle_Nouvelle_Famille() const override { return "famille"; }

  // Activation: the supplier chooser lists the supplier catalogues of the standard folder;
  // every activation puts store 0 back on its first table, which the dialogs may have left
  // on another.
  void Activation_Programme() override;
  void Activation_Avant_Echange() override;
  void Activation_Mode_Suivre(const std::string& mode) override;

  Textes_Suppression Suppression_Textes() const override;
  void Element_Nouveau_Placer(std::int16_t pane, std::int16_t code, platform::ui::Node& famille) override;
  bool Coupe_Instantane_Apres_Copie() const override { return true; }
  std::string Collage_Doublon_Question() const override;
  std::string Fiche_Check_Sans_Tag() const override;
  // A value-list row typed and not yet confirmed is confirmed.
  bool Saisie_Programme_Valider() override;

  // The record-sheet pages of the tab keys, the grid's page among them
  // (principale_hexolar_onglets.cpp).
  const std::vector<Onglet_Page>& Onglets_Pages() const override;
  // The detail toolbar asks the chooser for a line of the materials catalogue; a new line
  // waits for its first cell.
  std::string Details_Catalogue() const override { return "MAT2"; }
  bool Detail_Ajout_Choisi() const override { return false; }

 private:
  void Panneaux_Relier();
  // A value field of the value-list row was typed in since the row was opened or confirmed.
  bool rangee_modifiee_ = false;
  // Store 0 back on its first table, the confirmation hidden, the focus on the next field.
  void Divers_Combo_Change(std::int16_t Index, CLS_Bib_ouverture& bib);
  void Fournisseurs_Disposer(std::int16_t mode);
  void Fournisseurs_Relier();

  // The standard folder's personal library, and the file of a chooser entry's supplier.
  std::string Personnelle_Chemin() const;
  std::string Fournisseur_Chemin(const std::string& nom) const;
  // Keeps or drops pane 0's changes before another catalogue replaces it; false when a save
  // failed and pane 0 stays on its catalogue.
  bool Catalogue_Quitter();
  // The chooser back on the entry of the catalogue that pane 0 holds, without opening it.
  void Fournisseur_Remontrer();
  // The supplier name that the user types, "" when none or refused (after its box).
  std::string Fournisseur_Demander() const;
  // Asks for a supplier, copies the source over its file (after a question when it exists),
  // prepares it and opens it in pane 0 through the chooser.
  void Fournisseur_Creer(const std::string& source, bool vider);
  // Opens the new supplier file in a store of its own, names it after the supplier, empties
  // its tables when asked and saves it; false when it could not be opened.
  bool Fournisseur_Preparer(const std::string& nom, bool vider);
  // The entry of the catalogue that pane 0 holds, -1 when none.
  std::int16_t fournisseur_ouvert_ = 0;

  // Gives the new element of an automatic family the "STANDARD" values that put it there.
  void Standard_Recopier(std::int16_t pane, std::int16_t code);
  // Opens the family dialog modally on the request and, once it is closed, takes the element
  // table back, rebuilds the record sheet and refills pane 0's tree.
  void Famille_Dialogue_Ouvrir(const std::string& demande);
  // Then shows pane 0 from the first node of its tree.
  void Famille_Dialogue_Ouvrir_Depuis_Racine(const std::string& demande);
  // Opens the multiple-edit dialog modally on the family selected in pane 0's tree, the
  // dialog's store set while it is open; only a status message when nothing is selected.
  void Multiple_Dialogue_Ouvrir();
};

// Hexolar's main window, the form of window-table entry 1, which its dialogs work with.
principale_hexolar& Principale_Hexolar();
