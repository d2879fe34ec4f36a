// Hexolar's main window as designed: the template's controls where Hexolar's layout keeps
// them, a technical page with the heat pump above and the two points of its curve side by
// side below, the supplier controls (hidden by every layout) and the family button.
#include "heatpumps/principale_dessin_hexolar.h"
#include "mainwindow/principale_dessin_commun.h"

#include <vector>

namespace {

using namespace Dessin_Commun;

// The technical page: captions and units in the same columns for every field; a row of the
// heat pump takes the width of the two points' columns.
constexpr std::int32_t Legende = 2300;
constexpr std::int32_t Unite_Point = 600;
constexpr std::int32_t Point = 3700;
const Page Ligne{"fiche", 0, Legende, Marge, Point + Marge + Point, Unite_Point};
const Page Point1{"fiche", 0, Legende, Marge, Point, Unite_Point};
const Page Point2{"fiche", 0, Legende, Marge + Point + Marge, Point, Unite_Point};
constexpr std::int32_t Bouton_Famille = 480;

void Fiche_Technique(std::vector<Controle>& c) {
  Technique_Entete(c);
  c.push_back(Champ(Ligne, "Saisie1", 1, 0, "Code", "2"));
  c.push_back(Champ(Ligne, "Saisie1", 2, 1, "Désignation", "3"));
  // The family's caption leaves the end of its column to the family button.
  Controle famille = Titre(Ligne, "Saisie1", 3, 2, "Famille", "11");
  famille.geometrie.largeur -= Bouton_Famille + Ecart;
  c.push_back(famille);
  c.push_back(Liste(Ligne, "fiche_combo", 1, 2, "11"));
  c.push_back(Titre(Ligne, "Saisie1", 4, 3, "Type", "4"));
  c.push_back(Liste(Ligne, "fiche_combo", 2, 3, "4"));
  c.push_back(Champ(Point1, "Saisie1", 5, 4, "Temp. ext 1", "5"));
  c.push_back(Champ(Point2, "Saisie1", 10, 4, "Temp. ext 2", "6"));
  c.push_back(Champ(Point1, "Saisie1", 11, 5, "Puissance fournie 1", "7"));
  c.push_back(Champ(Point2, "Saisie1", 12, 5, "Puissance fournie 2", "8"));
  c.push_back(Champ(Point1, "Saisie1", 13, 6, "Puissance absorbée 1", "9"));
  c.push_back(Champ(Point2, "Saisie1", 14, 6, "Puissance absorbée 2", "10"));
  c.push_back(Champ(Point1, "Saisie1", 6, 7, "Temp ext coupure PAC", "12"));
  // Controls that no property of the heat pumps names: they stay hidden.
  c.push_back(Champ(Point2, "Saisie1", 0, 7, "N° d'ordre"));
  c.push_back(Liste(Ligne, "fiche_combo", 0, 8));
  c.push_back({.nom = "Fiche_Check", .index = 0, .dans = "fiche", .dans_index = 0,
               .geometrie = {Marge, Rangee(8), Point, Hauteur_Champ}, .legende = "..."});
  Technique_Pied(c, 9);
}

std::vector<Controle> Controles() {
  std::vector<Controle> technique;
  Fiche_Technique(technique);
  std::vector<Controle> c = Controles_Communs(technique);
  // Saisie1(6) shows property 12 on the technical page: the price page keeps fields 7 to 9.
  std::erase_if(c, [](const Controle& e) { return e.nom == "Saisie1" && e.index == 6 && e.dans_index == 2; });
  return c;
}

// The supplier chooser and its buttons, which every layout hides: the buttons in the element
// toolbar's row, the chooser over the tree (the layout sets their lefts and the chooser's
// width); and the family button between the family's caption and its combo.
constexpr std::int32_t Haut_Boutons_Fournisseurs = 390;
constexpr std::int32_t Haut_Choix_Fournisseur = 4350;
constexpr std::int32_t Hauteur_Fournisseurs = 390;
constexpr std::int32_t Haut_Arbre = 810;

std::vector<Controle> Supplementaires() {
  const auto fournisseur = [](Controle controle) {
    controle.dans = "fond";
    controle.dans_index = 0;
    return controle;
  };
  return {
      fournisseur({.nom = "Combo1", .geometrie = {285, Haut_Choix_Fournisseur, 1825, Hauteur_Fournisseurs}}),
      fournisseur({.nom = "Command2", .geometrie = {2150, Haut_Boutons_Fournisseurs, 345, Hauteur_Fournisseurs},
                   .bulle = "Créer une nouvelle liste"}),
      fournisseur({.nom = "Command3", .geometrie = {2515, Haut_Boutons_Fournisseurs, 330, Hauteur_Fournisseurs},
                   .bulle = "Dupliquer la liste"}),
      fournisseur({.nom = "Command4", .geometrie = {2885, Haut_Boutons_Fournisseurs, 330, Hauteur_Fournisseurs},
                   .bulle = "Supprimer la liste"}),
      {.nom = "saisie_c1", .dans = "fiche", .dans_index = 0,
       .geometrie = {Ligne.gauche + Legende - Bouton_Famille, Rangee(2), Bouton_Famille, Hauteur_Champ + 15},
       .bulle = "Gestion des Familles"},
  };
}

// Where Hexolar's layout keeps the window's controls, and where it puts the others at the
// design size (12000 x 9000): the tree at its 3000 minimum, the tab strip beside it. The main
// toolbar is as high as its buttons with their captions.
const Disposition kDisposition = {
    .places = {{"Toolbar_principale", -1, {6280, 75, 5520, 660}},
               {"Lbl_titre", -1, {630, 120, 5550, 345}},
               {"gauge", -1, {30, 8265, 1860, 315}},
               {"StatusBar1", -1, {0, 8595, 12000, 405}},
               {"transfert_fond", -1, {5362, 1995, 1275, 1935}},
               {"fond", 0, {180, 915, 11620, 7180}},
               {"fond", 1, {6737, 1140, 5063, 7180}},
               {"Toolbar_reseau", 0, {255, 390, 2900, 420}},
               {"Toolbar_reseau", 1, {180, 660, 2900, 420}},
               {"TreeView1", 0, {255, Haut_Arbre, 3000, 6170}},
               {"TreeView1", 1, {180, 1080, 3000, 5900}},
               {"ListView1", 0, {3305, Haut_Arbre, 8115, 6170}},
               {"ListView1", 1, {3230, 1080, 1633, 5900}}},
    .largeur_arbres = "2500",
    .onglet = {3255, 420, 8165, 6560},
    .page = {3355, 820, 7965, 5960},
    .famille = {3355, 820, 8015, 6110},
    .nom_famille = {3690, 2310, 4125, 315},
    .description_famille = {150, 2760, 7665, 315},
};

void Barres(Dessin_Fenetre& d) {
  std::vector<Dessin_Fenetre::Bouton>& principale = d.Barre_Nommee("Toolbar_principale")->boutons;
  principale.insert(principale.begin(), {"Familles", "Familles", "Gestion des Familles", 11, true});
  Dessin_Fenetre::Bouton& famille = Bouton_Nomme(d, "Toolbar_reseau", 0, "Chemise");
  famille.cle = "famille";
  famille.bulle = "Créer une nouvelle Famille";
  Bouton_Nomme(d, "Toolbar_details", -1, "ajout").bulle = "Ajoute une nouvelle lign";
}

Dessin_Fenetre Hexolar() {
  Dessin_Fenetre d;
  d.fenetre = {0, 0, 12000, 9000};
  d.controles = Controles();
  d.supplementaires = Supplementaires();
  Disposer(d, kDisposition);
  Nomme(d, "c_aide", 0).bulle = "Créer un nouvel élément dans la famille sélectionnée";
  Nomme(d, "c_aide", 1).bulle = "Créer une nouvelle famille";
  Nomme(d, "c_aide", 2).bulle = "Créer un nouvel élément dans la famille sélectionnée";
  Nomme(d, "Command1").legende = "Command1";
  Nomme(d, "Label1", 7).legende = "Saisie des coefficients d'ensoleillement :";
  d.onglets = {{"Techniques", "Techniques", "Permet de saisir les informations techniques de l'article"},
               {"Rechercher", "rechercher", "Permet d'effectuer une recherche avec critères"}};
  d.barres = Dessin_Commun::Barres();
  Barres(d);
  d.listes_images = Listes_Images();
  d.listes_images.front().icones.push_back(1001);  // the families button's
  d.images = Images();
  for (const Dessin_Fenetre::Image& image : {Dessin_Fenetre::Image{"Command2", -1, 70}, {"Command3", -1, 80},
                                             {"Command4", -1, 50}, {"saisie_c1", -1, 1001}}) {
    d.images.push_back(image);
  }
  return d;
}

}  // namespace

const Dessin_Fenetre& Dessin_Hexolar() {
  static const Dessin_Fenetre dessin = Hexolar();
  return dessin;
}
