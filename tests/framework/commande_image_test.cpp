// The request to the image chooser and its reply, written and read.
#include "framework/commande_image.h"

#include <gtest/gtest.h>

namespace {

// Checks how a folder and a file name become the image chooser's reply, and how that reply and the
// request are read back. Each row gives the full reply, which serves twice: as the text the writer
// must produce and as the input of the reader. The separate tests cover the request and the empty
// texts.
struct Reponse_Cas {
  std::string nom;
  std::string dossier;
  std::string fichier;
  std::string reponse;
};

class CommandeImageReponseTest : public testing::TestWithParam<Reponse_Cas> {};

TEST_P(CommandeImageReponseTest, OneBackslashJoinsTheFolderAndTheFile) {
  const Reponse_Cas& cas = GetParam();
  EXPECT_EQ(Commande_Image::Reponse(cas.dossier, cas.fichier), cas.reponse);
  // The path read back is the reply without its closing ";", so "D:\A.BMP;" gives "D:\A.BMP".
  EXPECT_EQ(Commande_Image::Fichier_Lu(cas.reponse), cas.reponse.substr(0, cas.reponse.size() - 1));
}

INSTANTIATE_TEST_SUITE_P(Dossiers, CommandeImageReponseTest,
                         testing::Values(Reponse_Cas{"FolderWithoutBackslash", "C:\\IMAGES", "PAC.BMP",
                                                     "C:\\IMAGES\\PAC.BMP;"},
                                         Reponse_Cas{"FolderWithBackslash", "C:\\IMAGES\\", "PAC.BMP",
                                                     "C:\\IMAGES\\PAC.BMP;"},
                                         Reponse_Cas{"DriveRoot", "D:\\", "A.BMP", "D:\\A.BMP;"}),
                         [](const testing::TestParamInfo<Reponse_Cas>& cas) { return cas.param.nom; });

TEST(CommandeImageTest, TheRequestCarriesThePathAndThePatternEachClosed) {
  EXPECT_EQ(Commande_Image::Demande("C:\\ETUDE\\", "*.BMP"), "C:\\ETUDE\\;*.BMP;");
  const Commande_Image::Demande_Lue lue = Commande_Image::Lire_Demande("C:\\ETUDE\\;*.BMP;");
  EXPECT_EQ(lue.chemin, "C:\\ETUDE\\");
  EXPECT_EQ(lue.motif, "*.BMP");
  // An empty request gives an empty path instead of failing.
  EXPECT_EQ(Commande_Image::Lire_Demande("").chemin, "");
}

TEST(CommandeImageTest, ACancelledChoiceReadsAsNoFile) { EXPECT_EQ(Commande_Image::Fichier_Lu(""), ""); }

}  // namespace
