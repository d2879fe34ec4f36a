#pragma once
// A program's record sheet shown on one element of its demo catalogue, as a person reaches
// it: the sheet shown, the element clicked in its family.

#include "fenetre_demo_fixture.h"

#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/variant.h"

#include <cstddef>
#include <cstdint>
#include <string>

// An element of a program's demo catalogue for a test case: the case's name, the program,
// the family the element is clicked in and the text of its node.
struct Element_Demo {
  std::string nom;
  const Programme_Demo* programme;
  std::string famille;
  std::string element;
};

class FicheDemoTest : public FenetreDemoTest {
 protected:
  // Starts the program and clicks the element whose node's text holds `code` in `famille`.
  void Montrer(const Programme_Demo& programme, const std::string& famille, const std::string& code);
  void Montrer(const Element_Demo& cas) { Montrer(*cas.programme, cas.famille, cas.element); }
  // Clicks another element of the family shown.
  void Cliquer(const std::string& famille, const std::string& code);

  CLS_Bib_ouverture& Magasin() { return *fenetre->Bib_Ouverte[0]; }
  // The stored value of property p of the element of that code.
  platform::vb::Variant Valeur(std::int16_t element, std::int16_t p);
  void Ecrire(std::int16_t element, std::int16_t p, const platform::vb::Variant& valeur);
  std::int16_t Element() const;
  std::string Etat() const { return fenetre->StatusBar1.Panels()(3).Text(); }
  // The bytes of pane 0's working table file.
  std::string Octets_Table();

  platform::ui::Saisie& Champ(std::int16_t index) { return fenetre->Saisie1(index); }
  // A control of the sheet: an index of Saisie1, or -1 - the index of fiche_combo.
  platform::ui::Control& Controle(std::int16_t code);
  // Replaces a text as a person does: the old one erased key by key, the new one typed.
  template <class Champ_Texte>
  static void Saisir(Champ_Texte& champ, const std::string& texte) {
    namespace user = platform::ui::simulated_user;
    user::PressKey(champ, platform::ui::vbKeyEnd);
    for (std::size_t k = champ.Text().size(); k > 0; --k) user::PressKey(champ, platform::ui::vbKeyBack);
    user::Type(champ, texte);
  }
};
