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

  // The supplier chooser and its three buttons beside the tab strip (kept hidden by the
  // layout), and the family button beside the family field of the record sheet.
  std::unique_ptr<platform::ui::ComboBox> Combo1;
  std::unique_ptr<platform::ui::CommandButton> Command2;
  std::unique_ptr<platform::ui::CommandButton> Command3;
  std::unique_ptr<platform::ui::CommandButton> Command4;
  std::unique_ptr<platform::ui::Button3D> saisie_c1;

  // Activation, tree display and layout (principale_hexolar_activation.cpp,
  // principale_hexolar_disposition.cpp): the pane frames carry no title; the supplier
  // controls are placed for the pane's display and hidden again.
  void affiche_bibli(std::int16_t& pane) override;
  void Resize_base(std::int16_t& Index, std::int32_t& Left, std::int32_t& Top, std::int32_t& Width,
                   std::int32_t& Height) override;

  // Element and family commands of both panes' toolbars (commandes_hexolar*.cpp).
  void Toolbar_reseau_ButtonClick(std::int16_t Index, Button& bouton) override;

  // The launchers of the family dialog (principale_hexolar_lanceurs.cpp): the main toolbar's
  // "Familles", the family page's new element (0) and family (1) buttons, and the family
  // button of the record sheet, whose "ok" gives the heat pump shown the family chosen.
  void Toolbar_principale_ButtonClick(Button& bouton) override;
  void c_aide_Click(std::int16_t Index) override;
  void saisie_c1_Click();

  // The undo snapshot of pane 0 that the family dialog takes before its first change.
  void Familles_Memo(const std::string& libelle) { Memo_Prendre(0, libelle); }

 protected:
  // Pane 0's family button opens the family dialog.
  std::string Cle_Nouvelle_Famille() const override { return "famille"; }

  // Activation: the supplier chooser lists the supplier catalogues of the standard folder;
  // every activation puts store 0 back on its first table, which the dialogs may have left
  // on another.
  void Activation_Programme() override;
  void Activation_Avant_Echange() override;

  Textes_Suppression Suppression_Textes() const override;

 private:
  void Fournisseurs_Disposer(std::int16_t pane, std::int16_t mode);

  void Ajout_Executer(std::int16_t pane);
  // Gives the new element of an automatic family the "STANDARD" values that put it there.
  void Standard_Recopier(std::int16_t pane, std::int16_t code);
  void Couper_Executer(std::int16_t pane);
  void Coller_Executer(std::int16_t pane);
  // Opens the family dialog modally on the request and, once it is closed, takes the element
  // table back, rebuilds the record sheet and refills pane 0's tree.
  void Famille_Dialogue_Ouvrir(const std::string& demande);
  // Then shows pane 0 from the first node of its tree.
  void Famille_Dialogue_Ouvrir_Depuis_Racine(const std::string& demande);
};
