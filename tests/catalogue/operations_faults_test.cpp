// Faults found by the operation fuzzing, each on the smallest catalogue that shows it.

#include "operations_boxes.h"
#include "operations_model.h"
#include "store_fixture.h"

#include "platform/files/fault_point.h"

#include <string>
#include <vector>

namespace {

class StoreFaults : public StoreTest {};

// A new family whose families file cannot be rewritten must not leave the file's copy in the
// shared temporary folder, where the next store of that prefix would meet it.
TEST_F(StoreFaults, DISABLED_AFamilyWhoseFileCannotBeWrittenLeavesNoCopyBehind) {
  operations_fuzz::Builder("Départements").WriteContainer(Study("MAISON.CAT"));
  const auto points = [&](std::int64_t failing) {
    operations_fuzz::Boxes answered;
    CLS_Bib_ouverture store;
    std::string path = Study("MAISON.CAT");
    EXPECT_TRUE(store.Fichier_base_ouvre(path, "", false));
    const std::int64_t start = platform::files::FaultPointCalls();
    platform::files::SetFaultPointFailure(failing > 0 ? start + failing : 0);
    store.Chemise_Nouvelle("Famille 1", "Titre", 1, "", nullptr, nullptr);
    platform::files::SetFaultPointFailure(0);
    return platform::files::FaultPointCalls() - start;
  };
  const std::int64_t count = points(0);
  ASSERT_GT(count, 0);
  for (std::int64_t k = 1; k <= count; ++k) {
    points(k);
    EXPECT_EQ(TempFiles(), std::vector<std::string>{}) << "write point " << k << " of " << count;
  }
}

}  // namespace
