#include "framework/numero_texte.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct Cas_Numero {
  const char* nom;
  std::string texte;
  std::int16_t attendu;
};

class NumeroTexte : public ::testing::TestWithParam<Cas_Numero> {};

// Texts typed into grid cells or read from tags and replies: a number that no 16-bit code
// can hold must read as no number rather than wrap.
TEST_P(NumeroTexte, ReadsTheLeadingCodeOrZero) { EXPECT_EQ(Numero(GetParam().texte), GetParam().attendu); }

INSTANTIATE_TEST_SUITE_P(Textes, NumeroTexte,
                         ::testing::Values(Cas_Numero{"Simple", "12", 12}, Cas_Numero{"EspaceDeSigne", " 12", 12},
                                           Cas_Numero{"SuiviDUnChamp", "12;3;", 12}, Cas_Numero{"Vide", "", 0},
                                           Cas_Numero{"SansChiffre", "abc", 0}, Cas_Numero{"Negatif", "-32768", -32768},
                                           Cas_Numero{"LePlusGrand", "32767", 32767},
                                           Cas_Numero{"TropGrand", "99999", 0},
                                           Cas_Numero{"TropPetit", "-40000", 0}),
                         [](const ::testing::TestParamInfo<Cas_Numero>& cas) { return std::string(cas.param.nom); });

}  // namespace
