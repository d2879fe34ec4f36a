#pragma once
// What the container tests share: a folder laid out as the programs use it, the regional
// decimal comma, and a way to make the disk refuse writes.

#include "framework/gestfich_conteneur.h"
#include "framework/gestwin.h"
#include "platform/app/program_identity.h"
#include "platform/vb/locale.h"
#include "test_support/file_size_limit.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace conteneur_test {

// Every byte value, `repeat` times over: ";" and NUL included.
inline std::string EveryByte(std::size_t repeat = 1) {
  std::string bytes;
  for (std::size_t r = 0; r < repeat; ++r) {
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  }
  return bytes;
}

// Bytes of a given length that differ from one block to the next.
inline std::string Pattern(std::size_t length) {
  std::string bytes(length, '\0');
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
  return bytes;
}

// The reader's box for a file of the container whose name cannot be a file's.
inline std::string NameRefusedBox(const std::string& shown) {
  return "Le nom du fichier '" + shown + "' contenu dans ce fichier est incorrect.\rSon chargement est annulé.";
}

// <temp>/TMP\ is the temporary folder of the program, <temp>/src\ holds the members to
// pack, <temp>/out\ is where containers are read into; the decimal separator is ",".
class ConteneurTest : public testing::Test {
 protected:
  ConteneurTest() : saved_identity_(platform::app::Identity()) {
    for (const char* folder : {"TMP", "src", "out"}) {
      std::filesystem::create_directory(temp_.host() / folder);
    }
    platform::app::ProgramIdentity identity = saved_identity_;
    identity.title = "Gestion des Départements";
    identity.temp_folder = temp_.windows("TMP\\");
    platform::app::SetIdentity(identity);
    platform::vb::SetDecimalSeparator(',');
    GESTWIN::Separateur_Decimal_Oublier();
  }

  ~ConteneurTest() override {
    GESTFICH::Conteneur_Avec_Archive(true);
    platform::vb::SetDecimalSeparator(std::nullopt);
    GESTWIN::Separateur_Decimal_Oublier();
    platform::app::SetIdentity(saved_identity_);
  }

  // Writes <temp>/src/<name> and returns its path.
  std::string Member(const std::string& name, const std::string& bytes) const {
    temp_.Write("src\\" + name, bytes);
    return temp_.windows("src\\" + name);
  }
  std::string Target() const { return temp_.windows("cible.CAT"); }
  std::string Out() const { return temp_.windows("out\\"); }
  std::string ReadOut(const std::string& name) const { return temp_.Read("out\\" + name); }

  // Names of the files and folders under a folder of the test, "" for its root.
  std::set<std::string> Tree(const std::string& folder = "") const {
    std::set<std::string> names;
    const auto root = temp_.host() / folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      names.insert(std::filesystem::relative(entry.path(), root).string());
    }
    return names;
  }

  test_support::TempFolder temp_;

 private:
  platform::app::ProgramIdentity saved_identity_;
};

using test_support::FileSizeLimit;

}  // namespace conteneur_test
