// The lines of a link property without owner property hang on the element's number, as
// Dovrane's départements hold their weather-station links: a transfer, a copy and a paste
// carry them under the copy's number, and a deletion takes them along.

#include "transfer_fixture.h"

#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <functional>
#include <ostream>

namespace {

using platform::app::Answer;
using test_support::CatalogueBuilder;

// Table 1 "DEPARTEMENT": 1 code, 2 number (8, UNIQUE), 3 name (8), 4 stations (200 to
// "STATION", no owner property); table 2 "STATION": 1 code (9), 2 the département's key (8),
// 3 station (8), 4 rank (1).
CatalogueBuilder Linked() {
  // The fourth property names its link table in the format, and records give it no value: the
  // lines are found through the key in STATION. UNIQUE on the number is what forces a copy of 22
  // to take another number where 22 exists.
  CatalogueBuilder catalogue("DEPARTEMENTS");
  catalogue.Table(1, "DEPARTEMENT")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
      .Property({.number = 2, .type = 8, .width = 8, .designation = "Numéro", .formula = "UNIQUE"})
      .Property({.number = 3, .type = 8, .width = 20, .designation = "Nom"})
      .Property({.number = 4, .type = 200, .width = 2, .designation = "Stations", .format = "STATION"})
      .Table(2, "STATION")
      .Property({.number = 1, .type = 9, .width = 4, .designation = "Code"})
      .Property({.number = 2, .type = 8, .width = 30, .designation = "Département"})
      .Property({.number = 3, .type = 8, .width = 30, .designation = "Station"})
      .Property({.number = 4, .type = 1, .width = 2, .designation = "Rang"})
      .Parameter(6, "3")
      .Parameter(15, "Départements")
      .Parameter(16, "Département");
  return catalogue;
}

// 22 with two stations, Corsica's 2A with one, and the Aisne (02, key 2) with one.
CatalogueBuilder Source() {
  // The Aisne's line has key "2" while the element's number is "02", so a comparison of plain text
  // would miss it. A comparison by Val alone would go wrong the other way, since Val("2A") is 2 as
  // well and Corsica would share the Aisne's lines.
  return Linked()
      .Record(1, {std::int16_t{1}, "22", "COTES-D'ARMOR"})
      .Record(1, {std::int16_t{2}, "2A", "CORSE-DU-SUD"})
      .Record(1, {std::int16_t{3}, "02", "AISNE"})
      .Record(2, {std::int32_t{1}, "22", "7117", std::int16_t{1}})
      .Record(2, {std::int32_t{2}, "22", "7100", std::int16_t{2}})
      .Record(2, {std::int32_t{3}, "2A", "2001", std::int16_t{1}})
      .Record(2, {std::int32_t{4}, "2", "0201", std::int16_t{1}});
}

// Declared ahead because Case holds a function on the fixture, while the fixture takes Case as its
// parameter.
class LinksByNumber;

struct Case {
  std::string name;
  std::function<void(LinksByNumber&)> action;
  bool target_holds_22;
  const char* source_links;  // "key|station;" in record order
  const char* target_links;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name where it would
// otherwise dump the bytes of the structure.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The operations are public because the lambdas of the cases call them from outside the class.
class LinksByNumber : public TransferTest, public testing::WithParamInterface<Case> {
 public:
  static std::string Links(CLS_Bib_ouverture& store) {
    // Station lines can be read only while table 2 is the loaded one, so it is loaded here and
    // table 1 is put back before returning.
    std::int16_t table = 2;
    store.Fichier_Propriete_charge("", table);
    std::string text;
    // The walk ends at the first record whose code is not above zero. A hole left by a deletion
    // would therefore cut the text short and fail the comparison.
    for (std::int32_t n = 1; platform::vb::Val(Text(store.Element_Charge(1, std::int16_t{0}, n))) > 0; ++n) {
      text += Text(store.Element_Charge(2, std::int16_t{0}, n)) + "|" + Text(store.Element_Charge(3, std::int16_t{0}, n)) + ";";
    }
    table = 1;
    store.Fichier_Propriete_charge("", table);
    return text;
  }
  // Checks on, no question: a number the target holds is made free.
  void Transfer(const std::string& list) {
    bool checks = true;
    bool questions = false;
    std::string unique;
    platform::ui::Node* node = nullptr;
    ASSERT_TRUE(source.Element_deplace("", list, target, "##1##", nullptr, nullptr, nullptr, node, checks, questions, unique));
  }
  void CopyAndPaste(const std::string& list) {
    std::string family = "##1##";
    std::string copied = list;
    ASSERT_TRUE(source.Element_Copie(family, copied));
    // Announced after the copy and before the paste, since the question belongs to the paste. Yes
    // lets the paste go on, and the copy of 22 ends up as 2200.
    boxes.ExpectBoxStartingWith("Attention, l'élément", Answer::Yes);
    platform::ui::Node* node = nullptr;
    // The paste goes into the source store itself, so the target stays empty in this case.
    ASSERT_NE(source.Element_Colle(nullptr, node, 0, "##1##"), "");
  }
  void Delete(const std::string& list) {
    std::int16_t no_filter = 0;
    ASSERT_TRUE(source.Element_supprime(list, nullptr, nullptr, "", no_filter));
  }

