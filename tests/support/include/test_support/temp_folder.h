#pragma once
// A fresh folder for one test, removed with everything in it when the test ends.

#include <filesystem>
#include <string>

namespace test_support {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& host() const { return host_; }
  // The folder in the program's Windows form, with final "\".
  std::string windows() const;
  // A path inside the folder, Windows form ("name" may hold "\").
  std::string windows(const std::string& name) const;

  // Reads and writes files inside the folder, bytes as they are on disk.
  std::string Read(const std::string& name) const;
  void Write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path host_;
};

}  // namespace test_support
