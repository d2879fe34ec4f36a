// The source library of pane 1: a catalogue opened at once, or an older library converted
// by the suite's import module, which the window watches at each activation and repaint.
#include "mainwindow/principale.h"
#include "framework/numero_texte.h"

#include "framework/cls_programme.h"
#include "framework/gestdde.h"
#include "framework/gestfich.h"
#include "framework/gestfich_conteneur.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/app/program_identity.h"
#include "platform/process/shell.h"
#include "platform/vb/events.h"
#include "platform/vb/strings.h"

namespace {

const std::string Module_Importation = "ZEPHARIN.EXE";

void Importation_Annulee(const std::string& raison) {
  platform::app::MsgBox(raison + "\rL'importation est annulée !", platform::app::Buttons::OK,
                        platform::app::Icon::Information, platform::app::Identity().title);
}

// The first free name of the source folder: <code>_IMPORT.CAT, then _IMPORT1.CAT, ...
std::string Cible_Importation(const std::string& dossier, const std::string& code) {
  const std::string racine = dossier + code + "_IMPORT";
  std::string cible = racine + ".CAT";
  for (int k = 1; !GESTFICH::Fichier_Existe(cible).empty(); ++k) cible = racine + std::to_string(k) + ".CAT";
  return cible;
}

}  // namespace

void principale::Source_Choisir(const std::string& chemin) {
  const std::string dossier = GESTDDE::Fichier_Repertoire(chemin);
  if (!GESTFICH::Repertoire_Existe(dossier)) return;
  Programme().Chemin_courant(dossier);
  std::string precedente;
  // A store still waiting for an import has no file of its own to keep.
  if (Bib_Ouverte[1] != nullptr && !Bib_Ouverte[1]->fichier_stockage().empty()) {
    precedente = Bib_Ouverte[1]->fichier_stockage();
    Bib_Ouverte[1]->Fichier_base_enregistre("");
  }
  Bib_Ouverte[1] = Magasin_Nouveau();
  if (platform::vb::UCase(platform::vb::Right(chemin, 4)) == ".CAT") {
    std::string fichier = chemin;
    const bool present = !GESTFICH::Fichier_Existe(fichier).empty();
    if ((!present || GESTFICH::Conteneur_Catalogue_Verifie(fichier)) &&
        Bib_Ouverte[1]->Fichier_base_ouvre(fichier, Bibliotheque_Courante->Code_bibli(), true)) {
      Seconde_Afficher();
      return;
    }
  } else if (GESTFICH::Fichier_Existe(chemin).empty()) {
    Importation_Annulee("Le fichier à importer n'est pas présent...");
  } else if (GESTFICH::Fichier_Existe(Programme().chemin_principal() + Module_Importation).empty()) {
    Importation_Annulee(
        "Le module d'importation de la Ventelia n'est pas présent...\r"
        "Réinstallez les disquettes d'origine (version 32bits)...");
  } else if (Importation_Demarrer(chemin)) {
    return;
  }
  Source_Retablir(precedente);
}

// Starts the module on its command line; false when it did not start.
bool principale::Importation_Demarrer(const std::string& source) {
  const std::string code = Bib_Ouverte[0]->Code_bibliotheqUE();
  const std::string cible = Cible_Importation(GESTDDE::Fichier_Repertoire(source), code);
  // The module reads ";"-separated fields: a ";" in a path would shift them.
  if ((cible + source).find(';') != std::string::npos) {
    Importation_Annulee("Le chemin du fichier à importer ne peut pas contenir de ';'...");
    return false;
  }
  CommonDialog1.Tag(cible);
  GESTWIN::Barre_Etat_Message(*this, GESTWIN::Progression, "Importation en cours...");
  const std::string Commande_Import =
      Programme().chemin_principal() + Module_Importation + " " + code + ";" + cible + ";" + source + ";";
  Tache_Importation = static_cast<std::int32_t>(platform::process::Shell(Commande_Import));
  return Tache_Importation != 0;
}

// Pane 1 goes back to the library it showed before, or the editor goes back to SAISIE.
void principale::Source_Retablir(std::string precedente) {
  if (!precedente.empty() && Bib_Ouverte[1]->Fichier_base_ouvre(precedente, Bibliotheque_Courante->Code_bibli(), true)) {
    Seconde_Afficher();
    return;
  }
  Bib_Ouverte[1].reset();
  Mode_Change(Mode_Saisie, Mode_Courant);
}

void principale::Seconde_Afficher() {
  std::int16_t seconde = 1;
  Affiche_icone(seconde);
  Mode_Affichage_Change(seconde, Mode_Affichage_Lu(1));
  platform::vb::DoEvents();
  affiche_bibli(seconde);
}

void principale::Importation_Test(bool& resultat) {
  resultat = platform::app::Procedure(true, [&]() -> bool {
    const std::int32_t tache = Tache_Importation;
    if (tache == 0) return true;
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Progression, "20");
    platform::vb::DoEvents();
    // A repaint during the wait may have seen the end already.
    if (Tache_Importation != tache) return true;
    if (platform::process::AppActivate(tache)) return false;
    Tache_Importation = 0;
    std::string cible = CommonDialog1.Tag();
    if (GESTFICH::Fichier_Existe(cible).empty()) {
      Bib_Ouverte[1].reset();
      Mode_Change(Mode_Saisie, Mode_Courant);
      return true;
    }
    // The module writes a catalogue of the current format or has failed: a file without
    // such a trailer would be taken for an old library to update, and leave its copies
    // in the temporary folder.
    const bool catalogue = GESTFICH::Conteneur_Catalogue_Verifie(cible);
    Bib_Ouverte[1] = Magasin_Nouveau();
    if (catalogue && Bib_Ouverte[1]->Fichier_base_ouvre(cible, Bibliotheque_Courante->Code_bibli(), true)) {
      Seconde_Afficher();
      GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information, "Les données à importer sont affichées...");
    } else {
      Mode_Change(Mode_Saisie, Mode_Courant);
      GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte, "L'importation a été annulée...");
    }
    return true;
  });
}
