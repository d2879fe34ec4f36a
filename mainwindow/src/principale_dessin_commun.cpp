// What the programs' window designs share.
#include "mainwindow/principale_dessin_commun.h"

#include <stdexcept>

namespace Dessin_Commun {

namespace {

// Short names for the two button styles that the tables in Barres repeat. An entry that gives no
// style keeps the default of Bouton.
constexpr std::int16_t Separateur = platform::ui::tbrSeparator;
// A check button stays down until it is clicked again, which suits a setting that lasts: table or
// sheet view in a pane, and the stretched drawing.
constexpr std::int16_t Bascule = platform::ui::tbrCheck;

// Fills page 1. The blocks are stacked by hand instead of with Rangee: the toolbar runs from 500
// to 920, and the drawing's background from 1000 to 5000.
void Fiche_Graphique(std::vector<Controle>& c) {
  const Page p{"fiche", 1, Intitule};
  Entete(c, p, 4, "Représentation graphique de l'élément sélectionné :");
  c.push_back({.nom = "Toolbar_dessin", .dans = "fiche", .dans_index = 1, .geometrie = {Marge, 500, 2400, 420}});
  c.push_back({.nom = "fiche_dessin_fond", .dans = "fiche", .dans_index = 1,
               .geometrie = {Marge, 1000, 7250, 4000}});
  // The position counts from the corner of fiche_dessin_fond, not of the page, so 0, 0 puts the
  // drawing in the top left of its background. That container has no index, so dans_index is left
  // at its default.
  c.push_back({.nom = "fiche_dessin", .dans = "fiche_dessin_fond", .geometrie = {0, 0, 3000, 3000}});
}

// Fills page 2. Its fields continue the Saisie1 array of page 0: indexes 6 to 9 are the ones
// Dovrane's technical page leaves free among 0 to 12. Controls are looked up by name and index,
// whatever their page, so an index used twice would make the lookup ambiguous.
void Fiche_Devis(std::vector<Controle>& c) {
  const Page p{"fiche", 2, Intitule};
  Entete(c, p, 3, "Devis de l'élément sélectionné :");
  c.push_back(Champ(p, "Saisie1", 6, 0, "Code Article"));
  c.push_back(Champ(p, "Saisie1", 7, 1, "Code Fournisseurs"));
  // The empty tag is passed only to reach the unit, the parameter after it.
  c.push_back(Champ(p, "Saisie1", 8, 2, "Prix unitaire", "", "F.H.T."));
  c.push_back(Champ(p, "Saisie1", 9, 3, "Temps de pose estimé", "", "h."));
}

// Fills page 3. A Titre and a Liste given the same row make one line, the caption on the left and
// the choice on the right, while a Champ fills its row alone. The caption column is set to 4000
// here, and Liste moves its left edge to match.
void Fiche_Recherche(std::vector<Controle>& c) {
  const Page p{"fiche", 3, 4000};
  Entete(c, p, 0, "Recherche d'une famille d'éléments :");
  c.push_back(Titre(p, "rech_ss", 0, 0, "Effectuer la recherche sur le champ"));
  c.push_back(Liste(p, "rech_Combo", 0, 0));
  c.push_back(Titre(p, "rech_ss", 1, 1, "et vérifie le critère"));
  c.push_back(Liste(p, "rech_Combo", 1, 1));
  c.push_back(Champ(p, "rech_ss", 2, 2, "valeur de départ"));
  c.push_back(Champ(p, "rech_ss", 3, 3, "valeur de fin"));
  // Row 4 is the first one free after rows 0 to 3, and 100 more sets the button apart from the
  // fields. Index 1 of the same array is the search button of the family page.
  c.push_back({.nom = "fiche_rech_c", .index = 0, .dans = "fiche", .dans_index = 3,
               .geometrie = {Marge, Rangee(4) + 100, 1800, 450}, .legende = "Rechercher"});
}

// Fills page 4 with three stacked blocks: toolbar from 500 to 920, grid from 1000 to 4500, total
// from 4600 to 4900. Making the grid taller means moving the total down by as much.
void Fiche_Details(std::vector<Controle>& c) {
  const Page p{"fiche", 4, Intitule};
  Entete(c, p, 5, "Calcul du coef. K de l'élément sélectionné :");
  c.push_back({.nom = "Toolbar_details", .dans = "fiche", .dans_index = 4, .geometrie = {Marge, 500, 2000, 420}});
  c.push_back({.nom = "vaSpread1", .dans = "fiche", .dans_index = 4, .geometrie = {Marge, 1000, 7250, 3500}});
  c.push_back({.nom = "detail_total", .dans = "fiche", .dans_index = 4, .geometrie = {Marge, 4600, 7250, 300}});
}

// Fills page 5. In these calls the first number is the control's index and the second its row, and
// the two do not always agree: param_ss(2) stands on row 1 and param_ss(1) on row 2. Renumbering
// them by position would change which control a lookup by index returns.
void Fiche_Parametres(std::vector<Controle>& c) {
  const Page p{"fiche", 5, 3300};
  Entete(c, p, 6, "Paramétrage de la liste d'éléments :");
  c.push_back(Titre(p, "param_ss", 0, 0, "1) Type de la propriété à modifier"));
  c.push_back(Liste(p, "param_Combo", 0, 0));
  c.push_back(Titre(p, "param_ss", 2, 1, "2) Valeur de la propriété concernée"));
  c.push_back(Liste(p, "param_Combo", 1, 1));
  c.push_back(Titre(p, "param_ss", 1, 2, "3) Action désirée"));
  const char* commandes[3] = {"Suppression", "Modifier", "Ajouter"};
  // The three buttons share row 2 with their caption and start to the right of its column. Each
  // step of 1450 holds a button 1400 wide and a gap of 50, so their offsets are 0, 1450 and 2900.
  // The index k is also what tells the commands apart.
  for (std::int16_t k = 0; k < 3; ++k) {
    c.push_back({.nom = "param_c", .index = k, .dans = "fiche", .dans_index = 5,
                 .geometrie = {Marge + p.intitule + Ecart + 1450 * k, Rangee(2) - 30, 1400, 400},
                 .legende = commandes[k]});
  }
  c.push_back(Titre(p, "param_ss", 3, 3, "4) Modification"));
  c.push_back(Champ(p, "param_ss", 4, 4, "Désignation"));
  c.push_back(Champ(p, "param_ss", 5, 5, "Désignation longue"));
  c.push_back(Champ(p, "param_ss", 6, 6, "Valeur associée"));
  // Index 3 follows the 0 to 2 given out by the loop, so the confirmation belongs to the same
  // array as the three actions. Rows 0 to 6 are taken, hence row 7.
  c.push_back({.nom = "param_c", .index = 3, .dans = "fiche", .dans_index = 5,
               .geometrie = {Marge, Rangee(7) + 100, 1500, 450}, .legende = "Confirmer"});
}

// Fills page 6. Unlike on Dovrane's technical page, where a caption and its list carry the same
// tag, only the lists are tagged here.
void Fiche_Divers(std::vector<Controle>& c) {
  const Page p{"fiche", 6, 3300};
  Entete(c, p, 7, "Saisie des coefficients d'ensolleilement :");
  c.push_back(Titre(p, "divers1_ss", 0, 0, "1) Type de la propriété à modifier"));
  c.push_back(Liste(p, "divers1_combo", 0, 0, "7"));
  c.push_back(Titre(p, "divers1_ss", 1, 1, "2) Valeur de la propriété concernée"));
  c.push_back(Liste(p, "divers1_combo", 1, 1, "8"));
  c.push_back(Champ(p, "divers1_ss", 2, 2, "Coef. d'ensolleilement correspondant"));
  // The button starts hidden, so it has to be made visible before a change can be confirmed. It
  // has no index, which means a lookup must ask for -1.
  c.push_back({.nom = "divers1_c", .dans = "fiche", .dans_index = 6, .geometrie = {Marge, Rangee(3) + 100, 1500, 450},
               .legende = "Confirmer", .bulle = "Confirme la modification", .visible = false});
}

// The family page: what is selected, its name and description, and the commands on it.
void Famille(std::vector<Controle>& c) {
  // Takes the control by value, sets its container and returns it, so that no entry below has to
  // name Fiche_intro. The container has no index, so dans_index stays at its default.
  const auto dans = [](Controle controle) {
    controle.dans = "Fiche_intro";
    return controle;
  };
  c.push_back(dans({.nom = "Label1", .index = 1, .geometrie = {Marge, 150, 6000, 300},
                    .legende = "Gestion des familles du catalogues", .gras = true}));
  // The sentence is meant to run over several lines: retour_ligne turns wrapping on, and the
  // height of 660 leaves room for it, against 300 for the one-line labels.
  c.push_back(dans({.nom = "aide_lbl", .index = 0, .geometrie = {Marge, 550, 7000, 660},
                    .legende = "Sélectionnez un élément de la liste ci-contre ou cliquez sur l'une des commandes "
                               "ci-dessous...",
                    .retour_ligne = true}));
  // This label and the two aide_ss boxes after it have starting positions only: Disposer
  // overwrites them for a program that brings its own layout, and also turns off multiligne on
  // aide_ss(1).
  c.push_back(dans({.nom = "aide_lbl", .index = 1, .geometrie = {Marge, 1350, 3400, 300},
                    .legende = "Vous avez sélectionné la famille"}));
  c.push_back(dans({.nom = "aide_ss", .index = 0, .geometrie = {3600, 1320, 3000, 345}}));
  c.push_back(dans({.nom = "aide_ss", .index = 1, .geometrie = {Marge, 1800, 6450, 1300},
                    .bulle = "Description détaillée de la famille", .multiligne = true}));
  c.push_back(dans({.nom = "c_aide", .index = 0, .geometrie = {Marge, 3300, 1500, 480}, .legende = "Ajout"}));
  c.push_back(dans({.nom = "c_aide", .index = 1, .geometrie = {1750, 3300, 1500, 480}, .legende = "Famille"}));
  // Second member of the fiche_rech_c array, whose index 0 is on the search page. Images gives
  // both the same picture.
  c.push_back(dans({.nom = "fiche_rech_c", .index = 1, .geometrie = {3350, 3300, 1800, 480},
                    .legende = "Rechercher"}));
  c.push_back(dans({.nom = "aide_lbl", .index = 2, .geometrie = {Marge, 3950, 4650, 800},
                    .legende = "Pour modiifier l'ensemble des éléments contenu dans la chemise cliquez sur la "
                               "commande ci-contre",
                    .retour_ligne = true}));
  c.push_back(dans({.nom = "c_aide", .index = 2, .geometrie = {4900, 4000, 2600, 480},
                    .legende = "Modification multiple"}));
}

}  // namespace

// Top of a row, counted from 0: row 0 is at Ligne_Haut and row 3 at Ligne_Haut + 3 * Pas. There is
// no upper limit, so a caller has to check that its last row fits the page. Pas must be at least
// Hauteur_Champ + 15, the height given to a list, or neighbouring rows overlap.
std::int32_t Rangee(int rang) { return Ligne_Haut + Pas * rang; }

// One control covers the whole width of the row and draws caption, value and unit itself, in
// columns taken from the page. Fields built from the same Page therefore line up without any
// further care.
Controle Champ(const Page& page, const char* nom, std::int16_t index, int rang, const char* legende, const char* tag,
               const char* unite) {
  return {.nom = nom, .index = index, .dans = page.nom, .dans_index = page.index,
          .geometrie = {page.gauche, Rangee(rang), page.largeur, Hauteur_Champ}, .legende = legende, .tag = tag,
          .unite = unite, .colonne_intitule = page.intitule, .colonne_unite = page.unite};
}

// Only as wide as the caption column, which leaves the rest of the row free for the Liste of the
// same rank. The titre flag marks it as a caption without a value.
Controle Titre(const Page& page, const char* nom, std::int16_t index, int rang, const char* legende, const char* tag) {
  return {.nom = nom, .index = index, .dans = page.nom, .dans_index = page.index,
          .geometrie = {page.gauche, Rangee(rang), page.intitule, Hauteur_Champ}, .legende = legende, .tag = tag,
          .titre = true, .colonne_intitule = page.intitule};
}

Controle Liste(const Page& page, const char* nom, std::int16_t index, int rang, const char* tag) {
  // Starts after the caption column and a gap, and the width below is what remains up to the right
  // edge of a Champ. With a left of 100, a width of 7000, a caption of 4000 and a gap of 50, the
  // list starts at 4150 and is 2950 wide, ending at 7100 like the field. A caption column wider
  // than the page would give a negative width.
  const std::int32_t gauche = page.gauche + page.intitule + Ecart;
  return {.nom = nom, .index = index, .dans = page.nom, .dans_index = page.index,
          .geometrie = {gauche, Rangee(rang), page.gauche + page.largeur - gauche, Hauteur_Champ + 15},
          .tag = tag};
}

// The headings of all pages form one Label1 array, so each page needs its own number: 0 and 2 to 7
// are given through this function, and the family page takes 1 itself. The position is fixed and
// ignores page.gauche; it ends at 450, just above the blocks that start at 500.
void Entete(std::vector<Controle>& c, const Page& page, std::int16_t label, const char* texte) {
  c.push_back({.nom = "Label1", .index = label, .dans = page.nom, .dans_index = page.index,
               .geometrie = {Marge, 150, 6000, 300}, .legende = texte, .gras = true});
}

// Builds the window's own controls, then the same set for each of the two panes. Containers come
// before what they hold, an order that Controles_Communs keeps when it joins the other lists.
std::vector<Controle> Fenetre_Et_Panneaux() {
  std::vector<Controle> c = {
      {.nom = "Image1", .geometrie = {60, 60, 480, 480},
       .bulle = "Un clic ici, affiche le numéro de version des Catalogues "},
      {.nom = "Lbl_titre", .geometrie = {630, 120, 5000, 345}, .legende = "Appareils sanitaires", .gras = true},
      {.nom = "Line3", .geometrie = {630, 510, 3900, 0}},
      {.nom = "Line4", .geometrie = {630, 555, 3900, 0}},
      {.nom = "Toolbar_principale", .geometrie = {6000, 30, 5400, 660}, .ajuste = true},
      {.nom = "StatusBar1", .geometrie = {0, 8670, 12000, 330}},
      {.nom = "gauge", .geometrie = {30, 8330, 2000, 250}, .visible = false},
      {.nom = "Support_Link", .visible = false},
      {.nom = "Command1", .geometrie = {630, 120, 1200, 345}, .legende = "importer", .visible = false},
      {.nom = "ImageList1", .index = 2},
      {.nom = "transfert_fond", .geometrie = {5362, 2500, 1275, 1935}, .visible = false},
      {.nom = "c_transfert", .index = 0, .dans = "transfert_fond", .geometrie = {150, 300, 975, 600},
       .bulle = "Déplace une copie de l'élément sélectionné  à droite vers la liste de gauche"},
      {.nom = "c_transfert", .index = 1, .dans = "transfert_fond", .geometrie = {150, 1050, 975, 600},
       .bulle = "Déplace une copie de l'élément sélectionné  à gauche vers la liste de droite"},
  };
  const char* legendes[2] = {"     Catalogue...", "Bibliothéque standard"};
  for (std::int16_t i = 0; i < 2; ++i) {
    // Both panes get the same rectangle and start hidden, so this list does not place them side by
    // side.
    c.push_back({.nom = "fond", .index = i, .geometrie = {100, 780, 5500, 7390}, .legende = legendes[i],
                 .visible = false});
    // Indexes 0 and 1 belong to the panes. The toolbars draw from ImageList1(2), declared above at
    // window level, and that is the one Listes_Images fills.
    c.push_back({.nom = "ImageList1", .index = i, .dans = "fond", .dans_index = i});
    c.push_back({.nom = "Toolbar_reseau", .index = i, .dans = "fond", .dans_index = i,
                 .geometrie = {100, 300, 4200, 420}, .ajuste = true});
    // Wide enough for an element's label under a family when no width was ever kept.
    c.push_back({.nom = "TreeView1", .index = i, .dans = "fond", .dans_index = i,
                 .geometrie = {100, 780, 3000, 6400}, .tag = "3000"});
    // Starts 50 after the tree, whose right edge is at 100 + 3000 = 3100. A wider tree would run
    // under it unless this left edge moves too.
    c.push_back({.nom = "ListView1", .index = i, .dans = "fond", .dans_index = i,
                 .geometrie = {3150, 780, 2100, 6400}, .visible = false});
  }
  return c;
}

// Makes the empty frames in pane 0 that the page functions fill: the tab strip, seven sheets and
// the family page. They must be in the design before Disposer runs, since it looks up each of them
// by name.
std::vector<Controle> Cadres_Fiche() {
  std::vector<Controle> c = {
      {.nom = "onglet", .dans = "fond", .dans_index = 0, .geometrie = {3100, 780, 2400, 6400}, .visible = false},
  };
  // Page 0 is the technical sheet supplied by each program, and pages 1 to 6 come from
  // Pages_Communes. All seven lie at the same place and start hidden, so they are meant to be
  // shown one at a time. The bound 6 is repeated in Disposer and has to change with it.
  for (std::int16_t k = 0; k <= 6; ++k) {
    c.push_back({.nom = "fiche", .index = k, .dans = "fond", .dans_index = 0, .geometrie = {3800, 1180, 1600, 5800},
                 .visible = false});
  }
  c.push_back({.nom = "Fiche_intro", .dans = "fond", .dans_index = 0, .geometrie = {3800, 1180, 1650, 5950},
               .visible = false});
  return c;
}

// Joins pages 1 to 6 and the family page. Page 0 is absent because its fields differ by program
// and reach Controles_Communs as its argument.
std::vector<Controle> Pages_Communes() {
  std::vector<Controle> c;
  Fiche_Graphique(c);
  Fiche_Devis(c);
  Fiche_Recherche(c);
  Fiche_Details(c);
  Fiche_Parametres(c);
  Fiche_Divers(c);
  Famille(c);
  return c;
}

// The caller passes the contents of page 0, and gets them back set between the frames and the
// common pages. The frames go first so that every sheet precedes its contents.
std::vector<Controle> Controles_Communs(const std::vector<Controle>& technique) {
  std::vector<Controle> c = Fenetre_Et_Panneaux();
  // The braced list holds a copy of each vector and lives until the loop ends, so the references
  // to these temporary results stay valid.
  for (const std::vector<Controle>& suite : {Cadres_Fiche(), technique, Pages_Communes(), Editeur()}) {
    c.insert(c.end(), suite.begin(), suite.end());
  }
  return c;
}

// First of three steps for page 0: this heading and its rule, then the program's own fields, then
// Technique_Pied with the number of rows used.
void Technique_Entete(std::vector<Controle>& c) {
  const Page p{"fiche", 0, Intitule};
  Entete(c, p, 2, "Descriptif de l'élément sélectionné :");
  // A height of 0 makes the control a horizontal line.
  c.push_back({.nom = "Line1", .index = 0, .dans = "fiche", .dans_index = 0, .geometrie = {Marge, 500, 7250, 0}});
}

// Closes page 0 under its last field. The argument is the number of rows filled, which is also the
// rank of the first free one: Dovrane uses rows 0 to 9 and passes 10. Too small a number would lay
// the buttons over the fields.
void Technique_Pied(std::vector<Controle>& c, int rangs) {
  c.push_back({.nom = "Line1", .index = 1, .dans = "fiche", .dans_index = 0,
               .geometrie = {Marge, Rangee(rangs) + 30, 7250, 0}});
  // Dovrane repeats this sum to lay its stations button exactly over saisie_c(0), so the two must
  // change together.
  const std::int32_t boutons = Rangee(rangs) + 150;
  const char* bulles[4] = {"Saisie détaillée du K", "Initialiser l'élément avec un de la bibliothèque standard",
                           "Affichage de l'élément suivant", "Affichage de l'élément précédent"};
  // Previous, next, then the standard library's element, as a person reads them; the detail
  // button saisie_c(0), which a detail link shows, takes the rest of their row under its
  // tooltip's words (Dovrane's stations button lies over it, and Dovrane's activation hides it).
  const std::int32_t gauches[4] = {2000, Marge + 1200, Marge + 600, Marge};
  for (std::int16_t k = 0; k < 4; ++k) {
    // Only button 0 shows words. The others are 540 wide at steps of 600, which leaves gaps of 60,
    // and rely on the pictures that Images gives them.
    c.push_back({.nom = "saisie_c", .index = k, .dans = "fiche", .dans_index = 0,
                 .geometrie = {gauches[k], boutons, k == 0 ? 3800 : 540, 450}, .legende = k == 0 ? bulles[0] : "",
                 .bulle = bulles[k]});
  }
  // The buttons are 450 high, so an offset of 550 leaves 100 between them and this text.
  c.push_back({.nom = "fiche_text", .dans = "fiche", .dans_index = 0, .geometrie = {Marge, boutons + 550, 1750, 450},
               .multiligne = true});
}

// The in-place editor of the table: the property, its caption, then its value typed or
// chosen (the two take the same place, one at a time). The panel's caption, drawn in its
// middle, shows below the value box and lies hidden whole under the choice list.
std::vector<Controle> Editeur() {
  // Like the helper in Famille, but the container is an argument.
  const auto dans = [](const char* conteneur, Controle controle) {
    controle.dans = conteneur;
    return controle;
  };
  // Only the panel is marked hidden; its contents appear and disappear with it. They are laid out
  // between 120 and 4680 in a width of 4800: the value box ends at 4080, and the two arrow buttons
  // run from 4200 to 4680. Widening the panel means moving these edges together.
  return {
      {.nom = "fond_saisie", .geometrie = {3000, 3000, 4800, 3000}, .legende = "Modification de l'élément", .visible = false},
      dans("fond_saisie", {.nom = "Check1", .geometrie = {120, 110, 300, 300}}),
      dans("fond_saisie", {.nom = "saisie_titre", .geometrie = {480, 90, 4200, 345}}),
      dans("fond_saisie", {.nom = "Line2", .index = 0, .geometrie = {120, 520, 4560, 0}}),
      dans("fond_saisie", {.nom = "Saisie_lbl", .geometrie = {120, 620, 4560, 300}}),
      dans("fond_saisie", {.nom = "Saisie_texte", .geometrie = {120, 980, 3960, 345}}),
      dans("fond_saisie", {.nom = "Saisie_List", .geometrie = {120, 980, 3960, 1500}}),
      dans("fond_saisie", {.nom = "c_saisie", .index = 0, .geometrie = {4200, 980, 480, 480},
                           .bulle = "Active la ligne de l'élément précédent"}),
      dans("fond_saisie", {.nom = "c_saisie", .index = 1, .geometrie = {4200, 1560, 480, 480},
                           .bulle = "Active la ligne de l'élément suivant"}),
      dans("fond_saisie", {.nom = "Line2", .index = 1, .geometrie = {120, 2880, 4560, 0}}),
  };
}

// Each entry names a toolbar and its index, -1 when it has none, then its buttons and the image
// list they draw from. Picture numbers stay within the lists of Listes_Images: the highest is 10
// for the ten entries of ImageList3 and 16 for the sixteen of ImageList1. Separators and blank
// buttons have 0. A shorter list there would leave buttons without a picture.
std::vector<Dessin_Fenetre::Barre> Barres() {
  const char* copie = "Mémorise le ou les elements pour de futurs duplicata (Coller) ";
  const char* couper = "Mémorise le ou les elements pour de futurs duplicata (Coller)  et le ou les supprime de l'étude";
  const char* coller = "Effectue un duplicata des éléments copiés ou coupés";
  const char* tableau = "Permet d'afficher la liste des éléments sous forme de tableau";
  // The two Toolbar_reseau bars keep their first fourteen positions parallel: copie is fourth and
  // tableau tenth on both. The blank buttons of pane 1 hold the places of those it lacks, so
  // removing one would shift all that follow.
  return {
      {"Toolbar_principale", -1,
       {{"annule", "Annuler", "Annule la dernière action effectuée", 1, true, platform::ui::tbrDefault, false},
        {"retablie", "Rétablir", "Rétablie la dernière action annulée", 2, true, platform::ui::tbrDefault, false},
        {"", "", "", 0, true, Separateur},
        {"maj", "Transférer", "Mise à jour du  catalogue à l'aide d'un autre (bibliothèque standard,...)", 10, false},
        {"saisie", "Saisir", "Modification de la liste d'éléments", 7, false},
        {"imprime", "Imprimer", "Impression  d'un ou plusieurs éléments (F7)", 3, true},
        {"", "", "", 0, true, Separateur},
        {"annuler", "Annuler", "Annule la sélection (Echap.)", 4, false},
        {"selection", "Sélectionner", "Sélection de l'élément en cours (Ctrl+Entrée)", 6, false},
        {"quitter", "Quitter", "Ferme la fenêtre de consultation des éléments (Ctrl+Entrée)", 5, false}},
       "ImageList3"},
      {"Toolbar_reseau", 0,
       {{"ajout", "", "Créer un nouvel élément", 1, true},
        {"suppression", "", "Supprime l'élément sélectionné", 2, true},
        {"", "", "", 0, true, Separateur},
        {"copie", "", copie, 5, false},
        {"couper", "", couper, 6, false},
        {"coller", "", coller, 7, false},
        {"", "", "", 0, false, Separateur},
        {"Chemise", "", "Créer une nouvelle chemise", 9, true},
        {"", "", "", 0, true, Separateur},
        {"tableau", "", tableau, 3, true, Bascule},
        {"fiche", "", "Permet d'afficher la liste des éléments sous forme de fiche", 4, true, Bascule},
        {"", "", "", 0, true, Separateur},
        {"plus", "", "Fonctions complémentaires", 16, true},
        {"plus2", "", "Fonctions complémentaires en mode tableau", 16, false}},
       "ImageList1", 2},
      // Pane 1 has no element of its own to add, delete or show on a sheet: those buttons
      // carry no key.
      {"Toolbar_reseau", 1,
       {{"", "", "", 0, false, Bascule},
        {"", "", "", 0, false, Bascule},
        {"", "", "", 0, false, Separateur},
        {"copie", "", copie, 5, true},
        {"couper", "", couper, 6, true},
        {"coller", "", coller, 7, true},
        {"", "", "", 0, true, Separateur},
        {"Chemise", "", "Créer une nouvelle chemise", 9, true},
        {"", "", "", 0, true, Separateur},
        {"tableau", "", tableau, 3, true, Bascule},
        {"", "", "", 0, false, Bascule},
        {"", "", "", 0, true, Separateur},
        {"plus", "", "Fonctions complémentaires", 16, true},
        {"plus2", "", "Fonctions complémentaires en mode tableau", 16, false},
        {"", "", "", 0, true, Separateur},
        {"disquette", "", "Importer une nouvelle liste d'éléments", 11, true}},
       "ImageList1", 2},
      {"Toolbar_dessin", -1,
       {{"selection", "", "Permet la sélection d'une autre image ", 11, true},
        {"editeur", "", "Permet de modifier le dessin", 13, true},
        {"", "", "", 0, true, Separateur},
        {"stretch", "", "Affiche le dessin sur toute la surface disponible ou en conservant les proportions", 14, true,
         Bascule},
        {"efface", "", "Supprime l'association de l'image avec l'élément en cours", 2, true}},
       "ImageList1", 2},
      {"Toolbar_details", -1,
       {{"ajout", "", "Ajout une nouvelle ligne", 1, true},
        {"suppression", "", "Supprime la ligne sélectionnée", 2, true},
        {"", "", "", 0, true, Separateur},
        {"selection", "", "Sélection d'une ligne dans le catalogue", 8, true}},
       "ImageList1", 2},
  };
}

// The bar has to be given because keys repeat between bars: selection is on three of them. The
// scan returns the first match, so an empty key would find a separator or a blank button. The
// result refers into d, and changing it changes the design; adding buttons to that bar can
// invalidate it.
Dessin_Fenetre::Bouton& Bouton_Nomme(Dessin_Fenetre& d, const std::string& barre, std::int16_t index,
                                     const std::string& cle) {
  Dessin_Fenetre::Barre* trouvee = d.Barre_Nommee(barre, index);
  if (trouvee != nullptr) {
    for (Dessin_Fenetre::Bouton& bouton : trouvee->boutons) {
      if (bouton.cle == cle) return bouton;
    }
  }
  // Reached both when the bar is missing and when it lacks the key, with the same message.
  throw std::logic_error("the design has no button " + cle + " on " + barre);
}

// Turns a failed lookup into an exception, so callers can use the result without a null test and a
// misspelt name stops the construction of the design. Fill d.controles first, and do not keep the
// reference while adding controls. The message leaves out the index.
Controle& Nomme(Dessin_Fenetre& d, const std::string& nom, std::int16_t index) {
  Controle* trouve = d.Controle_Nomme(nom, index);
  if (trouve == nullptr) throw std::logic_error("the design has no control " + nom);
  return *trouve;
}

// Replaces all four values at once. To change a single one, go through Nomme, as Dovrane does for
// the width of its title.
void Placer(Dessin_Fenetre& d, const std::string& nom, std::int16_t index, Dessin_Fenetre::Geometrie geometrie) {
  Nomme(d, nom, index).geometrie = geometrie;
}

// Applies a program's own layout to a design that already holds the common controls. A name that
// is not found throws midway and leaves the earlier changes in place.
void Disposer(Dessin_Fenetre& d, const Disposition& disposition) {
  // The free list goes first, so the fixed steps below win if it also names one of their controls.
  for (const Place& place : disposition.places) Placer(d, place.nom, place.index, place.geometrie);
  // Replaces the tag of both trees, where the default width is kept as text, but not their
  // rectangles.
  for (std::int16_t pane = 0; pane < 2; ++pane) Nomme(d, "TreeView1", pane).tag = disposition.largeur_arbres;
  Placer(d, "onglet", -1, disposition.onglet);
  for (std::int16_t k = 0; k <= 6; ++k) Placer(d, "fiche", k, disposition.page);
  Placer(d, "Fiche_intro", -1, disposition.famille);
  // The label takes only its top from the family's name box, so that the two stay on one line.
  Placer(d, "aide_lbl", 1, {Marge, disposition.nom_famille.haut, 3400, 300});
  Placer(d, "aide_ss", 0, disposition.nom_famille);
  Controle& description = Nomme(d, "aide_ss", 1);
  description.geometrie = disposition.description_famille;
  // Famille creates this box with several lines; a program with its own layout gets a single one.
  description.multiligne = false;
}

// The order of the numbers counts, because the buttons in Barres refer to pictures by position:
// inserting one in the middle would change the picture of each button after it.
std::vector<Dessin_Fenetre::Liste_Images> Listes_Images() {
  return {{"ImageList3", -1, {55, 56, 600, 2, 10, 40, 60, 55, 56, 22}},
          {"ImageList1", 2, {70, 50, 37, 36, 80, 81, 82, 1000, 1001, 1002, 35, 60, 701, 702, 606, 95}}};
}

// A control may have more than one entry: saisie_c(1) to saisie_c(3) each appear once with the
// last flag set and once without. Code that reads the list must not stop at the first match. It is
// returned by value, so Dovrane can append its own entries.
std::vector<Dessin_Fenetre::Image> Images() {
  return {{"c_aide", 0, 70},          {"c_aide", 1, 1001},        {"c_saisie", 0, 41},        {"c_saisie", 1, 42},
          {"saisie_c", 0, 110, true}, {"saisie_c", 1, 110, true}, {"saisie_c", 2, 110, true},
          {"saisie_c", 3, 110, true}, {"saisie_c", 1, 1000},      {"saisie_c", 2, 42},        {"saisie_c", 3, 41},
          {"fiche_rech_c", 0, 45},    {"fiche_rech_c", 1, 45},    {"fond_saisie", -1, 105, true},
          // The design's own pictures: the program's book and the two ways of a copy.
          {"Image1", -1, 1000},       {"c_transfert", 0, 43},     {"c_transfert", 1, 44}};
}

}  // namespace Dessin_Commun
