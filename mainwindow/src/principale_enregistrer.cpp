// The context-menu command `Menu_enregistrer_Click`: on pane 0 it saves a copy of the
// catalogue under a name the user picks, on pane 1 it picks the source library.
#include "mainwindow/principale.h"
#include "catalogue/parametre_catalogue.h"
#include "framework/numero_texte.h"

#include "framework/cls_programme.h"
#include "framework/gestdde.h"
#include "framework/gestfich.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/files/file_system.h"
#include "platform/vb/conversion.h"
#include "platform/vb/error.h"

namespace {

constexpr int Erreur_Annulation = 32755;

}  // namespace

void principale::Menu_enregistrer_Click() {
  platform::app::Procedure([&] {
    const bool source = Numero(Menu_rien0.Tag()) != 0;
    const std::string chemin = Fichier_Demander(source);
    if (chemin.empty()) return;
    if (source) {
      Source_Choisir(chemin);
    } else {
      Copie_Enregistrer(chemin);
    }
  });
}

// The path chosen in the dialog of the role, "" when it was cancelled.
std::string principale::Fichier_Demander(bool source) {
  CommonDialog1.InitDir = Programme().Chemin_courant();
  CommonDialog1.DefaultExt = "*.CAT";
  CommonDialog1.Filter = source ? "Bibliothèques (*.cat)|*.CAT|Bibliothèques DOS (*.)|*.|"
                                  "Bibliothèques version 16 bits (*STD.DAT)|*STD.DAT"
                                : "Bibliothèques (*.cat)|*.CAT";
  CommonDialog1.FileName(Bibliotheque_Courante->Fichier_Etude(1)->Nom_Standard());
  CommonDialog1.CancelError = true;
  try {
    if (source) {
      CommonDialog1.DialogTitle = "Sélection d'une bibliothèque source";
      CommonDialog1.ShowOpen();
    } else {
      CommonDialog1.DialogTitle = "Enregistrer une copie de la bibliothèque sous";
      CommonDialog1.ShowSave();
    }
  } catch (const platform::vb::Error& erreur) {
    if (erreur.number() != Erreur_Annulation) throw;
    return "";
  }
  return CommonDialog1.FileName();
}

// The catalogue is saved into its own file, which is copied over the chosen one; pane 0
// then goes on with a store opened again on its own file. Each step is checked, and the
// saved store is kept until the new one has opened, so pane 0 always has its catalogue.
void principale::Copie_Enregistrer(const std::string& chemin) {
  if (chemin.find('*') != std::string::npos) return;
  Programme().Chemin_courant(chemin);
  if (!GESTFICH::Fichier_Existe(chemin).empty()) {
    const platform::app::Answer reponse = platform::app::MsgBox(
        "Le fichier '" + GESTDDE::Fichier_Nom(chemin) + "' existe déjà, voulez-vous le remplacer définitivement ?",
        platform::app::Buttons::YesNo, platform::app::Icon::Stop, Bibliotheque_Courante->titre() + " : Copie du fichier");
    if (reponse == platform::app::Answer::No) return;
  }
  std::unique_ptr<CLS_Bib_ouverture>& catalogue = Bib_Ouverte[0];
  if (catalogue == nullptr) return;
  const std::string code = catalogue->Code_bibliotheqUE();
  if (!catalogue->Fichier_base_enregistre("")) return;
  const std::shared_ptr<CLS_Fichier> etude = Bibliotheque_Courante->Fichier_Etude(1);
  std::string travail = etude->Chemin_Travail() + etude->Nom_Travail();
  platform::files::FileCopy(travail, chemin);
  std::unique_ptr<CLS_Bib_ouverture> rouvert = Magasin_Nouveau();
  if (rouvert->Fichier_base_ouvre(travail, code, true)) catalogue = std::move(rouvert);
  GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information,
                              "Une copie du fichier '" + platform::vb::CStr(catalogue->Parametrage_get(Parametre_Titre, 0)) +
                                  "' a été réalisé avec succès...");
}
