/*
 * Splits a ";"-separated command line into file, title, study, caller and mode, or takes the whole
 * line as the file when it has no ";".
 */
#include "mainwindow/ligne_commande.h"

#include "framework/gestdde.h"
#include "platform/vb/strings.h"

namespace {

constexpr std::int16_t Champs_Ligne = 5;

}  // namespace

Ligne_Commande_Bibliotheque Ligne_Commande_Lire(const std::string& ligne) {
  Ligne_Commande_Bibliotheque lue;
  if (ligne.find(';') == std::string::npos) {
    lue.fichier = ligne;
    return lue;
  }
  const std::string rognee = platform::vb::RTrim(ligne);
  // The last field needs its ";" too; spaces after an existing one do not call for another.
  const std::string texte = !rognee.empty() && rognee.back() == ';' ? ligne : ligne + ";";
  const std::int16_t champs = GESTDDE::Champ_Nombre(texte, ";");
  // Fields beyond five belong to a title that itself contains ";". With "f;Nord;Sud;e;a;m",
  // en_plus is 1: the title takes fields 2 and 3, and the study moves to field 4.
  const std::int16_t en_plus = champs > Champs_Ligne ? static_cast<std::int16_t>(champs - Champs_Ligne) : 0;
  lue.fichier = GESTDDE::Champ_Extrait(texte, 1, ";");
  if (en_plus == 0) {
    lue.titre = GESTDDE::Champ_Extrait(texte, 2, ";");
  } else {
    const std::string titre = GESTDDE::Champ_Debut(GESTDDE::Champ_Suite(texte, 2, ";"), en_plus + 1, ";");
    // Drops the ";" that closes the last piece of the title.
    lue.titre = titre.substr(0, titre.size() - 1);
  }
  lue.etude = GESTDDE::Champ_Extrait(texte, static_cast<std::int16_t>(3 + en_plus), ";");
  lue.appelant = GESTDDE::Champ_Extrait(texte, static_cast<std::int16_t>(4 + en_plus), ";");
  lue.mode = GESTDDE::Champ_Extrait(texte, static_cast<std::int16_t>(5 + en_plus), ";");
  return lue;
}
