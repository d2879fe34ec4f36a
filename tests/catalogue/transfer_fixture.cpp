/*
 * Builds the linked test catalogue, starts the suite behind the transfer tests and turns a store's
 * tables into short texts they can compare. The readers depend on which table the store has
 * loaded, a state shared with the caller: each loads the definition it needs before reading, and
 * both end on table 1. Elements goes from a list of codes to record numbers, while Details walks
 * the record numbers themselves.
 */
#include "transfer_fixture.h"

#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

namespace {

std::string Text(const platform::vb::Variant& value) { return platform::vb::Trim(platform::vb::CStr(value)); }

}  // namespace

// The definition comes without records or families, which the callers add. The zone is stored as a
// value, 1 for H2, and the readers below return that value and not its label.
test_support::CatalogueBuilder Releves(const std::string& code) {
  test_support::CatalogueBuilder catalogue(code);
  catalogue.ValueList("ZONE", {{"0", "H1"}, {"1", "H2"}, {"2", "H3"}})
      .Table(1, "DEPARTEMENT")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Numéro"})
      .Property({.number = 2, .type = 8, .width = 12, .designation = "Nom", .formula = "UNIQUE"})
      .Property({.number = 3, .type = 20, .width = 2, .designation = "Zone", .formula = "STANDARD", .format = "ZONE"})
      .Property({.number = 4, .type = 2, .width = 4, .designation = "Altitude"})
      .Property({.number = 5, .type = 200, .width = 2, .designation = "Relevés", .format = "RELEVE", .unit = 2})
      .Property({.number = 6, .type = 210, .width = 4, .designation = "Région", .format = "REGION", .unit = 2})
      .Table(2, "RELEVE")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
      .Property({.number = 2, .type = 1, .width = 2, .designation = "Département"})
      .Property({.number = 3, .type = 8, .width = 8, .designation = "Mois"})
      .Table(3, "REGION")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
      .Property({.number = 2, .type = 1, .width = 2, .designation = "Département"})
      .Property({.number = 3, .type = 8, .width = 8, .designation = "Nom"})
      .Parameter(6, "2")
      .Parameter(15, "Relevés des Départements")
      .Parameter(16, "Département");
  return catalogue;
}

TransferTest::TransferTest() {
  suite.Demarrer();
  // The suite installs an identity of its own: the store keeps this test's folders.
  platform::app::ProgramIdentity identity = platform::app::Identity();
  // Message boxes carry this title, and a test checks it.
  identity.title = "Gestion des Départements";
  identity.temp_folder = Temp();
  identity.settings_folder = Settings();
  platform::app::SetIdentity(identity);
}

std::string TransferTest::StatusText() { return suite.principale.StatusBar1.Panels()(3).Text(); }
float TransferTest::Gauge() { return suite.principale.gauge.Value(); }
bool TransferTest::GaugeShown() { return suite.principale.gauge.Visible(); }

// Element_Charge with property 0 puts the record number of a code in n, and the reads then go by
// n. From "1;2;" the loop takes "1" and "2"; an empty list gives an empty text.
std::string TransferTest::Elements(CLS_Bib_ouverture& store) {
  std::int16_t table = 1;
  store.Fichier_Propriete_charge("", table);
  const std::string codes = store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0);
  std::string text;
  std::size_t start = 0;
  for (std::size_t end; (end = codes.find(';', start)) != std::string::npos; start = end + 1) {
    std::int32_t n = 0;
    const std::string element = codes.substr(start, end - start);
    store.Element_Charge(0, platform::vb::Val(element), n);
    text += element + "|" + Text(store.Element_Charge(2, std::int16_t{0}, n)) + "|" +
            Text(store.Element_Charge(3, std::int16_t{0}, n)) + ";";
  }
  return text;
}

// Records are read from 1 until a code is not above 0, so a record of code 0 would end the text
// early. The order is that of the records, not of the codes.
std::string TransferTest::Details(CLS_Bib_ouverture& store, std::int16_t table) {
  std::int16_t numero = table;
  store.Fichier_Propriete_charge("", numero);
  std::string text;
  for (std::int32_t n = 1; platform::vb::Val(Text(store.Element_Charge(1, std::int16_t{0}, n))) > 0; ++n) {
    text += Text(store.Element_Charge(1, std::int16_t{0}, n)) + "|" + Text(store.Element_Charge(2, std::int16_t{0}, n)) +
            "|" + Text(store.Element_Charge(3, std::int16_t{0}, n)) + ";";
  }
  // Table 1 is loaded again so that the caller's next calls do not work on the detail table.
  std::int16_t first = 1;
  store.Fichier_Propriete_charge("", first);
  return text;
}
