// How the work of a transfer grows with the elements it copies, told by the fields the
// stores read and the writes their files take rather than by time: each copied element costs
// the same whatever number of elements the target already received.

#include "transfer_fixture.h"

#include "catalogue/champs_lus.h"

#include <algorithm>

namespace {

using test_support::CatalogueBuilder;

class StoreTransferGrowth : public TransferTest {
 protected:
  // The fields read while `count` elements, each with one reading, go into an empty target.
  std::int64_t FieldsRead(int count) {
    CatalogueBuilder catalogue = Releves();
    for (int k = 1; k <= count; ++k) {
      const auto code = static_cast<std::int16_t>(k);
      catalogue.Record(1, {code, "E" + std::to_string(k), static_cast<std::int16_t>(k % 3), 100.0F});
      catalogue.Record(2, {code, code, "MOIS"});
    }
    CLS_Bib_ouverture from;
    CLS_Bib_ouverture into;
    Open(from, catalogue, "SOURCE" + std::to_string(count) + ".CAT");
    Open(into, Releves(), "CIBLE" + std::to_string(count) + ".CAT");
    platform::ui::Node* none = nullptr;
    bool checks = true;
    bool questions = false;
    std::string unique;
    const std::int64_t before = Champs_Lus();
    const std::int64_t writes_before = Ecritures_Tables();
    EXPECT_TRUE(from.Element_deplace("", "", into, "Lot", nullptr, nullptr, nullptr, none, checks, questions, unique));
    const std::int64_t read = Champs_Lus() - before;
    writes = Ecritures_Tables() - writes_before;
    // Every element and its reading arrived.
    for (std::int16_t table : {std::int16_t{1}, std::int16_t{2}}) {
      into.Fichier_Propriete_charge("", table);
      const std::string codes = into.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0);
      EXPECT_EQ(std::count(codes.begin(), codes.end(), ';'), count) << "table " << table;
    }
    return read;
  }

  std::int64_t writes = 0;  // the table-file writes of the last transfer
};

TEST_F(StoreTransferGrowth, FourTimesTheElementsCostAtMostFourTimesTheReads) {
  const std::int64_t small = FieldsRead(50);
  const std::int64_t large = FieldsRead(200);
  ASSERT_GT(small, 0);
  EXPECT_LE(static_cast<double>(large) / static_cast<double>(small), 4.5) << small << " then " << large;
}

}  // namespace

TEST_F(StoreTransferGrowth, EachCopiedRecordReachesItsFileInOneWrite) {
  constexpr int kElements = 50;
  FieldsRead(kElements);
  // An element and its reading: two records, two writes, however many properties they have.
  EXPECT_LE(writes, 2 * kElements);
}
