// Elements written from one store into another: new codes, detail records carried along,
// the family that groups them, the UNIQUE and STANDARD questions, and a transfer stopped
// part-way.

#include "transfer_fixture.h"

#include "platform/files/paths.h"
#include "platform/ui/form.h"
#include "platform/ui/tree_view.h"
#include "test_support/file_size_limit.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace {

using platform::app::Answer;
using platform::ui::Node;
using test_support::CatalogueBuilder;

// Source: AIN (zone 1, two readings, a region) and AISNE (zone 2, one reading).
CatalogueBuilder Source() {
  // AIN owns readings 1 and 3 with AISNE's reading 2 between them, so a copy has to pick readings
  // by owner and cannot take a run of neighbouring records.
  return Releves()
      .Record(1, {std::int16_t{1}, "AIN", std::int16_t{1}, 250.0F})
      .Record(1, {std::int16_t{2}, "AISNE", std::int16_t{2}, 90.0F})
      .Record(2, {std::int16_t{1}, std::int16_t{1}, "JANVIER"})
      .Record(2, {std::int16_t{2}, std::int16_t{2}, "FEVRIER"})
      .Record(2, {std::int16_t{3}, std::int16_t{1}, "MARS"})
      .Record(3, {std::int16_t{1}, std::int16_t{1}, "RHONE"});
}

// Target: CHER (zone 1, one reading) and the user family "Centre" holding it.
CatalogueBuilder Target() {
  // Code 1 is taken in tables 1 and 2 while table 3 is empty: the first copied element and reading
  // get code 2, the first region code 1.
  return Releves()
      .Record(1, {std::int16_t{1}, "CHER", std::int16_t{1}, 150.0F})
      .Record(2, {std::int16_t{1}, std::int16_t{1}, "AVRIL"})
      .Families("\r\n[CHEMISE]\r\nCentre\r\nRégion Centre\r\n0\r\n[DONNEES]\r\n 1;\r\n");
}

// A missing family gives "(none)" and a family without elements an empty list, two outcomes the
// tests tell apart. Each code in a list has a space before it, as in " 2; 3;". The title is
// written only when the family is found and the caller asks for it.
std::string Family(CLS_Bib_ouverture& store, const std::string& name, std::string* title = nullptr) {
  std::int16_t position = 0;
  std::string found_title;
  std::string list;
  if (store.Chemise_suivante(position, found_title, list, name, 0) != name) return "(none)";
  if (title != nullptr) *title = found_title;
  return list;
}

