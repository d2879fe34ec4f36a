// Dovrane's main window as designed. The record-sheet pages put caption, value and unit of
// their fields in columns: every input control of a page starts at the same left with the
// same caption and unit columns, and a combo stands where the value of its caption's row
// would be.
#include "mainwindow/principale_dessin_commun.h"

namespace {

using namespace Dessin_Commun;

void Fiche_Technique(std::vector<Controle>& c) {
  const Page p{"fiche", 0, Intitule};
  Technique_Entete(c);
  c.push_back(Champ(p, "Saisie1", 1, 0, "Code", "2"));
  c.push_back(Champ(p, "Saisie1", 2, 1, "Désignation", "3"));
  c.push_back(Titre(p, "Saisie1", 3, 2, "Désignation", "4"));
  c.push_back(Liste(p, "fiche_combo", 0, 2, "4"));
  c.push_back(Titre(p, "Saisie1", 4, 3, "Désignation", "5"));
  c.push_back(Liste(p, "fiche_combo", 1, 3, "5"));
  c.push_back(Champ(p, "Saisie1", 12, 4, "Désignation", "6"));
  c.push_back(Champ(p, "Saisie1", 10, 5, "Désignation", "7"));
  // The seismic zone is a number of its own, not a value list.
  c.push_back(Champ(p, "Saisie1", 5, 6, "Désignation", "16"));
  c.push_back(Liste(p, "fiche_combo", 2, 6));
  c.push_back({.nom = "Fiche_Check", .index = 1, .dans = "fiche", .dans_index = 0,
               .geometrie = {Marge, Rangee(7), Largeur_Champ / 2, Hauteur_Champ}, .legende = "...", .tag = "8"});
  c.push_back({.nom = "Fiche_Check", .index = 0, .dans = "fiche", .dans_index = 0,
               .geometrie = {Marge + Largeur_Champ / 2, Rangee(7), Largeur_Champ / 2, Hauteur_Champ},
               .legende = "..."});
  // Fields that no property of the départements names: they stay hidden.
  c.push_back(Champ(p, "Saisie1", 0, 8, "N° d'ordre"));
  c.push_back(Champ(p, "Saisie1", 11, 9, "Désignation"));
  Technique_Pied(c, 10);
  // The stations button over saisie_c(0); no property of the départements names the long text.
  const std::int32_t boutons = Rangee(10) + 150;
  c.push_back({.nom = "saisie_cx", .dans = "fiche", .dans_index = 0, .geometrie = {2000, boutons, 3800, 450},
               .legende = "Stations météorologiques associées", .bulle = "Saisie détaillée du K"});
}

// The weather-station panel: the département's stations, the buttons, the complete list.
std::vector<Controle> Stations() {
  const auto dans = [](Controle controle) {
    controle.dans = "SSPanel1";
    return controle;
  };
  return {
      {.nom = "SSPanel1", .geometrie = {3500, 1500, 6000, 3000}, .visible = false},
      dans({.nom = "ListView2", .geometrie = {100, 100, 2500, 2800}}),
      dans({.nom = "ListView3", .geometrie = {3100, 100, 2500, 2800}}),
      dans({.nom = "C_ajouter", .geometrie = {2650, 800, 400, 400}, .bulle = "Ajouter la station pour le département"}),
      dans({.nom = "C_enlever", .geometrie = {2650, 1400, 400, 400}, .bulle = "Enlever la station pour le département"}),
  };
}

std::vector<Controle> Controles() {
  std::vector<Controle> technique;
  Fiche_Technique(technique);
  std::vector<Controle> c = Controles_Communs(technique);
  const std::vector<Controle> stations = Stations();
  c.insert(c.end(), stations.begin(), stations.end());
  return c;
}

Dessin_Fenetre Dovrane() {
  Dessin_Fenetre d;
  d.fenetre = {0, 0, 12000, 9000};
  d.controles = Controles();
  Nomme(d, "saisie_c", 0).legende = "Stations météorologiques associées";
  // The import of the stations' links, in the title's row before the toolbar.
  Controle& importer = Nomme(d, "Command1");
  importer.geometrie = {4700, 120, 1200, 345};
  importer.visible = true;
  Nomme(d, "Lbl_titre").geometrie.largeur = 3970;
  d.colonnes = {{"ListView2", -1, "Stations pour le département", 2400},
                {"ListView3", -1, "Liste complête des stations", 2400}};
  d.onglets = {{"Techniques", "Techniques", "Permet de saisir les informations techniques de l'élément"},
               {"Graphique", "Graphique", "Permet de modifier sa représentation"},
               {"Rechercher", "rechercher", "Permet d'effectuer une recherche avec critères"}};
  d.barres = Barres();
  d.listes_images = Listes_Images();
  d.images = Images();
  d.images.push_back({"C_ajouter", -1, 41});
  d.images.push_back({"C_enlever", -1, 42});
  return d;
}

}  // namespace

const Dessin_Fenetre& Dessin_Dovrane() {
  static const Dessin_Fenetre dessin = Dovrane();
  return dessin;
}
