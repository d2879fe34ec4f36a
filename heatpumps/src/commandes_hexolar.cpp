// Hexolar's element and family commands: one handler for the toolbars of both panes, which
// the tree's context menu, the keyboard and the record sheet's buttons also run. The
// commands that Hexolar runs as the template does are the template's.
#include "heatpumps/principale_hexolar.h"

#include "framework/drapeaux_programme.h"
#include "platform/app/interaction.h"

#include <set>

namespace {

const std::set<std::string>& Commandes_Du_Modele() {
  static const std::set<std::string> cles{"ajout", "suppression", "copie", "couper",  "coller",
                                          "plus",  "plus2",       "fiche", "tableau", "disquette"};
  return cles;
}

}  // namespace

void principale_hexolar::Toolbar_reseau_ButtonClick(std::int16_t Index, Button& bouton) {
  if (Chargement_Fiche != 0) return;
  // Unticking the box closes the table's in-place editor.
  if (fond_saisie.Visible()) Check1.Value(0);
  const std::string cle = bouton.Key();
  if (cle == "famille") {
    Famille_Dialogue_Ouvrir_Depuis_Racine("");
  } else if (Commandes_Du_Modele().count(cle) != 0) {
    principale::Toolbar_reseau_ButtonClick(Index, bouton);
  } else {
    platform::app::MsgBox("Commande non disponible");
  }
}

principale::Textes_Suppression principale_hexolar::Suppression_Textes() const {
  return {.note_famille_utilisateur = "(Cet élément ne sera pas effacé s'il est présent dans les autres familles. )  ",
          .famille_supprimee = "La chemise sélectionnée a été totalement supprimé"};
}
