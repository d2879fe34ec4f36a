/*
 * Turns the gestures of the test rows into closures: each factory stores its arguments by value
 * and touches no window until the test calls the result, so a row can be built before any program
 * runs. Preparations get the test alone, while commands also get the script. A command first tells
 * the script which menu item or box answer to give, then makes the click that needs it.
 */
#include "collateral_gestes.h"

#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <utility>

namespace geste {

namespace user = platform::ui::simulated_user;
using platform::app::Answer;

void Element_Choisir(CollateralTest& t, const std::string& famille, std::int16_t code) {
  t.Fiche();
  user::Click(t.Fenetre().TreeView1(0));  // the tree takes the focus from a field that kept it
  t.Cliquer(t.Element(famille, code));
}

Preparation Element_Choisi(std::string famille, std::int16_t code, std::string onglet) {
  return [famille = std::move(famille), code, onglet = std::move(onglet)](CollateralTest& t) {
    Element_Choisir(t, famille, code);
    if (!onglet.empty()) t.Onglet(onglet);
  };
}

Preparation Famille_Choisie(std::string tag) {
  return [tag = std::move(tag)](CollateralTest& t) {
    t.Fiche();
    t.Cliquer(t.Famille(tag));
  };
}

Preparation Copie_Puis_Sa_Famille(std::string famille, std::int16_t code) {
  return [famille = std::move(famille), code](CollateralTest& t) {
    Element_Choisir(t, famille, code);
    // The menu choice is announced before the right click that uses it; the family is clicked
    // last, so a following paste acts on the family rather than on the copied element.
    t.Boites().ExpectMenuChoice("Copier la sélection");
    t.Clic_Droit();
    t.Cliquer(t.Famille(famille));
  };
}

Preparation Transfert_Choisi(std::string famille, std::int16_t code) {
  return [famille = std::move(famille), code](CollateralTest& t) {
    // The last argument is the pane, 0 on the left and 1 on the right.
    t.Cliquer(t.Element(famille, code, 0), 0);
    t.Cliquer(t.Famille(famille, 1), 1);
  };
}

void Remplacer(platform::ui::Form& fenetre, platform::ui::Saisie& champ, const std::string& texte) {
  user::Click(champ);
  champ.SelStart(0);
  // Selecting the whole text makes the typing replace it instead of inserting at the caret.
  champ.SelLength(static_cast<std::int32_t>(platform::vb::Len(champ.Text())));
  user::Type(champ, texte);
  user::PressKeyInWindow(fenetre, platform::ui::vbKeyReturn);
}

void Champ_Saisir(CollateralTest& t, std::int16_t p, const std::string& texte) {
  for (platform::ui::Saisie* champ : t.Fenetre().Saisie1.Elements()) {
    // The Tag holds the property number as text; index 0 is passed over even if its Tag would
    // match.
    if (champ->Index() == 0 || platform::vb::Val(champ->Tag()) != p) continue;
    Remplacer(t.Fenetre(), *champ, texte);
    // Stops at the first match, and keeps a successful entry from reaching the failure below.
    return;
  }
  ADD_FAILURE() << "no field of property " << p;
}

Commande Champ(std::int16_t p, std::string texte) {
  return [p, texte = std::move(texte)](CollateralTest& t, Script&) { Champ_Saisir(t, p, texte); };
}

Commande Suppression(std::string question) {
  return [question = std::move(question)](CollateralTest& t, Script& s) {
    s.Boite(question, Answer::Yes);
    t.Bouton("suppression");
  };
}

Commande Ajout() {
  return [](CollateralTest& t, Script&) { t.Bouton("ajout"); };
}

Commande Menu(std::string legende, std::string question) {
  return [legende = std::move(legende), question = std::move(question)](CollateralTest& t, Script& s) {
    s.Menu(legende);
    // An empty question means that the menu item is expected to act without asking.
    if (!question.empty()) s.Boite(question, Answer::Yes);
    t.Clic_Droit();
  };
}

Commande Famille_Renommee(std::string nom) {
  return [nom = std::move(nom)](CollateralTest& t, Script& s) {
    s.Menu("Renommer la Famille");
    s.Libelle(nom);
    t.Clic_Droit();
  };
}

Commande Sur_La_Famille(std::string tag, Commande commande) {
  return [tag = std::move(tag), commande = std::move(commande)](CollateralTest& t, Script& s) {
    t.Cliquer(t.Famille(tag));
    commande(t, s);
  };
}

Commande Transfert(std::string code_tenu) {
  return [code_tenu = std::move(code_tenu)](CollateralTest& t, Script& s) {
    s.Boite(code_tenu, Answer::Yes);
    user::Click(t.Fenetre().c_transfert(1));
  };
}

}  // namespace geste
