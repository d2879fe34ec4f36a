/*
 * Checks a file of typed parameters from both sides: the exact bytes that saving puts on disk and
 * the values that loading gives back. A saved file is a header with the designation in brackets,
 * one quoted line per value and a closing [CONFIG] line. Lines carry no number, so their position
 * alone ties them to the values, and a reader has to be declared with the same designation and the
 * same order of types as the writer. Most tests therefore declare the values, set them through
 * Get_valeur, save, then compare the bytes or load them again. The files live in a temporary
 * folder that belongs to the fixture.
 */
#include "framework/cls_fichier_sequentiel.h"

#include "platform/ansi/windows1252.h"
#include "platform/vb/variant.h"
#include "separateur_decimal.h"
#include "test_support/scripted_interaction.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::vb::Variant;

// The 25 catalogue parameters: 1 to 8 numbers, 9 a positive decimal, 10 and 11 yes/no,
// 12 to 19 texts, 20 a date, 21 to 25 long integers.
std::int16_t CatalogueParameterType(std::int16_t number) {
  // Each bound relies on the ones before it having failed, so they must stay in ascending order: 9
  // fails the first and meets the second, 10 goes on to the third. The result also gives the type
  // code expected in the saved lines.
  if (number <= 8) return Donnee_Nombre;
  if (number == 9) return Donnee_Decimal_Positif;
  if (number <= 11) return Donnee_Oui_Non;
  if (number <= 19) return Donnee_Texte;
  if (number == 20) return Donnee_Date;
  return Donnee_Entier_Long;
}

// Declares one value per type, in order, and gives each its initial value.
void Declare(CLS_Fichier_Sequentiel& fichier, const std::vector<std::int16_t>& types) {
  // One model serves for all the values, because Set_valeur copies it into the file's own object.
  CLS_Propriete modele;
  for (std::size_t i = 0; i < types.size(); ++i) {
    modele.type_donnee(types[i]);
    // Values are numbered from 1: number 0 exists but is never written to disk.
    fichier.Set_valeur(static_cast<std::int16_t>(i + 1), modele);
  }
  // Has to follow the types, as the initial value depends on them: 0 for a long integer, an empty
  // text, Null for a date.
  fichier.Initialiser();
}

std::vector<std::int16_t> CatalogueTypes() {
  std::vector<std::int16_t> types;
  for (std::int16_t number = 1; number <= 25; ++number) types.push_back(CatalogueParameterType(number));
  return types;
}

class FichierSequentielTest : public testing::Test {
 protected:
  std::string Path(const std::string& name = "PAR.CNC") const { return folder_.windows(name); }

  // A parameters object declared as the catalogue store declares it, named after `name`.
  std::unique_ptr<CLS_Fichier_Sequentiel> Parameters(const std::string& name = "PAR.CNC") const {
    auto fichier = std::make_unique<CLS_Fichier_Sequentiel>();
    fichier->nom_fichier(Path(name));
    // The header is built from this text and looked for again on loading, so a writer and a reader
    // must share it. Under another designation the lines would be passed over.
    fichier->design_fichier("Paramètrage du catalogue");
    Declare(*fichier, CatalogueTypes());
    return fichier;
  }

  // Lines joined with CR LF, as bytes on disk.
  static std::string Disk(const std::vector<std::string>& lines) {
    // The literals of this source are UTF-8 and the file is Windows-1252, so the joined text is
    // converted once at the end. No lines give an empty file.
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return platform::ansi::FromUtf8(text);
  }

  test_support::TempFolder folder_;
};

