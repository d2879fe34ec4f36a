#pragma once
// Hexolar's window on the demo heat pumps, or on a small catalogue of the test's own, with
// the family dialog as window 9 and the image chooser as window 4. The dialog is modal: a
// test registers what the person does in it, ending with "ok" or "annuler", before opening it.

#include "dialogs/feuil_image_select.h"
#include "heatpumps/feuil_famille.h"
#include "hexolar_clics.h"
#include "test_support/catalogue_builder.h"
#include "test_support/catalogue_relu.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class FeuilFamilleTest : public HexolarClicsTest {
 protected:
  ~FeuilFamilleTest() override;

  // On a copy of the demo heat pumps.
  void Demarrer_Familles(const std::string& ligne_commande = "RIEN");
  // On that catalogue, as the standard library and as the study.
  void Demarrer_Familles(const test_support::CatalogueBuilder& catalogue, const std::string& ligne_commande = "RIEN");

  // Registers what the person does once the dialog is shown.
  void Dans_Le_Dialogue(std::function<void()> actions) { boxes.WhenShown("Feuil_Famille", std::move(actions)); }
  // Window 9 opened modally on that request, as the main window opens it.
  void Ouvrir_Familles(const std::string& demande);

  // What the person does in the shown dialog.
  void Presser(const std::string& cle);
  void Suivant() { platform::ui::simulated_user::Click(familles.saisie_c(2)); }
  void Precedent() { platform::ui::simulated_user::Click(familles.saisie_c(3)); }
  // Types the text over the field's own; Saisir then commits it with Enter.
  void Taper(std::int16_t champ, const std::string& texte);
  void Saisir(std::int16_t champ, const std::string& texte);

  // The family-table value of property p of family `code`, trimmed; the store is put back
  // on the table it was on.
  std::string Valeur_Famille(std::int16_t code, std::int16_t p);
  // The family link (property 11) of every heat pump, in record order.
  std::vector<std::string> Liens_Familles();
  // The catalogue's .CAT file as it is on disk.
  std::string Fichier_Catalogue();
  // The text of the dialog's own status bar.
  std::string Etat_Familles() const { return familles.StatusBar1.Panels()(3).Text(); }
  // A catalogue file of the demo heat pumps read back table by table; pane 0's saved to its
  // file first.
  static test_support::Tables_Lues Catalogue_Relu(const std::string& fichier);
  test_support::Tables_Lues Catalogue_Enregistre_Relu();

  Feuil_Famille familles;
  feuil_image_select choix;
};

// Hexolar's tables with a family table that has a picture property (5): heat pump 1 in
// family 1, families 1 "F1" (date 0) and 2 "F2" (a date); without the families, the family
// table is empty and the heat pump in no family.
test_support::CatalogueBuilder Catalogue_Familles_Images(bool avec_familles = true);
