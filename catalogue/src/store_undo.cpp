// One step of undo and redo: snapshots of every working file beside it, named with
// ".UNDO" or ".REDO" added, each written over the snapshot it replaces.

#include "catalogue/cls_bib_ouverture.h"

#include "framework/cls_fichier_sequentiel.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/files/file_system.h"
#include "platform/ui/toolbar.h"
#include "platform/vb/strings.h"
#include "table_donnees.h"

#include <exception>

void CLS_Bib_ouverture::Instantane_Prendre(const std::string& extension) {
  // The parameters held in memory belong to the state kept: undo and redo reload them. Like
  // the snapshots, they are working files.
  if (parametres_) parametres_->Enregistrer("", platform::files::Durability::Working);
  const std::size_t longueur = platform::vb::Len(prefixe_);
  try {
    for (const std::string& nom : Fichiers_Travail("*.CNC")) {
      platform::files::FileCopyOnto(chemin_tempo_ + nom, Chemin_Travail(platform::vb::Mid(nom, longueur + 1) + extension));
    }
  } catch (const std::exception&) {
    // A snapshot cut short would put back a torn or an older file: none is kept.
    Fichiers_Travail_Supprimer("*" + extension);
    throw;
  }
}

void CLS_Bib_ouverture::Instantane_Restaurer(const std::string& extension) {
  const std::size_t longueur = platform::vb::Len(prefixe_);
  for (const std::string& nom : Fichiers_Travail("*" + extension)) {
    const std::string instantane = chemin_tempo_ + nom;
    const std::string suffixe = platform::vb::Mid(nom, longueur + 1);
    platform::files::FileCopy(instantane, Chemin_Travail(platform::vb::Left(suffixe, platform::vb::Len(suffixe) - extension.size())),
                              platform::files::Durability::Working);
    platform::files::Kill(instantane);
  }
}

// What the store keeps in memory of the restored files, so that the next save does not
// write back the state that was just left.
void CLS_Bib_ouverture::Etat_Recharger() {
  Table_Oublier();
  Parametrage_Charger();
  std::int16_t numero = quel_numero_table();
  Fichier_Propriete_charge(nom_table_courante_, numero);
}

void CLS_Bib_ouverture::Fichier_Memo(const std::string& libelle, platform::ui::Button* annule,
                                     platform::ui::Button* retablie) {
  platform::app::Procedure([&] {
    table_->Fermer();
    Fichiers_Travail_Supprimer("*.REDO");
    Instantane_Prendre(".UNDO");
    if (retablie) {
      retablie->ToolTipText("");
      retablie->Enabled(false);
    }
    if (annule) {
      annule->Tag(platform::vb::Trim(libelle));
      annule->ToolTipText("Annule la dernière action : " + annule->Tag());
      annule->Enabled(true);
    }
  });
}

bool CLS_Bib_ouverture::fichier_undo(platform::ui::Button* annule, platform::ui::Button* retablie) {
  return platform::app::Procedure(false, [&]() -> bool {
    if (Fichiers_Travail("*.UNDO").empty()) return false;
    table_->Fermer();
    Instantane_Prendre(".REDO");
    Instantane_Restaurer(".UNDO");
    Etat_Recharger();
    if (retablie) {
      if (annule) {
        retablie->Tag(annule->Tag());
        retablie->ToolTipText("Rétablie " + platform::vb::Trim(retablie->Tag()));
      } else {
        retablie->ToolTipText("Rétablie la dernière action annulée");
      }
      retablie->Enabled(true);
    }
    if (annule) {
      annule->ToolTipText("");
      annule->Enabled(false);
    }
    return true;
  });
}

bool CLS_Bib_ouverture::fichier_redo(platform::ui::Button* annule, platform::ui::Button* retablie) {
  return platform::app::Procedure(false, [&]() -> bool {
    // Nothing to redo is reported as such, so that the caller leaves its display alone.
    if (Fichiers_Travail("*.REDO").empty()) return false;
    table_->Fermer();
    Instantane_Prendre(".UNDO");
    Instantane_Restaurer(".REDO");
    Etat_Recharger();
    if (annule) {
      annule->ToolTipText(retablie ? "Annule " + platform::vb::Trim(retablie->Tag())
                                   : std::string("Annule la dernière action rétablie"));
      annule->Enabled(true);
    }
    if (retablie) {
      retablie->ToolTipText("");
      retablie->Enabled(false);
    }
    return true;
  });
}

bool CLS_Bib_ouverture::Fichier_Memo_Abandonner(platform::ui::Button* annule, platform::ui::Button* retablie) {
  return platform::app::Procedure(false, [&]() -> bool {
    if (!Annulation_Possible()) return false;
    table_->Fermer();
    Instantane_Restaurer(".UNDO");
    Fichiers_Travail_Supprimer("*.REDO");
    Etat_Recharger();
    for (platform::ui::Button* bouton : {annule, retablie}) {
      if (bouton == nullptr) continue;
      bouton->ToolTipText("");
      bouton->Enabled(false);
    }
    return true;
  });
}

bool CLS_Bib_ouverture::Annulation_Possible() const { return !Fichiers_Travail("*.UNDO").empty(); }

bool CLS_Bib_ouverture::Retablissement_Possible() const { return !Fichiers_Travail("*.REDO").empty(); }
