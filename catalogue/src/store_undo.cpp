// One step of undo and redo: snapshots of the working files of the catalogue beside them,
// named with ".UNDO" or ".REDO" added. A snapshot holds exactly the files of the state it
// stands for, and a state comes back whole or not at all.

#include "catalogue/cls_bib_ouverture.h"

#include "framework/cls_fichier_sequentiel.h"
#include "framework/cls_propriete.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/files/file_system.h"
#include "platform/ui/toolbar.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"
#include "instantanes_connus.h"
#include "table_donnees.h"

#include <exception>
#include <set>
#include <utility>

namespace {

constexpr const char* kMemorisation_Impossible =
    "La mémorisation du catalogue est impossible : la prochaine action ne pourra pas être annulée.";
constexpr const char* kAnnulation_Impossible =
    "L'annulation de la dernière action est impossible : le catalogue est inchangé.";
constexpr const char* kRetablissement_Impossible =
    "Le rétablissement de la dernière action annulée est impossible : le catalogue est inchangé.";

// Every value of the parameters file as its lines write it.
std::string Parametres_Texte(CLS_Fichier_Sequentiel& parametres) {
  std::string texte;
  for (std::int16_t n = 1; const std::shared_ptr<CLS_Propriete> parametre = parametres.Get_valeur(n); ++n) {
    texte += parametre->Chaine_Commande_Creation(";") + "\n";
  }
  return texte;
}

// Whether the parameters file, read again as the store reads it, gives the values held in
// memory: most changes leave the parameters alone, and a snapshot then need not write them.
bool Fichier_Tient(CLS_Fichier_Sequentiel& tenus) {
  CLS_Fichier_Sequentiel lus;
  lus.design_fichier(tenus.design_fichier());
  for (std::int16_t n = 1; const std::shared_ptr<CLS_Propriete> valeur = tenus.Get_valeur(n); ++n) {
    CLS_Propriete modele;
    modele.type_donnee(valeur->type_donnee());
    lus.Set_valeur(n, modele);
  }
  lus.Initialiser();
  lus.nom_fichier(tenus.nom_fichier());
  return lus.Charger(false) && Parametres_Texte(lus) == Parametres_Texte(tenus);
}

void Boutons_Eteindre(platform::ui::Button* annule, platform::ui::Button* retablie) {
  for (platform::ui::Button* bouton : {annule, retablie}) {
    if (bouton == nullptr) continue;
    bouton->ToolTipText("");
    bouton->Enabled(false);
  }
}

}  // namespace

std::vector<std::string> CLS_Bib_ouverture::Etat_Ecrire() {
  table_->Fermer();
  // The parameters held in memory belong to the state: undo and redo reload them.
  if (parametres_ && !Fichier_Tient(*parametres_) && !parametres_->Enregistrer("", platform::files::Durability::Working)) {
    platform::vb::Raise(platform::vb::kDeviceIoError);
  }
  return Fichiers_Catalogue();  // the tables waiting in memory are written first
}

void CLS_Bib_ouverture::Instantane_Prendre(const std::string& extension) {
  const std::size_t longueur = platform::vb::Len(prefixe_);
  try {
    const std::vector<std::string> etat = Etat_Ecrire();
    std::set<std::string> copies;
    for (const std::string& nom : etat) copies.insert(platform::vb::UCase(nom + extension));
    // What an older snapshot holds beyond this state's files would come back with it; a copy
    // of this state's file is written only where it differs, and read only where the store
    // cannot tell that it still holds the file, so that a snapshot after a small change
    // costs little.
    for (const std::string& ancienne : Fichiers_Travail("*" + extension)) {
      if (copies.count(platform::vb::UCase(ancienne)) == 0) platform::files::Kill(chemin_tempo_ + ancienne);
    }
    for (const std::string& nom : etat) {
      const std::string fichier = chemin_tempo_ + nom;
      const std::string copie = Chemin_Travail(platform::vb::Mid(nom, longueur + 1) + extension);
      if (instantanes_->Copie_Tient(fichier, copie)) continue;
      platform::files::FileCopyOnto(fichier, copie);
      instantanes_->Copie_Faite(fichier, copie);
    }
  } catch (const std::exception&) {
    // A snapshot cut short would put back a torn or an older file: none is kept.
    instantanes_->Oublier();
    Fichiers_Travail_Supprimer("*" + extension);
    throw;
  }
}

