#include "framework/gestfich.h"
#include "framework/gestfich_lignes.h"

#include "framework/gestdde.h"
#include "platform/app/interaction.h"
#include "platform/files/file_table.h"
#include "platform/files/line_reader.h"
#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>

namespace GESTFICH {

namespace {

using platform::app::Answer;
using platform::app::Buttons;
using platform::app::Icon;
using platform::app::MsgBox;

// What to do after a file error: the action codes of Fichier_Erreur.
enum Action_Erreur : std::int16_t { Reessayer = 0, Continuer = 1, Abandonner = 2, Non_Traitee = 3 };

std::string Texte_Erreur_Fichier(std::int16_t numero) {
  switch (numero) {
    case 52:
    case 64: return "Ce nom de fichier est incorrect.";
    case 54: return "Impossible d'ouvrir le fichier avec ce type d'accès.";
    case 55: return "Ce fichier est déjà ouvert.";
    case 57: return "Le lecteur est rempli.";
    case 62:
      return std::string("Ce fichier a un marqueur fin de fichier non standard,") +
             " ou tentative de lecture au-delà du marqueur fin de fichier.";
    case 68: return "Ce périphérique semble être indisponible.";
    case 71: return "Le lecteur n'est pas prêt.";
    case 76: return "Ce chemin d'accès n'existe pas.";
    default: return "";
  }
}

std::int16_t Fichier_Erreur(std::int16_t numero) {
  const std::string texte = Texte_Erreur_Fichier(numero);
  if (texte.empty()) return Non_Traitee;
  const Buttons boutons = numero == 68 ? Buttons::RetryCancel : Buttons::OK;
  const Answer reponse = MsgBox(texte, boutons, Icon::Exclamation, "Erreur de fichier");
  return reponse == Answer::Retry ? Reessayer : Abandonner;
}

std::optional<platform::files::OpenMode> Acces(std::int16_t mode) {
  using platform::files::OpenMode;
  switch (mode) {
    case Sortie: return OpenMode::Output;
    case Entree: return OpenMode::Input;
    case Ajout: return OpenMode::Append;
    case Aleatoire: return OpenMode::Random;
    case Binaire: return OpenMode::Binary;
    default: return std::nullopt;
  }
}

// The user's go-ahead when confirmations are asked for; false means Cancel.
bool Ouverture_Confirmee(const std::string& chemin, std::int16_t mode) {
  const bool existe = !platform::files::DirList(chemin).empty();
  if (existe && mode == Sortie) {
    return MsgBox("Remplacer le contenu de " + chemin + " ?", Buttons::OKCancel, Icon::Exclamation,
                  "Remplacer le fichier ?") != Answer::Cancel;
  }
  if (!existe) {
    return MsgBox("Le fichier " + chemin + " n'éxiste pas." + "Voulez-vous le créer ?",
                  Buttons::OKCancel, Icon::None, "créer le fichier ?") != Answer::Cancel;
  }
  return true;
}

// A listed name matches the queried one when both are equal without regard to case (so
// that a name holding "#", "[" or "?" finds itself), or by the pattern language.
bool Nom_Correspond(const std::string& nom_liste, const std::string& motif) {
  const std::string nom = platform::vb::UCase(platform::vb::Trim(nom_liste));
  return nom == motif || platform::vb::Like(nom, motif);
}

// Runs `ouvrir` until it opens `chemin`, as long as the user asks to try again after an error
// of the file system; false after the boxes that tell why it did not.
bool Fichier_Ouverture(const std::string& chemin, const std::function<void()>& ouvrir) {
  for (;;) {
    int erreur = 0;
    try {
      ouvrir();
      return true;
    } catch (const platform::vb::Error& e) {
      erreur = e.number();
    } catch (const std::exception&) {
      erreur = platform::vb::kPathFileAccessError;
    }
    if (Fichier_Erreur(static_cast<std::int16_t>(erreur)) != Reessayer) {
      MsgBox("FileOpener : " + chemin + " " + platform::vb::ErrorDescription(erreur));
      return false;
    }
  }
}

}  // namespace

std::string Fichier_Existe(const std::string& chemin) {
  try {
    const std::string motif =
        GESTDDE::Fichier_Nom(platform::vb::UCase(platform::files::NormalPath(platform::vb::Trim(chemin))));
    for (const std::string& nom : platform::files::DirList(chemin)) {
      if (Nom_Correspond(nom, motif)) return nom;
    }
  } catch (const std::exception&) {
    // A path the file system refuses is a file that does not exist.
  }
  return "";
}

bool Repertoire_Existe(const std::string& chemin) {
  try {
    std::string dossier = chemin;
    if (!dossier.empty() && dossier.back() == '\\') dossier.pop_back();
    // A root has no entry of its own in its parent's listing.
    if (chemin == "\\" || (dossier.size() == 2 && dossier[1] == ':')) {
      return std::filesystem::is_directory(platform::files::HostPath(dossier + "\\"));
    }
    return !platform::files::DirList(dossier, platform::files::kDirectory).empty();
  } catch (const std::exception&) {
    return false;
  }
}

std::int16_t Fichier_Ouvre(const std::string& chemin, std::int16_t mode, std::int16_t longueur,
                           bool confirmer) {
  try {
    if (confirmer && !Ouverture_Confirmee(chemin, mode)) return 0;
  } catch (const std::exception&) {
    return 0;
  }
  const std::optional<platform::files::OpenMode> acces = Acces(mode);
  if (!acces) return 0;

  std::int16_t numero = 0;
  const bool ouvert = Fichier_Ouverture(chemin, [&] {
    if (numero == 0) numero = platform::files::FreeFile();
    platform::files::Open(chemin, *acces, numero, mode == Aleatoire ? longueur : 0);
  });
  return ouvert ? numero : 0;
}

std::unique_ptr<platform::files::LineReader> Fichier_Lignes_Ouvre(const std::string& chemin) {
  std::unique_ptr<platform::files::LineReader> lignes;
  Fichier_Ouverture(chemin, [&] { lignes = std::make_unique<platform::files::LineReader>(chemin); });
  return lignes;
}

}  // namespace GESTFICH
