#pragma once
// What the store knows of its snapshot files without reading them. A copy is known to hold
// its working file's bytes once the snapshot wrote or compared it whole, and stays known
// while neither file changed: by this process (the file layer's change log, which counts
// every write tried, a failed one included) or by another (the files' stamps). A file the
// store knows nothing of is read and compared. The store also knows that a folder holds no
// redo snapshot once it removed every file of one there and has not made one since.

#include "platform/files/file_system.h"

#include <cstdint>
#include <map>
#include <string>

class Instantanes_Connus {
 public:
  // `copie` has just been made or found whole to hold the bytes of `fichier` (full paths).
  void Copie_Faite(const std::string& fichier, const std::string& copie);
  // Whether `copie` still holds what `fichier` holds, without reading either.
  bool Copie_Tient(const std::string& fichier, const std::string& copie) const;

  // The redo snapshot of the working files named `prefixe` (folder and prefix) is gone, or
  // may be there again.
  void Sans_Retablissement(const std::string& prefixe) { sans_retablissement_ = prefixe; }
  void Retablissement_Possible() { sans_retablissement_.clear(); }
  bool Sans_Retablissement_Connu(const std::string& prefixe) const {
    return !prefixe.empty() && sans_retablissement_ == prefixe;
  }

  // Nothing known any more.
  void Oublier();

 private:
  struct Copie {
    std::string chemin;              // upper-cased
    std::uint64_t changements = 0;  // the change log's count once the copy was whole
    platform::files::FileStamp fichier;
    platform::files::FileStamp copie;
  };
  std::map<std::string, Copie> copies_;  // by upper-cased path of the working file
  std::string sans_retablissement_;
};
