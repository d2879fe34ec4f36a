// What the record sheet's fields of the three editors take, through the shown window on
// their demo catalogues: a number field keeps only what makes a number and refuses, with a
// box, a commit that makes none; a list field shows only its list's values; a check box that
// names no property takes no click.
#include "fiche_demo_fixture.h"
#include "trois_editeurs.h"

#include "framework/gestwin.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "test_support/scoped_decimal_separator.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

namespace user = platform::ui::simulated_user;
using platform::vb::Variant;

// An element of a demo catalogue, its number field (a real) and its list field.
struct Fiche_Cas : Element_Demo {
  std::int16_t nombre;  // the property of the number field
  std::int16_t liste;   // the property of the list field
};

const Fiche_Cas kFiches[] = {
    {{"Dovrane", &kDovrane, "Bretagne", "35"}, 6, 4},
    {{"Hexolar", &kHexolar, "Résidentiel", "AL045"}, 10, 4},
    {{"Mistrel", &kMistrel, "Littoral", "LA HAGUE"}, 5, 7},
};

// A text typed in the number field, committed with Enter.
struct Frappe {
  std::string nom;
  std::string tape;
  std::string montre;               // what the field shows before Enter
  std::optional<double> enregistre;  // the value stored; none: refused with the box
};

const Frappe kFrappes[] = {
    {"LettersAreNotTaken", "1a2b,5x", "12,5", 12.5},
    {"APointBecomesTheComma", "-4.5", "-4,5", -4.5},
    {"ASecondSeparatorOrMinusIsNotTaken", "-3,2,5-", "-3,25", -3.25},
    {"AMinusAloneIsRefused", "-", "-", std::nullopt},
};

void PrintTo(const Fiche_Cas& cas, std::ostream* os) { *os << cas.nom; }
void PrintTo(const Frappe& frappe, std::ostream* os) { *os << '"' << frappe.tape << '"'; }

// The sheet of a French engineer's machine, whose decimal separator is the comma.
class ChampsTest : public FicheDemoTest {
 protected:
  ChampsTest() { GESTWIN::Separateur_Decimal_Oublier(); }
  ~ChampsTest() override { GESTWIN::Separateur_Decimal_Oublier(); }

  test_support::ScopedDecimalSeparator virgule_{','};

  template <class T>
  T& Par_Tag(platform::ui::ControlArray<T>& tableau, std::int16_t propriete) {
    for (T* controle : tableau.Elements()) {
      if (controle->Tag() == std::to_string(propriete)) return *controle;
    }
    ADD_FAILURE() << "no control of property " << propriete;
    return *tableau.Elements().front();
  }
};

class SaisieValeursTest : public ChampsTest, public testing::WithParamInterface<std::tuple<Fiche_Cas, Frappe>> {};

TEST_P(SaisieValeursTest, ANumberFieldKeepsWhatMakesANumberAndRefusesTheRest) {
  const auto& [fiche, frappe] = GetParam();
  Montrer(fiche);
  const std::int16_t element = Element();
  const double avant = Valeur(element, fiche.nombre).NumberValue();
  platform::ui::Saisie& champ = Par_Tag(fenetre->Saisie1, fiche.nombre);
  const std::string montre_avant = champ.Text();
  user::Click(champ);
  Saisir(champ, frappe.tape);
  EXPECT_EQ(champ.Text(), frappe.montre);
  if (!frappe.enregistre.has_value()) boxes.ExpectBox("La valeur saisie n'est pas un nombre.");
  user::PressKey(champ, platform::ui::vbKeyReturn);
  boxes.VerifyAndClear();
  EXPECT_FLOAT_EQ(static_cast<float>(Valeur(element, fiche.nombre).NumberValue()),
                  static_cast<float>(frappe.enregistre.value_or(avant)));
  if (!frappe.enregistre.has_value()) {
    EXPECT_EQ(champ.Text(), montre_avant);
  }
}

INSTANTIATE_TEST_SUITE_P(Champs, SaisieValeursTest, testing::Combine(testing::ValuesIn(kFiches), testing::ValuesIn(kFrappes)),
                         [](const testing::TestParamInfo<std::tuple<Fiche_Cas, Frappe>>& cas) {
                           return std::get<0>(cas.param).nom + "_" + std::get<1>(cas.param).nom;
                         });

class ListeValeursTest : public ChampsTest, public testing::WithParamInterface<Fiche_Cas> {};

TEST_P(ListeValeursTest, AListFieldShowsOnlyItsListsValues) {
  const Fiche_Cas& fiche = GetParam();
  Montrer(fiche);
  const std::int16_t element = Element();
  const Variant avant = Valeur(element, fiche.liste);
  platform::ui::ComboBox& combo = Par_Tag(fenetre->fiche_combo, fiche.liste);
  const std::string montre = combo.Text();
  user::Click(combo);
  user::Type(combo, "ZZZ");
  user::PressKey(combo, platform::ui::vbKeyReturn);
  EXPECT_EQ(combo.Text(), montre);
  EXPECT_GE(combo.ListIndex(), 0);
  EXPECT_EQ(combo.List(combo.ListIndex()), montre);
  EXPECT_EQ(Valeur(element, fiche.liste).NumberValue(), avant.NumberValue());
}

INSTANTIATE_TEST_SUITE_P(Champs, ListeValeursTest, testing::ValuesIn(kFiches),
                         [](const testing::TestParamInfo<Fiche_Cas>& cas) { return cas.param.nom; });

// The editors whose sheets have a check box, and the box that each words for one that names
// no property.
struct Case_Sans_Propriete : Element_Demo {
  std::string boite;
};

const Case_Sans_Propriete kCases[] = {
    {{"Dovrane", &kDovrane, "Bretagne", "35"}, "Err : Principale / Fiche_Check / Click / N° champ non précisé sur Tag"},
    {{"Hexolar", &kHexolar, "Résidentiel", "AL045"}, "Err : Principale / fiche_check / N° champ non précisé sur Tag"},
};

void PrintTo(const Case_Sans_Propriete& cas, std::ostream* os) { *os << cas.nom; }

class CaseSansProprieteTest : public FicheDemoTest, public testing::WithParamInterface<Case_Sans_Propriete> {};

// The design's check box 0 names no property and the sheet hides it; shown, a click on it
// gets the editor's box and writes nothing.
TEST_P(CaseSansProprieteTest, AClickOnACheckBoxThatNamesNoPropertyGetsItsBoxAndWritesNothing) {
  const Case_Sans_Propriete& cas = GetParam();
  Montrer(cas);
  platform::ui::CheckBox& case_ = fenetre->Fiche_Check(0);
  ASSERT_EQ(case_.Tag(), "");
  case_.Visible(true);
  const std::string avant = Octets_Table();
  boxes.ExpectBox(cas.boite);
  user::Click(case_);
  boxes.VerifyAndClear();
  EXPECT_EQ(Octets_Table(), avant);
}

INSTANTIATE_TEST_SUITE_P(Cases, CaseSansProprieteTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case_Sans_Propriete>& cas) { return cas.param.nom; });

}  // namespace
