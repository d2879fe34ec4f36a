// The clipboard catalogue: a catalogue of the temporary folder made from the copied store's
// own file, holding the elements of the last copy, pasted into any store of its kind.

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/parametre_catalogue.h"
#include "framework/gestdde.h"
#include "framework/gestfich.h"
#include "framework/gestfich_conteneur.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_system.h"
#include "platform/vb/strings.h"
#include "store_transfer_regles.h"
#include "valeurs.h"

namespace {

void Alerte(const std::string& texte) { GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Alerte, texte); }

}  // namespace

std::string CLS_Bib_ouverture::Presse_Papiers_Chemin() const {
  return chemin_tempo_ + (dialecte_.presse_papiers_commun ? "~BIBLIOTHEQUE" : "~" + code_bibliotheque_) + ".CPY";
}

bool CLS_Bib_ouverture::Presse_Papiers_Rempli() const {
  const std::string chemin = Presse_Papiers_Chemin();
  if (GESTFICH::Fichier_Existe(chemin).empty()) return false;
  // Catalogues of every kind share one clipboard in the older build: another kind's
  // elements are not this catalogue's to paste.
  return !dialecte_.presse_papiers_commun ||
         platform::vb::UCase(GESTDDE::Champ_Extrait(GESTFICH::Fichier_Commentaire(chemin), 1, "\t")) == code_bibliotheque_;
}

bool CLS_Bib_ouverture::Element_Copie(std::string& famille, std::string& liste) {
  if (platform::vb::Trim(liste).empty()) {
    Alerte("Aucun appareil n'est sélectionné.");
    return false;
  }
  return platform::app::Procedure(false, [&]() -> bool {
    const std::string chemin = Presse_Papiers_Chemin();
    const std::string titre = valeurs::Texte(Parametrage_get(Parametre_Titre, 0));
    // A clipboard that could not be made whole is told and goes: a cut must not delete what
    // it did not keep.
    const auto impossible = [&] {
      platform::app::MsgBox("La copie de la liste d'élément '" + titre + "' est impossible...", platform::app::Buttons::OK,
                            platform::app::Icon::Stop, platform::app::Identity().title + " : Copie d'élément");
      if (!GESTFICH::Fichier_Existe(chemin).empty()) platform::files::Kill(chemin);
      return false;
    };
    CLS_Bib_ouverture presse(dialecte_);
    if (!presse.Fichier_base_Initialise(chemin_stockage_, chemin, "Elément copié du fichier " + titre, false, 255, "")) {
      return impossible();
    }
    std::string fichier = chemin;
    if (!presse.Fichier_base_ouvre(fichier, "", false)) return false;
    platform::ui::Node* aucun = nullptr;
    const Regles_Transfert regles{.question_unique = true, .question_standard = true, .valeur_unique = ""};
    if (!Transfert(famille, liste, presse, "", nullptr, aucun, regles) || !presse.Fichier_base_enregistre("")) {
      return impossible();
    }
    return true;
  });
}

std::string CLS_Bib_ouverture::Element_Colle(platform::ui::TreeView* arbre, platform::ui::Node*& noeud, std::int16_t,
                                             const std::string& famille, const Transfert_Suivi& suivi) {
  return platform::app::Procedure(std::string(), [&]() -> std::string {
    const std::string chemin = Presse_Papiers_Chemin();
    if (!Presse_Papiers_Rempli()) {
      Alerte("Aucun élément n'est mémorisé !");
      return "";
    }
    CLS_Bib_ouverture presse(dialecte_);
    // The clipboard's lines go with its elements as this store's would.
    presse.lignes_rattachees_ = lignes_rattachees_;
    std::string fichier = chemin;
    std::string liste;
    bool colle = presse.Fichier_base_ouvre(fichier, code_bibliotheque_, false);
    if (colle) {
      liste = presse.Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0);
      // The caller follows the copies: the paste says how many it made.
      std::int32_t copies = 0;
      const Transfert_Suivi suivi_colle{.avant = suivi.avant, .copies = &copies};
      const Regles_Transfert regles{.controle = true,
                                    .question_unique = true,
                                    .question_standard = dialecte_.transfert_question_standard,
                                    .valeur_unique = "",
                                    .suivi = &suivi_colle};
      colle = presse.Transfert("", liste, *this, famille, arbre, noeud, regles);
      if (suivi.copies != nullptr) *suivi.copies = copies;
      if (colle && copies == 0) {
        Alerte("Aucun élément n'a été collé.");
        return "";
      }
    }
    if (!colle) {
      Alerte("La copie est impossible.");
      return "";
    }
    Alerte("Les éléments mémorisés ont été collé.");
    return liste;
  });
}
