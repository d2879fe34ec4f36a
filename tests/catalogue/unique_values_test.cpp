// The UNIQUE texts of a table as the store keeps them between writes: every write is seen,
// and a table file that another path replaced is read again.

#include "store_fixture.h"

#include "platform/files/file_system.h"

#include <fstream>

namespace {

using platform::vb::Variant;
using test_support::CatalogueBuilder;

class StoreUniqueValues : public StoreTest {
 protected:
  StoreUniqueValues() {
    Open(store, Departements().Record(1, {std::int16_t{1}, "AIN"}).Record(1, {std::int16_t{2}, "CHER"}));
  }
  // The name stored for the element, after the UNIQUE rule.
  Variant Save(std::int16_t code, const std::string& name) {
    Variant value = name;
    EXPECT_TRUE(store.Element_Sauve(code, 2, value, nullptr, 0)) << name;
    return value;
  }

  CLS_Bib_ouverture store;
};

TEST_F(StoreUniqueValues, EachWriteChangesWhichTextsAreTaken) {
  EXPECT_EQ(Save(1, "CHER"), Variant("CHER00"));
  // CHER is free again once element 2 leaves it, and AIN once element 1 left it.
  EXPECT_EQ(Save(2, "LOT"), Variant("LOT"));
  EXPECT_EQ(Save(1, "CHER"), Variant("CHER"));
  EXPECT_EQ(Save(2, "AIN"), Variant("AIN"));
  std::int32_t n = 0;
  platform::ui::Node* none = nullptr;
  const Variant code = store.Element_nouveau(std::int16_t{0}, nullptr, none, n);
  EXPECT_EQ(store.Element_Charge(2, code, n), Variant("01"));
  EXPECT_EQ(Save(1, "01"), Variant("0100"));
  std::int16_t no_filter = 0;
  ASSERT_TRUE(store.Element_supprime("3;", nullptr, nullptr, "", no_filter));
  EXPECT_EQ(Save(2, "01"), Variant("01"));
}

TEST_F(StoreUniqueValues, ATableFileReplacedByAnotherPathIsReadAgain) {
  EXPECT_EQ(Save(1, "LOT"), Variant("LOT"));
  store.num_fichier(0);
  // The same records, element 2 renamed CANTAL, copied over the working file as the undo
  // copies its snapshots: the file keeps its length.
  const std::string table = store.fichier_donnees();
  const CatalogueBuilder renamed =
      Departements().Record(1, {std::int16_t{1}, "LOT"}).Record(1, {std::int16_t{2}, "CANTAL"});
  const std::string other = Temp("AUTRE.CNC");
  std::ofstream(folder.host() / "TMP" / "AUTRE.CNC", std::ios::binary) << renamed.TableBytes(1);
  ASSERT_EQ(platform::files::FileLen(other), platform::files::FileLen(table));
  platform::files::FileCopy(other, table, platform::files::Durability::Working);

  std::int32_t n = 0;
  EXPECT_EQ(store.Element_Charge(2, std::int16_t{2}, n), Variant("CANTAL"));
  EXPECT_EQ(Save(1, "CANTAL"), Variant("CANTAL00"));
  EXPECT_EQ(Save(1, "CHER"), Variant("CHER"));
}

}  // namespace
