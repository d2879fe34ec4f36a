#include "verrou_prefixe.h"

#include "platform/files/file_system.h"
#include "platform/files/file_table.h"
#include "platform/files/listing.h"
#include "platform/files/sequential.h"
#include "platform/process/shell.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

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

}  // namespace

Verrou_Prefixe::Verrou_Prefixe(std::string dossier, std::string prefixe)
    : chemin_(std::move(dossier) + std::move(prefixe) + kExtension) {
  const std::int16_t numero = platform::files::FreeFile();
  platform::files::Open(chemin_, platform::files::OpenMode::Output, numero);
  try {
    platform::files::Print(numero, {std::to_string(platform::process::CurrentTask())});
  } catch (...) {
    platform::files::Close(numero);
    throw;
  }
  platform::files::Close(numero);
}

Verrou_Prefixe::~Verrou_Prefixe() {
  try {
    platform::files::Kill(chemin_);
  } catch (const std::exception&) {
    // Already gone.
  }
}

bool Verrou_Prefixe::Tenu(const std::string& dossier, const std::string& prefixe) {
  const std::string chemin = dossier + prefixe + kExtension;
  if (platform::files::DirList(chemin).empty()) return false;
  return Processus_En_Vie(Processus_Du_Verrou(chemin));
}

std::vector<std::string> Verrou_Prefixe::Prolongements_Tenus(const std::string& dossier,
                                                             const std::string& prefixe) {
  std::vector<std::string> tenus;
  const std::string extension = kExtension;
  for (const std::string& nom : platform::files::DirList(dossier + prefixe + "?*" + extension)) {
    const std::string autre = platform::vb::Left(nom, platform::vb::Len(nom) - extension.size());
    if (Processus_En_Vie(Processus_Du_Verrou(dossier + nom))) tenus.push_back(platform::vb::UCase(autre));
  }
  return tenus;
}
