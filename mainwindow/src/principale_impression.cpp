// The print request of the main window: F7 and the main toolbar's "imprime". It prints
// what is selected in pane 0's tree, as the print dialog chooses.
#include "framework/cls_programme.h"
#include "framework/commande_impression.h"
#include "framework/gestwin_barre_etat.h"
#include "framework/noeuds_arbre.h"
#include "mainwindow/principale.h"
#include "platform/app/procedure.h"
#include "platform/app/program_identity.h"
#include "platform/ui/screen.h"
#include "platform/vb/conversion.h"
#include "printing/cls_imprime.h"
#include "recordsheet/departement_impression.h"

namespace {

using platform::ui::Node;

constexpr std::int16_t kFenetre_Impression = 2;

// The family or element node to print: a detail line stands for its element; the root and
// the catalogue node print nothing.
Node* Noeud_Imprimable(Node* noeud) {
  // No selection gives null, which the caller treats like a node that cannot be printed.
  if (noeud == nullptr) return nullptr;
  const std::string& cle = noeud->Key();
  // F without D marks a family. A key holding T is tested before the plain D case, so a detail
  // line whose key also holds D still yields its parent.
  if (Cle_Contient(cle, 'F') && !Cle_Contient(cle, 'D')) return noeud;
  if (Cle_Contient(cle, 'T')) return noeud->Parent();
  return Cle_Contient(cle, 'D') ? noeud : nullptr;
}

// Any word other than the two tested, an empty one included, gives 1.
std::int16_t Mode_Envoi(const std::string& action) {
  if (action == "EXPORTE") return 2;
  if (action == "VISU") return 0;
  return 1;
}

}  // namespace

std::string principale::Titre_Bibliotheque() const {
  return Bibliotheque_Courante ? Bibliotheque_Courante->titre() : "";
}

void principale::Impression_Refuser() const {
  platform::app::MsgBox("Sélectionnez une famille ou un élément à imprimer...", platform::app::Buttons::OK,
                        platform::app::Icon::Information, platform::app::Identity().title);
}

// "TAB" goes to the store's own table printing, which reports through its last argument; every
// other form goes to the département layout. The liste holds tags, each ended by ";".
bool principale::Matiere_Imprimer(CLS_Imprime& document, const std::string& forme, const std::string& liste) {
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[0];
  bool reussi = false;
  if (forme == "TAB") {
    magasin.Imprime_tableau(document, liste, reussi);
  } else {
    reussi = Base_Departement::Departement_Imprime(document, liste, magasin);
  }
  return reussi;
}

// Finds the node, asks the dialog, builds the list of tags, then lays out and sends the document.
// Each early return comes before the hourglass is set, so the pointer needs no reset there.
void principale::Impression_demande() {
  platform::app::Procedure([&] {
    Node* noeud = Noeud_Imprimable(TreeView1(0).SelectedItem());
    if (noeud == nullptr) {
      Impression_Refuser();
      return;
    }
    CLS_Bib_ouverture& magasin = *Bib_Ouverte[0];
    const std::string etude = platform::vb::CStr(magasin.Parametrage_get(14, 0));
    std::string mise_en_forme;
    std::string demande = Commande_Impression::Demande("", "");
    // Only a study has a layout file of its own; otherwise mise_en_forme stays empty and the
    // request is made of two empty texts.
    if (!etude.empty()) {
      const std::shared_ptr<CLS_Fichier> parametres = Bibliotheque_Courante->Fichier_Etude(2);
      mise_en_forme = parametres->Chemin_Travail() + parametres->Nom_Travail();
      demande = Commande_Impression::Demande("Pagination de l'étude " + etude, mise_en_forme);
    }

    CLS_Programme& programme = Programme();
    CLS_Fenetre& dialogue = *programme.fenetre(kFenetre_Impression);
    // The request travels in the dialog's Commande and must be set before it opens. The answer
    // comes back in the Commande of the window the dialog names as its previous one; empty text
    // there means the user cancelled.
    dialogue.Commande(platform::vb::Variant(demande));
    if (!dialogue.Ouvrir(true)) return;
    const CLS_Fenetre* origine = programme.fenetre(dialogue.Fenetre_Precedente());
    const std::string reponse = origine != nullptr ? platform::vb::CStr(origine->Commande()) : "";
    if (reponse.empty()) {
      GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Alerte, "Impression du document annulée.");
      return;
    }

    CLS_Imprime document;
    if (!document.Document_Debut(mise_en_forme)) return;
    platform::ui::Screen::MousePointer(platform::ui::vbHourglass);
    GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Information, "Préparation du document...");

    std::string liste;
    // A whole family is printed when the answer asks for "CHEMISE" or the node is a family
    // already. An element is first replaced by its parent, because the Tag passed to
    // Chemise_suivante must be the family's.
    if (Commande_Impression::Lire(reponse).portee == "CHEMISE" || !Cle_Contient(noeud->Key(), 'D')) {
      if (Cle_Contient(noeud->Key(), 'D')) noeud = noeud->Parent();
      std::int16_t position = 0;
      std::string titre;
      magasin.Chemise_suivante(position, titre, liste, noeud->Tag(), 0);
    } else {
      // A single element makes a list of one: tag 12 gives "12;".
      liste = noeud->Tag() + ";";
    }

    // The document is sent only if its content was laid out; the arrow pointer comes back either
    // way.
    if (Matiere_Imprimer(document, Commande_Impression::Lire(reponse).forme, liste)) {
      document.Document_Envoi(Mode_Envoi(Commande_Impression::Lire(reponse).sortie), false, 1,
                              Bibliotheque_Courante->titre(), true, 0, nullptr);
    }
    platform::ui::Screen::MousePointer(platform::ui::vbArrow);
  });
}
