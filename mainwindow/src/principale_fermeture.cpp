// Closing the window, and the DDE server that the suite's programs call it back or close
// it through.
#include "mainwindow/principale.h"

#include "catalogue/parametre_catalogue.h"
#include "framework/cls_programme.h"
#include "framework/drapeaux_programme.h"
#include "framework/gestdde.h"
#include "framework/gestdde_dde.h"
#include "framework/gestfich_cause_ecriture.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/ui/idle.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

std::string principale::Entete_Retour() const {
  return "CATALOGUE;" + Bibliotheque_Courante->Code_bibli() + ";" + platform::vb::Trim(Bibliotheque_Courante->titre()) +
         ";";
}

// A save that fails keeps the window and its stores, unless the user gives the changes up:
// releasing the stores would delete the only copy of the edits.
void principale::Form_Unload(std::int16_t& cancel) {
  // A refused entry keeps the window open with the field shown as stored.
  if (!Saisie_En_Cours_Valider()) {
    cancel = 1;
    fermeture_demandee_ = false;
    return;
  }
  if (Mode_Courant == Mode_Transfert) {
    Mode_Change(Mode_Saisie, Mode_Courant);
    if (Mode_Courant == Mode_Transfert) {
      cancel = 1;
      fermeture_demandee_ = false;
      return;
    }
  }
  bool conserver = false;
  // Working files gone leave nothing to save: the catalogue keeps its last saved content.
  const bool perdus = Bib_Ouverte[0] != nullptr && !Bib_Ouverte[0]->Fichiers_Presents();
  if (CLS_Bib_ouverture* magasin = perdus ? nullptr : Bib_Ouverte[0].get()) {
    magasin->Parametrage_Enregistre();
    conserver = !platform::vb::CStr(magasin->Parametrage_get(Parametre_Etude, 0)).empty();
    if (!conserver && Chargement_Fiche == 0 && magasin->Fichier_modifie()) {
      const std::string titre = platform::vb::CStr(magasin->Parametrage_get(Parametre_Titre, 0));
      conserver = platform::app::MsgBox("Voulez-vous conserver les modifications apportées au fichier '" + titre + "' ?",
                                        platform::app::Buttons::YesNo, platform::app::Icon::Question,
                                        platform::app::Identity().title + " : Fermeture du programme") ==
                  platform::app::Answer::Yes;
    }
    if (conserver && !magasin->Fichier_base_enregistre("")) {
      if (magasin->Fichiers_Presents() && Fermeture_Annulee(*magasin)) {
        cancel = 1;
        return;
      }
      conserver = false;
    }
  }
  if (Bibliotheque_Courante != nullptr) {
    const bool enregistre = perdus || !Copie_Travail_Tenue() || Bibliotheque_Courante->Enregistrer(false, "");
    if (!enregistre && conserver && Fermeture_Annulee(*Bib_Ouverte[0])) {
      cancel = 1;
      return;
    }
    for (auto& magasin : Bib_Ouverte) magasin.reset();
    if (enregistre) {
      GESTDDE::DDE_Execute(this, Programme().Application_sortie(), Entete_Retour() + "FERMETURE_OK;", true);
    }
    Bibliotheque_Courante.reset();
  }
  for (auto& magasin : Bib_Ouverte) magasin.reset();
  if (CLS_Fenetre* entree = Programme().fenetre(1)) entree->chargee(false);
  Programme().Fermer();
}

bool principale::Copie_Travail_Tenue() const {
  if (Bib_Ouverte[0] == nullptr || Bibliotheque_Courante == nullptr) return true;
  const std::shared_ptr<CLS_Fichier> catalogue = Bibliotheque_Courante->Fichier_Etude(1);
  return platform::vb::UCase(Bib_Ouverte[0]->fichier_stockage()) ==
         platform::vb::UCase(catalogue->Chemin_Travail() + catalogue->Nom_Travail());
}

bool principale::Fermeture_Annulee(CLS_Bib_ouverture& magasin) {
  const std::string titre = platform::vb::CStr(magasin.Parametrage_get(Parametre_Titre, 0));
  const bool garder = Enregistrement_Echoue_Garder(
      magasin, "L'enregistrement du catalogue '" + titre + "' a échoué : vos modifications ne sont pas enregistrées.",
      "Voulez-vous laisser le programme ouvert afin d'enregistrer une copie du catalogue à un autre emplacement ?",
      platform::app::Identity().title + " : Fermeture du programme");
  // A later request to close is heard again.
  if (garder) fermeture_demandee_ = false;
  return garder;
}

bool principale::Enregistrement_Echoue_Garder(const CLS_Bib_ouverture& magasin, const std::string& echec,
                                              const std::string& question, const std::string& titre) {
  // The disk is asked why, where the store saves and, for the edited catalogue, where its
  // catalogue lies.
  std::string cause = GESTFICH::Ecriture_Impossible_Cause(magasin.fichier_stockage());
  if (cause.empty() && &magasin == Bib_Ouverte[0].get() && Bibliotheque_Courante != nullptr) {
    const std::shared_ptr<CLS_Fichier> catalogue = Bibliotheque_Courante->Fichier_Etude(1);
    cause = GESTFICH::Ecriture_Impossible_Cause(catalogue->chemin_stockage() + catalogue->Nom_Stockage());
  }
  return platform::app::MsgBox(echec + "\r" + (cause.empty() ? "" : cause + "\r") + question,
                               platform::app::Buttons::YesNo, platform::app::Icon::Exclamation,
                               titre) == platform::app::Answer::Yes;
}

// Every link is accepted at once: a box here would hold the caller past its timeout.
void principale::Form_LinkOpen(std::int16_t& cancel) { cancel = 0; }

// Answered at once; what a request asks for runs once the answer has gone and no dialog of
// the program is open.
void principale::Form_LinkExecute(const std::string& commande, std::int16_t& cancel) {
  const std::string demande = platform::vb::Trim(commande);
  const std::string verbe = GESTDDE::Champ_Extrait(demande, 1, ";");
  if (verbe != "FERMER" && verbe != "RAPPEL" && verbe != "OUVRIR") {
    cancel = 1;
    if (*message_dde_incorrect_montre_) return;
    *message_dde_incorrect_montre_ = true;
    const std::string titre = Bibliotheque_Courante != nullptr ? Bibliotheque_Courante->titre() : "";
    platform::ui::CallWhenIdle([montre = message_dde_incorrect_montre_, titre] {
      platform::app::MsgBox("Message DDE incorrect.", platform::app::Buttons::OKCancel, platform::app::Icon::None,
                            platform::vb::Trim(titre));
      *montre = false;
    });
    return;
  }
  if (Bibliotheque_Courante == nullptr) {
    cancel = 1;
    return;
  }
  const std::shared_ptr<CLS_Fichier> etude = Bibliotheque_Courante->Fichier_Etude(1);
  if (GESTDDE::Champ_Extrait(demande, 2, ";") != etude->chemin_stockage() + etude->Nom_Stockage()) {
    cancel = 1;
    return;
  }
  cancel = 0;
  if (verbe == "FERMER") {
    if (fermeture_demandee_) return;
    fermeture_demandee_ = true;
  }
  platform::ui::CallWhenIdle([this, verbe] { Execute_Accepter(verbe); });
}

void principale::Execute_Accepter(const std::string& verbe) {
  if (!Loaded()) return;
  if (WindowState() == platform::ui::vbMinimized) WindowState(platform::ui::vbNormal);
  if (verbe == "FERMER") {
    Unload();
  } else {
    Form_Activate();
  }
}
