// The launcher of the suite's sibling catalogue editors.

#include "framework/cls_programme.h"
#include "framework/cls_ventelia.h"
#include "framework/declaration.h"
#include "framework/gestfich.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/process/shell.h"
#include "platform/vb/strings.h"

namespace {

using platform::app::MsgBox;
using platform::vb::Trim;

// Values of the action argument: the first two start the editor, the other two start nothing and
// only choose the number returned, 0 or -1.
enum Action_Bibliotheque : std::int32_t {
  Standard = 0,
  Catalogue_Etude = 1,
  Rappel = 2,
  Fermeture = 3,
};

// Type 0 means a search by exact code, any other type a search by number. The first match wins,
// and the pointer leads into the profile's own table, which must be set and outlive its use.
const Editeur_Bibliotheque* Editeur(std::int32_t type, const std::string& code) {
  for (const Editeur_Bibliotheque& editeur : *Declaration::Profil().editeurs) {
    if (type == 0 ? editeur.code == code : editeur.type == type) return &editeur;
  }
  return nullptr;
}

}  // namespace

// Returns the task number of the started editor, 0 when nothing was started and -1 for Fermeture.
double CLS_Ventelia::Appel_bibliotheque(std::int32_t type, const std::string& etude,
                                        const std::string& fichier, bool montrer, std::int32_t& action,
                                        const std::string& code, const std::string&) {
  const Editeur_Bibliotheque* editeur = Editeur(type, code);
  if (type == 0 && editeur == nullptr) {
    MsgBox("Le code de Bibliothèque Standard demandée est incorrecte !");
    return 0;
  }
  // Reached with type 0 only when the code was found, so it covers an unknown type and an entry
  // that names no program.
  if (editeur == nullptr || editeur->programme.empty()) {
    MsgBox("La Bibliothèque Standard demandée est incorrecte !");
    return 0;
  }
  const std::string titre_etude = editeur->titre_catalogue + " de l'étude " + Trim(etude);
  // A blank file name turns whatever was asked into Standard. As action is a reference, the caller
  // sees the change.
  if (Trim(fichier).empty()) action = Standard;

  const std::string programme = Programme().chemin_principal() + editeur->programme + ".EXE";
  // Tested ahead of the switch, so a missing program also returns 0 for Rappel and Fermeture.
  if (GESTFICH::Fichier_Existe(programme).empty()) {
    MsgBox("La " + editeur->titre_standard + " n'est plus présent !" + "\r" +
           "Effectuez une mise à jour de ce module avec ses disquettes d'origines.");
    return 0;
  }
  switch (action) {
    case Standard:
    case Catalogue_Etude: {
      // The fields are separated by semicolons because titles and paths may hold spaces. With
      // catalogue title "Catalogue des Tubes", file "C:\E.CAT" and study "Lot", the argument is
      // "C:\E.CAT;Catalogue des Tubes de l'étude Lot;Lot;".
      const std::string commande = action == Standard ? programme + " RIEN"
                                                      : programme + " " + Trim(fichier) + ";" +
                                                            Trim(titre_etude) + ";" + Trim(etude) + ";";
      const platform::process::TaskId tache = platform::process::Shell(commande);
      if (montrer) {
        const std::string article = action == Standard ? "L'ouverture de la " : "L'ouverture du ";
        GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Information,
                                    article + editeur->titre_standard +
                                        (tache != 0 ? " s'est effectuée correctement." : " a échouée."));
      }
      return static_cast<double>(tache);
    }
    case Rappel: return 0;
    case Fermeture: return -1;
    default: MsgBox("Err : CLS_Ventelia / Appel bibliotheque"); return 0;
  }
}
