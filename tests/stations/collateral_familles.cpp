// The rows of the user family commands, which the three editors share with the template.
#include "collateral_gestes.h"
#include "collateral_lignes.h"

#include "test_support/catalogue_attendu.h"

// Builds the rename and delete rows, plus the creation row when `nouvelle` is true. The lambdas
// capture the strings by value, because the rows outlive the references passed here.
std::vector<Collateral_Cas> Lignes_Des_Familles(const std::string& editeur, const std::string& famille,
                                                const std::string& autre_nom, bool nouvelle) {
  // The text ends on an open quote so that each row closes it with a name and "' ?". For a family
  // AB the expected box begins with "Voulez-vous supprimer définitivement la famille 'AB' ?".
  const std::string supprimer = "Voulez-vous supprimer définitivement la famille '";
  std::vector<Collateral_Cas> lignes{
      {.nom = "RenommerFamille",
       .editeur = editeur,
       .commande = "rename the family " + famille + " \"" + autre_nom + "\"",
       .change = "the family " + famille + " is named \"" + autre_nom + "\"; nothing else",
       .preparer = geste::Famille_Choisie(famille),
       .commande_faite = geste::Famille_Renommee(autre_nom),
       .attendu = [famille, autre_nom](Catalogues& c) { c.etude.Family(famille)->name = autre_nom; },
       .retour = geste::Sur_La_Famille(autre_nom, geste::Famille_Renommee(famille))},
      {.nom = "SupprimerFamille",
       .editeur = editeur,
       .commande = "delete the family " + famille,
       .change = "the families lose " + famille + "; no table changes",
       .preparer = geste::Famille_Choisie(famille),
       .commande_faite = geste::Menu("Supprimer la Famille", supprimer + famille + "' ?"),
       .attendu = [famille](Catalogues& c) { attendu::Sans_La_Famille(c.etude, famille); }},
  };
  // The delete row has no `retour`: if "Annuler" fails to bring the family back, the next run with
  // a fault starts a new window.
  if (!nouvelle) return lignes;
  // Taking a creation back by hand is a deletion, so its `retour` expects the same confirmation,
  // completed with the new family's name.
  lignes.push_back(
      {.nom = "NouvelleFamille",
       .editeur = editeur,
       .commande = "new family from the tree's menu",
       .change = "the families gain \"Nouvelle chemise\", empty; no table changes",
       .preparer = geste::Famille_Choisie(famille),
       .commande_faite = geste::Menu("Nouvelle Famille"),
       .attendu = [](Catalogues& c) { c.etude.families.push_back(attendu::Famille("Nouvelle chemise", "", "")); },
       .retour = geste::Sur_La_Famille("Nouvelle chemise",
                                       geste::Menu("Supprimer la Famille", supprimer + "Nouvelle chemise' ?"))});
  return lignes;
}
