// The request to the print dialog and its reply, written and read.
#include "framework/commande_impression.h"

#include <gtest/gtest.h>

namespace {

// Checks the print dialog's texts by a round trip: three fields are written as a reply, compared
// with the exact text, then read back from that same text into three fields. The request, a label
// and a file, goes through the same steps in its own test. Empty texts are read as well, since
// both sides use them to mean something.
struct Reponse_Cas {
  std::string nom;
  std::string sortie;
  std::string portee;
  std::string forme;
  std::string reponse;
};

class CommandeImpressionTest : public testing::TestWithParam<Reponse_Cas> {};

TEST_P(CommandeImpressionTest, TheReplyHasThreeClosedFieldsThatReadBack) {
  const Reponse_Cas& cas = GetParam();
  EXPECT_EQ(Commande_Impression::Reponse(cas.sortie, cas.portee, cas.forme), cas.reponse);
  const Commande_Impression::Reponse_Lue lue = Commande_Impression::Lire(cas.reponse);
  EXPECT_EQ(lue.sortie, cas.sortie);
  EXPECT_EQ(lue.portee, cas.portee);
  EXPECT_EQ(lue.forme, cas.forme);
}

INSTANTIATE_TEST_SUITE_P(
    Reponses, CommandeImpressionTest,
    testing::Values(Reponse_Cas{"PrintTheElement", "IMPRIME", "ELEMENT", "FICH", "IMPRIME;ELEMENT;FICH;"},
                    Reponse_Cas{"PreviewTheFamilyAsATable", "VISU", "CHEMISE", "TAB", "VISU;CHEMISE;TAB;"},
                    Reponse_Cas{"ExportTheFamilySheets", "EXPORTE", "CHEMISE", "FICH", "EXPORTE;CHEMISE;FICH;"}),
    [](const testing::TestParamInfo<Reponse_Cas>& cas) { return cas.param.nom; });

TEST(CommandeImpressionDemandeTest, TheStandardLayoutIsTwoEmptyFields) {
  // Both separators stay when the fields are empty, so the reader still finds two fields in ";;".
  EXPECT_EQ(Commande_Impression::Demande("", ""), ";;");
  const std::string demande = Commande_Impression::Demande("Pagination de l'étude DEMO", "C:\\TMP\\IMP.DAT");
  EXPECT_EQ(demande, "Pagination de l'étude DEMO;C:\\TMP\\IMP.DAT;");
  const Commande_Impression::Demande_Lue lue = Commande_Impression::Lire_Demande(demande);
  EXPECT_EQ(lue.libelle, "Pagination de l'étude DEMO");
  EXPECT_EQ(lue.fichier, "C:\\TMP\\IMP.DAT");
  EXPECT_EQ(Commande_Impression::Lire_Demande(";;").fichier, "");
}

// Quitting leaves no reply at all, not three empty closed fields; the caller can recognise it by
// the empty output field.
TEST(CommandeImpressionDemandeTest, AQuitReadsAsNoOutput) {
  const Commande_Impression::Reponse_Lue lue = Commande_Impression::Lire("");
  EXPECT_EQ(lue.sortie, "");
  EXPECT_EQ(lue.forme, "");
}

}  // namespace