TEST_F(FichierSequentielTest, WritesTheCatalogueParametersFile) {
  // Pins the decimal separator, since a decimal is saved with the one in force: 2.5 becomes "2,5"
  // whatever the machine's settings.
  const framework_test::SeparateurDecimal comma(',');
  auto fichier = Parameters();
  fichier->Get_valeur(6)->Value(std::int16_t{2});
  fichier->Get_valeur(9)->Value(2.5);
  fichier->Get_valeur(12)->Value("Bibliothèque Standard");
  fichier->Get_valeur(17)->Value("##1##");
  // Given with two digits for the year, it must be saved with four, as "15/09/1999".
  fichier->Get_valeur(20)->Value("15/09/99");
  fichier->Get_valeur(23)->Value(std::int32_t{61});
  ASSERT_TRUE(fichier->Enregistrer());

  std::vector<std::string> lines = {"\"[Paramètrage du catalogue]\",\"Version 1.0\""};
  // All 25 values in order. Those the test did not set appear with their initial value: "0",
  // "Faux" or nothing.
  const std::vector<std::string> values = {
      "0", "0", "0", "0", "0", "2", "0", "0", "2,5", "Faux", "Faux", "Bibliothèque Standard",
      "", "", "", "", "##1##", "", "", "15/09/1999", "0", "0", "61", "0", "0"};
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Index i holds value i + 1: at i = 22, value 23 is a long integer of code 9 set to 61, which
    // makes ";9;61;" between quotes. The line starts with a semicolon because the designation
    // before it is empty.
    lines.push_back("\";" + std::to_string(CatalogueParameterType(static_cast<std::int16_t>(i + 1))) +
                    ";" + values[i] + ";\"");
  }
  lines.push_back("\"[CONFIG]\"");
  EXPECT_EQ(folder_.Read("PAR.CNC"), Disk(lines));
  EXPECT_FALSE(std::filesystem::exists(folder_.host() / "PAR.000"));  // the temporary copy is gone
}

// Covers the four pairs of writing and reading separators, so a file saved under one setting can
// be opened under the other.
TEST_F(FichierSequentielTest, ValuesRoundTripUnderEitherSeparator) {
  for (const char written : {',', '.'}) {
    for (const char read : {',', '.'}) {
      auto fichier = Parameters();
      {
        // The inner block ends the life of the writing separator before the reading one is set up,
        // so the two never overlap.
        const framework_test::SeparateurDecimal separator(written);
        fichier->Get_valeur(5)->Value(std::int16_t{3});
        fichier->Get_valeur(9)->Value(12.5);
        fichier->Get_valeur(10)->Value(true);
        fichier->Get_valeur(13)->Value("Catalogue de l'étude Maison");
        // Day 36418 is 15 September 1999. It is saved as text and comes back as the text
        // "15/09/1999", not as a date value.
        fichier->Get_valeur(20)->Value(Variant::Date(36418));
        fichier->Get_valeur(23)->Value(std::int32_t{61});
        ASSERT_TRUE(fichier->Enregistrer());
      }
      const framework_test::SeparateurDecimal separator(read);
      auto relu = Parameters();
      ASSERT_TRUE(relu->Charger(false));
      const std::string context = std::string("written ") + written + " read " + read;
      // Set as a 16-bit integer, it comes back as a double, since the type of the value decides
      // the conversion and not what was stored before saving.
      EXPECT_EQ(relu->Get_valeur(5)->Value(), Variant(3.0)) << context;
      EXPECT_EQ(relu->Get_valeur(9)->Value(), Variant(12.5)) << context;
      EXPECT_EQ(relu->Get_valeur(10)->Value(), Variant(true)) << context;
      EXPECT_EQ(relu->Get_valeur(11)->Value(), Variant(false)) << context;
      EXPECT_EQ(relu->Get_valeur(13)->Value(), Variant("Catalogue de l'étude Maison")) << context;
      EXPECT_EQ(relu->Get_valeur(20)->Value(), Variant("15/09/1999")) << context;
      EXPECT_EQ(relu->Get_valeur(23)->Value(), Variant(std::int32_t{61})) << context;
      EXPECT_EQ(relu->Get_valeur(14)->Value(), Variant("")) << context;
    }
  }
}

