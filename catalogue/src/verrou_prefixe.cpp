#include "catalogue/verrou_prefixe.h"

#include "platform/ansi/windows1252.h"
#include "platform/files/file_lock.h"
#include "platform/files/file_system.h"
#include "platform/files/file_table.h"
#include "platform/files/paths.h"
#include "platform/files/listing.h"
#include "platform/files/sequential.h"
#include "platform/process/shell.h"
#include "platform/vb/dates.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

namespace {

using platform::files::FileLock;

constexpr const char* kVerrous[] = {Verrou_Prefixe::kMagasin, Verrou_Prefixe::kBibliotheque,
                                    Verrou_Prefixe::kCatalogue};

// The first lines of a lock file (the process id, then the file it stands for, when it names
// one), as far as they can be read.
std::vector<std::string> Lignes_Du_Verrou(const std::string& chemin, std::size_t nombre) {
  std::vector<std::string> lignes;
  std::int16_t numero = 0;
  try {
    numero = platform::files::FreeFile();
    platform::files::Open(chemin, platform::files::OpenMode::Input, numero);
    while (lignes.size() < nombre && !platform::files::Eof(numero)) lignes.push_back(platform::files::LineInput(numero));
    platform::files::Close(numero);
  } catch (const std::exception&) {
    if (numero > 0 && platform::files::IsOpen(numero)) platform::files::Close(numero);
  }
  return lignes;
}

bool Meme_Fichier(const std::string& a, const std::string& b) {
  const platform::files::FileStamp premier = platform::files::StampOf(a);
  const platform::files::FileStamp second = platform::files::StampOf(b);
  return premier.inode != 0 && premier.device == second.device && premier.inode == second.inode;
}

// The prefix (upper case) of a lock file's name, "" for another name.
std::string Prefixe_Du_Verrou(const std::string& nom) {
  for (const char* extension : kVerrous) {
    const std::size_t longueur = std::string_view(extension).size();
    if (platform::vb::UCase(platform::vb::Right(nom, longueur)) == extension) {
      return platform::vb::UCase(platform::vb::Left(nom, platform::vb::Len(nom) - longueur));
    }
  }
  return "";
}

// The live prefixes other than `prefixe` that share names with it: those it begins and
// those that begin it.
std::vector<std::string> Vivants_Autour(const std::string& dossier, const std::vector<std::string>& noms,
                                        const std::string& prefixe) {
  std::vector<std::string> vivants;
  for (const std::string& nom : noms) {
    const std::string autre = Prefixe_Du_Verrou(nom);
    if (autre.empty() || autre == prefixe || (autre.rfind(prefixe, 0) != 0 && prefixe.rfind(autre, 0) != 0)) continue;
    if (FileLock::Held(dossier + nom)) vivants.push_back(autre);
  }
  return vivants;
}

// What a session of the prefix (upper case) left among the names: those that begin with it,
// except its locks, the safety copies and the names of a live prefix.
std::vector<std::string> Restes_Du_Prefixe(const std::vector<std::string>& noms, const std::string& prefixe,
                                           const std::vector<std::string>& vivants) {
  std::vector<std::string> restes;
  for (const std::string& nom : noms) {
    const std::string majuscules = platform::vb::UCase(nom);
    if (majuscules.rfind(prefixe, 0) != 0 || Prefixe_Du_Verrou(nom) == prefixe ||
        majuscules.find_first_of("*?") != std::string::npos || platform::vb::Right(majuscules, 4) == ".BAK" ||
        Commence_Par_Un(nom, vivants)) {
      continue;
    }
    restes.push_back(nom);
  }
  return restes;
}

// Whether one of the files changed today or yesterday (calendar days): what a session
// that ended without its close left is kept that long, so that its edits can be found.
bool Recents(const std::string& dossier, const std::vector<std::string>& restes) {
  const double maintenant = platform::vb::Now();
  return std::any_of(restes.begin(), restes.end(), [&](const std::string& nom) {
    try {
      return platform::vb::DateDiffDays(platform::files::FileDateTime(dossier + nom), maintenant) <= 1;
    } catch (const std::exception&) {
      return false;  // gone meanwhile
    }
  });
}

}  // namespace

Verrou_Prefixe::Verrou_Prefixe(std::unique_ptr<FileLock> verrou) : verrou_(std::move(verrou)) {}

Verrou_Prefixe::~Verrou_Prefixe() = default;

std::unique_ptr<Verrou_Prefixe> Verrou_Prefixe::Prendre(const std::string& dossier, const std::string& prefixe,
                                                        const std::string& extension, Obstacle* obstacle) {
  return Prendre_Avec(dossier, prefixe, extension, "", obstacle);
}

std::unique_ptr<Verrou_Prefixe> Verrou_Prefixe::Prendre_Avec(const std::string& dossier, const std::string& prefixe,
                                                            const std::string& extension, const std::string& fichier,
                                                            Obstacle* obstacle) {
  const auto refus = [obstacle](Obstacle pourquoi) {
    if (obstacle != nullptr) *obstacle = pourquoi;
    return nullptr;
  };
  std::unique_ptr<FileLock> verrou;
  switch (FileLock::Take(dossier + prefixe + extension, verrou)) {
    case FileLock::Outcome::kTaken:
      break;
    case FileLock::Outcome::kHeld:
      return refus(Obstacle::Tenu);
    case FileLock::Outcome::kBlocked:
      return refus(Obstacle::Bloque);
  }
  // A catalogue's lock has no files of its own. The others are looked at once ours stands,
  // so that nobody fills the prefix meanwhile.
  if (fichier.empty()) {
    const std::vector<std::string> noms = platform::files::DirList(dossier + "*");
    const std::string majuscules = platform::vb::UCase(prefixe);
    if (Recents(dossier, Restes_Du_Prefixe(noms, majuscules, Vivants_Autour(dossier, noms, majuscules)))) {
      // The lock file stays as the ended session left it, with its files.
      FileLock::Leave(std::move(verrou));
      return refus(Obstacle::Restes);
    }
  }
  std::string texte = std::to_string(platform::process::CurrentTask()) + "\r\n";
  if (!fichier.empty()) texte += platform::ansi::FromUtf8(fichier) + "\r\n";
  verrou->Write(texte);
  if (obstacle != nullptr) *obstacle = Obstacle::Aucun;
  return std::unique_ptr<Verrou_Prefixe>(new Verrou_Prefixe(std::move(verrou)));
}

