// The spooler: handing it a job through a queue file, and closing its window.

#include "printing/utilitaires_impression.h"

#include "framework/gestfich.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/files/file_system.h"
#include "platform/process/shell.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "taches_utilitaires.h"

#include <optional>

namespace {

using platform::app::Answer;
using platform::app::Buttons;
using platform::app::Icon;
using platform::app::MsgBox;
using platform::vb::Trim;

// Twenty-six letters bound the search, so that is the most jobs of one instance that can wait
// under letters chosen here.
constexpr char kPremiere_Lettre = 'A';
constexpr char kDerniere_Lettre = 'Z';

// Letter "C" and instance 2 give "TMP\~~IMPC2.TMP" under the main folder. The letter and the
// instance also go on the spooler's command line, so both must be the ones used here.
std::string File_Attente(const std::string& principal, const std::string& lettre, std::int16_t instance) {
  return principal + "TMP\\~~IMP" + lettre + std::to_string(instance) + ".TMP";
}

std::string File_Attente(const std::string& principal, char lettre, std::int16_t instance) {
  return File_Attente(principal, std::string(1, lettre), instance);
}

// Looks at the file of instance 1 whatever the job's instance, so a free letter is only a
// candidate: Lettre_Reserver still has to create the job's own file.
bool Lettre_Libre(const std::string& principal, char lettre) {
  return GESTFICH::Fichier_Existe(File_Attente(principal, lettre, 1)).empty();
}

// The first free letter from `depuis`, nothing when the queue is full.
std::optional<char> Lettre_Choisir(const std::string& principal, char depuis) {
  for (char lettre = depuis; lettre <= kDerniere_Lettre; ++lettre) {
    if (Lettre_Libre(principal, lettre)) return lettre;
  }
  return std::nullopt;
}

// Takes the queue file of the first free letter from `depuis` by creating it, skipping
// the letters another program takes meanwhile.
std::optional<char> Lettre_Reserver(const std::string& principal, char depuis, std::int16_t instance) {
  for (auto lettre = Lettre_Choisir(principal, depuis); lettre; lettre = Lettre_Choisir(principal, static_cast<char>(*lettre + 1))) {
    if (platform::files::CreateNew(File_Attente(principal, *lettre, instance))) return lettre;
    if (*lettre == kDerniere_Lettre) break;
  }
  return std::nullopt;
}

// A yes starts the spooler's update without waiting for it. The request that met the full queue is
// not tried again: both callers return 0 after this.
void File_Pleine(const std::string& principal) {
  const std::string texte =
      std::string("La file d'attente du gestionnaire est remplie... Votre demande est annulée momentanément.") +
      "\r" +
      "Toutefois, il est possible qu'elle n'a pas été mise à jour. Action qui peut libèrer la file d'attente du "
      "gestionnaire." +
      "\r" + "Voulez-vous que le gestionnaire effectue une mise à jour ?";
  if (MsgBox(texte, Buttons::YesNo, Icon::Stop, "Ventelia") == Answer::Yes) {
    platform::process::Shell(principal + "ZOLT_SPL.EXE 0;0;0;Mise à jour du gestionnaire...;");
  }
}

// Builds the window title that also serves as the key of the task table: mode " V " with title
// "Devis" gives "Visualisation Devis". An empty result means an unknown mode, lower case included,
// and both callers test for it.
std::string Titre_Fenetre(const std::string& mode, const std::string& titre) {
  const std::string lettre = Trim(mode);
  if (lettre == "V") return "Visualisation " + Trim(titre);
  if (lettre == "I") return "Impression " + Trim(titre);
  if (lettre == "E") return "Exportation " + Trim(titre);
  return "";
}

// Checks everything before it creates the queue file, so that a refused request leaves nothing in
// the queue. Returns the spooler's task number, or 0 after telling the user why no job was sent.
std::int32_t Envoyer(const std::string& principal, const std::string& fichier_travail, const std::string& lettre_donnee,
                     std::int16_t instance, const std::string& mode, std::int16_t numero, const std::string& titre,
                     std::int16_t numero2) {
  const std::string spooler = principal + "ZOLT_SPL.EXE";
  if (GESTFICH::Fichier_Existe(spooler).empty()) {
    MsgBox(std::string("L'utilitaire d'impression de la 'Ventelia n'est plus présent !") + "\r" +
               "Effectuez une mise à jour de ce module avec ses disquettes d'origines.",
           Buttons::OKCancel, Icon::Stop, "Ventelia");
    return 0;
  }
  // A blank letter asks for one to be chosen. A letter given by the caller is used as it stands,
  // without a look at whether its queue file exists.
  const bool choisie = Trim(lettre_donnee).empty();
  std::optional<char> lettre;
  if (choisie) {
    // This first search takes nothing; it only lets a full queue be reported before the other
    // checks.
    lettre = Lettre_Choisir(principal, kPremiere_Lettre);
    if (!lettre) {
      File_Pleine(principal);
      return 0;
    }
  }
  if (instance <= 0) {
    MsgBox("Appel_Utilitaire_Spooler : Indice d'etude_active.instance incorrect");
    return 0;
  }
  if (Titre_Fenetre(mode, titre).empty()) {
    MsgBox("Appel_Utilitaire_Spooler : Mode d'execution incorrect");
    return 0;
  }
  if (GESTFICH::Fichier_Existe(fichier_travail).empty()) {
    MsgBox(std::string("Aucune donnée n'a été transmise à l'utilitaire d'impression !") + "\r" +
               "Votre demande est annulée.",
           Buttons::OKCancel, Icon::Stop, "Ventelia");
    return 0;
  }
  if (choisie) {
    // The letter may have been taken since the first search, so it is claimed here by creation.
    // The search goes on from that letter upwards: with "C" found earlier, "A" and "B" are not
    // looked at again.
    lettre = Lettre_Reserver(principal, *lettre, instance);
    if (!lettre) {
      File_Pleine(principal);
      return 0;
    }
  }
  const std::string lettre_texte = choisie ? std::string(1, *lettre) : Trim(lettre_donnee);
  // The same letter and instance as in the reservation, so the copy goes onto the file that was
  // just created to hold the place.
  const std::string file = File_Attente(principal, lettre_texte, instance);
  try {
    platform::files::FileCopy(fichier_travail, file);
  } catch (...) {
    // The letter taken for the job is given back.
    if (choisie) platform::files::Kill(file);
    throw;
  }
  // The arguments are positional and separated by semicolons. Letter A, instance 1, mode V,
  // numbers 3 and 5 and title "Devis" give "A;1;V;3;Devis; 5;1.223;", the blank before 5 being the
  // one Str puts before a number that is not negative.
  const platform::process::TaskId tache =
      platform::process::Shell(spooler + " " + lettre_texte + ";" + std::to_string(instance) + ";" + Trim(mode) + ";" +
                               std::to_string(numero) + ";" + Trim(titre) + ";" +
                               platform::vb::Str(platform::vb::Variant(numero2)) + ";1.223;");
  if (tache == 0) {
    MsgBox(std::string("L'exécution de l'utilitaire d'impression pour la 'Ventelia' est impossible...") + "\r" +
               "Vérifiez votre configuration logicielle et effectuez à nouveau votre appel.",
           Buttons::OKCancel, Icon::Stop, "Ventelia");
    return 0;
  }
  // A later job with the same mode and title replaces this task in the table, so a close then
  // reaches the later one.
  impression::Tache_Retenir(Titre_Fenetre(mode, titre), tache);
  return static_cast<std::int32_t>(tache);
}

}  // namespace

// Command 1 returns what Envoyer returns. Command 2 returns 0 whether or not a window was closed,
// and needs the same mode and title as the job, from which the window's title is rebuilt.
std::int32_t Appel_Utilitaire_Spooler(const std::string& chemin_principal, std::int16_t commande,
                                      const std::string& fichier_travail, const std::string& lettre,
                                      std::int16_t instance, const std::string& mode, std::int16_t numero,
                                      const std::string& titre, std::int16_t numero2) {
  return platform::app::Procedure(std::int32_t{0}, [&]() -> std::int32_t {
    if (commande == 1) {
      return Envoyer(chemin_principal, fichier_travail, lettre, instance, mode, numero, titre, numero2);
    }
    if (commande == 2) {
      const std::string fenetre = Titre_Fenetre(mode, titre);
      if (!fenetre.empty()) impression::Touches_Envoyer(fenetre, platform::process::Keystrokes::kAltF4);
      return 0;
    }
    MsgBox("Appel_Utilitaire_Spooler : Commande incorrecte");
    return 0;
  });
}
