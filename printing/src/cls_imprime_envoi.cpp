// Sending a document to the spooler, and asking the page-layout utility for its layout.

#include "printing/cls_imprime.h"

#include "fichier_enregistrements.h"
#include "fichier_temporaire.h"
#include "framework/gestfich.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_system.h"
#include "platform/files/file_table.h"
#include "platform/process/shell.h"
#include "platform/vb/events.h"
#include "platform/vb/strings.h"
#include "printing/reponse_exportation.h"
#include "printing/utilitaires_impression.h"

namespace {

// Equals the index of the "E" entry in kModes.
constexpr std::int16_t kMode_Exportation = 2;

// The letter passed to the spooler, then the status bar messages for a job done and a job
// cancelled.
struct Mode_Envoi {
  const char* lettre;
  const char* effectue;
  const char* annule;
};

// Indexed by the mode of Document_Envoi, so the order matters: 0 views, 1 prints, 2 exports.
constexpr Mode_Envoi kModes[] = {
    {"V", "Visualisation du Rapport effectuée.", "Visualisation du Rapport annulée."},
    {"I", "Impression du Rapport effectuée.", "Impression du Rapport annulée."},
    {"E", "Exportation du Rapport effectuée.", "Exportation du Rapport annulée."},
};

}  // namespace

// Opens the page-layout utility on the report's layout. A blank name opens it with no file and no
// title; a name whose file does not exist is first given a copy of the standard layout, if there
// is one.
void CLS_Imprime::pagination_demande(std::string& fichier, const std::string& rapport) {
  platform::app::Procedure([&] {
    const platform::app::ProgramIdentity& programme = platform::app::Identity();
    if (platform::vb::Trim(fichier).empty()) {
      std::string titre;
      std::string nom_court;
      Appel_Utilitaire_pagination(programme.main_folder, 1, fichier, titre, 0, nom_court);
      return;
    }
    if (GESTFICH::Fichier_Existe(fichier).empty()) {
      const std::string standard = programme.settings_folder + "IMP_STD.DAT";
      if (!GESTFICH::Fichier_Existe(standard).empty()) {
        platform::files::FileCopy(standard, fichier);
      } else {
        // Only informs the user: the utility is opened all the same.
        platform::app::MsgBox(std::string("La pagination standard est absente...") + "\r" +
                                  "L'utilitaire de pagination créera une nouvelle pagination standard lors de sa "
                                  "fermeture.",
                              platform::app::Buttons::OK, platform::app::Icon::Information,
                              "Pagination Standard de la Ventelia");
      }
    }
    std::string titre = "Personaliser le rapport " + programme.title + " (" + programme.file_name + " / " + rapport + ")";
    std::string nom_court = programme.product_word;
    Appel_Utilitaire_pagination(programme.main_folder, 1, fichier, titre, 0, nom_court);
  });
}

// Builds a work file made of the layout followed by the document's records, then passes it to the
// spooler. The result is true only if the spooler returned a task. Once the work file is open, the
// data file gets closed whatever follows, so the document can be neither extended nor sent again.
bool CLS_Imprime::Document_Envoi(std::int16_t mode, bool sections, std::int16_t numero2, const std::string& titre,
                                 bool saut, std::int16_t mode_saut, const Objet_Etude* etude) {
  const platform::app::ProgramIdentity& programme = platform::app::Identity();
  // Declared outside the guarded block so that the last cleanup can still delete the file when the
  // block ends early.
  std::string travail;
  const bool envoye = platform::app::Procedure(false, [&] {
    if (numero_impression_ == 0 || mise_en_forme_.empty() || !Impression_Vider()) return false;
    travail = impression::Fichier_Temporaire_Reserver();
    if (travail.empty()) return false;
    // The separator is changed below, so the work is done on a copy and the layout file stays as
    // it is.
    platform::files::FileCopy(mise_en_forme_, travail, platform::files::Durability::Working);
    const std::int16_t job = impression::Fichier_Enregistrements_Ouvrir(travail);
    if (job == 0) return false;
    const std::int32_t enregistrements = prochain_ - 1;
    // Has its own guard, so that an error while assembling still leads to the two closings below.
    const bool assemble = platform::app::Procedure(false, [&] {
      const std::int32_t dernier = Mise_en_Forme_prepare(job, sections, etude);
      Enregistrement_Impression separateur = impression::Enregistrement_Lire(job, dernier);
      if (separateur.Nature == Nature_Saut) {
        separateur.Mode = mode_saut;
        // 1 is the value that Travail_Debut_Lire looks for on the second separator to start the
        // document right after it.
        separateur.Attributs = saut ? 1 : 0;
        impression::Enregistrement_Ecrire(job, dernier, separateur);
      }
      // The document follows the layout directly: if the layout ends at record 12, 40 records take
      // numbers 13 to 52.
      impression::Enregistrements_Copier(numero_impression_, enregistrements, job, dernier + 1);
      return true;
    });
    Fichier_Impression_Fermer();
    platform::files::Close(job);
    if (!assemble) return false;
    if (enregistrements == 0) {
      GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Alerte, "Le dossier est vide. Son impression est impossible.");
      return false;
    }
    GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Information, "Exécution de la visualisation du Rapport.");
    // Checked before mode is used as an index into kModes.
    if (mode < 0 || mode > 2) return false;
    const Mode_Envoi& envoi = kModes[mode];
    const std::string titre_job = titre.empty() ? "du Rapport " + programme.title : titre;
    // An export is done once the spooler has written the file the user chose: it tells so
    // later, and only then is the export said done.
    const bool exportation = mode == kMode_Exportation;
    // Listening starts before the spooler is launched, so that an early answer finds a listener.
    const bool entendue = exportation && impression::Exportation_Ecouter();
    const std::int32_t tache =
        Appel_Utilitaire_Spooler(programme.main_folder, 1, travail, "", 1, envoi.lettre, 3, titre_job, numero2);
    if (entendue) {
      // envoi is captured by copy, as the answer comes later than this call.
      impression::Exportation_Attendre(tache, [envoi](bool ecrit) {
        GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Information, ecrit ? envoi.effectue : envoi.annule);
      });
    }
    // An export that has started says nothing yet; one that could not start is reported as
    // cancelled at once, like the other modes.
    if (!exportation || tache == 0) {
      GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Information, tache != 0 ? envoi.effectue : envoi.annule);
    }
    impression::Fichier_Supprimer(travail);
    platform::vb::DoEvents();
    if (tache != 0) platform::process::AppActivate(tache);
    return tache != 0;
  });
  // Covers the ways out of the block that come before its own deletion, such as an empty document
  // or an error.
  platform::app::Procedure([&] { impression::Fichier_Supprimer(travail); });
  return envoye;
}