std::unique_ptr<Verrou_Prefixe> Verrou_Prefixe::Prendre_Fichier(const std::string& dossier, const std::string& chemin,
                                                                const std::string& extension, Obstacle* obstacle) {
  const std::string prefixe = Prefixe_Du_Fichier(chemin);
  std::unique_ptr<Verrou_Prefixe> verrou = Prendre_Avec(dossier, prefixe, extension, chemin, obstacle);
  if (!verrou) return nullptr;
  // Looked for once ours stands, so that of two programs taking one file at once under two
  // names, neither misses the other.
  for (const std::string& nom : platform::files::DirList(dossier + "*" + extension)) {
    if (platform::vb::UCase(platform::vb::Right(nom, extension.size())) != platform::vb::UCase(extension) ||
        Prefixe_Du_Verrou(nom) == platform::vb::UCase(prefixe)) {
      continue;
    }
    const std::vector<std::string> lignes = Lignes_Du_Verrou(dossier + nom, 2);
    if (lignes.size() == 2 && Meme_Fichier(lignes[1], chemin) && FileLock::Held(dossier + nom)) {
      if (obstacle != nullptr) *obstacle = Obstacle::Tenu;
      return nullptr;
    }
  }
  return verrou;
}

std::vector<std::string> Verrou_Prefixe::Tenus(const std::string& dossier, const std::string& extension) {
  return std::move(Tenus_Par_Extension(dossier, {extension})[extension]);
}

std::map<std::string, std::vector<std::string>> Verrou_Prefixe::Tenus_Par_Extension(
    const std::string& dossier, const std::vector<std::string>& extensions) {
  std::map<std::string, std::vector<std::string>> tenus;
  for (const std::string& extension : extensions) tenus[extension];
  for (const std::string& nom : platform::files::DirList(dossier + "*")) {
    for (const std::string& extension : extensions) {
      if (platform::vb::UCase(platform::vb::Right(nom, extension.size())) != platform::vb::UCase(extension)) continue;
      if (FileLock::Held(dossier + nom)) {
        tenus[extension].push_back(platform::vb::UCase(platform::vb::Left(nom, platform::vb::Len(nom) - extension.size())));
      }
    }
  }
  return tenus;
}

std::string Verrou_Prefixe::Prefixe_Du_Fichier(const std::string& chemin) {
  std::error_code erreur;
  const std::filesystem::path hote = platform::files::HostPath(chemin);
  std::filesystem::path complet = std::filesystem::weakly_canonical(hote, erreur);
  if (erreur) complet = std::filesystem::absolute(hote, erreur);
  // FNV-1a over the path in upper case.
  std::uint64_t empreinte = 14695981039346656037ULL;
  for (const char c : platform::vb::UCase(complet.string())) {
    empreinte = (empreinte ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  }
  char texte[17];
  std::snprintf(texte, sizeof texte, "%016llX", static_cast<unsigned long long>(empreinte));
  return std::string("~CAT") + texte;
}

void Verrou_Prefixe::Abandonnes_Recuperer(const std::string& dossier) {
  std::map<std::string, std::vector<std::string>> tenus = Tenus_Par_Extension(dossier, {kMagasin, kBibliotheque});
  std::vector<std::string> vivants = std::move(tenus[kMagasin]);
  for (std::string& tenu : tenus[kBibliotheque]) vivants.push_back(std::move(tenu));
  const std::vector<std::string> noms = platform::files::DirList(dossier);
  for (const char* extension : kVerrous) {
    const std::size_t longueur = std::string_view(extension).size();
    for (const std::string& verrou : noms) {
      if (platform::vb::UCase(platform::vb::Right(verrou, longueur)) != extension) continue;
      // Names are compared as text: a lock's name is no pattern.
      const std::string prefixe = platform::vb::UCase(platform::vb::Left(verrou, platform::vb::Len(verrou) - longueur));
      if (prefixe.size() < 2 || prefixe[0] != '~' || prefixe.find_first_of("*?") != std::string::npos) continue;
      // Taken over first, so that no program starting meanwhile takes the prefix; refused
      // while its files are recent.
      std::unique_ptr<Verrou_Prefixe> repris;
      try {
        repris = Prendre(dossier, prefixe, extension);
      } catch (const std::exception&) {
        // Another user's lock gone meanwhile, or a folder this user may not write.
      }
      if (!repris) continue;
      std::vector<std::string> autres = vivants;
      std::erase(autres, prefixe);
      for (const std::string& nom : Restes_Du_Prefixe(noms, prefixe, autres)) {
        try {
          platform::files::Kill(dossier + nom);
        } catch (const std::exception&) {
          // Gone meanwhile.
        }
      }
    }
  }
  platform::files::RemoveAbandonedTemporaries(dossier, "", platform::process::TaskRunning);
}

bool Commence_Par_Un(const std::string& nom, const std::vector<std::string>& prefixes) {
  const std::string majuscules = platform::vb::UCase(nom);
  for (const std::string& prefixe : prefixes) {
    if (majuscules.rfind(prefixe, 0) == 0) return true;
  }
  return false;
}
