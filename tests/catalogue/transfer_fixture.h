#pragma once
// Two catalogues of one definition side by side, on a suite whose main window shows the
// status bar and the progress gauge.

#include "programme_essai/suite_essai.h"
#include "store_fixture.h"

#include <cstdint>
#include <string>

// Table 1 "DEPARTEMENT": 1 code, 2 name (8, UNIQUE), 3 zone (20 on "ZONE", STANDARD),
// 4 altitude (2), 5 readings (200 to "RELEVE" by its property 2), 6 region (210 to "REGION"
// by its property 2); table 2 "RELEVE": 1 code, 2 owner, 3 month (8); table 3 "REGION":
// 1 code, 2 owner, 3 name (8).
test_support::CatalogueBuilder Releves(const std::string& code = "DEPARTEMENTS");

class TransferTest : public StoreTest {
 protected:
  TransferTest();

  // The suite's main window: the status-bar text, the gauge.
  std::string StatusText();
  float Gauge();
  bool GaugeShown();
  // "code|name|zone" of every element of table 1, and "code|owner|text" of table t.
  static std::string Elements(CLS_Bib_ouverture& store);
  static std::string Details(CLS_Bib_ouverture& store, std::int16_t table);

  programme_essai::Suite_Essai suite;
  CLS_Bib_ouverture source;
  CLS_Bib_ouverture target;
};
