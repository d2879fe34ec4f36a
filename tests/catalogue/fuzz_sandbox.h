#pragma once
// What the store's fuzz targets share: a sandbox of two folders, "in" (the fuzzed catalogue
// x.cat, also the settings folder) and "TMP" (the temporary folder), set as the program's;
// a live store beside the fuzzed one, whose lock and files must survive every input; and
// the check, after each input, that no file stayed open and the folders are as they were.

#include "catalogue/verrou_prefixe.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_table.h"
#include "platform/files/paths.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

namespace fuzz_sandbox {

namespace fs = std::filesystem;

struct State {
  fs::path root;
  std::map<std::string, std::string> before;  // the folders' content before any input
  std::unique_ptr<Verrou_Prefixe> other;      // a live store beside the fuzzed one
};

inline State& Current() {
  static State state;
  return state;
}

[[noreturn]] inline void Fail(const char* target, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", target, what.c_str());
  __builtin_trap();
}

inline std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::map<std::string, std::string> Content() {
  std::map<std::string, std::string> content;
  for (const auto& entry : fs::recursive_directory_iterator(Current().root)) {
    content[fs::relative(entry.path(), Current().root).string()] = entry.is_regular_file() ? Read(entry.path()) : "";
  }
  content.erase("in/x.cat");
  return content;
}

// The sandbox named by the environment variable, or a fresh one in /tmp.
inline void Prepare(const char* target, const char* variable) {
  State& state = Current();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (const char* given = std::getenv(variable)) {
    state.root = given;
  } else {
    std::string pattern = (fs::temp_directory_path() / (std::string(target) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) Fail(target, "no sandbox");
    state.root = pattern;
  }
  for (const char* folder : {"in", "TMP"}) fs::create_directories(state.root / folder);
  platform::app::ProgramIdentity identity;
  identity.title = target;
  identity.temp_folder = platform::files::WindowsPath(state.root / "TMP") + "\\";
  identity.settings_folder = platform::files::WindowsPath(state.root / "in") + "\\";
  platform::app::SetIdentity(identity);

  // "~X" + "A" would be the prefix of a store of X.CAT: its files must survive every input.
  state.other = Verrou_Prefixe::Prendre(identity.temp_folder, "~OTHERA");
  for (const char* name : {"~OTHERADEF.CNC", "~OTHERADON1.CNC", "~OTHERAFUZZ.CNC"}) {
    std::ofstream(state.root / "TMP" / name, std::ios::binary) << "other store";
  }
  state.before = Content();
}

// The catalogue of the input, written as in/x.cat; its path in the program's form.
inline std::string Catalogue(const std::string& bytes) {
  std::ofstream(Current().root / "in" / "x.cat", std::ios::binary | std::ios::trunc) << bytes;
  return platform::files::WindowsPath(Current().root / "in" / "x.cat");
}

inline void Check(const char* target) {
  if (platform::files::FreeFile() != 1) Fail(target, "a file stayed open");
  if (Content() != Current().before) Fail(target, "the folders changed");
}

}  // namespace fuzz_sandbox
