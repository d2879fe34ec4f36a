// Working files taken from the temporary folder behind the store's back (a cleaner, another
// user): told once, and nothing read or written after that, the table files above all, which
// opening would otherwise make again empty.

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/parametre_catalogue.h"
#include "definition_texte.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_system.h"
#include "valeurs.h"

bool CLS_Bib_ouverture::Fichiers_Presents() {
  if (perdus_) return false;
  if (prefixe_.empty() || platform::files::StampOf(Definition_Chemin()) != platform::files::FileStamp{}) return true;
  // The definition stays while the store is open: without it, the folder was emptied.
  perdus_ = true;
  const std::string titre = parametres_ ? valeurs::Texte(Parametrage_get(Parametre_Titre, 0)) : code_bibliotheque_;
  platform::app::MsgBox("Les fichiers de travail du catalogue '" + titre + "' ont disparu du dossier temporaire " +
                            chemin_tempo_ +
                            " : les modifications faites depuis son dernier enregistrement sont perdues.\rLe "
                            "catalogue garde le contenu de son dernier enregistrement ; il ne sera plus enregistré.",
                        platform::app::Buttons::OK, platform::app::Icon::Stop, platform::app::Identity().title);
  return false;
}

std::shared_ptr<const std::vector<std::string>> CLS_Bib_ouverture::Definition_Lignes() {
  if (perdus_) return nullptr;
  // Read for each cell of a list: the file is looked for once, by the reading itself.
  auto lignes = definition_texte::Lire_Partage(Definition_Chemin(), false);
  if (!lignes) Fichiers_Presents();
  return lignes;
}

std::shared_ptr<const std::vector<std::string>> CLS_Bib_ouverture::Familles_Lignes() {
  if (!Fichiers_Presents()) return nullptr;
  return definition_texte::Lire_Partage(Familles_Chemin());
}
