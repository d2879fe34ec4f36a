#pragma once
// A name prefix of the shared temporary folder taken by a live store (or library object).
// The lock file "<prefix><extension>" holds the id of the process that took the prefix; it
// is created exclusively, so that two programs starting together never take the same one.
// While that process runs, no other store reuses the prefix or deletes its files, however
// old they are.

#include <map>
#include <memory>
#include <string>
#include <vector>

class Verrou_Prefixe {
 public:
  static constexpr const char* kMagasin = ".LCK";       // the working prefix of a store
  static constexpr const char* kBibliotheque = ".LKB";  // the working letter of a library object
  static constexpr const char* kCatalogue = ".LKC";     // a catalogue open for editing

  // The prefix that stands for the file `chemin` (Windows form) whatever the form of its
  // path: "~CAT" and a digest of the host file's full path, without regard to case.
  static std::string Prefixe_Du_Fichier(const std::string& chemin);

  // The prefix for this process, or nothing when a running process holds it (or took it
  // first). A lock left by a process that ended is taken over.
  static std::unique_ptr<Verrou_Prefixe> Prendre(const std::string& dossier, const std::string& prefixe,
                                                 const std::string& extension = kMagasin);
  // The lock of the file `chemin` (Windows form) open for editing: its prefix is that of
  // Prefixe_Du_Fichier, and the lock names the file, so that nothing is returned either
  // when a running process holds the lock of the same file under another name (a hard link):
  // files are the same when their device and inode are.
  static std::unique_ptr<Verrou_Prefixe> Prendre_Fichier(const std::string& dossier, const std::string& chemin,
                                                         const std::string& extension = kCatalogue);
  ~Verrou_Prefixe();  // gives the prefix back
  Verrou_Prefixe(const Verrou_Prefixe&) = delete;
  Verrou_Prefixe& operator=(const Verrou_Prefixe&) = delete;

  // True while a running process holds the prefix.
  static bool Tenu(const std::string& dossier, const std::string& prefixe, const std::string& extension = kMagasin);
  // Every prefix of the folder that a running process holds, in upper case.
  static std::vector<std::string> Tenus(const std::string& dossier, const std::string& extension = kMagasin);
  // The same for several kinds of lock at once, from one listing of the folder: by extension.
  static std::map<std::string, std::vector<std::string>> Tenus_Par_Extension(
      const std::string& dossier, const std::vector<std::string>& extensions);
  // Gives back what programs that ended left in the folder: for every lock no running
  // process holds, the files of its prefix (the ".BAK" safety copies, and names that begin
  // with a live prefix, excepted) and the lock; then the hidden temporary files of their
  // unfinished writes.
  static void Abandonnes_Recuperer(const std::string& dossier);

 private:
  explicit Verrou_Prefixe(std::string chemin) : chemin_(std::move(chemin)) {}
  // `fichier`, when not empty, is written into the lock after the process id.
  static std::unique_ptr<Verrou_Prefixe> Prendre_Avec(const std::string& dossier, const std::string& prefixe,
                                                      const std::string& extension, const std::string& fichier);

  std::string chemin_;
};

// True when the name begins with one of the prefixes (given in upper case), without regard
// to case.
bool Commence_Par_Un(const std::string& nom, const std::vector<std::string>& prefixes);
