/*
 * Checks how a typed property and a company record turn into text with semicolons and back. A
 * property is written as its designation, its type code and its value, and the code decides how
 * the value is converted in both directions. A property of the company type carries the eight
 * fields of its record after its value, so the two classes share one line and a semicolon inside a
 * field would shift all that follows. Tests that depend on the decimal separator or on a message
 * box set these up before they call the conversion.
 */
#include "framework/cls_entreprise.h"
#include "framework/cls_propriete.h"

#include "platform/vb/dates.h"
#include "platform/vb/variant.h"
#include "separateur_decimal.h"
#include "test_support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::vb::Variant;

// The value that a text read back gives for a type code.
Variant ValueRead(std::int16_t type, const std::string& text) {
  CLS_Propriete propriete;
  // The type travels in the text itself, so a new property needs no declaration: type 9 with "61"
  // is read from ";9;61;", where the first field is an empty designation.
  propriete.Chaine_Commande_Affectation(";" + std::to_string(type) + ";" + text + ";", ";");
  return propriete.Value();
}

struct ReadCase {
  std::int16_t type;
  std::string text;
  Variant expected;
};

TEST(CLS_Propriete, ConvertsATextReadBackByItsType) {
  const framework_test::SeparateurDecimal comma(',');
  // Points that are easy to break: a plain number knows only the point, even under a comma locale,
  // and a positive decimal loses its sign. Yes/no is case-sensitive, so "vrai" is false. A date
  // with slashes stays text, digits alone are a day number, and one out of range gives today. A
  // byte over 255 gives 0 and not a wrapped value.
  const std::vector<ReadCase> cases = {
      {Donnee_Nombre, "12,5", 12.0},  // the leading number, "." as decimal point
      {Donnee_Nombre, "12.5", 12.5},
      {Donnee_Nombre, "abc", 0.0},
      {Donnee_Decimal, "", std::int16_t{0}},
      {Donnee_Decimal_Positif, "-3,5", 3.5},
      {Donnee_Decimal_Positif, "-3.5", 3.5},
      {Donnee_Oui_Non, "Faux", false},
      {Donnee_Oui_Non, "False", false},
      {Donnee_Oui_Non, "0", false},
      {Donnee_Oui_Non, "", false},
      {Donnee_Oui_Non, "vrai", false},
      {Donnee_Oui_Non, "Vrai", true},
      {Donnee_Oui_Non, "True", true},
      {Donnee_Oui_Non, "1", true},
      {Donnee_Oui_Non, "-1", true},
      {Donnee_Entreprise, "x y", "x y"},
      {Donnee_Quelconque, " 12 ", " 12 "},
      {Donnee_Date, "", Variant::Date(0)},  // 30 December 1899
      {Donnee_Date, "15/09/99", "15/09/99"},
      {Donnee_Date, "15/09/1999", "15/09/1999"},
      {Donnee_Date, "36418", Variant::Date(36418)},
      {Donnee_Date, "99999999", Variant::Date(platform::vb::Today())},
      {Donnee_Texte, "Bibliothèque", "Bibliothèque"},
      {Donnee_Entier_Long, "61", std::int32_t{61}},
      {Donnee_Entier_Long, "", std::int32_t{0}},
      {Donnee_Entier_Long, "abc", std::int32_t{0}},
      {Donnee_Octet, "200", std::uint8_t{200}},
      {Donnee_Octet, "300", std::uint8_t{0}},
      {Donnee_Octet, "abc", std::uint8_t{0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValueRead(c.type, c.text), c.expected) << "type " << c.type << " \"" << c.text << '"';
  }
}

// Here both separators give 12.5, unlike a plain number, which would stop at the comma.
TEST(CLS_Propriete, ReadsADecimalWithEitherSeparatorWhateverTheLocale) {
  for (const char locale : {',', '.'}) {
    const framework_test::SeparateurDecimal separator(locale);
    EXPECT_EQ(ValueRead(Donnee_Decimal, "12,5"), Variant(12.5)) << locale;
    EXPECT_EQ(ValueRead(Donnee_Decimal, "12.5"), Variant(12.5)) << locale;
  }
}

TEST(CLS_Propriete, AnUnknownTypeIsRefusedWithAnEmptyValue) {
  test_support::ScriptedInteraction boxes;
  // Code 11 is not a known type. The text is not kept as it stands: the user is told and the value
  // is Empty.
  boxes.ExpectBox("Err : CLS_Propriete / Filtre_Donnee / CP 1");
  EXPECT_TRUE(ValueRead(11, "x").IsEmpty());
}

TEST(CLS_Propriete, AffectationKeepsTheTypeWhenTheTextGivesNone) {
  CLS_Propriete propriete;
  propriete.Designation("ancienne");
  propriete.type_donnee(Donnee_Entier_Long);
  // The second field is blank, so the declared type stays and also governs the conversion: "61"
  // becomes a long integer and not a text.
  propriete.Chaine_Commande_Affectation(";;61;", ";");
  EXPECT_EQ(propriete.Designation(), "");  // field 1 always replaces it
  EXPECT_EQ(propriete.type_donnee(), Donnee_Entier_Long);
  EXPECT_EQ(propriete.Value(), Variant(std::int32_t{61}));
}

TEST(CLS_Propriete, SemicolonsInAValueAreReplacedAfterABoxEach) {
  test_support::ScriptedInteraction boxes;
  const std::string message =
      "Err : CLS_Propriete / Chaine_commande_creation / CP 01 : Caractère point-virgule interdit";
  // Two boxes, one for the designation and one for the value. The value holds two semicolons but
  // causes a single box.
  boxes.ExpectBox(message).ExpectBox(message);
  CLS_Propriete propriete;
  propriete.Designation("nom;court");
  propriete.type_donnee(Donnee_Texte);
  propriete.Value("a;b;c");
  EXPECT_EQ(propriete.Chaine_Commande_Creation(";"), "nom,court;8;a,b,c;");
  // Writing is not neutral here: the corrected text also replaces the value held by the property.
  EXPECT_EQ(propriete.Value(), Variant("a,b,c"));
}

struct TextCase {
  std::int16_t type;
  Variant value;
  std::string expected;
};

TEST(CLS_Propriete, WritesValuesInTheirTextForm) {
  for (const char locale : {',', '.'}) {
    const framework_test::SeparateurDecimal separator(locale);
    // Only decimals follow the separator in force. The other rows must give the same text under
    // both, with yes/no in French words.
    const std::string decimal = locale == ',' ? "12,5" : "12.5";
    const std::vector<TextCase> cases = {
        {Donnee_Nombre, std::int16_t{0}, ";1;0;"},
        {Donnee_Decimal, 12.5, ";2;" + decimal + ";"},
        {Donnee_Oui_Non, false, ";4;Faux;"},  // whatever the locale
        {Donnee_Oui_Non, true, ";4;Vrai;"},
        {Donnee_Date, Variant::Null(), ";7;;"},
        {Donnee_Date, Variant::Date(36418), ";7;15/09/1999;"},
        {Donnee_Date, "15/09/99", ";7;15/09/1999;"},  // a date kept as read gets its full year
        {Donnee_Date, "15/09/1999", ";7;15/09/1999;"},
        {Donnee_Texte, "Bibliothèque Standard", ";8;Bibliothèque Standard;"},
        {Donnee_Entier_Long, std::int32_t{61}, ";9;61;"},
    };
    for (const auto& c : cases) {
      CLS_Propriete propriete;
      propriete.type_donnee(c.type);
      propriete.Value(c.value);
      EXPECT_EQ(propriete.Chaine_Commande_Creation(";"), c.expected) << c.value << " / " << locale;
    }
  }
}

// A record with a different text in each field, so that two fields exchanged by mistake cannot go
// unnoticed. The order is that of the text form, with the telephone and the fax last.
CLS_Entreprise FullCompany() {
  CLS_Entreprise entreprise;
  entreprise.Chaine_Commande_Affectation("Intitulé;Société;1 rue des Œillets;75001;L1;L2;01 02;03 04;");
  return entreprise;
}

TEST(CLS_Entreprise, TextFormRoundTripsAllEightFields) {
  const CLS_Entreprise original = FullCompany();
  const std::string text = original.Chaine_Commande_Creation(";");
  EXPECT_EQ(text, "Intitulé;Société;1 rue des Œillets;75001;L1;L2;01 02;03 04;");
  CLS_Entreprise copy;
  copy.Chaine_Commande_Affectation(text);
  // Comparing the whole text also covers L1 and L2, which the checks below do not read one by one.
  EXPECT_EQ(copy.Chaine_Commande_Creation(";"), text);
  EXPECT_EQ(copy.Intitule(), "Intitulé");
  EXPECT_EQ(copy.Designation(), "Société");
  EXPECT_EQ(copy.Adresse(), "1 rue des Œillets");
  EXPECT_EQ(copy.Code_Postal(), "75001");
  EXPECT_EQ(copy.Telephone(), "01 02");
  EXPECT_EQ(copy.Fax(), "03 04");
}

TEST(CLS_Entreprise, ASemicolonInAFieldDoesNotShiftTheOthers) {
  CLS_Entreprise original = FullCompany();
  // Written as it stands, this semicolon would cut the address in two: "1 rue" would be read as
  // the postal code and each later field would move by one. It becomes a comma instead.
  original.Adresse("Bât. A; 1 rue");
  CLS_Entreprise copy;
  copy.Chaine_Commande_Affectation(original.Chaine_Commande_Creation(";"));
  EXPECT_EQ(copy.Adresse(), "Bât. A, 1 rue");
  EXPECT_EQ(copy.Code_Postal(), "75001");
  EXPECT_EQ(copy.Fax(), "03 04");
}

TEST(CLS_Entreprise, NumberedFieldsAccess) {
  CLS_Entreprise entreprise = FullCompany();
  // These numbers do not follow the order of the text form: the address is 1 and the title, first
  // in the text, is 6.
  const std::vector<std::pair<std::int32_t, std::string>> fields = {
      {1, "1 rue des Œillets"}, {2, "75001"}, {3, "Société"}, {4, "01 02"}, {5, "03 04"}, {6, "Intitulé"},
  };
  for (const auto& [index, text] : fields) {
    EXPECT_EQ(entreprise.Get_valeur(index), Variant(text)) << index;
    // The fields hold text, so the integer 7 comes back as "7".
    entreprise.Set_valeur(index, std::int16_t{7});
    EXPECT_EQ(entreprise.Get_valeur(index), Variant("7")) << index;
  }
  // Numbers outside 1 to 6 read as Empty, which differs from a field that exists and holds an
  // empty text.
  EXPECT_TRUE(entreprise.Get_valeur(0).IsEmpty());
  EXPECT_TRUE(entreprise.Get_valeur(7).IsEmpty());
  entreprise.Set_valeur(7, "x");  // ignored
  // Null is stored as an empty text, so reading the field afterwards gives "" and not Null.
  entreprise.Set_valeur(1, Variant::Null());
  EXPECT_EQ(entreprise.Get_valeur(1), Variant(""));
}

TEST(CLS_Propriete, ACompanyValueCarriesItsRecordAfterTheValue) {
  CLS_Propriete propriete;
  propriete.type_donnee(Donnee_Entreprise);
  propriete.Value("");
  propriete.donnee(std::make_shared<CLS_Entreprise>(FullCompany()));
  const std::string text = propriete.Chaine_Commande_Creation(";");
  // Empty designation, code 5, empty value, then the eight fields of the record. The empty value
  // keeps its semicolon, or the title would be read in its place.
  EXPECT_EQ(text, ";5;;Intitulé;Société;1 rue des Œillets;75001;L1;L2;01 02;03 04;");

  CLS_Propriete copy;
  // The copy is given a blank record to fill before the text is read.
  copy.donnee(std::make_shared<CLS_Entreprise>());
  copy.Chaine_Commande_Affectation(text, ";");
  EXPECT_EQ(copy.type_donnee(), Donnee_Entreprise);
  EXPECT_EQ(copy.donnee()->Chaine_Commande_Creation(";"), FullCompany().Chaine_Commande_Creation(";"));
}

}  // namespace
