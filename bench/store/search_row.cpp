/*
 * Times the search button of the Hexolar window against a direct query of the store with the same
 * condition. It writes a catalogue of heat pumps, starts the program object under its own
 * identity, and gives the window a store opened on that catalogue. The search page is filled in
 * once, before the clock starts, so a timed run is just the click. Afterwards the codes the window
 * found are read back from the store and compared with the query's list.
 */
#include "search_row.h"

#include "bench_common/mesure.h"
#include "catalogue/cls_bib_ouverture.h"
#include "construction_catalogue.h"
#include "framework/cls_programme.h"
#include "framework/declaration.h"
#include "framework/drapeaux_programme.h"
#include "framework/gestdde.h"
#include "heatpumps/principale_hexolar.h"
#include "platform/app/program_identity.h"
#include "platform/files/paths.h"
#include "profiles/profils.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace bench_store {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 5;
// The window picks the property by its label and the query by its number, so these two constants
// must name the same property. The value is likewise held as a number and as typed text, and
// kGreater serves both as the position in the operator list and as the query's operator.
constexpr const char* kProperty = "Puissance fournie 2";
constexpr std::int16_t kPropertyNumber = 8;
constexpr std::int16_t kGreater = 1;  // "Supérieur à"
constexpr float kValue = 10000;
constexpr const char* kValueText = "10000";

// The demo heat pumps grown to `elements`, written as Hexolar writes its catalogue.
bool Write_Heat_Pumps(const std::string& file, int elements) {
  demo::Sources_Suite sources;
  sources.catalogues = fs::path(DEMO_SOURCES_DIR) / "catalogues";
  sources.icones = DEMO_ICONES_DIR;
  sources.pac = elements;
  std::vector<std::string> errors;
  // Just the PAC catalogue is built. If the list has no such entry the result is false with no
  // message, since errors come from a failed construction.
  for (const demo::Catalogue_Demo& catalogue : demo::Catalogues_Demo()) {
    if (catalogue.code != "PAC") continue;
    if (demo::Catalogue_Construire(catalogue, sources, file, errors)) return true;
  }
  for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
  return false;
}

// An entry that is not found leaves the selection as it was. With duplicates, the last match stays
// selected.
void Choose(platform::ui::ComboBox& combo, const std::string& entry) {
  for (std::int16_t k = 0; k < combo.ListCount(); ++k) {
    if (combo.List(k) == entry) combo.ListIndex(k);
  }
}

}  // namespace

void Print_Search_Row(const fs::path& root, int elements) {
  // Hexolar's program object in a suite folder of its own, as a command line starts it (no
  // about box).
  const fs::path suite = root / "ZOLTWIN";
  fs::create_directories(suite / "TMP");
  fs::create_directories(suite / "PARAMETR");
  std::ofstream(suite / "HEXOLAR.EXE");
  // Starts from the identity main set, so the fields not replaced here, the temporary and settings
  // folders among them, stay in force.
  platform::app::ProgramIdentity identity = platform::app::Identity();
  identity.folder = platform::files::WindowsPath(suite) + "\\";
  identity.file_name = "HEXOLAR";
  identity.command_line = "RIEN";
  platform::app::SetIdentity(identity);
  Declaration::Profil_Installer(Profil_Hexolar());
  Programme();
  Chargement_Fiche = 0;
  const std::string file = platform::files::WindowsPath(suite / "PARAMETR" / "PAC_STD.CAT");
  if (!Write_Heat_Pumps(file, elements)) std::exit(1);
  auto window = std::make_unique<principale_hexolar>();
  // The window owns the store, and the reference below is valid until window is reset.
  window->Bib_Ouverte[0] = std::make_unique<CLS_Bib_ouverture>(Profil_Bibliotheque_Hexolar().dialecte);
  CLS_Bib_ouverture& store = *window->Bib_Ouverte[0];
  std::string opened = file;
  if (!store.Fichier_base_ouvre(opened, "", false)) std::exit(1);

  // The window as a person has it before the search: shown, its tree filled, the search
  // page's property, operator and value chosen.
  window->Fiche_Services->Fiche_init(store);
  // The handlers are removed after Fiche_init and before Show, so that showing the window does not
  // run them.
  window->OnLoad = nullptr;
  window->OnActivate = nullptr;
  window->OnResize = nullptr;
  window->Show();
  bool at_once = false;
  std::string label;
  store.Arbre_Chemise_affiche(window->TreeView1(0), "", nullptr, 0, false, at_once, label);
  std::int16_t pane = 0;
  window->Mode_Affichage_Change(pane, Affichage_Fiche);
  Choose(window->rech_Combo(0), kProperty);
  window->rech_Combo(1).ListIndex(kGreater);
  window->rech_ss(2).Text(kValueText);

  std::string query;
  const bench::Mesure m = bench::Entrelacer(
      kRuns, [&] { window->fiche_rech_c_Click(0); },
      [&] { query = store.Element_Liste_Retourne(1, ";", kPropertyNumber, kValue, kGreater, 0, {}, 0); });
  // The click returns nothing, so its hits are fetched from the store under the title "Recherche".
  // Equality with the query's string needs the same codes in the same order.
  std::int16_t position = 0;
  std::string title, found;
  store.Chemise_suivante(position, title, found, "Recherche", 0);
  std::printf("%d heat pumps, %d found by the window's search, the same as the query's: %s\n", elements,
              GESTDDE::Champ_Nombre(found, ";"), found == query ? "yes" : "NO");
  bench::Figure("search, one condition", elements, m, "the query", 3);
  // The window and its store go before the program they were created under is released.
  window.reset();
  Programme_Liberer();
}

}  // namespace bench_store
