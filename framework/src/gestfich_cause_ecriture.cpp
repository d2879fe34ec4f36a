#include "framework/gestfich_cause_ecriture.h"

#include "platform/files/file_system.h"
#include "platform/vb/error.h"

#include <algorithm>
#include <cstdint>
#include <exception>

namespace GESTFICH {

std::string Ecriture_Impossible_Cause(const std::string& fichier) {
  constexpr std::int64_t kOctets_Minimum = 4096;
  try {
    const std::int64_t octets = std::max(platform::files::StampOf(fichier).size, std::int64_t{0}) + kOctets_Minimum;
    // Never committed: the writer removes its file beside the target and leaves the target.
    platform::files::WholeFileWriter essai(fichier, platform::files::Durability::Working);
    essai.Write(std::string(static_cast<std::size_t>(octets), '\0'));
  } catch (const platform::vb::Error& erreur) {
    if (erreur.number() == platform::vb::kDiskFull) return "Le disque est plein.";
    if (erreur.number() == platform::vb::kPermissionDenied) {
      return "L'emplacement '" + fichier + "' est protégé en écriture.";
    }
  } catch (const std::exception&) {
    // Another fault: no cause to name.
  }
  return "";
}

}  // namespace GESTFICH
