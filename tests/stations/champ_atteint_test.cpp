// A number field of the record sheet reached by the keyboard, in the three editors on their
// demo catalogues: Enter or an arrow from the field before it, or Tab, selects its text, so
// that what is typed replaces the value shown; a click places the caret where it falls and
// selects nothing. What is committed is read back from the saved catalogue.
#include "fiche_demo_fixture.h"
#include "../mainwindow/meme_element.h"
#include "trois_editeurs.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/dialecte_catalogue.h"
#include "framework/gestwin.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "test_support/scoped_decimal_separator.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

namespace user = platform::ui::simulated_user;
using platform::vb::Variant;

// The number field, and the fields from which Enter and an arrow key reach it.
struct Champ_Atteint : Element_Demo {
  Dialecte_Catalogue dialecte;
  std::int16_t cible;    // the property of the number field
  std::int16_t entree;   // the property of the control that Enter leaves for it
  std::int16_t fleche;   // the property of the field that the arrow leaves for it
  std::int16_t touche;   // that arrow
};

const Champ_Atteint kChamps[] = {
    // Température extérieure, after the combo of Région de base and above Température extérieure (2).
    {{"Dovrane", &kDovrane, "Bretagne", "35"}, Dialecte_Dovrane(), 6, 5, 7, platform::ui::vbKeyUp},
    // Puissance absorbée 2, after Puissance absorbée 1 and above Temp ext coupure PAC.
    {{"Hexolar", &kHexolar, "Résidentiel", "AL045"}, Dialecte_Hexolar(), 10, 9, 12, platform::ui::vbKeyUp},
    // TEF Hiver, after Constante b and below Constante a.
    {{"Mistrel", &kMistrel, "Littoral", "LA HAGUE"}, Dialecte_Mistrel(), 17, 15, 14, platform::ui::vbKeyDown},
};

void PrintTo(const Champ_Atteint& cas, std::ostream* os) { *os << cas.nom; }

// On a French engineer's machine, whose decimal separator is the comma.
class ChampAtteintTest : public FicheDemoTest, public testing::WithParamInterface<Champ_Atteint> {
 protected:
  ChampAtteintTest() { GESTWIN::Separateur_Decimal_Oublier(); }
  ~ChampAtteintTest() override { GESTWIN::Separateur_Decimal_Oublier(); }

  // The shown field of the property, or its combo.
  platform::ui::Control& Controle_De(std::int16_t propriete) {
    for (platform::ui::Saisie* champ : fenetre->Saisie1.Elements()) {
      if (platform::vb::Val(champ->Tag()) == propriete && !champ->style_titre() && champ->Visible()) return *champ;
    }
    for (platform::ui::ComboBox* combo : fenetre->fiche_combo.Elements()) {
      if (platform::vb::Val(combo->Tag()) == propriete && combo->Visible()) return *combo;
    }
    ADD_FAILURE() << "no control of property " << propriete;
    return fenetre->Saisie1(1);
  }
  platform::ui::Saisie& Cible() { return dynamic_cast<platform::ui::Saisie&>(Controle_De(GetParam().cible)); }
  static bool Tout_Selectionne(const platform::ui::Saisie& champ) {
    return !champ.Text().empty() && champ.SelStart() == 0 &&
           champ.SelLength() == static_cast<std::int32_t>(platform::vb::Len(champ.Text()));
  }
  // Types the number over what the field shows, commits it with Enter, and finds it stored.
  void Taper_Et_Valider(platform::ui::Saisie& champ, const std::string& etape) {
    user::Type(champ, "6,25");
    EXPECT_EQ(champ.Text(), "6,25") << etape;
    user::PressKey(champ, platform::ui::vbKeyReturn);
    EXPECT_FLOAT_EQ(static_cast<float>(Valeur(Element(), GetParam().cible).NumberValue()), 6.25F) << etape;
    Meme_Element(*fenetre, etape);
  }
  // A click on the field's value, where a person clicks it: at its text's right.
  void Cliquer_Valeur(platform::ui::Saisie& champ) {
    const float y = static_cast<float>(champ.Height()) / 2;
    for (float x = static_cast<float>(champ.Width()) - 15; x > 0; x -= 15) {
      const auto [fx, fy] = user::WindowPoint(champ, x, y);
      if (user::TextAt(*fenetre, fx, fy) != champ.Text()) continue;
      user::ClickAt(champ, x, y);
      return;
    }
    ADD_FAILURE() << "the value of " << champ.Name() << " is nowhere to be seen";
  }
  // A person clicks into a field; a combo takes the focus with the key it is given.
  void Entrer(platform::ui::Control& controle) {
    if (auto* champ = dynamic_cast<platform::ui::Saisie*>(&controle)) Cliquer_Valeur(*champ);
  }
  void Relire(const std::function<void(CLS_Bib_ouverture&)>& lire) {
    std::string fichier = Magasin().fichier_stockage();
    ASSERT_TRUE(Magasin().Fichier_base_enregistre(fichier));
    CLS_Bib_ouverture relu(GetParam().dialecte);
    ASSERT_TRUE(relu.Fichier_base_ouvre(fichier, Magasin().Code_bibliotheqUE(), false));
    lire(relu);
  }

