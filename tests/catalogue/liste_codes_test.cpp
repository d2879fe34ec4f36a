// The whole numbers of an element list answer as the list's fields do for the number written
// out: small codes, codes beyond them, signs, blanks and spellings that are not a number.
#include "catalogue/liste_codes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct Cas {
  const char* nom;
  const char* liste;
  std::int64_t nombre;
};

class EntiersTest : public testing::TestWithParam<Cas> {};

TEST_P(EntiersTest, AnswersAsTheFieldsDoForTheNumberWrittenOut) {
  const Cas& cas = GetParam();
  const std::string liste = cas.liste;
  EXPECT_EQ(liste_codes::Entiers(liste).Tient(cas.nombre),
            liste_codes::Ensemble(liste).Tient(std::to_string(cas.nombre)));
}

INSTANTIATE_TEST_SUITE_P(
    Listes, EntiersTest,
    testing::Values(Cas{"Listed", "3;12;7;", 12}, Cas{"NotListed", "3;12;7;", 5}, Cas{"Zero", "0;", 0},
                    Cas{"BlanksAround", " 12 ;", 12}, Cas{"LastWithoutSeparator", "3;12", 12},
                    Cas{"LeadingZeroIsNoNumber", "012;", 12}, Cas{"PlusSignIsNoNumber", "+12;", 12},
                    Cas{"Negative", "-3;", -3}, Cas{"NegativeNotListed", "3;", -3},
                    Cas{"LastSmallCode", "1048575;", 1048575}, Cas{"FirstBeyondSmallCodes", "1048576;", 1048576},
                    Cas{"BeyondSmallCodesNotListed", "1048576;", 1048577},
                    Cas{"BeyondAmongSmall", "9;5000000000;2;", 5000000000}, Cas{"Text", "A12;", 12},
                    Cas{"EmptyFields", ";;4;", 0}, Cas{"SmallAfterBig", "900000;2;", 2}),
    [](const testing::TestParamInfo<Cas>& cas) { return std::string(cas.param.nom); });

}  // namespace
