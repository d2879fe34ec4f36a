#pragma once
// A name prefix of the shared temporary folder taken by a live store (or library object).
// The prefix is held by the kernel's lock on the lock file "<prefix><extension>", which ends
// with the process however it ends and whatever its user; the file also names the process
// and, for a catalogue, the file it stands for. While the lock is held, no other store
// reuses the prefix or deletes its files, however old they are.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::files {
class FileLock;
}

class Verrou_Prefixe {
 public:
  static constexpr const char* kMagasin = ".LCK";       // the working prefix of a store
  static constexpr const char* kBibliotheque = ".LKB";  // the working letter of a library object
  static constexpr const char* kCatalogue = ".LKC";     // a catalogue open for editing

  // What keeps a prefix from being taken.
  enum class Obstacle {
    Aucun,
    Tenu,    // a live program holds it
    Restes,  // nobody holds it, but its files changed today or yesterday: a session that
             // ended without its close left them, and they are kept
    Bloque,  // its lock file stands, nobody holds it, and this user can neither take nor
             // remove it
  };

  // The prefix that stands for the file `chemin` (Windows form) whatever the form of its
  // path: "~CAT" and a digest of the host file's full path, without regard to case.
  static std::string Prefixe_Du_Fichier(const std::string& chemin);

  // The prefix for this process, or nothing, and `obstacle` (when given) says why. A lock
  // that nobody holds is taken over, unless its files are recent (a catalogue's lock has
  // none). Throws
  // platform::vb::Error when the lock file cannot be made.
  static std::unique_ptr<Verrou_Prefixe> Prendre(const std::string& dossier, const std::string& prefixe,
                                                 const std::string& extension = kMagasin,
                                                 Obstacle* obstacle = nullptr);
  // The lock of the file `chemin` (Windows form) open for editing: its prefix is that of
  // Prefixe_Du_Fichier, and the lock names the file, so that nothing is returned either
  // when a live process holds the lock of the same file under another name (a hard link):
  // files are the same when their device and inode are.
  static std::unique_ptr<Verrou_Prefixe> Prendre_Fichier(const std::string& dossier, const std::string& chemin,
                                                         const std::string& extension = kCatalogue,
                                                         Obstacle* obstacle = nullptr);
  ~Verrou_Prefixe();  // gives the prefix back
  Verrou_Prefixe(const Verrou_Prefixe&) = delete;
  Verrou_Prefixe& operator=(const Verrou_Prefixe&) = delete;

  // Every prefix of the folder that a live process holds, in upper case.
  static std::vector<std::string> Tenus(const std::string& dossier, const std::string& extension = kMagasin);
  // The same for several kinds of lock at once, from one listing of the folder: by extension.
  static std::map<std::string, std::vector<std::string>> Tenus_Par_Extension(
      const std::string& dossier, const std::vector<std::string>& extensions);
  // Gives back what sessions that ended left in the folder more than a day before today:
  // for every lock nobody holds whose files are all older than yesterday, the files of its
  // prefix (the ".BAK" safety copies, and names that begin with a live prefix, excepted)
  // and the lock; then the hidden temporary files of unfinished writes of ended processes.
  static void Abandonnes_Recuperer(const std::string& dossier);

 private:
  explicit Verrou_Prefixe(std::unique_ptr<platform::files::FileLock> verrou);
  // `fichier`, when not empty, is written into the lock after the process id.
  static std::unique_ptr<Verrou_Prefixe> Prendre_Avec(const std::string& dossier, const std::string& prefixe,
                                                      const std::string& extension, const std::string& fichier,
                                                      Obstacle* obstacle);

  std::unique_ptr<platform::files::FileLock> verrou_;
};

// True when the name begins with one of the prefixes (given in upper case), without regard
// to case.
bool Commence_Par_Un(const std::string& nom, const std::vector<std::string>& prefixes);