bool CLS_Bib_ouverture::Instantane_Echanger(const std::string& rendu, const std::string& garde) {
  const std::vector<std::string> instantane = Fichiers_Travail("*" + rendu);
  if (instantane.empty()) return false;
  const std::vector<std::string> courants = Etat_Ecrire();
  // Every file changes places: what was known of the copies holds no more.
  instantanes_->Oublier();
  Fichiers_Travail_Supprimer("*" + garde);
  const std::size_t longueur = platform::vb::Len(prefixe_);
  // Renames only, each undone in reverse order when a later one cannot be made: the
  // catalogue and its snapshot are then as they were.
  std::vector<std::pair<std::string, std::string>> faits;
  const auto deplacer = [&](const std::string& de, const std::string& vers) {
    platform::files::NameOver(de, vers);
    faits.emplace_back(de, vers);
  };
  try {
    for (const std::string& nom : courants) {
      deplacer(chemin_tempo_ + nom, Chemin_Travail(platform::vb::Mid(nom, longueur + 1) + garde));
    }
    for (const std::string& nom : instantane) {
      const std::string suffixe = platform::vb::Mid(nom, longueur + 1);
      deplacer(chemin_tempo_ + nom, Chemin_Travail(platform::vb::Left(suffixe, platform::vb::Len(suffixe) - rendu.size())));
    }
  } catch (const std::exception&) {
    for (auto fait = faits.rbegin(); fait != faits.rend(); ++fait) {
      try {
        platform::files::NameOver(fait->second, fait->first);
      } catch (const std::exception&) {
        // The others still go back.
      }
    }
    throw;
  }
  return true;
}

bool CLS_Bib_ouverture::Instantane_Rendre(const std::string& rendu, const std::string& garde, const char* impossible) {
  try {
    return Instantane_Echanger(rendu, garde);
  } catch (const std::exception&) {
    platform::app::MsgBox(impossible);
    return false;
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

bool CLS_Bib_ouverture::Fichier_Memo(const std::string& libelle, platform::ui::Button* annule,
                                     platform::ui::Button* retablie) {
  try {
    // After a new change there is nothing to redo: the store knows when no file is left.
    const std::string dossier = chemin_tempo_ + prefixe_;
    if (!instantanes_->Sans_Retablissement_Connu(dossier) && Fichiers_Travail_Supprimer("*.REDO")) {
      instantanes_->Sans_Retablissement(dossier);
    }
    Instantane_Prendre(".UNDO");
  } catch (const std::exception&) {
    Boutons_Eteindre(annule, retablie);
    platform::app::MsgBox(kMemorisation_Impossible);
    return false;
  }
  if (retablie) {
    retablie->ToolTipText("");
    retablie->Enabled(false);
  }
  if (annule) {
    annule->Tag(platform::vb::Trim(libelle));
    annule->ToolTipText("Annule la dernière action : " + annule->Tag());
    annule->Enabled(true);
  }
  return true;
}

bool CLS_Bib_ouverture::fichier_undo(platform::ui::Button* annule, platform::ui::Button* retablie) {
  if (!Instantane_Rendre(".UNDO", ".REDO", kAnnulation_Impossible)) return false;
  return platform::app::Procedure(false, [&]() -> bool {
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
  // Nothing to redo is reported as such, so that the caller leaves its display alone.
  if (!Instantane_Rendre(".REDO", ".UNDO", kRetablissement_Impossible)) return false;
  return platform::app::Procedure(false, [&]() -> bool {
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
  if (!Instantane_Rendre(".UNDO", ".REDO", kAnnulation_Impossible)) return false;
  Fichiers_Travail_Supprimer("*.REDO");
  return platform::app::Procedure(false, [&]() -> bool {
    Etat_Recharger();
    Boutons_Eteindre(annule, retablie);
    return true;
  });
}

bool CLS_Bib_ouverture::Annulation_Possible() const { return !Fichiers_Travail("*.UNDO").empty(); }

bool CLS_Bib_ouverture::Retablissement_Possible() const { return !Fichiers_Travail("*.REDO").empty(); }
