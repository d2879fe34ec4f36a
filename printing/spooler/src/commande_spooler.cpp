/*
 * Carries out one spooler command line: either it clears old files from the queue, or it takes a
 * queue file and previews, prints or exports it. A job's file is opened, then deleted, and its
 * pages are composed from the open stream as the output asks for them. The outcome of an export is
 * kept in a `Reponse` that outlives the work, so that the waiting program is answered once the
 * work has ended.
 */
#include "messages.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/files/paths.h"
#include "platform/vb/strings.h"
#include "printing/reponse_exportation.h"
#include "spooler/commandes.h"
#include "spooler/composition.h"
#include "spooler/file_impression.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <utility>

namespace spooler {
namespace {

namespace fs = std::filesystem;
using detail::Champ;
using detail::Message;

// A queue file left longer than this was taken by no spooler.
constexpr auto kAbandon = std::chrono::minutes(1);

struct Demande {
  std::string lettre;
  std::string instance;
  std::string mode;
  std::string titre;
};

// The limit of five digits keeps the value at 99999 at most, so `std::stoi` can neither overflow
// nor meet a text without digits.
bool Chiffres(const std::string& texte) {
  return !texte.empty() && texte.size() <= 5 &&
         std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only a letter and a number reach the queue file's name.
std::optional<Demande> Demande_Lire(const std::string& ligne) {
  Demande demande{Champ(ligne, 1), Champ(ligne, 2), Champ(ligne, 3), Champ(ligne, 5)};
  const bool lettre = demande.lettre.size() == 1 && demande.lettre[0] >= 'A' && demande.lettre[0] <= 'Z';
  // `Chiffres` must come first, as `std::stoi` throws on a text that is not a number. "0" and
  // "000" are refused.
  const bool instance = Chiffres(demande.instance) && std::stoi(demande.instance) > 0;
  const bool mode = demande.mode == "V" || demande.mode == "I" || demande.mode == "E";
  if (!lettre || !instance || !mode) return std::nullopt;
  // Leading zeros are dropped: "007" with letter A leads to ~~IMPA7.TMP.
  demande.instance = std::to_string(std::stoi(demande.instance));
  return demande;
}

// Tested before `Demande_Lire`, which would refuse "0" as a letter and end the command with 2.
bool Mise_A_Jour(const std::string& ligne) { return Champ(ligne, 1) == "0" && Champ(ligne, 2) == "0"; }

void File_Rafraichir(const std::string& principal) {
  const fs::path dossier = platform::files::HostPath(principal + "TMP\\");
  const auto limite = fs::file_time_type::clock::now() - kAbandon;
  int retirees = 0;
  std::error_code erreur;
  // With `erreur` given, a folder that cannot be opened yields no entries instead of throwing, and
  // the box then tells of 0 files.
  for (const fs::directory_entry& entree : fs::directory_iterator(dossier, erreur)) {
    const std::string nom = platform::vb::UCase(entree.path().filename().string());
    if (!nom.starts_with("~~IMP") || !nom.ends_with(".TMP") || !entree.is_regular_file(erreur)) continue;
    // A file written 30 seconds ago stays, as its spooler may still be starting; one of 90 seconds
    // goes. Only files really deleted are counted.
    if (entree.last_write_time(erreur) < limite && fs::remove(entree.path(), erreur)) ++retirees;
  }
  platform::app::MsgBox("La file d'attente du gestionnaire est à jour : " + std::to_string(retirees) +
                            " demande(s) abandonnée(s) retirée(s).",
                        platform::app::Buttons::OK, platform::app::Icon::Information,
                        "Gestionnaire d'impression ZOLT_WIN");
}

// The user's choice of a PDF file; "" when none was chosen.
std::string Fichier_Export(const std::string& titre) {
  std::string nom = titre.empty() ? "Rapport" : titre;
  // Windows refuses these characters in a file name: the title "Bilan 01/02" proposes "Bilan
  // 01_02.pdf".
  for (char& c : nom) {
    if (std::string("\\/:*?\"<>|").find(c) != std::string::npos) c = '_';
  }
  platform::app::FileRequest demande;
  demande.title = "Exportation " + titre;
  demande.file_name = nom + ".pdf";
  demande.filter = "Document PDF (*.pdf)|*.pdf";
  demande.default_extension = "pdf";
  return platform::app::CurrentInteraction().SaveFileName(demande);
}

// What the program that sent an export waits to hear: the file written, "" for none.
struct Reponse {
  bool attendue = false;
  std::string fichier;
};

int Executer(const std::string& ligne, const std::string& principal, Sorties& sorties, Reponse& reponse) {
  if (Mise_A_Jour(ligne)) {
    File_Rafraichir(principal);
    return 0;
  }
  const std::optional<Demande> demande = Demande_Lire(ligne);
  if (!demande) {
    Message("Le gestionnaire d'impression ne comprend pas sa ligne de commande : \"" + ligne + "\".");
    return 2;
  }
  // Set before the queue file is opened, so that an export whose file is missing or unreadable is
  // still answered, with no file.
  reponse.attendue = demande->mode == "E";
  const std::string file = principal + "TMP\\~~IMP" + demande->lettre + demande->instance + ".TMP";
  File_Impression document;
  Travail_Impression travail;
  std::string erreur;
  const bool ouverte = document.Ouvrir(file, travail, erreur);
  // The queue file is the spooler's from now on: its letter is free again, and the file
  // opened is read to its end all the same.
  std::error_code ignoree;
  // Done before `ouverte` is tested, so an unreadable file leaves the queue too. A failed deletion
  // does not stop the job.
  fs::remove(platform::files::HostPath(file), ignoree);
  if (!ouverte) {
    Message("Aucune donnée à imprimer : " + erreur + ".");
    return 1;
  }
  const platform::print::PageSize taille = sorties.Page();
  // The pages read `document` while they are being made, so it must be declared before them and
  // outlive them.
  Composition pages(travail, document, taille);
  if (demande->mode == "V") {
    sorties.Visualiser(pages, taille, "Visualisation " + demande->titre);
    return 0;
  }
  if (demande->mode == "I") {
    // False without a reason means the user stopped the work: no box, and 0.
    if (sorties.Imprimer(pages, taille, demande->titre, erreur) || erreur.empty()) return 0;
    Message("L'impression de \"" + demande->titre + "\" est impossible : " + erreur + ".");
    return 1;
  }
  const std::string fichier = Fichier_Export(demande->titre);
  if (fichier.empty()) return 0;
  if (sorties.Exporter(pages, taille, fichier, demande->titre, erreur)) {
    reponse.fichier = fichier;
    return 0;
  }
  if (erreur.empty()) return 0;
  Message("L'exportation de \"" + demande->titre + "\" est impossible : " + erreur + ".");
  return 1;
}

}  // namespace

int Spooler_Executer(const std::string& ligne, const std::string& principal, Sorties& sorties) {
  Reponse reponse;
  const int fin = platform::app::Procedure(1, [&] { return Executer(ligne, principal, sorties, reponse); });
  // Runs whatever result the work gave, and leaves that result in `fin` unchanged.
  if (reponse.attendue) platform::app::Procedure([&] { impression::Exportation_Repondre(reponse.fichier); });
  return fin;
}

}  // namespace spooler