 private:
  static std::string Text(const platform::vb::Variant& value) { return platform::vb::Trim(platform::vb::CStr(value)); }
};

TEST_P(LinksByNumber, TheLinesFollowTheirElementsNumber) {
  Open(source, Source(), "SOURCE.CAT");
  CatalogueBuilder target_catalogue = Linked();
  if (GetParam().target_holds_22) {
    // The target's 22 has a line of its own, 9999, which must neither be lost nor pass to the
    // arriving element.
    target_catalogue.Record(1, {std::int16_t{1}, "22", "AUTRE"}).Record(2, {std::int32_t{1}, "22", "9999", std::int16_t{1}});
  }
  Open(target, target_catalogue, "CIBLE.CAT");
  GetParam().action(*this);
  // Both stores are read after each operation, so that a line lost or added on the side that
  // should not change is noticed too.
  EXPECT_EQ(Links(source), GetParam().source_links);
  EXPECT_EQ(Links(target), GetParam().target_links);
}

constexpr const char* kSourceLinks = "22|7117;22|7100;2A|2001;2|0201;";

// The list names codes, not numbers: "1;" is 22, "2;" is 2A and "3;" is the Aisne. Deleting "3;"
// removes only the line with key 2 and leaves 2A|2001, the counterpart of the Corsican transfer.
INSTANTIATE_TEST_SUITE_P(
    Operations, LinksByNumber,
    testing::Values(
        Case{"ATransferTakesTheLinksOfItsNumber", [](LinksByNumber& test) { test.Transfer("1;"); }, false, kSourceLinks,
             "22|7117;22|7100;"},
        Case{"ACopyGivenAFreeNumberTakesTheLinksUnderIt", [](LinksByNumber& test) { test.Transfer("1;"); }, true, kSourceLinks,
             "22|9999;2200|7117;2200|7100;"},
        Case{"CorsicaTakesItsOwnLinksNotTheAisnes", [](LinksByNumber& test) { test.Transfer("2;"); }, false, kSourceLinks,
             "2A|2001;"},
        Case{"APastedCopyTakesTheLinksUnderItsFreeNumber", [](LinksByNumber& test) { test.CopyAndPaste("1;"); }, false,
             "22|7117;22|7100;2A|2001;2|0201;2200|7117;2200|7100;", ""},
        Case{"ADeletedElementTakesItsLinksAlong", [](LinksByNumber& test) { test.Delete("1;"); }, false, "2A|2001;2|0201;",
             ""},
        Case{"TheAisnesDeletionLeavesCorsicasLinks", [](LinksByNumber& test) { test.Delete("3;"); }, false,
             "22|7117;22|7100;2A|2001;", ""}),
    [](const testing::TestParamInfo<Case>& operation) { return operation.param.name; });

}  // namespace
