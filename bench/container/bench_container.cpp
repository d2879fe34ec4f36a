// Writing and reading a container of 20 members totalling 50 MB, against copying the same
// files with cp, and the writer against one write and fsync of the same bytes (what any
// durable save of them costs at least). Goals: reading at least half the speed of cp,
// writing at most 1.3 times the durable single write. Like the writer, which replaces the
// container of the previous round, the single write replaces a file of the same bytes: the
// old bytes are freed within the timed call on both sides.
//   bench_container [folder]   (a fresh folder in /tmp by default)

#include "framework/gestfich_conteneur.h"
#include "platform/app/program_identity.h"
#include "platform/files/paths.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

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

// Runs a program with its arguments as they are, without a shell.
bool Run(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Write_And_Sync(const fs::path& path, const std::string& bytes) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  const bool written = ::write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(file) == 0;
  return ::close(file) == 0 && written;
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
  std::vector<std::string> cp_arguments{"cp"};
  std::string block(kTotalBytes / kMembers, '\0');
  for (int m = 0; m < kMembers; ++m) {
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 31 + m) % 251);
    const std::string name = std::string("M") + std::to_string(m + 10) + ".CNC";
    std::ofstream(root / "src" / name, std::ios::binary)
        .write(block.data(), static_cast<std::streamsize>(block.size()));
    list += windows_root + "src\\" + name + "|";
    cp_arguments.push_back((root / "src" / name).string());
  }
  const std::string target = windows_root + "cible.CAT";

  cp_arguments.push_back((root / "cp").string() + "/");
  const double copy = Best([&] { Empty(root / "cp"); }, [&] { return Run(cp_arguments); });
  const double write =
      Best([] {},
           [&] {
             std::string comment = "BENCH\tConteneur\t";
             return GESTFICH::Fichier_Conteneur_Ecrit(list, target, comment, 0, "|") == kMembers;
           });
  // The same bytes as the container, in one write made durable over the old ones.
  std::string bytes;
  {
    std::ifstream container(root / "cible.CAT", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(container), {});
  }
  const double single = Best([&] { Write_And_Sync(root / "single.bin", bytes); },
                             [&] { return Write_And_Sync(root / "single.bin", bytes); });
  const double read =
      Best([&] { Empty(root / "out"); },
           [&] { return GESTFICH::Fichier_Conteneur_Lit(target, windows_root + "out\\"); });

  const double write_ratio = write / single;
  const double read_ratio = copy / read;
  std::printf("container of %d members, %zu bytes (best of %d)\n", kMembers, kTotalBytes, kRounds);
  std::printf("cp of the members            %8.1f ms\n", copy * 1000);
  std::printf("one write + fsync over the old %6.1f ms\n", single * 1000);
  std::printf("writing (Ecrit)              %8.1f ms   %.2f x the durable single write (goal <= 1.3)\n",
              write * 1000, write_ratio);
  std::printf("reading (Lit)                %8.1f ms   %.2f x the speed of cp (goal >= 0.5)\n", read * 1000,
              read_ratio);
  const bool met = write_ratio <= 1.3 && read_ratio >= 0.5;
  std::printf("goals: %s\n", met ? "met" : "missed");
  if (argc <= 1) fs::remove_all(root);
  return 0;
}
