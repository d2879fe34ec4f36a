#pragma once
// Dovrane's main window on a copy of the demo suite's départements catalogue (its user
// families, its automatic families of the climatic zone), for the family trees and the
// element and family commands.

#include "principale_fixture.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class ArbresTest : public PrincipaleTest {
 protected:
  // Copies the demo catalogue as the standard library and as the study, then starts.
  void Demarrer_Demo(const std::string& ligne_commande = "RIEN");
  // The same with Dovrane's window that `fabrique` makes (of another design or class).
  void Demarrer_Demo(const std::string& ligne_commande, const std::function<std::unique_ptr<principale>()>& fabrique);
  // The same once `preparer` has changed the standard library, as a store opens it.
  void Demarrer_Demo(const std::string& ligne_commande, const std::function<void(CLS_Bib_ouverture&)>& preparer);

  platform::ui::TreeView& Arbre(std::int16_t pane = 0) { return fenetre->TreeView1(pane); }
  CLS_Bib_ouverture& Magasin(std::int16_t pane = 0) { return *fenetre->Bib_Ouverte[static_cast<std::size_t>(pane)]; }
  // The first node of that tag, its family filled; the test fails when there is none.
  platform::ui::Node& Noeud(const std::string& tag, std::int16_t pane = 0);
  // The element node of that code under the family of that tag.
  platform::ui::Node& Noeud_Element(const std::string& famille, std::int16_t code, std::int16_t pane = 0);
  // Selects the node and runs the pane's click, as a click of the mouse on it does.
  void Choisir(platform::ui::Node& noeud, std::int16_t pane = 0);
  void Bouton(std::int16_t pane, const std::string& cle);
  void Affichage(std::int16_t pane, std::int16_t mode);

  // The element list of that family in the families file; nullopt when there is none.
  std::optional<std::string> Famille_Stockee(const std::string& nom, std::int16_t pane = 0);
  // That family of pane 0's catalogue saved to its file and opened again by a store of its
  // own: its description and its element list; nullopt when there is none.
  struct Famille_Lue {
    std::string titre;
    std::string liste;
  };
  std::optional<Famille_Lue> Famille_Sauvee(const std::string& nom);
  // Every element code of the pane's catalogue, in record order.
  std::vector<std::int16_t> Codes(std::int16_t pane = 0);
  std::string Nom_Element(std::int16_t code, std::int16_t pane = 0);
  std::string Etat() const { return fenetre->StatusBar1.Panels()(3).Text(); }
  std::int16_t Parametre_Element(std::int16_t pane = 0);
  std::string Parametre_Famille(std::int16_t pane = 0);

  // The last pop-up menu shown: the states of the items of these captions, and the caption
  // of its file item.
  struct Menu_Montre {
    std::map<std::string, bool> actifs;  // caption: enabled
    std::string enregistrer;
  };
  Menu_Montre Dernier_Menu(const std::map<std::string, bool>& attendus);
};

// The départements of the demo catalogue's family "Bretagne", in its list order.
inline const std::string kBretagne = "22;29;35;56;";
