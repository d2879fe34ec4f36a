// Opens catalogues whose definition is the input, beside small sound table files, and goes
// through what the definition says: every table's properties, each value list a property
// names (its columns, a value looked up, a row added, changed and deleted), the elements'
// values. After every input no file may stay open, the working files of another live store
// must be as they were, and the release must leave the temporary folder as it found it.
//
// Folders: $DEFINITION_FUZZ_SANDBOX (a fresh one in /tmp when unset) / in (the container), TMP.

#include "catalogue/cls_bib_ouverture.h"
#include "fuzz_sandbox.h"
#include "platform/vb/variant.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr const char* kTarget = "definition_fuzz";

// The definition, then three table files of 96 bytes that differ from one byte to the next.
std::string Container(const std::uint8_t* data, std::size_t size) {
  std::string members(reinterpret_cast<const char*>(data), size);
  std::string entries = ";FUZZDEF.CNC;" + std::to_string(size);
  for (int t = 0; t < 3; ++t) {
    for (int k = 0; k < 96; ++k) members += static_cast<char>(k * 37 + t);
    entries += ";FUZZDON" + std::to_string(t) + ".CNC;96";
  }
  return members + entries + ";4;FUZZ\tTitre\t;1,1";
}

void Listes_Parcourir(CLS_Bib_ouverture& store) {
  const std::int16_t nombre = std::min<std::int16_t>(store.Propriete_Nombre(), 24);
  std::int32_t n = 0;
  for (std::int16_t p = 1; p <= nombre; ++p) {
    store.Propriete_type(p);
    store.Propriete_designation(p);
    store.Element_Charge(p, std::int16_t{1}, n);
    const std::string liste = store.Propriete_affichage_format(p);
    if (liste.empty()) continue;
    store.QCM_charge(liste, 1, ";");
    store.QCM_Liste(0, liste, ";");
    store.QCM_Liste(2, liste, "|");
    store.QCM_Valeur(liste, 0, platform::vb::Variant(std::int16_t{1}), 1);
    store.QCM_Valeur(liste, 1, platform::vb::Variant(std::string("A")), 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_sandbox::Prepare(kTarget, "DEFINITION_FUZZ_SANDBOX");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string path = fuzz_sandbox::Catalogue(Container(data, size));
  {
    CLS_Bib_ouverture store;
    if (store.Fichier_base_ouvre(path, "", false)) {
      Listes_Parcourir(store);
      store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0);
      for (const std::int16_t table : {1, 2}) {
        std::int16_t numero = table;
        if (store.Fichier_Propriete_charge("", numero)) Listes_Parcourir(store);
      }
      std::int16_t famille = 0;
      if (store.Fichier_Propriete_charge("FAMILLE", famille)) Listes_Parcourir(store);
      std::int16_t premiere = 0;
      store.Fichier_Propriete_charge("", premiere);
      // The writers of the value lists rewrite the definition: then read it again.
      const std::string liste = store.Propriete_Nombre() >= 2 ? store.Propriete_affichage_format(2) : "";
      if (!liste.empty()) {
        const std::int16_t code = store.QCM_Ajout_Propriete(liste);
        store.QCM_Sauve(liste, code, 1, "Ajoutée");
        store.QCM_Supprime_Propriete(liste, 0);
        Listes_Parcourir(store);
      }
    }
  }
  fuzz_sandbox::Check(kTarget);
  return 0;
}
