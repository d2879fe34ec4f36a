// The buttons of the main window's toolbars as designed: key, caption, tooltip, picture
// and first state. The handlers address them by key.
#include "mainwindow/principale.h"

namespace {

using platform::ui::Button;
using platform::ui::Toolbar;

struct Bouton_Dessin {
  const char* cle;
  const char* legende;
  const char* bulle;
  std::int16_t image;
  bool visible;
  std::int16_t style = platform::ui::tbrDefault;
};

void Boutons_Ajouter(Toolbar& barre, std::initializer_list<Bouton_Dessin> boutons) {
  for (const Bouton_Dessin& b : boutons) {
    Button& bouton = barre.Buttons().Add(-1, b.cle, b.legende, b.style, b.image);
    bouton.ToolTipText(b.bulle);
    bouton.Visible(b.visible);
  }
}

constexpr std::int16_t Separateur = platform::ui::tbrSeparator;
constexpr std::int16_t Bascule = platform::ui::tbrCheck;

}  // namespace

Button& Bouton_Suivant(Toolbar& barre, const std::string& cle) {
  return barre.Buttons()(static_cast<std::int16_t>(barre.Buttons()(cle).Index() + 1));
}

void principale::Barres_Creer() {
  Boutons_Ajouter(Toolbar_principale,
                  {{"annule", "Annuler", "Annule la dernière action effectuée", 1, true},
                   {"retablie", "Rétablir", "Rétablie la dernière action annulée", 2, true},
                   {"", "", "", 0, true, Separateur},
                   {"maj", "Transférer", "Mise à jour du  catalogue à l'aide d'un autre (bibliothèque standard,...)", 10,
                    false},
                   {"saisie", "Saisir", "Modification de la liste d'éléments", 7, false},
                   {"imprime", "Imprimer", "Impression  d'un ou plusieurs éléments (F7)", 3, true},
                   {"", "", "", 0, true, Separateur},
                   {"annuler", "Annuler", "Annule la sélection (Echap.)", 4, false},
                   {"selection", "Sélectionner", "Sélection de l'élément en cours (Ctrl+Entrée)", 6, false},
                   {"quitter", "Quitter", "Ferme la fenêtre de consultation des éléments (Ctrl+Entrée)", 5, false}});
  Toolbar_principale.Buttons()("annule").Enabled(false);
  Toolbar_principale.Buttons()("retablie").Enabled(false);

  Boutons_Ajouter(Toolbar_reseau(0),
                  {{"ajout", "", "Créer un nouvel élément", 1, true},
                   {"suppression", "", "Supprime l'élément sélectionné", 2, true},
                   {"", "", "", 0, true, Separateur},
                   {"copie", "", "Mémorise le ou les elements pour de futurs duplicata (Coller) ", 5, false},
                   {"couper", "",
                    "Mémorise le ou les elements pour de futurs duplicata (Coller)  et le ou les supprime de l'étude", 6,
                    false},
                   {"coller", "", "Effectue un duplicata des éléments copiés ou coupés", 7, false},
                   {"", "", "", 0, false, Separateur},
                   {"Chemise", "", "Créer une nouvelle chemise", 9, true},
                   {"", "", "", 0, true, Separateur},
                   {"tableau", "", "Permet d'afficher la liste des éléments sous forme de tableau", 3, true, Bascule},
                   {"fiche", "", "Permet d'afficher la liste des éléments sous forme de fiche", 4, true, Bascule},
                   {"", "", "", 0, true, Separateur},
                   {"plus", "", "Fonctions complémentaires", 16, true},
                   {"plus2", "", "Fonctions complémentaires en mode tableau", 16, false}});
  // Pane 1 has no element of its own to add, delete or show on a sheet: those buttons carry
  // no key.
  Boutons_Ajouter(Toolbar_reseau(1),
                  {{"", "", "", 0, false, Bascule},
                   {"", "", "", 0, false, Bascule},
                   {"", "", "", 0, false, Separateur},
                   {"copie", "", "Mémorise le ou les elements pour de futurs duplicata (Coller) ", 5, true},
                   {"couper", "",
                    "Mémorise le ou les elements pour de futurs duplicata (Coller)  et le ou les supprime de l'étude", 6,
                    true},
                   {"coller", "", "Effectue un duplicata des éléments copiés ou coupés", 7, true},
                   {"", "", "", 0, true, Separateur},
                   {"Chemise", "", "Créer une nouvelle chemise", 9, true},
                   {"", "", "", 0, true, Separateur},
                   {"tableau", "", "Permet d'afficher la liste des éléments sous forme de tableau", 3, true, Bascule},
                   {"", "", "", 0, false, Bascule},
                   {"", "", "", 0, true, Separateur},
                   {"plus", "", "Fonctions complémentaires", 16, true},
                   {"plus2", "", "Fonctions complémentaires en mode tableau", 16, false},
                   {"", "", "", 0, true, Separateur},
                   {"disquette", "", "Importer une nouvelle liste d'éléments", 11, true}});

  Boutons_Ajouter(*Toolbar_dessin,
                  {{"selection", "", "Permet la sélection d'une autre image ", 11, true},
                   {"editeur", "", "Permet de modifier le dessin", 13, true},
                   {"", "", "", 0, true, Separateur},
                   {"stretch", "", "Affiche le dessin sur toute la surface disponible ou en conservant les proportions",
                    14, true, Bascule},
                   {"efface", "", "Supprime l'association de l'image avec l'élément en cours", 2, true}});
  Boutons_Ajouter(*Toolbar_details, {{"ajout", "", "Ajout une nouvelle ligne", 1, true},
                                     {"suppression", "", "Supprime la ligne sélectionnée", 2, true},
                                     {"", "", "", 0, true, Separateur},
                                     {"selection", "", "Sélection d'une ligne dans le catalogue", 8, true}});
  for (platform::ui::Menu* menu : {&Menu_context, &Menu_Tableau}) menu->Visible(false);
}
