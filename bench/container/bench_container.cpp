// Writing and reading a container of 20 members totalling 50 MB, against copying the same
// files with cp. Goal: each direction at least half the speed of cp.
//   bench_container [folder]   (a fresh folder in /tmp by default)

#include "framework/gestfich_conteneur.h"
#include "platform/app/program_identity.h"
#include "platform/files/paths.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kMembers = 20;
constexpr std::size_t kTotalBytes = 50'000'000;
constexpr int kRounds = 5;

void Empty(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
}

// The best of a few rounds, in seconds; `prepare` runs untimed before each.
double Best(const std::function<void()>& prepare, const std::function<bool()>& run) {
  double best = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    if (!run()) {
      std::fprintf(stderr, "bench_container: a run failed\n");
      std::exit(1);
    }
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path root;
  if (argc > 1) {
    root = argv[1];
    fs::create_directories(root);
  } else {
    std::string pattern = (fs::temp_directory_path() / "bench-container-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 1;
    root = pattern;
  }
  const std::string windows_root = platform::files::WindowsPath(root) + "\\";
  for (const char* folder : {"src", "TMP"}) fs::create_directories(root / folder);
  platform::app::ProgramIdentity identity;
  identity.temp_folder = windows_root + "TMP\\";
  platform::app::SetIdentity(identity);

  std::string list;
  std::string block(kTotalBytes / kMembers, '\0');
  for (int m = 0; m < kMembers; ++m) {
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 31 + m) % 251);
    const std::string name = std::string("M") + std::to_string(m + 10) + ".CNC";
    std::ofstream(root / "src" / name, std::ios::binary)
        .write(block.data(), static_cast<std::streamsize>(block.size()));
    list += windows_root + "src\\" + name + "|";
  }
  const std::string target = windows_root + "cible.CAT";

  const std::string copies = (root / "cp").string() + "/";
  const std::string cp = "cp " + (root / "src").string() + "/*.CNC " + copies;
  const double copy =
      Best([&] { Empty(root / "cp"); }, [&] { return std::system(cp.c_str()) == 0; });
  // The writer makes its new container durable before it renames it over the old one.
  const std::string cp_sync = cp + " && sync " + copies + "*.CNC";
  const double copy_sync =
      Best([&] { Empty(root / "cp"); }, [&] { return std::system(cp_sync.c_str()) == 0; });
  const double write =
      Best([] {},
           [&] {
             std::string comment = "BENCH\tConteneur\t";
             return GESTFICH::Fichier_Conteneur_Ecrit(list, target, comment, 0, "|") == kMembers;
           });
  const double read =
      Best([&] { Empty(root / "out"); },
           [&] { return GESTFICH::Fichier_Conteneur_Lit(target, windows_root + "out\\"); });

  const double write_ratio = copy / write;
  const double read_ratio = copy / read;
  std::printf("container of %d members, %zu bytes (best of %d)\n", kMembers, kTotalBytes, kRounds);
  std::printf("cp of the members          %8.1f ms\n", copy * 1000);
  std::printf("cp, then sync of the copies %7.1f ms\n", copy_sync * 1000);
  std::printf("writing (Ecrit)            %8.1f ms   %.2f x the speed of cp, %.2f x cp with sync\n",
              write * 1000, write_ratio, copy_sync / write);
  std::printf("reading (Lit)              %8.1f ms   %.2f x the speed of cp\n", read * 1000,
              read_ratio);
  const bool met = write_ratio >= 0.5 && read_ratio >= 0.5;
  std::printf("goal (at least 0.5 x cp each way): %s\n", met ? "met" : "missed");
  if (argc <= 1) fs::remove_all(root);
  return 0;
}
