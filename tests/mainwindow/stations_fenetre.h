#pragma once
// Dovrane's shown window on the demo départements and the demo stations catalogue, worked
// with the mouse: the départements clicked in the tree, the stations panel and its lists,
// and the links as the catalogue saved now holds them.

#include "arbres_fixture.h"

#include <map>
#include <string>
#include <vector>

// The station links the store holds, by département key, each as "station|rank" in record
// order; its first table is the current one again afterwards.
std::map<std::string, std::vector<std::string>> Liens_Par_Departement(CLS_Bib_ouverture& magasin);

class StationsFenetreTest : public ArbresTest {
 public:
  // The value typed over the shown one of the property's field, committed with Enter (which
  // takes the focus on to the next field).
  void Saisir(std::int16_t propriete, const std::string& valeur);

 protected:
  // Puts the demo stations catalogue in the settings folder, then starts on the demo.
  void Demarrer_Stations(const std::string& ligne_commande = "RIEN");
  // Clicks the département's node in its family of the climatic zone, opened first.
  void Departement_Cliquer(std::int16_t code);
  void Panneau_Montrer();
  // Clicks the station in the complete list, then the add button.
  void Station_Ajouter(const std::string& code);
  // The stations of the département's list, as "name|code".
  std::vector<std::string> Affichees() const;
  // The links of the catalogue saved now and opened again, by département key, each as
  // "station|rank" in record order.
  std::map<std::string, std::vector<std::string>> Liens_Enregistres();
};
