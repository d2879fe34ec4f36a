// The request to the catalogue chooser and its reply, written and read.
#include "framework/commande_echange.h"

#include <gtest/gtest.h>

namespace {

// Checks the semicolon-separated texts exchanged with the catalogue chooser, in both directions.
// The first suite compares a text already built in its case row with the exact text wanted, so
// blanks and empty fields count. The second passes reply texts to the reader and compares the code
// and the two numbers it gets back; its last row reads a reply the writer has just made.
struct Ecrit_Cas {
  std::string nom;
  std::string ecrit;
  std::string attendu;
};

class CommandeEchangeEcriteTest : public testing::TestWithParam<Ecrit_Cas> {};

TEST_P(CommandeEchangeEcriteTest, TheTextHasItsExactForm) { EXPECT_EQ(GetParam().ecrit, GetParam().attendu); }

INSTANTIATE_TEST_SUITE_P(
    Formes, CommandeEchangeEcriteTest,
    testing::Values(
        Ecrit_Cas{"SheetRequestTrimsTheFamily", Commande_Echange::Demande_Fiche("PAC", "  Résidentiel "),
                  "PAC;;Résidentiel;"},
        Ecrit_Cas{"SheetRequestWithoutFamily", Commande_Echange::Demande_Fiche("PAC", ""), "PAC;;;"},
        Ecrit_Cas{"DetailRequestRowHasALeadingBlank", Commande_Echange::Demande_Details("Materiaux", 3),
                  "Materiaux;0; 3;"},
        Ecrit_Cas{"DetailRequestNegativeRowHasItsSign", Commande_Echange::Demande_Details("PAC", -2), "PAC;0;-2;"},
        Ecrit_Cas{"ReplyForAnElementLeavesTheLineEmpty",
                  Commande_Echange::Reponse("PAC", 12, std::nullopt, "Résidentiel;", "C:\\P\\PAC_STD.CAT"),
                  "PAC; 12;;Résidentiel;;C:\\P\\PAC_STD.CAT"},
        Ecrit_Cas{"ReplyForADetailLine", Commande_Echange::Reponse("Materiaux", 7, 0, " 3;", ""),
                  "Materiaux; 7; 0; 3;;"}),
    [](const testing::TestParamInfo<Ecrit_Cas>& cas) { return cas.param.nom; });

struct Lu_Cas {
  std::string nom;
  std::string reponse;
  std::string code;
  std::int16_t element;
  std::int16_t ligne;
};

class CommandeEchangeLueTest : public testing::TestWithParam<Lu_Cas> {};

TEST_P(CommandeEchangeLueTest, TheFieldsAreReadAsTheChooserWroteThem) {
  const Lu_Cas& cas = GetParam();
  const Commande_Echange::Reponse_Lue lue = Commande_Echange::Lire(cas.reponse);
  EXPECT_EQ(lue.code, cas.code);
  EXPECT_EQ(lue.element, cas.element);
  EXPECT_EQ(lue.ligne, cas.ligne);
}

INSTANTIATE_TEST_SUITE_P(
    Reponses, CommandeEchangeLueTest,
    testing::Values(Lu_Cas{"Element", "PAC; 12;;Résidentiel;;X.CAT", "PAC", 12, 0},
                    Lu_Cas{"DetailLine", "Materiaux; 7; 3;", "Materiaux", 7, 3},
                    Lu_Cas{"Empty", "", "", 0, 0},
                    Lu_Cas{"NoFinalSeparator", "PAC; 4", "PAC", 4, 0},
                    Lu_Cas{"NotANumber", "PAC;abc;", "PAC", 0, 0},
                    Lu_Cas{"NegativeIsNoElement", "PAC;-5;", "PAC", 0, 0},
                    Lu_Cas{"BeyondA16BitCode", "PAC; 70000;", "PAC", 0, 0},
                    Lu_Cas{"TheWrittenReplyReadsBack",
                           Commande_Echange::Reponse("STATIONS", 31, 2, "", ""), "STATIONS", 31, 2}),
    [](const testing::TestParamInfo<Lu_Cas>& cas) { return cas.param.nom; });

}  // namespace