TEST_F(FichierSequentielTest, AccentedTextIsWindows1252OnDiskAndReadsBack) {
  const std::string accents = "é è ç € œ";
  CLS_Fichier_Sequentiel fichier;
  fichier.nom_fichier(Path("ACC.CNC"));
  fichier.design_fichier("Réglages");
  Declare(fichier, {Donnee_Texte});
  fichier.Get_valeur(1)->Designation("Libellé");
  fichier.Get_valeur(1)->Value(accents);
  ASSERT_TRUE(fichier.Enregistrer());

  // Each accent takes one byte. The euro sign and the œ, \x80 and \x9C, are the telling ones, as
  // ISO 8859-1 has neither. A hexadecimal escape swallows the hexadecimal digits that follow it,
  // so a new text must not put a letter from a to f right after one.
  const std::string expected = "\"[R\xE9glages]\",\"Version 1.0\"\r\n"
                               "\"Libell\xE9;8;\xE9 \xE8 \xE7 \x80 \x9C;\"\r\n"
                               "\"[CONFIG]\"\r\n";
  EXPECT_EQ(folder_.Read("ACC.CNC"), expected);

  CLS_Fichier_Sequentiel relu;
  relu.design_fichier("Réglages");
  Declare(relu, {Donnee_Texte});
  // This object has no file name of its own: the path comes from the second argument. Its
  // declaration gave no designation either, so "Libellé" can only come from the line read.
  ASSERT_TRUE(relu.Charger(false, Path("ACC.CNC")));
  EXPECT_EQ(relu.Get_valeur(1)->Value(), Variant(accents));
  EXPECT_EQ(relu.Get_valeur(1)->Designation(), "Libellé");
}

TEST_F(FichierSequentielTest, ADoubleQuoteInATextIsWrittenAsAnApostrophe) {
  CLS_Fichier_Sequentiel fichier;
  fichier.nom_fichier(Path("Q.CNC"));
  fichier.design_fichier("Q");
  Declare(fichier, {Donnee_Texte, Donnee_Entier_Long});
  // Double quotes enclose the whole line on disk, so one inside the text would end it early. The
  // comma may stay, as it lies between the quotes.
  fichier.Get_valeur(1)->Value("dit \"bonjour\", puis part");
  fichier.Get_valeur(2)->Value(std::int32_t{7});
  ASSERT_TRUE(fichier.Enregistrer());
  EXPECT_EQ(folder_.Read("Q.CNC"), Disk({"\"[Q]\",\"Version 1.0\"", "\";8;dit 'bonjour', puis part;\"",
                                         "\";9;7;\"", "\"[CONFIG]\""}));

  // Loads into the same object. The second value coming back as 7 shows that neither the
  // apostrophes nor the comma shifted the lines.
  ASSERT_TRUE(fichier.Charger(false));
  EXPECT_EQ(fichier.Get_valeur(1)->Value(), Variant("dit 'bonjour', puis part"));
  EXPECT_EQ(fichier.Get_valeur(2)->Value(), Variant(std::int32_t{7}));
}

TEST_F(FichierSequentielTest, DatesAreReadWithTwoOrFourDigitYearsAndWrittenWithFour) {
  folder_.Write("D.CNC", Disk({"\"[D]\",\"Version 1.0\"", "\";7;15/09/99;\"", "\";7;01/02/2003;\"",
                               "\";7;;\"", "\"[CONFIG]\""}));
  CLS_Fichier_Sequentiel fichier;
  fichier.nom_fichier(Path("D.CNC"));
  fichier.design_fichier("D");
  Declare(fichier, {Donnee_Date, Donnee_Date, Donnee_Date});
  ASSERT_TRUE(fichier.Charger(false));
  // A date read from the file stays the text it was, with its short year. Only an empty field
  // becomes a date value, day 0.
  EXPECT_EQ(fichier.Get_valeur(1)->Value(), Variant("15/09/99"));
  EXPECT_EQ(fichier.Get_valeur(2)->Value(), Variant("01/02/2003"));
  EXPECT_EQ(fichier.Get_valeur(3)->Value(), Variant::Date(0));
  // Loading and saving without any change still rewrites the file: the short year gets its
  // century, and the empty date becomes day 0 written out, 30/12/1899.
  ASSERT_TRUE(fichier.Enregistrer());
  EXPECT_EQ(folder_.Read("D.CNC"), Disk({"\"[D]\",\"Version 1.0\"", "\";7;15/09/1999;\"",
                                         "\";7;01/02/2003;\"", "\";7;30/12/1899;\"", "\"[CONFIG]\""}));
}

