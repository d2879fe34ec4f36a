/*
 * Checks how values are turned into numbers, formatted text and typed properties when the system's
 * decimal separator may be a comma or a point. The conversion learns the system's separator, turns
 * the other one into it and lets the system read the text; unreadable input becomes zero without
 * an error. If the system's separator changes afterwards, a failed conversion also shows a warning
 * naming the learned one. Text for display has a decimal comma under both systems, so the same
 * tables run under each. Tests must therefore set the separator before the first conversion.
 */
#include "framework/gestwin.h"
#include "framework/gestwin_texte_affiche.h"

#include "platform/vb/locale.h"
#include "platform/vb/variant.h"
#include "separateur_decimal.h"
#include "test_support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::app::Answer;
using platform::vb::Variant;

// The zero given for blank or unreadable input is a 16-bit integer, while a number that was read
// is expected as a double.
const std::int16_t kZero = 0;

struct NumberCase {
  Variant value;
  Variant expected;
};

void ExpectNumbers(const std::vector<NumberCase>& cases) {
  for (const auto& c : cases) EXPECT_EQ(GESTWIN::Valeur_Numerique(c.value), c.expected) << c.value;
}

TEST(Valeur_Numerique, ReadsEitherSeparatorUnderACommaSystem) {
  const framework_test::SeparateurDecimal comma(',');
  // Under a comma system "3.25" becomes "3,25" before it is read. "1.2.3" becomes "1,2.3", which
  // is no number, so the result is zero. Values that are already numbers pass through as doubles.
  ExpectNumbers({
      {"3.25", 3.25},
      {"12,5", 12.5},
      {" -7 ", -7.0},
      {"1,5E2", 150.0},
      {2.5, 2.5},
      {std::int16_t{4}, 4.0},
      {"   ", kZero},
      {"", kZero},
      {Variant(), kZero},
      {"abc", kZero},      // unreadable, and no box
      {"1 234,5", kZero},  // the system's conversion takes no blank inside a number
      {"1.2.3", kZero},    // only the first separator is turned
  });
  EXPECT_EQ(GESTWIN::Separateur_Decimal_Appris(), ",");
}

TEST(Valeur_Numerique, ReadsEitherSeparatorUnderAPointSystem) {
  const framework_test::SeparateurDecimal point('.');
  ExpectNumbers({
      {"3,25", 3.25},
      {"12.5", 12.5},
      {2.5, 2.5},
      {"   ", kZero},
      {"abc", kZero},
      {"1,2,3", kZero},
  });
  EXPECT_EQ(GESTWIN::Separateur_Decimal_Appris(), ".");
}

// One change of separator during a run. The text is chosen so that, once rewritten with the
// learned separator, the changed system cannot read it.
struct ChangeCase {
  char learned;
  char changed_to;
  std::string unreadable;  // a decimal text that the changed system no longer reads
  Answer answer;
};

TEST(Valeur_Numerique, WarnsWhenTheSystemSeparatorChangedAndAConversionFails) {
  const std::vector<ChangeCase> cases = {
      {',', '.', "2.5", Answer::OK},
      {',', '.', "2,5", Answer::Cancel},
      {'.', ',', "2,5", Answer::OK},
  };
  for (const auto& c : cases) {
    const framework_test::SeparateurDecimal system(c.learned);
    // The order matters: this call must learn the separator before the system changes. Otherwise
    // the new one would be learned and no mismatch could arise.
    EXPECT_EQ(GESTWIN::Valeur_Numerique("1"), Variant(1.0));  // learns the separator
    platform::vb::SetDecimalSeparator(c.changed_to);

    test_support::ScriptedInteraction boxes;
    // "7" holds no separator and is read under both systems. The change alone shows nothing; only
    // a conversion that fails afterwards does.
    EXPECT_EQ(GESTWIN::Valeur_Numerique("7"), Variant(7.0));  // read all the same: no box
    ASSERT_TRUE(boxes.Shown().empty());

    boxes.ExpectBox(std::string("La configuration de Windows a été modifiée en cours d'exécution.\r"
                                "Il est nécessaire de spécifier comme séparateur décimale le caractère [") +
                        c.learned +
                        "] avant de terminer votre travail.\r"
                        "Le séparateur décimal doit être modifier afin de terminer l'exécution du programme...",
                    c.answer);
    // With "," learned and "." set, "2.5" is turned into "2,5" and fails. The result is zero after
    // OK and after Cancel alike.
    EXPECT_EQ(GESTWIN::Valeur_Numerique(c.unreadable), Variant(kZero)) << c.unreadable;
    ASSERT_EQ(boxes.Shown().size(), 1U);
    EXPECT_EQ(boxes.Shown()[0].title, "Séparateur Décimal");
    EXPECT_EQ(boxes.Shown()[0].buttons, platform::app::Buttons::OKCancel);
    EXPECT_EQ(boxes.Shown()[0].icon, platform::app::Icon::Stop);
    // The changed separator is not learned, so the warning keeps naming the one that must be
    // restored.
    EXPECT_EQ(GESTWIN::Separateur_Decimal_Appris(), std::string(1, c.learned));
  }
}

