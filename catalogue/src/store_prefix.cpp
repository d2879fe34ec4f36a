// The working prefix of a store and the files named after the library code that carry the
// members of a container between the .CAT and the working files.

#include "catalogue/cls_bib_ouverture.h"

#include "framework/cls_programme.h"
#include "framework/gestfich.h"
#include "platform/app/interaction.h"
#include "platform/files/file_system.h"
#include "platform/files/listing.h"
#include "platform/vb/dates.h"
#include "platform/vb/strings.h"
#include "verrou_prefixe.h"

#include <exception>

namespace {

bool Meme_Chemin(const std::string& a, const std::string& b) {
  return platform::vb::UCase(a) == platform::vb::UCase(b);
}

}  // namespace

bool CLS_Bib_ouverture::Prefixe_Choisir(const std::string& base, const std::string& motif_occupe,
                                        const std::string& procedure) {
  // Working files older than a day belong to no live store (unless a lock says otherwise):
  // only the opening takes their letter again.
  const bool reprend_anciens = motif_occupe == "*.CNC";
  for (char lettre = 'A'; lettre <= 'Z'; ++lettre) {
    const std::string candidat = base + lettre;
    if (Verrou_Prefixe::Tenu(chemin_tempo_, candidat)) continue;
    prefixe_ = candidat;
    const std::vector<std::string> occupes = Fichiers_Travail(motif_occupe);
    bool libre = occupes.empty();
    if (!libre && reprend_anciens) {
      const double date = platform::files::FileDateTime(chemin_tempo_ + occupes.front());
      libre = platform::vb::DateDiffDays(date, platform::vb::Now()) > 1;
    }
    if (libre) {
      verrou_ = std::make_unique<Verrou_Prefixe>(chemin_tempo_, prefixe_);
      if (CLS_Programme* programme = Programme_Existant()) programme->extension(std::string(1, lettre));
      return true;
    }
  }
  prefixe_.clear();
  platform::app::MsgBox("Err : Cls_bib_ouverture / " + procedure + " / CP02");
  return false;
}

bool CLS_Bib_ouverture::Prefixe_Nettoyer(const std::string& procedure) {
  for (const std::string& nom : Fichiers_Travail("*.CNC")) {
    if (Meme_Chemin(chemin_tempo_ + nom, chemin_stockage_)) {
      platform::app::MsgBox("Err : Cls_bib_ouverture / " + procedure + " / CP04");
      return false;
    }
  }
  // Snapshots of an earlier store of the same prefix would otherwise be taken for ours.
  Fichiers_Travail_Supprimer("*.CNC");
  Fichiers_Travail_Supprimer("*.UNDO");
  Fichiers_Travail_Supprimer("*.REDO");
  return true;
}

void CLS_Bib_ouverture::Fichiers_Code_Supprimer() const {
  for (const std::string& nom : platform::files::DirList(chemin_tempo_ + code_bibliotheque_ + "*.CNC")) {
    if (Meme_Chemin(chemin_tempo_ + nom, chemin_stockage_)) continue;
    try {
      platform::files::Kill(chemin_tempo_ + nom);
    } catch (const std::exception&) {
      // Gone meanwhile.
    }
  }
}

bool CLS_Bib_ouverture::Fichiers_Code_Renommer(const std::string& procedure) {
  const std::size_t longueur_code = platform::vb::Len(code_bibliotheque_);
  for (const std::string& nom : platform::files::DirList(chemin_tempo_ + code_bibliotheque_ + "*.CNC")) {
    const std::string cible = Chemin_Travail(platform::vb::Mid(nom, longueur_code + 1));
    if (Meme_Chemin(cible, chemin_stockage_)) {
      platform::app::MsgBox("Err : Cls_bib_ouverture / " + procedure + " / CP03");
      return false;
    }
    if (!GESTFICH::Fichier_Existe(cible).empty()) platform::files::Kill(cible);
    platform::files::Name(chemin_tempo_ + nom, cible);
  }
  return true;
}