TEST_F(FichierSequentielTest, TheDeclaredTypeStaysInForceUnlessTypesComeFromTheFile) {
  // The line announces code 8, a text, while the object declares a number, so the two loads below
  // can be told apart.
  folder_.Write("T.CNC", Disk({"\"[T]\",\"Version 1.0\"", "\"nom;8;12,5;\"", "\"[CONFIG]\""}));
  CLS_Fichier_Sequentiel fichier;
  fichier.nom_fichier(Path("T.CNC"));
  fichier.design_fichier("T");
  Declare(fichier, {Donnee_Nombre});

  ASSERT_TRUE(fichier.Charger(false));
  EXPECT_EQ(fichier.Get_valeur(1)->type_donnee(), Donnee_Nombre);
  // Read as a number, "12,5" stops at the comma and gives 12.
  EXPECT_EQ(fichier.Get_valeur(1)->Value(), Variant(12.0));
  EXPECT_EQ(fichier.Get_valeur(1)->Designation(), "nom");

  // With true the type on the line replaces the declared one, in the object too, and the text is
  // kept whole.
  ASSERT_TRUE(fichier.Charger(true));
  EXPECT_EQ(fichier.Get_valeur(1)->type_donnee(), Donnee_Texte);
  EXPECT_EQ(fichier.Get_valeur(1)->Value(), Variant("12,5"));
}

TEST_F(FichierSequentielTest, ValuesAreMatchedByPosition) {
  struct Case {
    std::string name;
    std::vector<std::string> lines;
    std::vector<Variant> expected;
  };
  // Lines too many are dropped and values without a line keep their initial value. Reading starts
  // at the header with the right designation: in the fourth row the 8 under [Q] is passed over and
  // the 3 under [P] fills value 1. Without that header nothing is read, and without [CONFIG] the
  // end of the file ends the values.
  const std::vector<Case> cases = {
      {"fewer lines", {"\"[P]\",\"Version 1.0\"", "\";9;5;\"", "\"[CONFIG]\""},
       {std::int32_t{5}, std::int32_t{0}, ""}},
      {"extra lines", {"\"[P]\",\"Version 1.0\"", "\";9;1;\"", "\";9;2;\"", "\";8;c;\"", "\";8;x;\"",
                       "\";8;y;\"", "\"[CONFIG]\""},
       {std::int32_t{1}, std::int32_t{2}, "c"}},
      {"no [CONFIG]", {"\"[P]\",\"Version 1.0\"", "\";9;1;\""}, {std::int32_t{1}, std::int32_t{0}, ""}},
      {"header after other items", {"\"[Q]\",\"Version 1.0\"", "\";9;8;\"", "\"[P]\",\"Version 1.0\"",
                                    "\";9;3;\"", "\"[CONFIG]\""},
       {std::int32_t{3}, std::int32_t{0}, ""}},
      {"no header", {"\";9;8;\"", "\";9;9;\"", "\"[CONFIG]\""}, {std::int32_t{0}, std::int32_t{0}, ""}},
      {"empty file", {}, {std::int32_t{0}, std::int32_t{0}, ""}},
  };
  for (const auto& c : cases) {
    folder_.Write("P.CNC", Disk(c.lines));
    CLS_Fichier_Sequentiel fichier;
    fichier.nom_fichier(Path("P.CNC"));
    fichier.design_fichier("  P ");  // the header is the trimmed designation
    Declare(fichier, {Donnee_Entier_Long, Donnee_Entier_Long, Donnee_Texte});
    // Stands for a value left from earlier use. In the first row there is no line for it and 0 is
    // expected, so loading has to reset the values before it reads.
    fichier.Get_valeur(2)->Value(std::int32_t{42});  // replaced by its initial value
    // True even for an empty file or one without the header: a caller cannot learn from the result
    // that no value was read.
    ASSERT_TRUE(fichier.Charger(false)) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(fichier.Get_valeur(static_cast<std::int16_t>(i + 1))->Value(), c.expected[i])
          << c.name << ", value " << i + 1;
    }
  }
}