// The bytes of a store's working file, read by its path as a save or an undo reads it.
std::string WorkingFile(const CLS_Bib_ouverture& store, const std::string& suffix) {
  // Reading the file itself, past the store, shows what has really been written: a record still
  // held in memory would be missing. A file that cannot be opened gives an empty string.
  std::string designation;
  store.Fichier_Designation_interne(designation);
  std::ifstream file(platform::files::HostPath(designation + suffix), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Move writes to the fixture's target, MoveInto to another one, and MoveBetween names both stores;
// each of the first two passes its arguments on to the next.
class StoreTransfer : public TransferTest {
 protected:
  StoreTransfer() {
    Open(source, Source(), "SOURCE.CAT");
    Open(target, Target(), "CIBLE.CAT");
  }

  bool Move(const std::string& list, const std::string& family, bool checks, bool questions, std::string unique = "",
            Node* node = nullptr) {
    return MoveInto(target, list, family, checks, questions, unique, node);
  }
  bool MoveInto(CLS_Bib_ouverture& into, const std::string& list, const std::string& family, bool checks = false,
                bool questions = true, std::string unique = "", Node* node = nullptr) {
    return MoveBetween(source, into, list, family, checks, questions, std::move(unique), node);
  }
  // By default checks are off and questions on. The unique value is held by copy, so a test can
  // pass a literal and a change the transfer makes to it is not seen outside.
  static bool MoveBetween(CLS_Bib_ouverture& from, CLS_Bib_ouverture& into, const std::string& list,
                          const std::string& family, bool checks = false, bool questions = true, std::string unique = "",
                          Node* node = nullptr) {
    return from.Element_deplace("", list, into, family, nullptr, nullptr, nullptr, node, checks, questions, unique);
  }
};

TEST_F(StoreTransfer, CopiesTakeNewCodesTheirDetailRecordsAndANewFamily) {
  ASSERT_TRUE(Move("1;2;", "", false, true));
  // The target already holds code 1, so AIN becomes 2 and AISNE 3. Details follow element by
  // element: AIN's two readings take 2 and 3 before AISNE's takes 4, and the owner is rewritten to
  // the new code, as in "4|3|FEVRIER".
  EXPECT_EQ(Elements(target), "1|CHER|1;2|AIN|1;3|AISNE|2;");
  EXPECT_EQ(Details(target, 2), "1|1|AVRIL;2|2|JANVIER;3|2|MARS;4|3|FEVRIER;");
  EXPECT_EQ(Details(target, 3), "1|2|RHONE;");
  std::string title;
  EXPECT_EQ(Family(target, "Nouvelle Famille", &title), " 2; 3;");
  EXPECT_EQ(title, "Eléments importés");
  EXPECT_EQ(target.quel_numero_table(), 1);
  EXPECT_EQ(Elements(source), "1|AIN|1;2|AISNE|2;");
  EXPECT_FALSE(GaugeShown());
}

TEST_F(StoreTransfer, TheCopiesAreInTheWorkingFilesWhenTheTransferReturns) {
  ASSERT_TRUE(Move("1;2;", "", false, true));
  // CHER and AVRIL were in the target before: the copies must stand beside the old records, each
  // in the file of its table.
  const std::string owners = WorkingFile(target, "DON1.CNC");
  for (const char* name : {"CHER", "AIN", "AISNE"}) EXPECT_NE(owners.find(name), std::string::npos) << name;
  const std::string readings = WorkingFile(target, "DON2.CNC");
  for (const char* month : {"AVRIL", "JANVIER", "MARS", "FEVRIER"}) {
    EXPECT_NE(readings.find(month), std::string::npos) << month;
  }
  EXPECT_NE(WorkingFile(target, "DON3.CNC").find("RHONE"), std::string::npos);
}

TEST_F(StoreTransfer, AnEmptyListTakesTheSourceFamily) {
  ASSERT_TRUE(Move("", "##1##", false, true));
  EXPECT_EQ(Elements(target), "1|CHER|1;2|AIN|1;3|AISNE|2;");
  EXPECT_EQ(Family(target, "Nouvelle Famille"), "(none)");
}

TEST_F(StoreTransfer, ANewFamilyNameIsFreeInTheTargetNotTheSource) {
  std::string name = "Nouvelle Famille";
  source.Chemise_Nouvelle(name, "", 0, "1;", nullptr, nullptr);
  // The name is now taken in both stores. The target's own family calls for one suffix, and the
  // source's must not add a second.
  target.Chemise_Nouvelle(name, "", 0, "", nullptr, nullptr);
  ASSERT_TRUE(Move("1;", "", false, true));
  EXPECT_EQ(Family(target, "Nouvelle Famille (1)"), " 2;");
  EXPECT_EQ(Family(target, "Nouvelle Famille (2)"), "(none)");
}

TEST_F(StoreTransfer, AnExistingUserFamilyRecordsThePastedCodes) {
  ASSERT_TRUE(Move("1;2;", "Centre", false, true));
  // The family receives the codes given by the target, 2 and 3 behind the 1 it had, not the
  // source's 1 and 2.
  EXPECT_EQ(Family(target, "Centre"), " 1; 2; 3;");
  EXPECT_EQ(Family(target, "Centre (1)"), "(none)");
}

TEST_F(StoreTransfer, ABuiltInFamilyGroupsNothing) {
  // ##F1## and ##1## have no list of codes to extend, so the copies are made without a family and
  // none is created under those names.
  ASSERT_TRUE(Move("1;", "##F1##", false, true));
  ASSERT_TRUE(Move("2;", "##1##", false, true));
  EXPECT_EQ(Family(target, "Centre"), " 1;");
  EXPECT_EQ(Family(target, "##F1##"), "(none)");
  EXPECT_EQ(Elements(target), "1|CHER|1;2|AIN|1;3|AISNE|2;");
}

// The family a transfer makes stands under the catalogue node of every later tree, and so do
// the families made after it; pasted onto the catalogue node, the copies take a new family.
TEST_F(StoreTransfer, TheFamilyATransferMakesShowsInTheTreeAndSoDoLaterOnes) {
  struct Case {
    const char* what;
    const char* family;
  };
  for (const Case& c : {Case{"into a new family", ""}, Case{"onto the catalogue node", "##CAT DEPARTEMENTS##"}}) {
    CLS_Bib_ouverture into;
    Open(into, Releves().Families("\r\n[CHEMISE]\r\nAlpes\r\n\r\n1\r\n[DONNEES]\r\n\r\n"), "FAMILLES.CAT");
    ASSERT_TRUE(MoveInto(into, "1;", c.family)) << c.what;
    ASSERT_EQ(into.Chemise_Nouvelle("Plus tard", "", 1, "", nullptr, nullptr), "Plus tard");
    platform::ui::Form window("principale");
    platform::ui::TreeView tree{window, "TreeView1", 0};
    bool at_once = false;
    std::string tag;
    into.Arbre_Chemise_affiche(tree, "", nullptr, 0, true, at_once, tag);
    std::string families;
    // The children of the catalogue node are read in order. Those whose tag begins with ## are not
    // user families and are left out; rfind from position 0 tests just the start of the tag.
    for (const Node* node = tree.Nodes()("N0C1").Child(); node != nullptr; node = node->Next()) {
      if (node->Tag().rfind("##", 0) != 0) families += node->Text() + ";";
    }
    EXPECT_EQ(families, "Alpes;Nouvelle Famille;Plus tard;") << c.what;
    EXPECT_EQ(Family(into, "Nouvelle Famille"), " 1;") << c.what;
  }
}

TEST_F(StoreTransfer, IncompatibleDefinitionsAreRefusedBeforeAnythingIsWritten) {
  CLS_Bib_ouverture other;
  // Both definitions have type 1 for the code property, which is not enough: property 2 has 9
  // against 8 and property 3 has 2 against 20.
  CatalogueBuilder stations("STATIONS");
  stations.Table(1, "STATION")
      .Property({.number = 1, .type = 1, .width = 2})
      .Property({.number = 2, .type = 9, .width = 4})
      .Property({.number = 3, .type = 2, .width = 4});
  Open(other, stations, "STATIONS.CAT");
  boxes.ExpectBox("Les éléments a échangé sont incompatibles.");
  EXPECT_FALSE(MoveInto(other, "1;", ""));
  EXPECT_EQ(Elements(other), "");
  EXPECT_EQ(Family(other, "Nouvelle Famille"), "(none)");
}

TEST_F(StoreTransfer, ASinglePropertyOfEqualTypeMakesCatalogueCompatible) {
  CLS_Bib_ouverture other;
  CatalogueBuilder names("NOMS");
  names.Table(1, "NOM")
      .Property({.number = 1, .type = 1, .width = 2})
      .Property({.number = 2, .type = 8, .width = 12})
      .Property({.number = 3, .type = 9, .width = 4});
  // Property 2 is of type 8 in both, and that makes the transfer possible. The zone, 20 against 9,
  // is not carried over and reads as 0; AISNE takes code 1 in the empty store.
  Open(other, names, "NOMS.CAT");
  EXPECT_TRUE(MoveInto(other, "2;", ""));
  EXPECT_EQ(Elements(other), "1|AISNE|0;");
}

// The UNIQUE clash: AIN already in the target, asked about.
struct UniqueCase {
  const char* name;
  Answer answer;
  bool result;
  const char* elements;
  const char* family;
};

class StoreTransferUnique : public StoreTransfer, public ::testing::WithParamInterface<UniqueCase> {};

TEST_P(StoreTransferUnique, TheAnswerDecidesTheCopy) {
  std::string name = "AIN";
  std::int32_t record = 1;
  platform::vb::Variant value = name;
  // Renames CHER to AIN in the target, by code 1, property 2 and record 1, to set up the clash.
  ASSERT_TRUE(target.Element_Sauve(std::int16_t{1}, 2, value, nullptr, record));
  boxes.ExpectBox(
      "Attention, l'élément AIN existe déjà dans la base de destination !\rSa propriété Nom ('AIN') nécessairement unique "
      "sera transformé en 'AIN00' !\rVoulez-vous le tranfèrer ?",
      GetParam().answer);
  EXPECT_EQ(Move("1;2;", "", true, true), GetParam().result);
  EXPECT_EQ(Elements(target), GetParam().elements);
  EXPECT_EQ(Family(target, "Nouvelle Famille"), GetParam().family);
  EXPECT_EQ(boxes.Shown().back().title, "Gestion des Départements");
}

// No skips AIN without using up a code, so AISNE becomes 2. Cancel ends the transfer at the first
// element: AISNE is not tried and no family is made.
INSTANTIATE_TEST_SUITE_P(
    Answers, StoreTransferUnique,
    ::testing::Values(UniqueCase{"Yes", Answer::Yes, true, "1|AIN|1;2|AIN00|1;3|AISNE|2;", " 2; 3;"},
                      UniqueCase{"No", Answer::No, true, "1|AIN|1;2|AISNE|2;", " 2;"},
                      UniqueCase{"Cancel", Answer::Cancel, false, "1|AIN|1;", "(none)"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(StoreTransfer, EverySkippedElementStillMakesTheFamilyEmpty) {
  std::int32_t record = 1;
  platform::vb::Variant value = "AIN";
  ASSERT_TRUE(target.Element_Sauve(std::int16_t{1}, 2, value, nullptr, record));
  boxes.ExpectBoxStartingWith("Attention, l'élément AIN", Answer::No);
  EXPECT_TRUE(Move("1;", "", true, true));
  // Skipping is not stopping: the transfer succeeds and its family exists with an empty list,
  // where a Cancel at this point would give "(none)".
  EXPECT_EQ(Family(target, "Nouvelle Famille"), "");
}

TEST_F(StoreTransfer, WithoutQuestionsTheGivenUniqueValueIsTaken) {
  // With checks on and questions off, the given value replaces the name without a box. It still
  // goes through the search for a free form, so CHER, held by element 1, becomes CHER00 below.
  EXPECT_TRUE(Move("1;", "", true, false, "LOIRET"));
  EXPECT_EQ(Elements(target), "1|CHER|1;2|LOIRET|1;");
  // A value the target holds stays unique all the same.
  EXPECT_TRUE(Move("2;", "", true, false, "CHER"));
  EXPECT_EQ(Elements(target), "1|CHER|1;2|LOIRET|1;3|CHER00|2;");
}

TEST_F(StoreTransfer, CancelStopsWithTheElementsCopiedSoFarWholeAndTheGaugeAsItWas) {
  std::int32_t record = 1;
  platform::vb::Variant value = "AISNE";
  ASSERT_TRUE(target.Element_Sauve(std::int16_t{1}, 2, value, nullptr, record));
  boxes.ExpectBoxStartingWith("Attention, l'élément AISNE", Answer::Cancel);
  // The question comes at the second element, when AIN is already copied with its two readings and
  // its region. Those stay, and its code 2 is in the family. The gauge remains shown with its
  // text, where a finished transfer hides it.
  EXPECT_FALSE(Move("1;2;", "Centre", true, true));
  EXPECT_EQ(Elements(target), "1|AISNE|1;2|AIN|1;");
  EXPECT_EQ(Details(target, 2), "1|1|AVRIL;2|2|JANVIER;3|2|MARS;");
  EXPECT_EQ(Details(target, 3), "1|2|RHONE;");
  EXPECT_EQ(Family(target, "Centre"), " 1; 2;");
  EXPECT_TRUE(GaugeShown());
  EXPECT_EQ(Gauge(), 100);
  EXPECT_EQ(StatusText(), " Transfert de données");
}

// The STANDARD value against the automatic family "H3" (value 2) the copies go into.
struct StandardCase {
  const char* name;
  bool questions;
  Answer answer;  // OK: no question expected
  const char* elements;
};

class StoreTransferStandard : public StoreTransfer, public ::testing::WithParamInterface<StandardCase> {};

TEST_P(StoreTransferStandard, TheFamilyValueIsOfferedForADifferentValueOnly) {
  platform::ui::Form window("principale");
  platform::ui::TreeView tree{window, "TreeView1", 0};
  // The tag gives the family's zone value, 2, and the node's text the name used in the question.
  // AIN has zone 1 and is asked about; AISNE already has 2, so one box is expected for two
  // elements.
  Node& family = tree.Nodes().Add(nullptr, platform::ui::tvwChild, "N0F2", "H3");
  family.Tag("##F2##");
  if (GetParam().answer != Answer::OK) {
    boxes.ExpectBox("Attention, le déplacement de l'élément AIN dans à la chemise H3 modifiera sa propriété Zone...\r"
                    "Voulez-vous conserver sa valeur initiale ?",
                    GetParam().answer);
  }
  EXPECT_EQ(Move("1;2;", "##F2##", true, GetParam().questions, "", &family), GetParam().answer != Answer::Cancel);
  EXPECT_EQ(Elements(target), GetParam().elements);
}

// Yes keeps AIN's zone 1, No writes the family's 2, and with questions off the 2 is written
// unasked. Cancel takes effect before AIN is written, so just CHER remains.
INSTANTIATE_TEST_SUITE_P(
    Answers, StoreTransferStandard,
    ::testing::Values(StandardCase{"YesKeeps", true, Answer::Yes, "1|CHER|1;2|AIN|1;3|AISNE|2;"},
                      StandardCase{"NoTakesTheFamilyValue", true, Answer::No, "1|CHER|1;2|AIN|2;3|AISNE|2;"},
                      StandardCase{"CancelStops", true, Answer::Cancel, "1|CHER|1;"},
                      StandardCase{"WithoutQuestions", false, Answer::OK, "1|CHER|1;2|AIN|2;3|AISNE|2;"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(StoreTransfer, AFullLinkedTableLeavesOnlyWholeElements) {
  CatalogueBuilder full = Releves();
  // The region table is filled to exactly 32000 records, so the next one is refused. Owner 0 ties
  // them to no element. The counter ends at 32001, within the 32767 an int16_t can hold.
  for (std::int16_t code = 1; code <= 32000; ++code) full.Record(3, {code, std::int16_t{0}, "X"});
  CLS_Bib_ouverture crowded;
  Open(crowded, full, "PLEIN.CAT");
  boxes.ExpectBoxStartingWith("La base contient maintenant plus de 32000 enregistrements.");
  // AISNE has no region and stays whole; AIN's region cannot be written: AIN goes, readings too.
  EXPECT_FALSE(MoveInto(crowded, "2;1;", "Lot"));
  EXPECT_EQ(Elements(crowded), "1|AISNE|2;");
  EXPECT_EQ(Details(crowded, 2), "1|1|FEVRIER;");
  // AISNE stays, but the failed transfer makes no family for it, unlike the cancelled one into
  // Centre, which recorded what it had copied.
  EXPECT_EQ(Family(crowded, "Lot"), "(none)");
}

TEST_F(StoreTransfer, AWriteRefusedByAFullDiskLeavesNoneOfTheCopies) {
  {
    // The target's element file cannot grow.
    const test_support::FileSizeLimit plein(WorkingFile(target, "DON1.CNC").size());
    boxes.ExpectBox("Disque plein");
    EXPECT_FALSE(Move("1;2;", "Lot", false, true));
  }
  EXPECT_EQ(Elements(target), "1|CHER|1;");
  EXPECT_EQ(Details(target, 2), "1|1|AVRIL;");
  EXPECT_EQ(Family(target, "Lot"), "(none)");
}

TEST_F(StoreTransfer, AUniqueValueLeftWithoutAFreeFormStopsWithOneBoxAndCopiesNothingOfTheElement) {
  // A name of ten letters fills the root a unique name can keep in the field of twelve: the
  // name and its hundred forms with two digits, all taken.
  CatalogueBuilder crowded_source = Releves().Record(1, {std::int16_t{1}, "AUVERGNERA", std::int16_t{1}, 250.0F});
  crowded_source.Record(2, {std::int16_t{1}, std::int16_t{1}, "JANVIER"});
  CatalogueBuilder crowded_target = Releves().Record(1, {std::int16_t{1}, "AUVERGNERA", std::int16_t{1}, 150.0F});
  // Codes 2 to 101 take AUVERGNERA00 to AUVERGNERA99, with a zero before single digits. Ten
  // letters and two digits fill the twelve, so no form is left.
  for (std::int16_t k = 0; k <= 99; ++k) {
    crowded_target.Record(1, {static_cast<std::int16_t>(k + 2), "AUVERGNERA" + std::string(k < 10 ? "0" : "") + std::to_string(k),
                            std::int16_t{1}, 150.0F});
  }
  CLS_Bib_ouverture from;
  CLS_Bib_ouverture into;
  Open(from, crowded_source, "SOURCE_PLEINE.CAT");
  Open(into, crowded_target, "CIBLE_PLEINE.CAT");
  const std::string before = Elements(into);
  boxes.ExpectBox("Aucune valeur libre ne peut être donnée à la propriété 'Nom' : l'élément n'est pas modifié.");
  // Checks are off here: a UNIQUE property stays unique even when the transfer is not told to
  // check.
  EXPECT_FALSE(MoveBetween(from, into, "1;", "Lot"));
  EXPECT_EQ(Elements(into), before);
  EXPECT_EQ(Details(into, 2), "");
  EXPECT_EQ(Family(into, "Lot"), "(none)");
}

TEST_F(StoreTransfer, ADetailWhoseUniqueValueHasNoFreeFormLeftStopsWithOneBoxAndLeavesNoPartOfTheElement) {
  // A month of six letters fills the root a unique month keeps in its field of eight: the
  // month and its hundred forms with two digits are all the target's readings.
  const auto releves = [] {
    // Unlike in Releves, the month of a reading is UNIQUE too. Zone and region are left out, so
    // the altitude is property 3 and the readings property 4.
    CatalogueBuilder catalogue("DEPARTEMENTS");
    catalogue.Table(1, "DEPARTEMENT")
        .Property({.number = 1, .type = 1, .width = 2, .designation = "Numéro"})
        .Property({.number = 2, .type = 8, .width = 12, .designation = "Nom", .formula = "UNIQUE"})
        .Property({.number = 3, .type = 2, .width = 4, .designation = "Altitude"})
        .Property({.number = 4, .type = 200, .width = 2, .designation = "Relevés", .format = "RELEVE", .unit = 2})
        .Table(2, "RELEVE")
        .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
        .Property({.number = 2, .type = 1, .width = 2, .designation = "Département"})
        .Property({.number = 3, .type = 8, .width = 8, .designation = "Mois", .formula = "UNIQUE"});
    return catalogue;
  };
  CatalogueBuilder crowded_source = releves();
  // The name AIN is free in the target and only its reading clashes, so the test shows that an
  // element which could be copied does not stay when its detail fails.
  crowded_source.Record(1, {std::int16_t{1}, "AIN", 250.0F}).Record(2, {std::int16_t{1}, std::int16_t{1}, "JUILLE"});
  CatalogueBuilder crowded_target = releves();
  crowded_target.Record(1, {std::int16_t{1}, "CHER", 150.0F}).Record(2, {std::int16_t{1}, std::int16_t{1}, "JUILLE"});
  for (std::int16_t k = 0; k <= 99; ++k) {
    crowded_target.Record(2, {static_cast<std::int16_t>(k + 2), std::int16_t{1},
                              "JUILLE" + std::string(k < 10 ? "0" : "") + std::to_string(k)});
  }
  CLS_Bib_ouverture from;
  CLS_Bib_ouverture into;
  Open(from, crowded_source, "SOURCE_RELEVES.CAT");
  Open(into, crowded_target, "CIBLE_RELEVES.CAT");
  // Comparing the whole texts before and after catches a copied record left behind as well as one
  // of the target's own removed with it.
  const std::string elements = Elements(into);
  const std::string readings = Details(into, 2);
  boxes.ExpectBox("Aucune valeur libre ne peut être donnée à la propriété 'Mois' : l'élément n'est pas modifié.");
  EXPECT_FALSE(MoveBetween(from, into, "1;", "Lot"));
  EXPECT_EQ(Elements(into), elements);
  EXPECT_EQ(Details(into, 2), readings);
  EXPECT_EQ(Family(into, "Lot"), "(none)");
}

}  // namespace
