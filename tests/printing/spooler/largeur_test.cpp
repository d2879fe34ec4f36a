// Whether a text fits a width, told without measuring it when it surely does: the answer is
// the one its measured width gives, for the widest characters too.

#include "platform/print/measure.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace print = platform::print;

struct Cas_Largeur {
  const char* nom;
  std::string texte;
  print::Font police;
};

class TextFit : public ::testing::TestWithParam<Cas_Largeur> {};

TEST_P(TextFit, IsTheAnswerOfItsMeasuredWidth) {
  const Cas_Largeur& cas = GetParam();
  const double mesuree = print::TextWidth(cas.police, cas.texte);
  EXPECT_FALSE(print::FitsWidth(cas.police, cas.texte, mesuree - 0.5));
  for (const double fois : {1.0, 1.1, 1.5, 2.0, 3.0, 6.0}) {
    EXPECT_TRUE(print::FitsWidth(cas.police, cas.texte, mesuree * fois)) << fois;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextFit,
    ::testing::Values(Cas_Largeur{"Digits", "31999", {}}, Cas_Largeur{"WidestCapitals", "WWWWWWWWWWWW", {"Arial", 15, true, false}},
                      Cas_Largeur{"NarrowLetters", "iiiiiiiiiiiilll", {"Arial", 10, false, true}},
                      Cas_Largeur{"Signs", "@%M@%M@%M", {"Courier New", 12, false, false}},
                      Cas_Largeur{"BeyondAscii", "ÉÉÉÉ‰‰‰‰€€€", {"Arial", 10, true, false}},
                      Cas_Largeur{"Empty", "", {}}),
    [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
