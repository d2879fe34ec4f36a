/*
 * Builds a demo suite on disk with its départements grown to the size asked for, opens the
 * resulting catalogue and prints its complete list as record sheets into a print document. That
 * document then goes to Print_Preview_Row, which does all the timing, so the preparation here is
 * not measured. A suite, catalogue or document that cannot be made ready ends the process with
 * code 1.
 */
#include "fiches_row.h"

#include "bench_common/suite_demo.h"
#include "catalogue/cls_bib_ouverture.h"
#include "platform/files/paths.h"
#include "printing/cls_imprime.h"
#include "recordsheet/departement_impression.h"
#include "spooler_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench_print {
namespace {

namespace fs = std::filesystem;

// The store gives no code to a 32,000th département.
constexpr int kDepartementsMaximum = 31999;

}  // namespace

void Print_Sheets_Preview_Row(const fs::path& racine, const fs::path& mise_en_forme, int elements) {
  // Asked for 32,000 elements, this builds 31,999 départements; smaller requests pass unchanged.
  const int departements = std::min(elements, kDepartementsMaximum);
  const fs::path suite = racine / "ZOLTWIN";
  if (!bench::Suite_Demo(suite, fs::path(DEMO_SOURCES_DIR) / "catalogues", departements)) std::exit(1);
  CLS_Bib_ouverture store;
  std::string fichier = platform::files::WindowsPath(suite / "PARAMETR" / "DEPARTEMENTS_STD.CAT");
  if (!store.Fichier_base_ouvre(fichier, "", false)) std::exit(1);
  // The complete list, as the print request gives the family.
  std::int16_t position = 0;
  std::string titre;
  std::string liste;
  store.Chemise_suivante(position, titre, liste, "##1##", 0);
  CLS_Imprime document;
  if (!document.Document_Debut("")) std::exit(1);
  Base_Departement::Departement_Imprime(document, liste, store);
  Print_Preview_Row(document, mise_en_forme, elements, "sheets preview first page",
                    "the record sheets of " + std::to_string(departements) + " départements");
}

}  // namespace bench_print
