/*
 * Brings a demo program's record sheet to one element through the tree, then gives tests two views
 * of it: the controls on screen and the store behind pane 0. Valeur and Ecrire go straight to that
 * store, past the sheet's fields. Montrer has to run first, as the rest works on the window it
 * starts.
 */
#include "fiche_demo_fixture.h"

#include "framework/numero_texte.h"
#include "platform/files/paths.h"
#include "platform/ui/simulated_user.h"

#include <fstream>
#include <sstream>

namespace user = platform::ui::simulated_user;
using platform::vb::Variant;

void FicheDemoTest::Montrer(const Programme_Demo& programme, const std::string& famille, const std::string& code) {
  Demarrer(programme);
  Fiche_Afficher();
  Cliquer(famille, code);
}

void FicheDemoTest::Cliquer(const std::string& famille, const std::string& code) {
  platform::ui::Node& noeud = Noeud(famille);
  user::ExpandNode(fenetre->TreeView1(0), noeud);
  for (platform::ui::Node* enfant = noeud.Child(); enfant != nullptr; enfant = enfant->Next()) {
    // The match is on part of the text and the first child wins, so a code such as "P1" would also
    // stop at "P10".
    if (enfant->Text().find(code) == std::string::npos) continue;
    user::ClickNode(fenetre->TreeView1(0), *enfant);
    return;
  }
  ADD_FAILURE() << "no element " << code << " in " << famille;
}

Variant FicheDemoTest::Valeur(std::int16_t element, std::int16_t p) {
  std::int32_t enregistrement = 0;
  return Magasin().Element_Charge(p, Variant(element), enregistrement);
}

void FicheDemoTest::Ecrire(std::int16_t element, std::int16_t p, const Variant& valeur) {
  // The copy leaves the caller's value out of the save's reach.
  Variant ecrite = valeur;
  ASSERT_TRUE(Magasin().Element_Sauve(Variant(element), p, ecrite, nullptr, 0));
}

std::int16_t FicheDemoTest::Element() const { return Numero(fenetre->Element_Courant[0]); }

// Binary mode keeps line ends untranslated, so two readings compare byte for byte. A file that
// cannot be opened gives an empty string.
std::string FicheDemoTest::Octets_Table() {
  std::ifstream fichier(platform::files::HostPath(Magasin().fichier_donnees()), std::ios::binary);
  std::ostringstream octets;
  octets << fichier.rdbuf();
  return octets.str();
}

platform::ui::Control& FicheDemoTest::Controle(std::int16_t code) {
  if (code >= 0) return fenetre->Saisie1(code);
  // The offset of one leaves 0 to Saisie1: -1 is fiche_combo 0 and -3 is fiche_combo 2.
  return fenetre->fiche_combo(static_cast<std::int16_t>(-1 - code));
}
