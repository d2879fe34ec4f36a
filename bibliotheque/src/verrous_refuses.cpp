/*
 * Words the boxes shown when a working letter or a catalogue lock is refused. Lettres_Refusees
 * gathers one reason per letter tried through Noter, then Texte turns the counts into one message;
 * the two free functions each show a single refusal at once.
 */
#include "verrous_refuses.h"

#include "platform/app/interaction.h"
#include "platform/vb/error.h"

namespace {

using platform::app::Buttons;
using platform::app::Icon;

}  // namespace

void Lettres_Refusees::Noter(Verrou_Prefixe::Obstacle obstacle, const std::string& verrou) {
  switch (obstacle) {
    case Verrou_Prefixe::Obstacle::Restes:
      ++restes_;
      break;
    case Verrou_Prefixe::Obstacle::Bloque:
      // Only the first blocked file is kept, as the one example the message names.
      if (bloquees_++ == 0) premiere_bloquee_ = verrou;
      break;
    // A refusal without a stated obstacle counts as a letter held by a running program.
    case Verrou_Prefixe::Obstacle::Tenu:
    case Verrou_Prefixe::Obstacle::Aucun:
      ++tenues_;
      break;
  }
}

std::string Lettres_Refusees::Texte(const std::string& dossier) const {
  // With no left-over and no blocked file, the short text puts all 26 letters down to running
  // programs, so it is meant for use after a full search.
  if (restes_ == 0 && bloquees_ == 0) {
    return "Ouverture impossible : les 26 noms de fichiers de travail du catalogue sont utilisés par d'autres "
           "programmes en cours dans le répertoire temporaire '" +
           dossier + "'...\rFermez l'un de ces programmes puis relancez celui-ci.";
  }
  std::string texte = "Ouverture impossible : les 26 noms de fichiers de travail du catalogue sont pris dans le "
                      "répertoire temporaire '" +
                      dossier + "' :";
  // Zero counts give no line: 20 held, 4 left over and 2 blocked make three lines, while 26 left
  // over make one.
  if (tenues_ > 0) texte += "\r- " + std::to_string(tenues_) + " par d'autres programmes en cours ;";
  if (restes_ > 0) {
    texte += "\r- " + std::to_string(restes_) +
             " par les fichiers de sessions qui se sont terminées sans leur fermeture, gardés jusqu'au "
             "surlendemain de leur dernière modification ;";
  }
  if (bloquees_ > 0) {
    texte += "\r- " + std::to_string(bloquees_) +
             " par des fichiers qu'aucun programme n'utilise et que vous ne pouvez pas supprimer, dont '" +
             premiere_bloquee_ + "' : demandez à leur propriétaire de les supprimer ;";
  }
  // Every line ends with these two characters, and at least one line exists because the short text
  // has already returned when both other counts are zero.
  texte.replace(texte.size() - 2, 2, ".");  // the last " ;"
  return texte;
}

void Verrou_Catalogue_Bloque(const std::string& catalogue, const std::string& verrou, const std::string& titre) {
  platform::app::MsgBox("Le catalogue '" + catalogue + "' ne peut pas être ouvert : son fichier de verrou '" +
                            verrou +
                            "' n'est utilisé par aucun programme, mais vous ne pouvez pas le supprimer.\rDemandez à "
                            "son propriétaire de le supprimer.",
                        Buttons::OK, Icon::Stop, titre);
}

// The system's reason is shown from the error number, between the folder and the advice.
void Verrou_Impossible(const std::string& verrou, const std::string& dossier, const platform::vb::Error& erreur,
                       const std::string& titre) {
  platform::app::MsgBox("Ouverture impossible : le fichier de travail '" + verrou +
                            "' ne peut pas être créé dans le répertoire temporaire '" + dossier + "' (" +
                            platform::vb::ErrorDescription(erreur.number()) +
                            ").\rLe catalogue ne peut être ouvert qu'avec un répertoire temporaire où vous pouvez "
                            "écrire.",
                        Buttons::OK, Icon::Stop, titre);
}
