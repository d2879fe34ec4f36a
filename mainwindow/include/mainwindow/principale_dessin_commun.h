#pragma once
// What the programs' window designs share: the grid of the record-sheet pages
// (caption, value and unit in columns), the window and its panes, the record sheet's frames
// and the pages every program keeps, the in-place editor, the toolbars and the pictures.
// Each program starts from them and sets what its own design changes.

#include "mainwindow/principale_dessin.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Dessin_Commun {

using Controle = Dessin_Fenetre::Controle;

// The grid of the record-sheet pages (twips inside a page).
constexpr std::int32_t Marge = 150;
constexpr std::int32_t Ligne_Haut = 650;  // the first row, under the heading and its line
constexpr std::int32_t Pas = 380;         // from one row to the next
constexpr std::int32_t Hauteur_Champ = 330;
constexpr std::int32_t Intitule = 2900;  // caption column of the element's fields
constexpr std::int32_t Unite = 700;
constexpr std::int32_t Largeur_Champ = 5600;
constexpr std::int32_t Ecart = 60;

std::int32_t Rangee(int rang);

// A column of fields on a page: the page frame, the widths of its caption and unit
// columns, where it starts and how wide a field is.
struct Page {
  const char* nom;
  std::int16_t index;
  std::int32_t intitule;
  std::int32_t gauche = Marge;
  std::int32_t largeur = Largeur_Champ;
  std::int32_t unite = Unite;
};

// An input control on row `rang`: caption, value and unit columns.
Controle Champ(const Page& page, const char* nom, std::int16_t index, int rang, const char* legende,
               const char* tag = "", const char* unite = "");
// A caption alone (title style), as wide as the caption column, for the combo beside it.
Controle Titre(const Page& page, const char* nom, std::int16_t index, int rang, const char* legende,
               const char* tag = "");
// A combo in the value column of row `rang`.
Controle Liste(const Page& page, const char* nom, std::int16_t index, int rang, const char* tag = "");
// The heading of a page.
void Entete(std::vector<Controle>& c, const Page& page, std::int16_t label, const char* texte);

// The window-wide controls, the two panes and the transfer panel.
std::vector<Controle> Fenetre_Et_Panneaux();
// The tab strip, the page frames fiche(0..6) and the family page's frame, all empty.
std::vector<Controle> Cadres_Fiche();
// The pages after the technical one (picture, price, search, detail lines, value lists,
// coefficients) and the family page.
std::vector<Controle> Pages_Communes();
// The technical page's heading and the line under it.
void Technique_Entete(std::vector<Controle>& c);
// Under `rangs` rows of fields of the technical page: a line, the buttons (the detail
// link's, the standard library's element, next, previous) and the long text.
void Technique_Pied(std::vector<Controle>& c, int rangs);
// The in-place editor of the table.
std::vector<Controle> Editeur();
// Every control that the three programs share, with that technical page.
std::vector<Controle> Controles_Communs(const std::vector<Controle>& technique);

std::vector<Dessin_Fenetre::Barre> Barres();
// The button of that key on a toolbar of the design.
Dessin_Fenetre::Bouton& Bouton_Nomme(Dessin_Fenetre& d, const std::string& barre, std::int16_t index,
                                     const std::string& cle);
// The entry of that control; a design that lacks it is a fault of the program.
Controle& Nomme(Dessin_Fenetre& d, const std::string& nom, std::int16_t index = -1);
// Moves that control of the design.
void Placer(Dessin_Fenetre& d, const std::string& nom, std::int16_t index, Dessin_Fenetre::Geometrie geometrie);

// Where a program's layout keeps the window's controls, and where it puts the others at the
// design size: the window-level controls, the panes with their toolbars, trees and tables,
// the tab strip, every page frame, the family page, and on it the family's name and
// description fields, one line each.
struct Place {
  const char* nom;
  std::int16_t index;
  Dessin_Fenetre::Geometrie geometrie;
};
struct Disposition {
  std::vector<Place> places;
  std::string largeur_arbres;  // the trees' preferred width, kept in their Tag
  Dessin_Fenetre::Geometrie onglet, page, famille, nom_famille, description_famille;
};
void Disposer(Dessin_Fenetre& d, const Disposition& disposition);
std::vector<Dessin_Fenetre::Liste_Images> Listes_Images();
std::vector<Dessin_Fenetre::Image> Images();

}  // namespace Dessin_Commun
