#include "instantanes_connus.h"

#include "platform/files/change_log.h"
#include "platform/vb/strings.h"

#include <utility>

void Instantanes_Connus::Copie_Faite(const std::string& fichier, const std::string& copie) {
  const std::int64_t avant = platform::files::StampTimeNow();
  Copie faite{platform::vb::UCase(copie), platform::files::ChangesSoFar(), platform::files::StampOf(fichier),
              platform::files::StampOf(copie)};
  // A file changed within the clock's last tick could be changed again by another process
  // and keep its stamp: it is compared next time.
  if (faite.fichier.changed_ns < avant && faite.copie.changed_ns < avant) {
    copies_[platform::vb::UCase(fichier)] = std::move(faite);
  } else {
    copies_.erase(platform::vb::UCase(fichier));
  }
}

bool Instantanes_Connus::Copie_Tient(const std::string& fichier, const std::string& copie) const {
  const auto connue = copies_.find(platform::vb::UCase(fichier));
  if (connue == copies_.end() || connue->second.chemin != platform::vb::UCase(copie)) return false;
  const Copie& faite = connue->second;
  if (platform::files::LastChangeOf(fichier) > faite.changements ||
      platform::files::LastChangeOf(copie) > faite.changements) {
    return false;
  }
  // A missing file has an empty stamp: one that was there when the copy was made.
  return faite.copie != platform::files::FileStamp{} && platform::files::StampOf(copie) == faite.copie &&
         platform::files::StampOf(fichier) == faite.fichier;
}

void Instantanes_Connus::Oublier() {
  copies_.clear();
  sans_retablissement_.clear();
}
