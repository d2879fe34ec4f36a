#include "catalogue/verrou_prefixe.h"

#include "platform/files/file_system.h"
#include "platform/files/file_table.h"
#include "platform/files/listing.h"
#include "platform/files/sequential.h"
#include "platform/process/shell.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <exception>

namespace {

// The process id written in a lock file, 0 when it cannot be read.
long Processus_Du_Verrou(const std::string& chemin) {
  std::int16_t numero = 0;
  try {
    numero = platform::files::FreeFile();
    platform::files::Open(chemin, platform::files::OpenMode::Input, numero);
    const std::string texte = platform::files::Eof(numero) ? "" : platform::files::LineInput(numero);
    platform::files::Close(numero);
    return static_cast<long>(platform::vb::Val(texte));
  } catch (const std::exception&) {
    if (numero > 0 && platform::files::IsOpen(numero)) platform::files::Close(numero);
    return 0;
  }
}

bool Processus_En_Vie(long processus) { return platform::process::TaskRunning(processus); }

bool Creer(const std::string& chemin) {
  return platform::files::CreateNew(chemin, std::to_string(platform::process::CurrentTask()) + "\r\n");
}

}  // namespace

std::unique_ptr<Verrou_Prefixe> Verrou_Prefixe::Prendre(const std::string& dossier, const std::string& prefixe,
                                                        const std::string& extension) {
  const std::string chemin = dossier + prefixe + extension;
  if (!Creer(chemin)) {
    if (Processus_En_Vie(Processus_Du_Verrou(chemin))) return nullptr;
    try {
      platform::files::Kill(chemin);
    } catch (const std::exception&) {
      // Taken over by another program meanwhile: the creation below tells.
    }
    if (!Creer(chemin)) return nullptr;
  }
  return std::unique_ptr<Verrou_Prefixe>(new Verrou_Prefixe(chemin));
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
  std::vector<std::string> tenus;
  for (const std::string& nom : platform::files::DirList(dossier + "*" + extension)) {
    // The listing's ".*" rule lets "*.LCK" match more than names ending in it.
    if (platform::vb::UCase(platform::vb::Right(nom, extension.size())) != platform::vb::UCase(extension)) continue;
    if (Processus_En_Vie(Processus_Du_Verrou(dossier + nom))) {
      tenus.push_back(platform::vb::UCase(platform::vb::Left(nom, platform::vb::Len(nom) - extension.size())));
    }
  }
  return tenus;
}

bool Prefixes_Emboites(const std::string& a, const std::string& b) {
  const std::string x = platform::vb::UCase(a);
  const std::string y = platform::vb::UCase(b);
  return x.rfind(y, 0) == 0 || y.rfind(x, 0) == 0;
}

bool Commence_Par_Un(const std::string& nom, const std::vector<std::string>& prefixes) {
  const std::string majuscules = platform::vb::UCase(nom);
  for (const std::string& prefixe : prefixes) {
    if (majuscules.rfind(prefixe, 0) == 0) return true;
  }
  return false;
}
