// The prints' fonts: whatever family a layout names, its texts are set in the project's font
// of that kind, so that a page measures and looks alike on every machine.

#include "platform/print/measure.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace print = platform::print;

struct Cas_Police {
  const char* nom;
  std::string famille;
  std::string projet;
};

class PrintFont : public ::testing::TestWithParam<Cas_Police> {};

TEST_P(PrintFont, MeasuresAsTheProjectsFontOfItsKind) {
  const Cas_Police& cas = GetParam();
  for (const bool gras : {false, true}) {
    SCOPED_TRACE(gras ? "bold" : "regular");
    const std::string texte = "ZE025001 Puiss. fournie 1W -22,5";
    EXPECT_DOUBLE_EQ(print::TextWidth({cas.famille, 10, gras, false}, texte),
                     print::TextWidth({cas.projet, 10, gras, false}, texte));
    EXPECT_DOUBLE_EQ(print::LineHeight({cas.famille, 10, gras, false}), print::LineHeight({cas.projet, 10, gras, false}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Families, PrintFont,
    ::testing::Values(Cas_Police{"NoneNamed", "", "Liberation Sans"}, Cas_Police{"Arial", "Arial", "Liberation Sans"},
                      Cas_Police{"Helvetica", "Helvetica", "Liberation Sans"},
                      Cas_Police{"OneTheMachineLacks", "Verdana", "Liberation Sans"},
                      Cas_Police{"TimesNewRoman", "Times New Roman", "Liberation Serif"},
                      Cas_Police{"CourierNew", "Courier New", "Liberation Mono"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace
