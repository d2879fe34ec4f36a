// The clipboard catalogue: copied from one store, pasted into any store of its kind, kept
// in the temporary folder after the store goes; and the dialects' own clipboard and rules.

#include "transfer_fixture.h"

#include "platform/ui/form.h"
#include "platform/ui/tree_view.h"
#include "platform/vb/conversion.h"

#include <optional>

namespace {

using platform::app::Answer;
using platform::ui::Node;
using test_support::CatalogueBuilder;

// Element 1 (AIN) owns the JANVIER record of table 2 and element 2 (AISNE) the PICARDIE record of
// table 3, the second value of each being the element's code. Copying one element thus shows
// whether its own details travel with it and get relinked.
CatalogueBuilder Filled(const std::string& code = "DEPARTEMENTS") {
  return Releves(code)
      .Record(1, {std::int16_t{1}, "AIN", std::int16_t{1}})
      .Record(1, {std::int16_t{2}, "AISNE", std::int16_t{2}})
      .Record(2, {std::int16_t{1}, std::int16_t{1}, "JANVIER"})
      .Record(3, {std::int16_t{1}, std::int16_t{2}, "PICARDIE"});
}

class StoreClipboard : public TransferTest {
 protected:
  // Pastes with no tree and a null node, so the family is given by its tag alone. An empty result
  // means nothing was pasted; the status text then tells why.
  std::string Paste(CLS_Bib_ouverture& into, const std::string& family = "##1##") {
    Node* node = nullptr;
    return into.Element_Colle(nullptr, node, 0, family);
  }
  // Both arguments are local strings, so whatever the call does to them stays out of the test.
  bool Copy(CLS_Bib_ouverture& from, std::string list) {
    std::string family = "##1##";
    return from.Element_Copie(family, list);
  }
};

TEST_F(StoreClipboard, CopyWithNothingSelectedKeepsTheEarlierClipboard) {
  Open(source, Filled(), "SOURCE.CAT");
  // Puts a clipboard file in place first, so that the refused copy has something it could damage.
  ASSERT_TRUE(Copy(source, "1;"));
  const std::string before = ReadTemp("~DEPARTEMENTS.CPY");
  // A selection of blanks counts as empty.
  EXPECT_FALSE(Copy(source, "  "));
  EXPECT_EQ(StatusText(), "Aucun appareil n'est sélectionné.");
  EXPECT_EQ(ReadTemp("~DEPARTEMENTS.CPY"), before);
}

TEST_F(StoreClipboard, PasteWithoutCopySaysNothingIsKept) {
  Open(target, Filled(), "CIBLE.CAT");
  EXPECT_EQ(Paste(target), "");
  EXPECT_EQ(StatusText(), "Aucun élément n'est mémorisé !");
}

TEST_F(StoreClipboard, TheClipboardHoldsTheCopyInOneFamilyAndOutlivesItsStore) {
  {
    // The inner scope destroys the source store before the clipboard is read, so nothing below can
    // depend on it.
    CLS_Bib_ouverture copied;
    Open(copied, Filled(), "SOURCE.CAT");
    ASSERT_TRUE(Copy(copied, "2;"));
  }
  // An exact list: the clipboard is there and the closed store has left no other file behind.
  EXPECT_EQ(TempFiles(), std::vector<std::string>{"~DEPARTEMENTS.CPY"});
  CLS_Bib_ouverture clipboard;
  std::string path = Temp("~DEPARTEMENTS.CPY");
  ASSERT_TRUE(clipboard.Fichier_base_ouvre(path, "", false));
  // The clipboard keeps the source's code 2, and the PICARDIE record still points to it; new codes
  // appear only in the target of a paste.
  EXPECT_EQ(Elements(clipboard), "2|AISNE|2;");
  EXPECT_EQ(Details(clipboard, 3), "1|2|PICARDIE;");
  std::int16_t position = 0;
  std::string title;
  std::string list;
  EXPECT_EQ(clipboard.Chemise_suivante(position, title, list, "Nouvelle Famille", 0), "Nouvelle Famille");
  EXPECT_EQ(title, "Eléments importés");
  EXPECT_EQ(list, " 2;");
  EXPECT_EQ(platform::vb::CStr(clipboard.Parametrage_get(15, 0)), "Elément copié du fichier Relevés des Départements");
}

TEST_F(StoreClipboard, TwoPastesOfOneCopyMakeTwoSetsWithNewCodes) {
  Open(source, Filled(), "SOURCE.CAT");
  Open(target, Filled(), "CIBLE.CAT");
  ASSERT_TRUE(Copy(source, "1;"));
  // The answer must be queued before the paste, which asks the question while it runs.
  boxes.ExpectBoxStartingWith("Attention, l'élément AIN", Answer::Yes);
  EXPECT_EQ(Paste(target), "2;");
  EXPECT_EQ(StatusText(), "Les éléments mémorisés ont été collé.");
  boxes.ExpectBoxStartingWith("Attention, l'élément AIN", Answer::Yes);
  EXPECT_EQ(Paste(target), "2;");
  // Codes 1 and 2 are taken, so the pastes get 3 and 4, and the clashing name gets the suffix 00,
  // then 01.
  EXPECT_EQ(Elements(target), "1|AIN|1;2|AISNE|2;3|AIN00|1;4|AIN01|1;");
  // Each paste brings its own JANVIER record, linked to the new element: record 2 to element 3,
  // record 3 to element 4.
  EXPECT_EQ(Details(target, 2), "1|1|JANVIER;2|3|JANVIER;3|4|JANVIER;");
}

TEST_F(StoreClipboard, AFailedTransferIsReportedOnThePaste) {
  Open(source, Filled(), "SOURCE.CAT");
  Open(target, Filled(), "CIBLE.CAT");
  ASSERT_TRUE(Copy(source, "1;"));
  // Cancelling the name question abandons the paste.
  boxes.ExpectBoxStartingWith("Attention, l'élément AIN", Answer::Cancel);
  EXPECT_EQ(Paste(target), "");
  EXPECT_EQ(StatusText(), "La copie est impossible.");
}

// The dialects: the clipboard's name, and what a paste with its checks on asks and carries.
class StoreClipboardDialects : public StoreClipboard {
 protected:
  // The target holds AIN alone, so pasting AIN meets a name clash while AISNE goes in under its
  // own name.
  void OpenBoth(Dialecte_Catalogue dialect, const std::string& code) {
    from.emplace(dialect);
    into.emplace(dialect);
    Open(*from, Filled(code), "SOURCE.CAT");
    Open(*into, Releves(code).Record(1, {std::int16_t{1}, "AIN", std::int16_t{1}}), "CIBLE.CAT");
  }
  // Optional because the dialect is given at construction and is known only once the test body
  // runs.
  std::optional<CLS_Bib_ouverture> from;
  std::optional<CLS_Bib_ouverture> into;
};

TEST_F(StoreClipboardDialects, TheOlderBuildSharesOneClipboardNamedForEveryCatalogue) {
  OpenBoth(Dialecte_Mistrel(), "STATIONS");
  ASSERT_TRUE(Copy(*from, "2;"));
  // The path lacks the catalogue code STATIONS, unlike the file named after DEPARTEMENTS in the
  // tests above.
  EXPECT_EQ(from->Presse_Papiers_Chemin(), Temp("~BIBLIOTHEQUE.CPY"));
  EXPECT_NE(ReadTemp("~BIBLIOTHEQUE.CPY"), "");
  EXPECT_EQ(Paste(*into), "2;");
  EXPECT_EQ(Elements(*into), "1|AIN|1;2|AISNE|2;");
  EXPECT_EQ(Details(*into, 3), "1|2|PICARDIE;");
}

TEST_F(StoreClipboardDialects, AnotherKindOfCatalogueOnTheSharedClipboardIsNotPasted) {
  CLS_Bib_ouverture pumps(Dialecte_Hexolar());
  Open(pumps, Filled("PAC"), "POMPES.CAT");
  ASSERT_TRUE(Copy(pumps, "1;2;"));
  CLS_Bib_ouverture stations(Dialecte_Mistrel());
  Open(stations, Releves("STATIONS"), "STATIONS.CAT");
  // The copy succeeded, yet a PAC clipboard gives a STATIONS store the same message as no
  // clipboard.
  EXPECT_EQ(Paste(stations), "");
  EXPECT_EQ(StatusText(), "Aucun élément n'est mémorisé !");
  EXPECT_EQ(Elements(stations), "");
}

struct DialectCase {
  const char* name;
  Dialecte_Catalogue dialect;
  // Whether the paste also asks about moving AIN, after asking about its name.
  bool standard_question;
  const char* zones;    // elements after pasting AIN (zone 1) and AISNE (zone 2) into "##F2##"
  const char* regions;  // the region records of the pasted elements
};

class StoreClipboardRules : public StoreClipboardDialects, public ::testing::WithParamInterface<DialectCase> {};

TEST_P(StoreClipboardRules, APasteIntoAnAutomaticFamilyFollowsTheDialect) {
  OpenBoth(GetParam().dialect, "STATIONS");
  ASSERT_TRUE(Copy(*from, "1;2;"));
  platform::ui::Form window("principale");
  platform::ui::TreeView tree{window, "TreeView1", 0};
  Node* family = &tree.Nodes().Add(nullptr, platform::ui::tvwChild, "N0F2", "H3");
  // The tag matches the family passed to the paste below.
  family->Tag("##F2##");
  boxes.ExpectBoxStartingWith("Attention, l'élément AIN existe déjà", Answer::Yes);
  // Only AIN is asked about: it comes from zone 1, while AISNE already carries zone 2.
  if (GetParam().standard_question) boxes.ExpectBoxStartingWith("Attention, le déplacement de l'élément AIN", Answer::Yes);
  EXPECT_EQ(into->Element_Colle(&tree, family, 0, "##F2##"), "2;3;");
  EXPECT_EQ(Elements(*into), GetParam().zones);
  // PICARDIE belongs to AISNE, pasted as element 3, hence 1|3 where the region records are
  // carried; the Hexolar row expects none.
  EXPECT_EQ(Details(*into, 3), GetParam().regions);
}

// In the first two rows AIN keeps zone 1 and becomes AIN00; in the Hexolar row it takes zone 2 and
// becomes AIN01. The row's name ends the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Dialects, StoreClipboardRules,
    ::testing::Values(DialectCase{"Dovrane", Dialecte_Dovrane(), true, "1|AIN|1;2|AIN00|1;3|AISNE|2;", "1|3|PICARDIE;"},
                      DialectCase{"Mistrel", Dialecte_Mistrel(), true, "1|AIN|1;2|AIN00|1;3|AISNE|2;", "1|3|PICARDIE;"},
                      DialectCase{"Hexolar", Dialecte_Hexolar(), false, "1|AIN|1;2|AIN01|2;3|AISNE|2;", ""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
