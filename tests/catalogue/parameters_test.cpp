// Catalogue parameters kept in "PAR.CNC".

#include "store_fixture.h"

namespace {

using platform::vb::Variant;
using platform::vb::VarType;

// Each test opens a catalogue built in memory. Where the text written matters, it reads the
// store's working parameters file, not the saved catalogue.
class StoreParameters : public StoreTest {
 protected:
  std::string Parameters(const CLS_Bib_ouverture& store) { return ReadTemp(store.Fichier_Nom_temporaire() + "PAR.CNC"); }
};

TEST_F(StoreParameters, CatalogueWithoutParametersFileKeepsTheInitialValueOfEachType) {
  CLS_Bib_ouverture store;
  Open(store, Departements().WithoutParameters());
  struct Case {
    std::int16_t number;
    Variant value;
  };
  // The expected variant type counts as much as its value: 9 is a Double, 20 is Null, 21 to 25 are
  // Long at both ends. 26 lies past the last parameter and gives an empty Variant.
  for (const Case& c : std::vector<Case>{{1, std::int16_t{0}}, {8, std::int16_t{0}}, {9, 0.0}, {10, false},
                                         {11, false}, {12, ""}, {18, ""}, {20, Variant::Null()},
                                         {21, std::int32_t{0}}, {25, std::int32_t{0}}, {26, Variant()}}) {
    EXPECT_EQ(store.Parametrage_get(c.number, 0), c.value) << c.number;
  }
  // Reading initial values must write nothing to the working file.
  EXPECT_EQ(Parameters(store), "");
}

TEST_F(StoreParameters, ValuesAreKeptByTheirTypeAndWrittenInTheFileFormat) {
  CLS_Bib_ouverture store;
  // Texts in the file are converted on opening: the decimal comma of "2,5" gives the Double 2.5.
  Open(store, Departements().Parameter(9, "2,5").Parameter(20, "15/09/99"));
  EXPECT_EQ(store.Parametrage_get(15, 0), Variant("Liste des Départements"));
  EXPECT_EQ(store.Parametrage_get(9, 0), Variant(2.5));
  store.Parametrage_Set(17, "##F10##", 0);
  // The parameter's type wins over the type passed in: an Integer 61 comes back as a Long, and the
  // text "4" below as 4.0.
  store.Parametrage_Set(23, std::int16_t{61}, 0);
  store.Parametrage_Set(5, "4", 0);
  EXPECT_EQ(store.Parametrage_get(23, 0).type(), VarType::Long);
  EXPECT_EQ(store.Parametrage_get(5, 0), Variant(4.0));
  ASSERT_TRUE(store.Parametrage_Enregistre());
  const std::string file = Parameters(store);
  // Finding the header at position 0 means the file starts with it; \xE8 is the single-byte e
  // grave.
  EXPECT_EQ(file.rfind("\"[Param\xE8trage du catalogue]\",\"Version 1.0\"\r\n", 0), 0u);
  // Parameters 17 to 20 in a row: the text just set, two empty texts, and the date with its year
  // widened from 99 to 1999.
  EXPECT_NE(file.find("\";8;##F10##;\"\r\n\";8;;\"\r\n\";8;;\"\r\n\";7;15/09/1999;\"\r\n"), std::string::npos);
  // Parameters 23 to 25 are the last three lines before the configuration section.
  EXPECT_NE(file.find("\";9;61;\"\r\n\";9;0;\"\r\n\";9;0;\"\r\n\"[CONFIG]\"\r\n"), std::string::npos);

  ASSERT_TRUE(store.Fichier_base_enregistre(Study("APRES.CAT")));
  CLS_Bib_ouverture again;
  std::string path = Study("APRES.CAT");
  ASSERT_TRUE(again.Fichier_base_ouvre(path, "", false));
  EXPECT_EQ(again.Parametrage_get(17, 0), Variant("##F10##"));
  EXPECT_EQ(again.Parametrage_get(23, 0), Variant(std::int32_t{61}));
  EXPECT_EQ(again.Parametrage_get(9, 0), Variant(2.5));
}

TEST_F(StoreParameters, SavingTheCatalogueStoresTheCodeCountersFirst) {
  CLS_Bib_ouverture store;
  Open(store, Departements().Record(1, {std::int16_t{1}, "AIN"}));
  std::int32_t n = 0;
  platform::ui::Node* node = nullptr;
  ASSERT_EQ(store.Element_nouveau(std::int16_t{0}, nullptr, node, n), Variant(std::int16_t{2}));
  ASSERT_TRUE(store.Fichier_base_enregistre(""));
  // The catalogue held code 1, so the new element took 2. Parameter 24 shows that 2 although the
  // test never calls Parametrage_Enregistre itself.
  EXPECT_NE(Parameters(store).find("\";9;2;\"\r\n\";9;0;\"\r\n\"[CONFIG]\""), std::string::npos);
}

TEST_F(StoreParameters, StorePathsNameTheCatalogueAndTheCurrentTableFile) {
  CLS_Bib_ouverture store;
  const std::string path = Open(store, Departements());
  EXPECT_EQ(store.fichier_stockage(), path);
  EXPECT_EQ(store.nom_fichier(), path);
  EXPECT_EQ(store.fichier_donnees(), Temp("~MAISONADON1.CNC"));
}

}  // namespace

namespace {

TEST_F(StoreParameters, ADoubleQuoteInATextIsKeptAsTheFileGivesItBack) {
  CLS_Bib_ouverture store;
  const std::string path = Open(store, Departements());
  store.Parametrage_Set(15, "Le \"grand\" catalogue", 0);
  // The quotes change when the value is set, before any save, so memory and a reopened catalogue
  // agree.
  EXPECT_EQ(store.Parametrage_get(15, 0), Variant("Le 'grand' catalogue"));
  ASSERT_TRUE(store.Fichier_base_enregistre(""));
  CLS_Bib_ouverture reopened;
  std::string again = path;
  ASSERT_TRUE(reopened.Fichier_base_ouvre(again, "", false));
  EXPECT_EQ(reopened.Parametrage_get(15, 0), Variant("Le 'grand' catalogue"));
}

}  // namespace
