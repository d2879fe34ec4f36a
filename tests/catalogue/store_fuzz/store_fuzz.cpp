// Opens fuzzed catalogues through the store: the input is cut into the definition, the
// parameters, the families and the table bytes of a container that is itself sound. After
// every input no file may stay open, nothing may be written outside the temporary folder,
// the working files of another live store must be as they were, and the release must leave
// the temporary folder as it found it.
//
// Folders: $STORE_FUZZ_SANDBOX (a fresh one in /tmp when unset) / in (the container), TMP.

#include "catalogue/cls_bib_ouverture.h"
#include "fuzz_sandbox.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// The parts of the input: up to 3 bytes say how long the first three are (each a byte
// times 16); the table takes the rest.
std::string Container(const std::uint8_t* data, std::size_t size) {
  const char* names[] = {"FUZZDEF.CNC", "FUZZPAR.CNC", "FUZZCHE.CNC", "FUZZDON1.CNC"};
  std::size_t at = std::min<std::size_t>(size, 3);
  std::string members;
  std::string entries;
  for (int part = 0; part < 4; ++part) {
    std::size_t length = size - at;
    if (part < 3) length = std::min(length, part < static_cast<int>(std::min<std::size_t>(size, 3)) ? std::size_t{data[part]} * 16 : 0);
    members.append(reinterpret_cast<const char*>(data) + at, length);
    entries += std::string(";") + names[part] + ";" + std::to_string(length);
    at += length;
  }
  return members + entries + ";4;FUZZ\tTitre\t;1,1";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_sandbox::Prepare("store_fuzz", "STORE_FUZZ_SANDBOX");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string path = fuzz_sandbox::Catalogue(Container(data, size));
  {
    CLS_Bib_ouverture store;
    if (store.Fichier_base_ouvre(path, "", false)) {
      store.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0);
      std::int32_t n = 0;
      for (std::int16_t p = 1; p <= std::min<std::int16_t>(store.Propriete_Nombre(), 20); ++p) {
        store.Element_Charge(p, std::int16_t{1}, n);
      }
      store.Parametrage_get(15, 0);
    }
  }
  fuzz_sandbox::Check("store_fuzz");
  return 0;
}