  test_support::ScopedDecimalSeparator virgule_{','};
};

TEST_P(ChampAtteintTest, AFieldReachedByEnterOrAnArrowTakesTheTypedNumberInPlaceOfItsValue) {
  const Champ_Atteint& cas = GetParam();
  Montrer(cas);
  const std::int16_t element = Element();
  platform::ui::Saisie& cible = Cible();

  Entrer(Controle_De(cas.entree));
  user::PressKey(Controle_De(cas.entree), platform::ui::vbKeyReturn);
  ASSERT_TRUE(cible.HasFocus());
  EXPECT_TRUE(Tout_Selectionne(cible)) << cible.Text() << " " << cible.SelStart() << "+" << cible.SelLength();
  Taper_Et_Valider(cible, "Enter");

  // The same number typed again: added to the value shown, it would make another.
  Entrer(Controle_De(cas.fleche));
  user::PressKey(Controle_De(cas.fleche), cas.touche);
  ASSERT_TRUE(cible.HasFocus());
  EXPECT_TRUE(Tout_Selectionne(cible)) << cible.Text() << " " << cible.SelStart() << "+" << cible.SelLength();
  Taper_Et_Valider(cible, "arrow");
  test_support::CheckWindow(*fenetre, "champ_atteint_" + cas.nom, kPages);

  Relire([&](CLS_Bib_ouverture& relu) {
    std::int32_t enregistrement = 0;
    EXPECT_FLOAT_EQ(static_cast<float>(relu.Element_Charge(cas.cible, Variant(element), enregistrement).NumberValue()),
                    6.25F);
  });
}

// Tab walks the window's own order: every number field it reaches has its text selected.
TEST_P(ChampAtteintTest, AFieldReachedByTabHasItsTextSelected) {
  const Champ_Atteint& cas = GetParam();
  Montrer(cas);
  Entrer(Controle_De(cas.fleche));
  int atteints = 0;
  for (int touche = 0; touche < 40 && atteints < 3; ++touche) {
    user::PressKeyInWindow(*fenetre, platform::ui::vbKeyTab);
    for (platform::ui::Saisie* champ : fenetre->Saisie1.Elements()) {
      if (!champ->HasFocus() || champ->Text().empty()) continue;
      EXPECT_TRUE(Tout_Selectionne(*champ)) << champ->Name() << "(" << champ->Index() << ") " << champ->Text();
      ++atteints;
    }
  }
  EXPECT_GT(atteints, 0);
  Meme_Element(*fenetre, "Tab");
}

// A click at the value's right puts the caret after its last character.
TEST_P(ChampAtteintTest, AClickPlacesTheCaretAndSelectsNothing) {
  const Champ_Atteint& cas = GetParam();
  Montrer(cas);
  platform::ui::Saisie& cible = Cible();
  const std::string montre = cible.Text();
  ASSERT_FALSE(montre.empty());
  Cliquer_Valeur(cible);
  ASSERT_TRUE(cible.HasFocus());
  EXPECT_EQ(cible.SelLength(), 0);
  EXPECT_EQ(cible.SelStart(), static_cast<std::int32_t>(platform::vb::Len(montre)));
  Meme_Element(*fenetre, "click");
}

INSTANTIATE_TEST_SUITE_P(Editeurs, ChampAtteintTest, testing::ValuesIn(kChamps),
                         [](const testing::TestParamInfo<Champ_Atteint>& cas) { return cas.param.nom; });

}  // namespace
