/*
 * Gives each store test its own folder tree and program identity, then puts the process-wide
 * settings back afterwards. The constructor creates the folders before the identity points at
 * them, and Open relies on both when it writes a container and loads it. Departements supplies the
 * catalogue that many tests extend with records before opening it.
 */
#include "store_fixture.h"

#include "platform/files/listing.h"
#include "platform/vb/locale.h"

#include <algorithm>
#include <filesystem>

StoreTest::StoreTest() : previous_(platform::app::Identity()) {
  std::filesystem::create_directories(folder.host() / "TMP");
  std::filesystem::create_directories(folder.host() / "PARAMETR");
  std::filesystem::create_directories(folder.host() / "ETUDES");
  platform::app::ProgramIdentity identity = previous_;
  identity.title = "Gestion des Départements";
  identity.file_name = "DOVRANE";
  identity.product_word = "DOV";
  identity.main_folder = folder.windows();
  identity.temp_folder = folder.windows("TMP\\");
  identity.settings_folder = folder.windows("PARAMETR\\");
  platform::app::SetIdentity(identity);
  // Numbers converted to text depend on this setting: the tests expect 2.6 to become "2,6".
  platform::vb::SetDecimalSeparator(',');
}

// The body runs before the members are destroyed, so the identity stops pointing at the folder
// while the folder still exists.
StoreTest::~StoreTest() {
  platform::app::SetIdentity(previous_);
  platform::vb::SetDecimalSeparator(std::nullopt);
}

std::vector<std::string> StoreTest::TempFiles() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.host() / "TMP")) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no defined order, and tests compare these lists as a whole.
  std::sort(names.begin(), names.end());
  return names;
}

std::string StoreTest::Open(CLS_Bib_ouverture& store, const test_support::CatalogueBuilder& catalogue,
                            const std::string& name) {
  std::string path = Study(name);
  catalogue.WriteContainer(path);
  // A fatal assertion needs a function returning void, so a failed opening is recorded and the
  // path is still returned.
  EXPECT_TRUE(store.Fichier_base_ouvre(path, "", false)) << name;
  return path;
}

// Each Property belongs to the Table named last before it. The order gives records of 50 bytes in
// table 1 and 2+12+4 = 18 in table 2, whose third property names table 1 as its format.
test_support::CatalogueBuilder Departements() {
  test_support::CatalogueBuilder catalogue("DEPARTEMENTS");
  catalogue.ValueList("ZONE", {{"0", "H1"}, {"1", "H2"}, {"2", "H3"}})
      .Table(1, "DEPARTEMENT")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Numéro"})
      .Property({.number = 2, .type = 8, .width = 30, .designation = "Nom", .formula = "UNIQUE"})
      .Property({.number = 3, .type = 20, .width = 2, .designation = "Zone", .formula = "STANDARD", .format = "ZONE"})
      .Property({.number = 4, .type = 2, .width = 4, .designation = "Altitude"})
      .Property({.number = 5, .type = 9, .width = 4, .designation = "Population"})
      .Property({.number = 6, .type = 100, .width = 8, .designation = "Carte"})
      .Table(2, "STATION")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
      .Property({.number = 2, .type = 8, .width = 12, .designation = "Nom"})
      .Property({.number = 3, .type = 210, .width = 4, .designation = "Département", .format = "DEPARTEMENT"})
      .Parameter(15, "Liste des Départements")
      .Parameter(16, "Département");
  return catalogue;
}
