// Mistrel's main window as designed: the template's controls where Mistrel's layout keeps
// them, a technical page with the station above, its climate figures and its information
// texts in two columns below, and the two station pages with their grids.
#include "stations/principale_dessin_mistrel.h"
#include "mainwindow/principale_dessin_commun.h"

#include <string>
#include <utility>

namespace {

using namespace Dessin_Commun;

// The technical page: captions and units in the same columns for every field; a row of the
// station takes the width of the two columns below it.
constexpr std::int32_t Legende = 1900;
constexpr std::int32_t Unite_Colonne = 600;
constexpr std::int32_t Colonne = 3700;
const Page Ligne{"fiche", 0, Legende, Marge, Colonne + Marge + Colonne, Unite_Colonne};
const Page Climat{"fiche", 0, Legende, Marge, Colonne, Unite_Colonne};
const Page Autres{"fiche", 0, Legende, Marge + Colonne + Marge, Colonne, Unite_Colonne};

void Fiche_Technique(std::vector<Controle>& c) {
  Technique_Entete(c);
  c.push_back(Champ(Ligne, "Saisie1", 1, 0, "Code", "2"));
  c.push_back(Champ(Ligne, "Saisie1", 2, 1, "Nom", "3"));
  c.push_back(Titre(Ligne, "Saisie1", 3, 2, "Département", "7"));
  c.push_back(Liste(Ligne, "fiche_combo", 0, 2, "7"));
  // The station's climate on the left; the constants and the information texts on the right.
  const std::pair<const char*, const char*> climat[] = {{"Altitude", "4"}, {"Latitude", "13"}, {"Temp. ext.", "5"},
                                                        {"DJU", "6"},      {"TEF Hiver", "17"}, {"TEF Eté", "18"}};
  const std::pair<const char*, const char*> autres[] = {{"Constante a", "14"}, {"Constante b", "15"},
                                                        {"Constante lambda", "16"}, {"RENS1", "8"}, {"RENS2", "9"},
                                                        {"RENS3", "10"}, {"RENS4", "11"}, {"RENS5", "12"}};
  // Saisie1(6) to (9) are the price page's.
  std::int16_t index = 10;
  int rang = 3;
  for (const auto& [legende, tag] : climat) c.push_back(Champ(Climat, "Saisie1", index++, rang++, legende, tag));
  // A field that no property of the stations names: it stays hidden.
  c.push_back(Champ(Climat, "Saisie1", 0, rang, "N° d'ordre"));
  rang = 3;
  for (const auto& [legende, tag] : autres) c.push_back(Champ(Autres, "Saisie1", index++, rang++, legende, tag));
  Technique_Pied(c, rang);
}

std::vector<Controle> Controles() {
  std::vector<Controle> technique;
  Fiche_Technique(technique);
  return Controles_Communs(technique);
}

// Where the layout puts every page of the record sheet at the design size.
constexpr Dessin_Fenetre::Geometrie kPage = {3235, 1135, 8070, 5540};

std::vector<std::string> Temperatures(int premiere, int derniere) {
  std::vector<std::string> entetes;
  for (int t = premiere; t <= derniere; ++t) entetes.push_back(std::to_string(t));
  return entetes;
}

// The station pages, where the layout puts them at the design size: over the record-sheet
// pages, the frequency grids at a third and two thirds of their page, the monthly grid in
// the middle of its own.
std::vector<Controle> Supplementaires() {
  const auto dans = [](std::int16_t cadre, Controle controle) {
    controle.dans = "DETAIL";
    controle.dans_index = cadre;
    return controle;
  };
  return {
      {.nom = "DETAIL", .index = 1, .dans = "fond", .dans_index = 0, .geometrie = kPage, .visible = false},
      dans(1, {.nom = "Label1", .index = 8, .geometrie = {Marge, 150, 6000, 300},
               .legende = "Fréquence des températures extérieures de la station :", .gras = true}),
      dans(1, {.nom = "vaSpread2", .index = 0, .geometrie = {200, 1846, 7670, 1140}, .colonnes = 21, .lignes = 1,
               .largeur_entete = 900, .largeur_colonne = 315, .entetes_colonnes = Temperatures(-25, -5)}),
      dans(1, {.nom = "vaSpread2", .index = 1, .geometrie = {200, 3693, 7670, 1065}, .colonnes = 23, .lignes = 1,
               .largeur_entete = 900, .largeur_colonne = 285, .entetes_colonnes = Temperatures(-4, 18)}),
      {.nom = "DETAIL", .index = 2, .dans = "fond", .dans_index = 0, .geometrie = kPage, .visible = false},
      dans(2, {.nom = "Label1", .index = 9, .geometrie = {Marge, 150, 6000, 300},
               .legende = "Données mensuelles de la station :", .gras = true}),
      dans(2, {.nom = "vaSpread3", .geometrie = {1222, 1032, 5625, 3675}, .colonnes = 3, .lignes = 12,
               .largeur_entete = 1100, .largeur_colonne = 1450,
               .entetes_colonnes = {"Isolation", "Donnée Journalière", "Température"},
               .entetes_lignes = {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Aout", "Septembre",
                                  "Octobre", "Novembre", "Décembre"}}),
  };
}

// Where Mistrel's layout keeps the window's controls, and where it puts the others at the
// design size (12000 x 9000): the tree at its 3000 minimum, the tab strip beside it. The main
// toolbar is as high as its buttons with their captions.
const Disposition kDisposition = {
    .places = {{"Toolbar_principale", -1, {7180, 0, 4620, 660}},
               {"Lbl_titre", -1, {630, 120, 5150, 345}},
               {"gauge", -1, {30, 8265, 1860, 315}},
               {"Command1", -1, {5880, 120, 1200, 345}},
               {"StatusBar1", -1, {0, 8625, 12000, 375}},
               {"transfert_fond", -1, {5362, 2460, 1275, 1935}},
               {"fond", 0, {195, 1050, 11605, 7075}},
               {"fond", 1, {6737, 990, 5063, 7075}},
               {"Toolbar_reseau", 0, {135, 600, 2900, 420}},
               {"Toolbar_reseau", 1, {180, 675, 2900, 420}},
               {"TreeView1", 0, {135, 1020, 3000, 5855}},
               {"TreeView1", 1, {180, 1095, 3000, 5780}},
               {"ListView1", 0, {3185, 1215, 8220, 5855}},
               {"ListView1", 1, {3230, 1095, 1633, 5780}}},
    .largeur_arbres = "2500",
    .onglet = {3135, 735, 8270, 6140},
    .page = kPage,
    .famille = {3235, 1135, 8120, 5690},
    .nom_famille = {3690, 2310, 4230, 315},
    .description_famille = {150, 2790, 7770, 315},
};

Dessin_Fenetre Mistrel() {
  Dessin_Fenetre d;
  d.fenetre = {0, 0, 12000, 9000};
  d.controles = Controles();
  d.supplementaires = Supplementaires();
  Disposer(d, kDisposition);
  // The station import's button, in the title's row.
  Controle& importer = Nomme(d, "Command1");
  importer.legende = "Command1";
  importer.visible = true;
  d.onglets = {{"Techniques", "Techniques", "Permet de saisir les informations techniques de l'article"},
               {"Fréquence", "FREQUENCE", ""},
               {"Donnée mensuelle", "DM", ""},
               {"Rechercher", "rechercher", "Permet d'effectuer une recherche avec critères"}};
  d.barres = Barres();
  d.listes_images = Listes_Images();
  d.images = Images();
  return d;
}

}  // namespace

const Dessin_Fenetre& Dessin_Mistrel() {
  static const Dessin_Fenetre dessin = Mistrel();
  return dessin;
}
