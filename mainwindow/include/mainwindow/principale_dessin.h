#pragma once
// The design of a program's main window as data: its controls with their names, indexes,
// containers, captions, tags, tooltips and geometry (twips, relative to the container), the
// list views' columns, the record sheet's tabs, the toolbar buttons by key, and the
// pictures that the load puts on the controls. Each program hands its own to `principale`
// when the window is made; what the three designs share is in
// principale_dessin_commun.h.

#include "recordsheet/fiche_controles.h"

#include <cstdint>
#include <string>
#include <vector>

struct Dessin_Fenetre {
  struct Geometrie {
    std::int32_t gauche = 0;
    std::int32_t haut = 0;
    std::int32_t largeur = 0;
    std::int32_t hauteur = 0;
  };

  // Controls are listed in creation order: a container before what it holds. A line runs
  // from the geometry's top left corner to its bottom right one.
  struct Controle {
    std::string nom = {};
    std::int16_t index = -1;
    std::string dans = {};  // the container's name, "" for the window
    std::int16_t dans_index = -1;
    Geometrie geometrie = {};
    std::string legende = {};  // the caption; an input control's `Intitule`
    std::string tag = {};
    std::string bulle = {};  // the tooltip
    bool visible = true;
    // Input controls: the unit, the title style, and the widths of the caption and unit
    // columns (0: the control shares its width out itself).
    std::string unite = {};
    bool titre = false;
    std::int32_t colonne_intitule = 0;
    std::int32_t colonne_unite = 0;
    bool multiligne = false;  // a text box of several lines
    bool ajuste = false;      // a toolbar as wide as its visible buttons
    bool gras = false;        // a label in bold
    bool retour_ligne = false;  // a label whose text wraps
    // Grids: the data columns and rows, the widths of the header column and of each data
    // column, the headers of row 0 from column 1 and those of column 0 from row 1.
    std::int32_t colonnes = 0;
    std::int32_t lignes = 0;
    std::int32_t largeur_entete = 0;
    std::int32_t largeur_colonne = 0;
    std::vector<std::string> entetes_colonnes = {};
    std::vector<std::string> entetes_lignes = {};
  };

  struct Bouton {
    std::string cle = {};
    std::string legende = {};
    std::string bulle = {};
    std::int16_t image = 0;
    bool visible = true;
    std::int16_t style = platform::ui::tbrDefault;
    bool actif = true;
  };

  // A toolbar's buttons, and the image list whose pictures they show.
  struct Barre {
    std::string nom = {};
    std::int16_t index = -1;
    std::vector<Bouton> boutons = {};
    std::string images = {};
    std::int16_t images_index = -1;
  };

  // The icons of an image list, in image order.
  struct Liste_Images {
    std::string nom = {};
    std::int16_t index = -1;
    std::vector<std::int16_t> icones = {};
  };

  // A picture of the resources put on a control: its picture (an icon) or, with `curseur`,
  // its own mouse pointer.
  struct Image {
    std::string nom = {};
    std::int16_t index = -1;
    std::int16_t ressource = 0;
    bool curseur = false;
  };

  // A column that a list view has from its design.
  struct Colonne {
    std::string nom = {};
    std::int16_t index = -1;
    std::string legende = {};
    std::int32_t largeur = 0;
  };

  Geometrie fenetre = {};
  std::vector<Controle> controles;
  // The controls that the program's own window class holds: it builds them, after the
  // template's, from these entries.
  std::vector<Controle> supplementaires;
  std::vector<Colonne> colonnes;
  std::vector<Onglet_Dessin> onglets;
  std::vector<Barre> barres;
  std::vector<Liste_Images> listes_images;
  std::vector<Image> images;

  // The entry of that control among the template's and the program's own; nullptr when
  // the design has none.
  Controle* Controle_Nomme(const std::string& nom, std::int16_t index = -1);
  const Controle* Controle_Nomme(const std::string& nom, std::int16_t index = -1) const;
  Barre* Barre_Nommee(const std::string& nom, std::int16_t index = -1);
};

// Dovrane's main window.
const Dessin_Fenetre& Dessin_Dovrane();