TEST_F(FichierSequentielTest, AMissingFileIsCreatedEmptyAndLeavesTheInitialValues) {
  auto fichier = Parameters();
  // A missing file is no failure: it is created with no content, not even a header, and loading
  // returns true.
  ASSERT_TRUE(fichier->Charger(false));
  EXPECT_TRUE(std::filesystem::exists(folder_.host() / "PAR.CNC"));
  EXPECT_EQ(folder_.Read("PAR.CNC"), "");
  for (std::int16_t number = 1; number <= 9; ++number) {
    EXPECT_EQ(platform::vb::Compare(fichier->Get_valeur(number)->Value(), std::int16_t{0}), 0) << number;
  }
  EXPECT_EQ(fichier->Get_valeur(10)->Value(), Variant(false));
  EXPECT_EQ(fichier->Get_valeur(12)->Value(), Variant(""));
  // The initial date is Null, unlike an empty date field read from a line, which gives day 0.
  EXPECT_TRUE(fichier->Get_valeur(20)->Value().IsNull());
  EXPECT_EQ(fichier->Get_valeur(25)->Value(), Variant(std::int32_t{0}));
}

TEST_F(FichierSequentielTest, AFileThatCannotBeWrittenGivesFalseAndChangesNothing) {
  auto fichier = Parameters("NOFOLDER\\PAR.CNC");
  test_support::ScriptedInteraction boxes;
  // The boxes come in this order. The second names PAR.000 and not PAR.CNC, because saving first
  // writes a temporary copy beside the target, and it is that copy which cannot be opened.
  boxes.ExpectBox("Ce chemin d'accès n'existe pas.");
  boxes.ExpectBoxStartingWith("FileOpener : " + Path("NOFOLDER\\PAR.000"));
  EXPECT_FALSE(fichier->Enregistrer());
  EXPECT_FALSE(std::filesystem::exists(folder_.host() / "NOFOLDER"));
}

TEST_F(FichierSequentielTest, SavingReplacesTheTargetWhole) {
  // The old content is much longer than what is saved, so writing over its beginning only would
  // leave tildes at the end.
  folder_.Write("PAR.CNC", std::string(5000, '~'));
  auto fichier = Parameters();
  ASSERT_TRUE(fichier->Enregistrer(Path("PAR.CNC")));
  auto relu = Parameters();
  ASSERT_TRUE(relu->Charger(false));
  EXPECT_EQ(folder_.Read("PAR.CNC").find('~'), std::string::npos);
}

TEST_F(FichierSequentielTest, GetValeurOutsideTheValues) {
  auto fichier = Parameters();
  // Past the last value and below zero the result is null, so a caller with a computed number has
  // to test it.
  EXPECT_EQ(fichier->Get_valeur(26), nullptr);
  EXPECT_EQ(fichier->Get_valeur(-1), nullptr);
  // Number 0 gives a real object that accepts a value, but saving starts at 1 and what it holds is
  // lost.
  auto zero = fichier->Get_valeur(0);
  ASSERT_NE(zero, nullptr);
  zero->type_donnee(Donnee_Texte);
  zero->Value("jamais écrit");
  ASSERT_TRUE(fichier->Enregistrer());
  EXPECT_EQ(folder_.Read("PAR.CNC").find("jamais"), std::string::npos);
}

