// The standard print layout of the suite: three sections, then the five styles a document
// loads, and the table of a shipped catalogue printed on it.

#include "suite_fixture.h"

#include "catalogue/cls_bib_ouverture.h"
#include "platform/files/paths.h"
#include "platform/vb/strings.h"
#include "platform/vb/variant.h"
#include "printing/cls_imprime.h"
#include "printing/enregistrement_impression.h"

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using platform::vb::Variant;

// The records of a file, texts without their trailing blanks.
std::vector<Enregistrement_Impression> Enregistrements(const fs::path& fichier) {
  // Records have a fixed length, so the file is read in binary: a translated line end would shift
  // every record after it. A file that can't be opened yields no bytes and so an empty vector,
  // which the callers' counts then reject.
  std::ifstream flux(fichier, std::ios::binary);
  const std::string octets(std::istreambuf_iterator<char>(flux), {});
  std::vector<Enregistrement_Impression> lus;
  // Stops at the last whole record: with two records and a half, debut takes the values 0 and
  // kLongueur, and the remaining half is dropped without an error.
  for (std::size_t debut = 0; debut + Enregistrement_Impression::kLongueur <= octets.size();
       debut += Enregistrement_Impression::kLongueur) {
    Enregistrement_Impression e = Enregistrement_Impression::Depuis_Octets(
        std::string_view(octets).substr(debut, Enregistrement_Impression::kLongueur));
    e.Texte = platform::vb::RTrim(e.Texte);
    e.Police = platform::vb::RTrim(e.Police);
    lus.push_back(std::move(e));
  }
  return lus;
}

using StandardLayoutTest = SuiteTest;

// The 14 records fall into two leading ones (0 and 1) that are left out of the separator check,
// the sections closed by the separators 4, 6 and 8, and the styles in 9 to 13. The size is
// asserted first because the fixed indexes below rely on it.
TEST_F(StandardLayoutTest, ThreeSectionsClosedBySeparatorsAreFollowedByTheFiveStyles) {
  const auto lus = Enregistrements(Suite_Demo() / "PARAMETR" / "IMP_STD.DAT");
  ASSERT_EQ(lus.size(), 14U);
  std::vector<std::size_t> separateurs;
  for (std::size_t k = 2; k < lus.size(); ++k) {
    if (lus[k].Separateur()) separateurs.push_back(k);
  }
  EXPECT_EQ(separateurs, (std::vector<std::size_t>{4, 6, 8}));
  EXPECT_EQ(lus[2].Texte, "##20##");
  for (std::size_t k = 9; k < lus.size(); ++k) {
    EXPECT_EQ(lus[k].Nature, Nature_Ligne) << k;
    EXPECT_EQ(lus[k].Police, "Arial") << k;
    EXPECT_GT(lus[k].Taille, 0) << k;
  }
}

TEST_F(StandardLayoutTest, ADocumentStartsOnItWithItsStyles) {
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  // The property comes back at its full stored width: 5 letters and 45 blanks make 50 characters.
  // Enregistrements trims the same kind of field, which is why the test above compares with plain
  // "Arial".
  EXPECT_EQ(document.Style_Get_Propriete(4, 1), Variant("Arial" + std::string(45, ' ')));
  EXPECT_EQ(document.Style_Get_Propriete(2, 2), Variant(std::int16_t{1}));  // style 1 in bold
  EXPECT_EQ(document.Style_Get_Propriete(2, 4), Variant(std::int16_t{1}));
  EXPECT_EQ(document.Style_Get_Propriete(3, 16), Variant(std::int16_t{3}));
}

TEST_F(StandardLayoutTest, TheDepartementsTablePrintsOnItWithoutABox) {
  CLS_Bib_ouverture store;
  std::string fichier = Parametrage() + "DEPARTEMENTS_STD.CAT";
  ASSERT_TRUE(store.Fichier_base_ouvre(fichier, "", false));
  // Condition 0 and empty values leave the list unfiltered, so it holds property 1 of every
  // element.
  const std::string liste = store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0);
  CLS_Imprime document;
  ASSERT_TRUE(document.Document_Debut(""));
  bool resultat = false;
  store.Imprime_tableau(document, liste, resultat);
  EXPECT_TRUE(resultat);
  const auto lus = Enregistrements(platform::files::HostPath(document.Fichier_Impression()));
  std::vector<std::string> titres;
  std::size_t cellules = 0;
  for (const auto& e : lus) {
    // The printed file is read back rather than the document object. Only the first six titles
    // with a positive Sous_Nature are kept, so any later title can't disturb the comparison.
    if (e.Nature == Nature_Titre && e.Sous_Nature > 0 && titres.size() < 6) titres.push_back(e.Texte);
    if (e.Nature == Nature_Donnee) ++cellules;
  }
  EXPECT_EQ(titres, (std::vector<std::string>{"Numéro", "Nom", "Zone", "Région", "Temp.", "Temp."}));
  // Each element in the list is followed by its separator, the last one included, so counting ";"
  // counts elements: "2;3;4;" gives 3.
  const std::size_t elements = static_cast<std::size_t>(std::count(liste.begin(), liste.end(), ';'));
  EXPECT_GT(elements, 0U);
  // One cell is expected for each of the six column titles, for every listed element; an element
  // skipped or printed twice changes the total.
  EXPECT_EQ(cellules, elements * 6);
}

}  // namespace
