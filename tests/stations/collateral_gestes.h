#pragma once
// What a person does in the rows of the collateral table, the same in the three editors: the
// preparations before a command and the commands themselves, through the shown window.

#include "collateral_fixture.h"

#include <cstdint>
#include <functional>
#include <string>

namespace geste {

using Preparation = std::function<void(CollateralTest&)>;
using Commande = std::function<void(CollateralTest&, Script&)>;

// The element of that code shown under the family of that tag, on its record sheet, with the
// tab of that key chosen when one is named.
void Element_Choisir(CollateralTest& t, const std::string& famille, std::int16_t code);
Preparation Element_Choisi(std::string famille, std::int16_t code, std::string onglet = "");
Preparation Famille_Choisie(std::string tag);
// The element copied from the tree's menu, then its family chosen.
Preparation Copie_Puis_Sa_Famille(std::string famille, std::int16_t code);
// The element chosen in the left pane, the family of the same tag in the right one.
Preparation Transfert_Choisi(std::string famille, std::int16_t code);

// A field of the shown window typed over and committed with Return.
void Remplacer(platform::ui::Form& fenetre, platform::ui::Saisie& champ, const std::string& texte);
// The field of the record sheet that shows property p, typed over and committed.
void Champ_Saisir(CollateralTest& t, std::int16_t p, const std::string& texte);
Commande Champ(std::int16_t p, std::string texte);
// "suppression" of the toolbar, its question answered Yes.
Commande Suppression(std::string question);
// "ajout" of the toolbar.
Commande Ajout();
// The item of the tree's menu, its question (when one is named) answered Yes.
Commande Menu(std::string legende, std::string question = "");
Commande Famille_Renommee(std::string nom);
// The command done on the family of that tag, chosen first.
Commande Sur_La_Famille(std::string tag, Commande commande);
// The transfer button, the question about a code held already answered Yes.
Commande Transfert(std::string code_tenu);

}  // namespace geste