struct FormatCase {
  Variant value;
  std::string format;
  std::string expected;
};

TEST(Nombre_Formate, AlwaysWritesADecimalComma) {
  // Texts are read as numbers first, so "2,5" and "2.5" give the same result, and "abc" is
  // formatted as zero, "0,0". The format string itself uses a point even though the result has a
  // comma.
  const std::vector<FormatCase> cases = {
      {2.5, "0.00", "2,50"},
      {std::int16_t{3}, "0.0", "3,0"},
      {-0.125F, "0.000", "-0,125"},
      {"2,5", "0.0", "2,5"},
      {"2.5", "0.0", "2,5"},
      {"abc", "0.0", "0,0"},
      {12.0, "0", "12"},
  };
  for (const char system : {',', '.'}) {
    const framework_test::SeparateurDecimal separator(system);
    for (const auto& c : cases) {
      EXPECT_EQ(GESTWIN::Nombre_Formate(c.value, c.format), Variant(c.expected))
          << c.value << " with \"" << c.format << "\", system separator " << system;
    }
  }
}

// A cell writes a real with the comma the sheet writes, whatever the system's separator;
// whole numbers, texts (kept as typed) and Null are left as they are.
TEST(Texte_Affiche, WritesARealWithTheSheetsComma) {
  // The single-precision 0.43F must show as "0,43", without the extra digits it gets when widened
  // to a double. The text "-10.5" keeps its point because it is not converted.
  const std::vector<std::pair<Variant, std::string>> cases = {
      {0.43F, "0,43"}, {-11.5, "-11,5"}, {12.0, "12"}, {std::int16_t{-25}, "-25"},
      {"-10.5", "-10.5"}, {Variant::Null(), ""},
  };
  for (const char system : {',', '.'}) {
    const framework_test::SeparateurDecimal separator(system);
    for (const auto& [value, expected] : cases) {
      EXPECT_EQ(GESTWIN::Texte_Affiche(value), expected) << value << ", system separator " << system;
    }
  }
}

struct TypeCase {
  Variant value;
  std::int32_t type;
  Variant expected;
};

TEST(Type_Conversion_valide, ConvertsToThePropertyType) {
  const framework_test::SeparateurDecimal comma(',');
  // Type 1 gives a 16-bit integer, 2 a number, 3 a number without its sign, 8 a text and 9 a
  // 32-bit integer. Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. A value out
  // of range gives zero and is not cut: 40000 is above 32767, and 5e9 above 2147483647.
  const std::vector<TypeCase> cases = {
      {12.5, 1, std::int16_t{12}},  // halves to even
      {13.5, 1, std::int16_t{14}},
      {-2.5, 1, std::int16_t{-2}},
      {"2,5", 1, std::int16_t{2}},
      {"x", 1, kZero},
      {40000.0, 1, kZero},  // beyond 16 bits
      {"2,5", 2, 2.5},
      {"2.5", 2, 2.5},
      {"x", 2, kZero},
      {"-2,5", 3, 2.5},
      {"", 3, kZero},
      {12.5, 8, "12,5"},
      {"abc", 8, "abc"},
      {Variant::Null(), 8, ""},
      {2.5, 9, std::int32_t{2}},
      {3.5, 9, std::int32_t{4}},
      {"100000", 9, std::int32_t{100000}},
      {"x", 9, kZero},
      {5e9, 9, kZero},  // beyond 32 bits
  };
  for (const auto& c : cases) {
    // A local copy goes to the call, so the check below can tell whether the call changed it.
    std::int32_t type = c.type;
    EXPECT_EQ(GESTWIN::Type_Conversion_valide(c.value, type), c.expected) << c.value << " as type " << c.type;
    EXPECT_EQ(type, c.type);
  }
}

TEST(Type_Conversion_valide, ReportsATypeItDoesNotConvert) {
  // These types end in a box and an empty Variant, which a caller can tell from the zero given for
  // an unreadable value of a known type.
  for (std::int32_t type : {0, 4, 5, 210}) {
    test_support::ScriptedInteraction boxes;
    boxes.ExpectBox("Err : GESTWIN / Type_Conversion_valide / CP 01");
    EXPECT_EQ(GESTWIN::Type_Conversion_valide(12.5, type), Variant()) << type;
  }
}

}  // namespace
