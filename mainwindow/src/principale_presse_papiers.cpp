// Copy, cut and paste of elements through the clipboard catalogue of the temporary
// folder. A paste into a user family of the pane that made the clipboard's copy adds a
// reference to the element instead of a duplicate.
#include "mainwindow/principale.h"
#include "framework/numero_texte.h"

#include "framework/gestdde.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/ui/screen.h"
#include "platform/vb/conversion.h"

namespace {

using platform::vb::Variant;

}  // namespace

// The clipboard holds one copy at a time: a copy or a cut in either pane replaces what the
// other pane copied, so only the pane of the last copy remembers its element.
void principale::Elements_Copier(std::int16_t pane) {
  const auto i = static_cast<std::size_t>(pane);
  const platform::ui::Screen::HourglassPointer sablier;
  Element_Memorise = {0, 0};
  std::string famille = Famille_Courante[i];
  std::string liste = Element_Courant[i];
  if (Bib_Ouverte[i]->Element_Copie(famille, liste)) Element_Memorise[i] = Numero(Element_Courant[i]);
}

void principale::Elements_Couper(std::int16_t pane) {
  const auto i = static_cast<std::size_t>(pane);
  if (!Coupe_Permise(pane)) return;
  const platform::ui::Screen::HourglassPointer sablier;
  Element_Memorise = {0, 0};
  const bool apres_copie = Coupe_Instantane_Apres_Copie();
  if (!apres_copie) Memo_Prendre(pane, "Couper les éléments sélectionnés");
  std::string famille = Famille_Courante[i];
  std::string liste = Element_Courant[i];
  if (!Bib_Ouverte[i]->Element_Copie(famille, liste)) return;
  if (apres_copie) Memo_Prendre(pane, "Couper les éléments sélectionnés");
  Coupe_Supprimer(pane);
}

bool principale::Coupe_Permise(std::int16_t pane) {
  if (!Bibliotheque_Courante->Element_Proteger(Variant(Numero(Element_Courant[static_cast<std::size_t>(pane)])))) {
    return true;
  }
  platform::app::MsgBox("L'élément sélectionné est utilisé par l'étude, sa suppression est impossible !",
                        platform::app::Buttons::OK, platform::app::Icon::Information,
                        Bibliotheque_Courante->titre() + " : Suppression d'un élément");
  return false;
}

void principale::Coupe_Supprimer(std::int16_t pane) {
  const auto i = static_cast<std::size_t>(pane);
  platform::ui::Node* noeud = Famille_Noeud(pane);
  std::int16_t filtre = 0;
  if (Bib_Ouverte[i]->Element_supprime(Element_Courant[i], noeud, &TreeView1(pane), "", filtre)) {
    Element_Courant[i].clear();
    // The element cut is no longer shown, even when its family is left empty.
    Affiche_donnee(pane);
  }
  Noeud_Dernier_Active(noeud);
}

std::string principale::Collage_Doublon_Question() const {
  return std::string("L'élément à coller est déjà visible par cette fammille.") + "\r" +
         "Demander de l'ajouter à nouveau créera un nouvel élément dans le fichier..." + "\r" + "Voulez-vous l'ajouter ?";
}

void principale::Elements_Coller(std::int16_t pane) {
  const auto i = static_cast<std::size_t>(pane);
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[i];
  const std::string& famille = Famille_Courante[i];
  platform::ui::Node* noeud = nullptr;
  {
    const platform::ui::Screen::HourglassPointer sablier;
    noeud = Famille_Noeud(pane);
  }
  if (noeud == nullptr) return;
  // The snapshot waits for the paste's first write: a paste refused by a question leaves the
  // last change, a cut for instance, undoable.
  const auto instantane = [this, pane] { Memo_Prendre(pane, "Coller les éléments mémorisés"); };
  const std::int16_t memorise = Element_Memorise[i];
  std::int32_t enregistrement = 0;
  bool nouvelle = famille.find("##F") != std::string::npos || famille == "##1##" || memorise <= 0 ||
                  platform::vb::Val(platform::vb::CStr(magasin.Element_Charge(1, Variant(memorise), enregistrement))) <= 0;
  if (!nouvelle) {
    std::int16_t position = 0;
    std::string titre;
    std::string liste;
    if (magasin.Chemise_suivante(position, titre, liste, famille, 0).empty()) return;
    if (GESTDDE::Champ_Position(liste, platform::vb::CStr(Variant(memorise)), ";") >= 1) {
      const platform::app::Answer reponse =
          platform::app::MsgBox(Collage_Doublon_Question(), platform::app::Buttons::YesNo, platform::app::Icon::Information,
                                platform::app::Identity().title);
      if (reponse != platform::app::Answer::Yes) return;
      nouvelle = true;
    } else {
      const platform::ui::Screen::HourglassPointer sablier;
      instantane();
      magasin.Chemise_Modifie(famille, "EXISTANT", 0, "EXISTANT", liste + platform::vb::Str(Variant(memorise)) + ";",
                              &TreeView1(pane), noeud);
      // The table of the family lists the element it now shows.
      Affiche_donnee(pane);
    }
  }
  if (!nouvelle) return;
  const platform::ui::Screen::HourglassPointer sablier;
  if (!magasin.Element_Colle(&TreeView1(pane), noeud, Numero(Element_Courant[i]), famille, {.avant = instantane, .copies = nullptr})
           .empty()) {
    Noeud_Dernier_Active(noeud);
  }
}
