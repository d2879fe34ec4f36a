// Hexolar's cut and paste through the clipboard catalogue; the copy is the template's. The
// paste uses the element remembered by the pane that copied it. A cut or a paste that changes
// nothing takes no undo snapshot: the copy writes only the clipboard, a paste of an empty
// clipboard or a refused duplicate leaves the catalogue as it was.
#include "heatpumps/principale_hexolar.h"

#include "framework/gestdde.h"
#include "framework/numero_texte.h"
#include "mainwindow/familles_commandes.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/ui/screen.h"
#include "platform/vb/conversion.h"

namespace {

using platform::vb::Variant;

bool Doublon_Accepte() {
  return platform::app::MsgBox(std::string("L'élément à coller est déjà visible par cette famille. ") + "\r" +
                                   "Demander de l'ajouter à nouveau créera un nouvel élément dans le fichier..." + "\r" +
                                   "Voulez-vous l'ajouter ?",
                               platform::app::Buttons::YesNo, platform::app::Icon::Information,
                               platform::app::Identity().title) == platform::app::Answer::Yes;
}

}  // namespace

void principale_hexolar::Couper_Executer(std::int16_t pane) {
  const auto i = static_cast<std::size_t>(pane);
  if (!Coupe_Permise(pane)) return;
  const platform::ui::Screen::HourglassPointer sablier;
  Element_Memorise = {0, 0};
  std::string famille = Famille_Courante[i];
  std::string liste = Element_Courant[i];
  if (!Bib_Ouverte[i]->Element_Copie(famille, liste)) return;
  Memo_Prendre(pane, "Couper les éléments sélectionnés");
  Coupe_Supprimer(pane);
}

void principale_hexolar::Coller_Executer(std::int16_t pane) {
  const auto i = static_cast<std::size_t>(pane);
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[i];
  const std::string famille = Famille_Courante[i];
  platform::ui::Node* noeud = Famille_Noeud(pane);
  if (noeud == nullptr) return;
  const std::int16_t memorise = Element_Memorise[i];
  std::int32_t enregistrement = 0;
  // The element this pane copied, pasted into one of its user families, joins that family.
  const bool reference = Famille_Utilisateur(famille) && memorise > 0 &&
                         Numero(platform::vb::CStr(magasin.Element_Charge(1, Variant(memorise), enregistrement))) > 0;
  if (reference) {
    std::int16_t position = 0;
    std::string titre;
    std::string liste;
    if (magasin.Chemise_suivante(position, titre, liste, famille, 0).empty()) return;
    if (GESTDDE::Champ_Position(liste, platform::vb::CStr(Variant(memorise)), ";") < 1) {
      Memo_Prendre(pane, "Coller les éléments mémorisés");
      const platform::ui::Screen::HourglassPointer sablier;
      magasin.Chemise_Modifie(famille, "EXISTANT", 0, "EXISTANT", liste + platform::vb::Str(Variant(memorise)) + ";",
                              &TreeView1(pane), noeud);
      return;
    }
    if (!Doublon_Accepte()) return;
  }
  // The snapshot waits for the paste's first write: a paste refused by a question leaves the
  // last change undoable.
  const auto instantane = [this, pane] { Memo_Prendre(pane, "Coller les éléments mémorisés"); };
  const platform::ui::Screen::HourglassPointer sablier;
  if (!magasin.Element_Colle(&TreeView1(pane), noeud, Numero(Element_Courant[i]), famille, {.avant = instantane, .copies = nullptr})
           .empty()) {
    Noeud_Dernier_Active(noeud);
  }
}