TEST_F(FichierSequentielTest, SetValeurCopiesAndSharesOnlyTheNestedObject) {
  CLS_Fichier_Sequentiel fichier;
  auto entreprise = std::make_shared<CLS_Entreprise>();
  CLS_Propriete modele;
  modele.Designation("Société");
  modele.type_donnee(Donnee_Texte);
  modele.Value("v");
  modele.donnee(entreprise);
  // Set on an empty file: the places before 3 are created as well.
  fichier.Set_valeur(3, modele);
  ASSERT_NE(fichier.Get_valeur(2), nullptr);  // the array grew to the index
  auto trois = fichier.Get_valeur(3);
  EXPECT_NE(trois.get(), &modele);
  EXPECT_EQ(trois->Designation(), "Société");
  EXPECT_EQ(trois->Value(), Variant("v"));
  // The copy is separate but the nested object is not: both hold the same CLS_Entreprise, so a
  // change made through one shows in the other.
  EXPECT_EQ(trois->donnee(), entreprise);

  CLS_Propriete sans_objet;
  sans_objet.type_donnee(Donnee_Entier_Long);
  // The model has no nested object. Its other fields are copied into the existing object, so
  // pointers already obtained with Get_valeur stay valid.
  fichier.Set_valeur(3, sans_objet);
  EXPECT_EQ(fichier.Get_valeur(3), trois);  // the file's own object stays in place
  EXPECT_EQ(trois->donnee(), entreprise);   // and keeps its nested object

  auto ajoutee = std::make_shared<CLS_Propriete>();
  // Unlike Set_valeur, this keeps the very object it is given, and places it after the last value,
  // here at number 4.
  fichier.Propriete_Add(ajoutee);
  EXPECT_EQ(fichier.Get_valeur(4), ajoutee);
}

TEST_F(FichierSequentielTest, ACompanyValueRoundTripsThroughTheFile) {
  CLS_Fichier_Sequentiel fichier;
  fichier.nom_fichier(Path("E.CNC"));
  fichier.design_fichier("E");
  Declare(fichier, {Donnee_Entreprise, Donnee_Entier_Long});
  // Declaring the company type is enough to get a nested record. The test stops here if there is
  // none, as the lines below use it directly.
  ASSERT_NE(fichier.Get_valeur(1)->donnee(), nullptr);
  fichier.Get_valeur(1)->Value("");
  fichier.Get_valeur(1)->donnee()->Chaine_Commande_Affectation("Int;Soc;Adr;75001;L1;L2;Tel;Fax;");
  fichier.Get_valeur(2)->Value(std::int32_t{9});
  ASSERT_TRUE(fichier.Enregistrer());

  CLS_Fichier_Sequentiel relu;
  relu.nom_fichier(Path("E.CNC"));
  relu.design_fichier("E");
  Declare(relu, {Donnee_Entreprise, Donnee_Entier_Long});
  ASSERT_TRUE(relu.Charger(false));
  EXPECT_EQ(relu.Get_valeur(1)->donnee()->Chaine_Commande_Creation(";"), "Int;Soc;Adr;75001;L1;L2;Tel;Fax;");
  // Get_valeur has its own numbering: 2 is the postal code, though it is the fourth field of the
  // text.
  EXPECT_EQ(relu.Get_valeur(1)->donnee()->Get_valeur(2), Variant("75001"));
  // The company's line holds eight more fields than an ordinary one. The 9 read here shows that
  // they did not spill into the next value.
  EXPECT_EQ(relu.Get_valeur(2)->Value(), Variant(std::int32_t{9}));
}

TEST_F(FichierSequentielTest, InitialiserRefusesTypesWithoutAnInitialValue) {
  CLS_Fichier_Sequentiel fichier;
  CLS_Propriete modele;
  modele.type_donnee(Donnee_Octet);
  modele.Value(std::uint8_t{5});
  fichier.Set_valeur(1, modele);
  test_support::ScriptedInteraction boxes;
  // A byte has no initial value: the box is shown and the value stays 5, yet Initialiser still
  // returns true.
  boxes.ExpectBox("Err : CLS_Fichier_Sequentiel / Initialiser / CP 01");
  EXPECT_TRUE(fichier.Initialiser());
  EXPECT_EQ(fichier.Get_valeur(1)->Value(), Variant(std::uint8_t{5}));
}

}  // namespace
