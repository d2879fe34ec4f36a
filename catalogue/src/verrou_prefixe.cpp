#include "catalogue/verrou_prefixe.h"

#include "platform/ansi/windows1252.h"
#include "platform/files/file_system.h"
#include "platform/files/file_table.h"
#include "platform/files/paths.h"
#include "platform/files/listing.h"
#include "platform/files/sequential.h"
#include "platform/process/shell.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "platform/vb/whole_part.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

namespace {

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

// The process id of a lock's first line, 0 when it holds none.
long Processus_De(const std::string& ligne) { return platform::vb::WholePart<long>(platform::vb::Val(ligne)).value_or(0); }

// The process id written in a lock file, 0 when it cannot be read.
long Processus_Du_Verrou(const std::string& chemin) {
  const std::vector<std::string> lignes = Lignes_Du_Verrou(chemin, 1);
  return lignes.empty() ? 0 : Processus_De(lignes[0]);
}

bool Processus_En_Vie(long processus) {
  return processus == platform::process::CurrentTask() || platform::process::TaskRunning(processus);
}

bool Creer(const std::string& chemin, const std::string& fichier = "") {
  std::string texte = std::to_string(platform::process::CurrentTask()) + "\r\n";
  if (!fichier.empty()) texte += platform::ansi::FromUtf8(fichier) + "\r\n";
  return platform::files::CreateNew(chemin, texte);
}

bool Meme_Fichier(const std::string& a, const std::string& b) {
  const platform::files::FileStamp premier = platform::files::StampOf(a);
  const platform::files::FileStamp second = platform::files::StampOf(b);
  return premier.inode != 0 && premier.device == second.device && premier.inode == second.inode;
}

}  // namespace

std::unique_ptr<Verrou_Prefixe> Verrou_Prefixe::Prendre(const std::string& dossier, const std::string& prefixe,
                                                        const std::string& extension) {
  return Prendre_Avec(dossier, prefixe, extension, "");
}

std::unique_ptr<Verrou_Prefixe> Verrou_Prefixe::Prendre_Avec(const std::string& dossier, const std::string& prefixe,
                                                            const std::string& extension, const std::string& fichier) {
  const std::string chemin = dossier + prefixe + extension;
  if (!Creer(chemin, fichier)) {
    if (Processus_En_Vie(Processus_Du_Verrou(chemin))) return nullptr;
    try {
      platform::files::Kill(chemin);
    } catch (const std::exception&) {
      // Taken over by another program meanwhile: the creation below tells.
    }
    if (!Creer(chemin, fichier)) return nullptr;
  }
  return std::unique_ptr<Verrou_Prefixe>(new Verrou_Prefixe(chemin));
}

std::unique_ptr<Verrou_Prefixe> Verrou_Prefixe::Prendre_Fichier(const std::string& dossier, const std::string& chemin,
                                                                const std::string& extension) {
  std::unique_ptr<Verrou_Prefixe> verrou = Prendre_Avec(dossier, Prefixe_Du_Fichier(chemin), extension, chemin);
  if (!verrou) return nullptr;
  // Looked for once ours stands, so that of two programs taking one file at once under two
  // names, neither misses the other.
  for (const std::string& nom : platform::files::DirList(dossier + "*" + extension)) {
    const std::string autre = dossier + nom;
    if (platform::vb::UCase(autre) == platform::vb::UCase(verrou->chemin_) ||
        platform::vb::UCase(platform::vb::Right(nom, extension.size())) != platform::vb::UCase(extension)) {
      continue;
    }
    const std::vector<std::string> lignes = Lignes_Du_Verrou(autre, 2);
    if (lignes.size() == 2 && Meme_Fichier(lignes[1], chemin) && Processus_En_Vie(Processus_De(lignes[0]))) {
      return nullptr;
    }
  }
  return verrou;
}

Verrou_Prefixe::~Verrou_Prefixe() {
  try {
    platform::files::Kill(chemin_);
  } catch (const std::exception&) {
    // Already gone.
  }
}

bool Verrou_Prefixe::Tenu(const std::string& dossier, const std::string& prefixe, const std::string& extension) {
  const std::string chemin = dossier + prefixe + extension;
  if (platform::files::DirList(chemin).empty()) return false;
  return Processus_En_Vie(Processus_Du_Verrou(chemin));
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
      if (Processus_En_Vie(Processus_Du_Verrou(dossier + nom))) {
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
  for (const char* extension : {kMagasin, kBibliotheque, kCatalogue}) {
    const std::size_t longueur = std::string_view(extension).size();
    for (const std::string& verrou : noms) {
      if (platform::vb::UCase(platform::vb::Right(verrou, longueur)) != extension) continue;
      // Names are compared as text: a lock's name is no pattern.
      const std::string prefixe = platform::vb::UCase(platform::vb::Left(verrou, platform::vb::Len(verrou) - longueur));
      if (prefixe.size() < 2 || prefixe[0] != '~' || prefixe.find_first_of("*?") != std::string::npos) continue;
      // Taken over first, so that no program starting meanwhile takes the prefix.
      const std::unique_ptr<Verrou_Prefixe> repris = Prendre(dossier, prefixe, extension);
      if (!repris) continue;
      for (const std::string& nom : noms) {
        const std::string majuscules = platform::vb::UCase(nom);
        if (majuscules.rfind(prefixe, 0) != 0 || majuscules == platform::vb::UCase(verrou) ||
            majuscules.find_first_of("*?") != std::string::npos ||
            platform::vb::Right(majuscules, 4) == ".BAK" || Commence_Par_Un(nom, vivants)) {
          continue;
        }
        try {
          platform::files::Kill(dossier + nom);
        } catch (const std::exception&) {
          // Gone meanwhile.
        }
      }
    }
  }
  platform::files::RemoveAbandonedTemporaries(dossier, "", [](long processus) { return Processus_En_Vie(processus); });
}

bool Commence_Par_Un(const std::string& nom, const std::vector<std::string>& prefixes) {
  const std::string majuscules = platform::vb::UCase(nom);
  for (const std::string& prefixe : prefixes) {
    if (majuscules.rfind(prefixe, 0) == 0) return true;
  }
  return false;
}
