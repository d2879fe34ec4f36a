#pragma once
// A working prefix taken by an open store. The lock file "<prefix>.LCK" of the temporary
// folder holds the id of the process whose store took the prefix; while that process runs,
// no other store reuses the prefix or deletes its files, however old they are.

#include <string>
#include <vector>

class Verrou_Prefixe {
 public:
  // Takes the prefix for this process (the lock file is written at once).
  Verrou_Prefixe(std::string dossier, std::string prefixe);
  ~Verrou_Prefixe();  // gives the prefix back
  Verrou_Prefixe(const Verrou_Prefixe&) = delete;
  Verrou_Prefixe& operator=(const Verrou_Prefixe&) = delete;

  static constexpr const char* kExtension = ".LCK";

  // True while a running process holds the prefix.
  static bool Tenu(const std::string& dossier, const std::string& prefixe);
  // The prefixes that start with `prefixe`, are longer, and are held: their files match the
  // patterns of `prefixe` and belong to another store.
  static std::vector<std::string> Prolongements_Tenus(const std::string& dossier,
                                                      const std::string& prefixe);

 private:
  std::string chemin_;
};
