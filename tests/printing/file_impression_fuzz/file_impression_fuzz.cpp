// Feeds arbitrary bytes, as a queue file, to the spooler's reader and composes its pages;
// the input's first byte, when it is given, also cuts the file short once it is open, at
// that share of its length. The composition must end, hold every page it counts and follow
// its progress from 0 to 1. After every input the queue file is gone again.
//
// Folder: $FILE_IMPRESSION_FUZZ_SANDBOX (a fresh one in /tmp when unset).

#include "platform/files/paths.h"
#include "spooler/composition.h"
#include "spooler/file_impression.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPages_Maximum = 64;  // enough pages to go past a block of records

fs::path file;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "file_impression_fuzz: %s\n", what);
  __builtin_trap();
}

void Composer(spooler::Composition& composition) {
  double avant = 0;
  for (bool encore = true; encore && composition.Made() < kPages_Maximum;) {
    encore = composition.MakeMore();
    const double fait = composition.Progress();
    if (fait < avant || fait > 1) Fail("the progress goes back or beyond the whole");
    avant = fait;
    if (composition.Made() > 0) static_cast<void>(composition.At(composition.Made() - 1).drawings.size());
    if (!encore && fait != 1) Fail("the composition ended before its whole");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  fs::path root;
  if (const char* given = std::getenv("FILE_IMPRESSION_FUZZ_SANDBOX")) {
    root = given;
  } else {
    std::string pattern = (fs::temp_directory_path() / "file-impression-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) Fail("no sandbox");
    root = pattern;
  }
  file = root / "~~IMPA1.TMP";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream sortie(file, std::ios::binary | std::ios::trunc);
    sortie.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  {
    spooler::File_Impression queue;
    spooler::Travail_Impression travail;
    std::string erreur;
    if (queue.Ouvrir(platform::files::WindowsPath(file), travail, erreur)) {
      if (erreur != "") Fail("an open file with a reason");
      if (size > 0 && data[0] < 128) fs::resize_file(file, size * data[0] / 128);
      spooler::Composition composition(travail, queue, platform::print::PageSize{});
      Composer(composition);
    } else if (erreur.empty()) {
      Fail("a refused file without its reason");
    }
  }
  fs::remove(file);
  return 0;
}
