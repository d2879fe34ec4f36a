// The element toolbar of each pane: one handler for every element and family command,
// reached from the toolbar, the tree's context menu, the keyboard and the record sheet.
#include "mainwindow/principale.h"

#include "framework/drapeaux_programme.h"
#include "platform/app/interaction.h"

#include <cmath>

void principale::Toolbar_reseau_ButtonClick(std::int16_t Index, Button& bouton) {
  if (Chargement_Fiche != 0) return;
  // Unticking the box closes the table's in-place editor.
  if (fond_saisie.Visible()) Check1.Value(0);
  const std::string& cle = bouton.Key();
  platform::ui::Toolbar& barre = Toolbar_reseau(Index);
  const platform::ui::Frame& cadre = fond(Index);
  const auto Y = static_cast<std::int32_t>(
      std::lround(static_cast<float>(barre.Top()) + static_cast<float>(cadre.Top()) + static_cast<float>(barre.Height())));
  if (cle == "ajout") {
    Element_Ajouter(Index, bouton);
  } else if (cle == "suppression") {
    Element_Supprimer(Index);
  } else if (cle == "Chemise") {
    Chemise_Creer(Index);
  } else if (cle == "copie") {
    Elements_Copier(Index);
  } else if (cle == "couper") {
    Elements_Couper(Index);
  } else if (cle == "coller") {
    Elements_Coller(Index);
  } else if (cle == "fiche" || cle == "tableau") {
    // A second click on the button of the current mode leaves the tree alone.
    const std::int16_t mode = cle == "fiche" ? Affichage_Fiche : Affichage_Tableau;
    Mode_Affichage_Change(Index, Mode_Affichage_Lu(Index) == mode ? std::int16_t{Affichage_Arbre} : mode);
  } else if (cle == "plus") {
    const auto X = static_cast<std::int32_t>(std::lround(static_cast<float>(barre.Left()) + static_cast<float>(cadre.Left())));
    if (CLS_Bib_ouverture* magasin = Bib_Ouverte[static_cast<std::size_t>(Index)].get()) {
      Menu_Contextuel_Affiche(Index, X, Y, *magasin);
    }
  } else if (cle == "plus2") {
    const auto X = static_cast<std::int32_t>(std::lround(static_cast<float>(ListView1(Index).Left()) +
                                                         static_cast<float>(barre.Left()) + static_cast<float>(cadre.Left())));
    Menu_Tableau_prepare(Index, X, Y);
  } else if (cle == "disquette") {
    // The key's own pane picks the role, whatever context menu was shown last.
    Menu_rien0.Tag(" " + std::to_string(Index));
    Menu_enregistrer_Click();
  } else {
    platform::app::MsgBox("Err");
  }
}
