// Opening a catalogue: its container unpacked into working files under a prefix of its own.

#include "catalogue/cls_bib_ouverture.h"

#include "framework/gestdde.h"
#include "framework/gestfich.h"
#include "framework/gestfich_conteneur.h"
#include "definition_texte.h"
#include "definition_verifiee.h"
#include "table_donnees.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_system.h"
#include "platform/files/file_table.h"
#include "platform/vb/strings.h"

#include <exception>
#include <optional>

namespace {

using platform::app::Answer;
using platform::app::Buttons;
using platform::app::Icon;
using platform::app::MsgBox;

// "~" and the file's name cut before its first ".".
std::string Base_Prefixe(const std::string& fichier) {
  const std::string nom = GESTDDE::Fichier_Nom(fichier);
  const std::size_t point = platform::vb::InStr(nom, ".");
  return "~" + (point > 0 ? platform::vb::Left(nom, point - 1) : nom);
}

void Fichier_Vide_Creer(const std::string& chemin) {
  const std::int16_t numero = platform::files::FreeFile();
  platform::files::Open(chemin, platform::files::OpenMode::Output, numero);
  platform::files::Close(numero);
}

}  // namespace

bool CLS_Bib_ouverture::Fichier_base_ouvre(std::string& fichier, const std::string& code,
                                           bool demander) {
  const Tenus_Lus_Une_Fois tenus(*this);
  const bool ouvert = platform::app::Procedure(false, [&]() -> bool {
    const platform::app::ProgramIdentity& programme = platform::app::Identity();
    const bool etoile = fichier.find('*') != std::string::npos;
    const bool vide = platform::vb::Trim(fichier).empty();
    if (etoile || vide || GESTFICH::Fichier_Existe(fichier).empty()) {
      if (code.empty()) {
        MsgBox("La création de la bibliothèque est impossible !", Buttons::OK, Icon::Stop);
        return false;
      }
      if (etoile || vide) {
        fichier = programme.settings_folder + code + "_STD.CAT";
      } else {
        if (demander && MsgBox("La bibliothèque demandé est inexsistante !\rVoulez-vous la recréer ?",
                               Buttons::YesNo, Icon::Question) == Answer::No) {
          return false;
        }
        const std::string standard = programme.settings_folder + code + "_STD.CAT";
        if (GESTFICH::Fichier_Existe(standard).empty()) {
          MsgBox("La bibliothèque standard correspondante à la bibliothèque demandée, nécessaire à sa "
                 "création, est inexistante !\rRéinstallez le cas échéant les fichiers d'origines du "
                 "répertoire paramètrage '" +
                     programme.settings_folder + "' ...",
                 Buttons::OK, Icon::Stop);
          return false;
        }
        if (!Fichier_base_Initialise(standard, fichier, "RIEN", true, 255, "")) return false;
      }
    }

    // The container is opened and its trailer read once for the whole opening.
    std::optional<GESTFICH::Conteneur_Lu> conteneur;
    const auto lu = [&]() -> GESTFICH::Conteneur_Lu& {
      if (!conteneur) conteneur.emplace(fichier);
      return *conteneur;
    };
    // The cleaning below never deletes the storage file: whether it exists is known from here.
    const bool present = !GESTFICH::Fichier_Existe(fichier).empty();
    const std::string commentaire = present ? lu().Commentaire() : "";
    code_bibliotheque_ = platform::vb::UCase(GESTDDE::Champ_Extrait(commentaire, 1, "\t"));
    if (!code.empty()) code_bibliotheque_ = code;
    if (code_bibliotheque_.empty()) {
      MsgBox("Ouverture impossible, le code de la bibliothèque est nécessaire...");
      return false;
    }
    // The code names files of the shared folder: a pattern there would reach other stores.
    if (!Code_Bibliotheque_Sur(code_bibliotheque_)) {
      code_bibliotheque_.clear();
      GESTFICH::Conteneur_Refus_Afficher();
      return false;
    }

    chemin_stockage_ = fichier;
    chemin_tempo_ = programme.temp_folder;
    const std::string base = Base_Prefixe(fichier);
    if (code_bibliotheque_ == base) {
      MsgBox("Err : Cls_bib_ouverture / Fichier_base_ouvre / CP01");
      return false;
    }
    if (!Prefixe_Choisir(base, "Fichier_base_Ouvre")) return false;
    if (!Prefixe_Nettoyer("Fichier_base_ouvre")) return false;

    if (present) {
      if (lu().Version() < 1.1f) {
        if (MsgBox("La présente bibliothèque possède un numéro de version antérieur à celui du "
                   "programme...\rVoulez-vous mettre à jour cette bibliothèque ?\r( Attention, la "
                   "lecture par un programme antérieure ne sera plus valide. Un copie de sécurité de "
                   "se fichier sera effectué : Nomfichier + '.BAK' )",
                   Buttons::YesNo, Icon::Question,
                   programme.file_name + " : Importation d'une bibliothèque") == Answer::No) {
          return false;
        }
        platform::files::FileCopy(fichier, Chemin_Travail(".BAK"));
        platform::files::FileCopy(fichier, Chemin_Travail("DON0.CNC"));
      } else if (!lu().Lit(
                     chemin_tempo_,
                     // Names of working files ("~...") belong to the stores and library
                     // objects of the shared folder, live or not, never to a member.
                     [](const std::string& nom) { return nom.rfind('~', 0) == 0; },
                     [this](const std::string& nom, std::string& octets) { return Table_Recue(nom, octets); },
                     // Straight to the working files: a file named after the code in the
                     // shared folder is where another program's opening of that code meets it.
                     [this](const std::string& nom) { return Nom_Travail_Du_Membre(nom, false); },
                     [this](const std::string& nom) { return Nom_Travail_Du_Membre(nom, true); })) {
        // A container that cannot be unpacked is no old single data file: importing it
        // whole would only make a table of garbage.
        MsgBox("La lecture de la bibliothèque est impossible sous cette version du programme...",
               Buttons::OK, Icon::Stop, programme.file_name);
        return false;
      }
    }

    // Files of the code that the archive member unpacked become working files too.
    if (!Fichiers_Code_Renommer("Fichier_base_ouvre")) return false;
    if (GESTFICH::Fichier_Existe(Definition_Chemin()).empty()) {
      MsgBox("Err : CLS_Bib_ouverture / fichier_base_ouvre / CP02 / Définition base manquante");
      return false;
    }
    if (GESTFICH::Fichier_Existe(Familles_Chemin()).empty()) Fichier_Vide_Creer(Familles_Chemin());
    // A definition the store cannot use is told once, here, rather than by the internal
    // boxes of every reader that would meet its faults.
    if (const auto lignes = definition_texte::Lire_Partage(Definition_Chemin())) {
      const std::string defaut = definition_verifiee::Defaut(*lignes);
      if (!defaut.empty()) {
        MsgBox(defaut + "\rSon chargement est annulé.");
        return false;
      }
    }

    const bool parametres = Parametrage_Charger();
    std::int16_t table = 0;
    // A definition without its first table (garbage, empty) is told at opening in every
    // program: the catalogue cannot be opened, and the user must know why.
    const bool definition = Definition_Charger("", table, true);
    // Only the table just loaded waits for a use of its file.
    table_->Recues_Ecrire();
    return parametres && definition;
  });
  // What a failed opening left received is not this store's.
  table_->Recues_Oublier();
  return ouvert;
}
