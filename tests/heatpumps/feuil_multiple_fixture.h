#pragma once
// Hexolar's window on a small catalogue of the test's own, with the multiple-edit dialog as
// window 8. The dialog is modal: a test registers what the person does in it, ending with
// "ok" or "annuler", before opening it from the family page's button.

#include "heatpumps/feuil_multiple.h"
#include "hexolar_clics.h"
#include "test_support/catalogue_builder.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class FeuilMultipleTest : public HexolarClicsTest {
 protected:
  ~FeuilMultipleTest() override;

  // On that catalogue, as the standard library and as the study.
  void Demarrer_Multiple(const test_support::CatalogueBuilder& catalogue);

  // Registers what the person does once the dialog is shown.
  void Dans_Le_Dialogue(std::function<void()> actions) { boxes.WhenShown("Feuil_multiple", std::move(actions)); }
  // Shows the family's page in pane 0's record sheet and clicks its multiple-edit button.
  void Ouvrir_Sur(const std::string& famille);

  // What the person does in the shown dialog.
  void Presser(const std::string& cle);
  void Choisir_Propriete(const std::string& designation);
  void Choisir_Operation(std::int16_t position);
  void Taper_Valeur(const std::string& texte);

  // Heat pumps 1 to 4, each as its trimmed properties joined by "|", read in pane 0's store.
  std::array<std::string, 4> Pompes(const std::vector<std::int16_t>& proprietes);
  // The same, the window closed with its changes kept and its catalogue opened again from
  // its file by a store of its own.
  std::array<std::string, 4> Relu_Apres_Fermeture(const std::vector<std::int16_t>& proprietes);

  Feuil_multiple multiple;
};

// Every property of the heat-pump table below.
inline const std::vector<std::int16_t> kProprietes_Pompe = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

struct Variante_Multiple {
  bool avec_familles = true;
  std::int32_t options_numero = 0;  // the options of property 1, the element's code
  std::vector<std::vector<std::string>> classes{};  // the CLASSE list
};

// A heat-pump table whose properties 3 (text), 4 (list TYPE), 5 (decimal), 7 (16-bit
// integer) and 9 (list CLASSE, which has no value unless the variant gives some) carry the
// help option, with a Long (6) that carries it too and a decimal (8) that does not; the tree
// family "Groupe" holds heat pumps 1 to 3, "Vide" none. The family table "FAMILLE" holds
// family 1 (none without the families); heat pumps 1 to 3 are in family 1, 4 in none.
// Codes, designations and types are printed, as are the families' codes and designations.
test_support::CatalogueBuilder Catalogue_Multiple(const Variante_Multiple& variante = {});
