// Load, activation, the first activation on the command line, and the display services
// that redraw a pane.
#include "mainwindow/principale.h"
#include "catalogue/parametre_catalogue.h"
#include "framework/numero_texte.h"
#include "mainwindow/familles_commandes.h"
#include "mainwindow/ligne_commande.h"

#include "framework/cls_programme.h"
#include "framework/declaration.h"
#include "framework/drapeaux_programme.h"
#include "framework/gestwin_barre_etat.h"
#include "framework/noeuds_arbre.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/ui/screen.h"
#include "platform/vb/conversion.h"
#include "platform/vb/events.h"
#include "platform/vb/strings.h"

#include <utility>

namespace {

using platform::vb::Trim;
using platform::vb::Variant;

std::string Texte_Parametre(CLS_Bib_ouverture& magasin, std::int16_t numero) {
  return platform::vb::CStr(magasin.Parametrage_get(numero, 0));
}

}  // namespace

std::unique_ptr<CLS_Bibliotheque> principale::Bibliotheque_Nouvelle() const {
  return std::make_unique<CLS_Bibliotheque>(profil_);
}

std::unique_ptr<CLS_Bib_ouverture> principale::Magasin_Nouveau() const {
  auto magasin = std::make_unique<CLS_Bib_ouverture>(profil_.dialecte);
  magasin->Lignes_Rattachees_Definir(Lignes_Rattachees());
  return magasin;
}

std::int16_t principale::Mode_Affichage_Lu(std::int16_t pane) {
  return Numero(Programme().Parametre_Get(pane == 0 ? 1 : 2));
}

void principale::Form_Load() {
  // Nothing of the window shows before its catalogue is open: a catalogue refused would
  // leave a half-built window behind its box.
  if (Bibliotheque_Courante == nullptr) HoldOffScreen(true);
  {
    const platform::ui::Screen::HourglassPointer sablier;
    Images_Placer();
    Famille_Courante = {"", ""};
    Element_Courant = {"", ""};
    Stations_Liste_preparer();
  }
  // The first use of the program object, which runs the program's own start.
  if (CLS_Fenetre* entree = Programme().fenetre(1)) entree->chargee(true);
}

void principale::Form_Activate() {
  CLS_Programme& programme = Programme();
  if (programme.Fenetre_Active() == 2) return;
  if (CLS_Fenetre* entree = programme.fenetre(1)) entree->Ouvrir(true);
  if (!Importation_Terminee()) return;
  if (Bibliotheque_Courante == nullptr && !Premiere_Activation()) return;
  Activation_Avant_Echange();
  Echange_Recevoir();
  platform::vb::DoEvents();
  if (Bouton_Detail_Cache()) saisie_c(0).Visible(false);
}

bool principale::Premiere_Activation() {
  Bibliotheque_Courante = Bibliotheque_Nouvelle();
  std::string ligne = Trim(platform::app::Identity().command_line);
  if (ligne == "RIEN") ligne.clear();
  const Ligne_Commande_Bibliotheque champs = Ligne_Commande_Lire(ligne);
  std::int32_t type = Declaration::Profil().type_bibliotheque;
  if (!Bibliotheque_Courante->creation(type, Bib_Ouverte[0], champs.fichier, champs.etude, "")) {
    Bibliotheque_Courante.reset();
    Programme().Fermer();
    return false;
  }
  // The library object made store 0.
  Bib_Ouverte[0]->Lignes_Rattachees_Definir(Lignes_Rattachees());
  std::int16_t pane = 0;
  Affiche_icone(pane);
  Programme().Application_sortie(champs.appelant);
  if (Programme().Sortie_Refusee()) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte,
                                "Commande de sortie refusée : " + Trim(champs.appelant) + " n'est pas un programme de la suite.");
  }
  // A catalogue parameter holds no ";": the store would refuse each one with a box.
  const std::string titre = platform::vb::Replace(Trim(champs.titre), ";", ",");
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[0];
  Fiche_Services->Fiche_init(magasin);
  Activation_Programme();
  if (!titre.empty()) magasin.Parametrage_Set(Parametre_Titre, Variant(titre), 0);
  Caption(Texte_Parametre(magasin, Parametre_Titre));
  Lbl_titre.Caption(platform::app::Identity().title);
  affiche_bibli(pane);
  fond(0).Visible(true);
  HoldOffScreen(false);
  platform::vb::DoEvents();

  const std::string& mode = champs.mode;
  std::int32_t demande = Mode_Saisie;
  if (mode == "SELECTION") {
    demande = Mode_Selection;
  } else if (mode == "TRANSFERT") {
    demande = Mode_Transfert;
  } else if (mode != "SAISIE" && !champs.appelant.empty()) {
    platform::app::MsgBox("Err : Ligne de commande incorrecte (" + ligne + ")");
  }
  std::int32_t resultat = Mode_Saisie;
  Mode_Change(demande, resultat);
  Activation_Mode_Suivre(mode);

  Element_Memorise_Afficher();
  return true;
}

// The remembered element is shown only where the tree names it: in the remembered family, or
// else in the built-in family that holds it (the complete list, or in a catalogue with
// automatic families the one of its value, since such a catalogue has no complete list).
// Otherwise the pane shows the family the tree names, or none.
void principale::Element_Memorise_Afficher() {
  std::int16_t pane = 0;
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[0];
  platform::ui::TreeView& arbre = TreeView1(0);
  Famille_Courante[0] = Texte_Parametre(magasin, Parametre_Famille_Courante);
  Element_Courant[0] = Texte_Parametre(magasin, Parametre_Element_Courant);
  std::int16_t element = Numero(Element_Courant[0]);
  magasin.Arbre_active_ligne(arbre, element, Famille_Courante[0]);
  const auto nomme = [&] {
    const platform::ui::Node* choisi = arbre.SelectedItem();
    return choisi != nullptr && choisi->Key().find('D') != std::string::npos && Numero(choisi->Tag()) == element;
  };
  std::int32_t enregistrement = 0;
  if (element > 0) magasin.Element_Charge(0, Variant(element), enregistrement);
  if (enregistrement > 0 && !nomme()) {
    const std::string automatique = Famille_Automatique_De(magasin, magasin, element);
    const std::string integree = automatique.empty() ? "##1##" : automatique;
    if (Noeud_Etiquette(arbre, integree) != nullptr) {
      Famille_Courante[0] = integree;
      magasin.Arbre_active_ligne(arbre, element, Famille_Courante[0]);
    }
  }
  if (!nomme()) {
    // Without the element, the current family is the one the tree names (none for a
    // catalogue node), which every command and dialog then reads.
    Element_Courant[0].clear();
    const platform::ui::Node* choisi = arbre.SelectedItem();
    const bool famille = choisi != nullptr && choisi->Key().find('F') != std::string::npos &&
                         choisi->Key().find('D') == std::string::npos;
    Famille_Courante[0] = famille ? choisi->Tag() : "";
    Selection_Memoriser(pane);
  }
  Affiche_donnee(pane);
}

void principale::Form_Paint() { Importation_Terminee(); }

bool principale::Importation_Terminee() {
  // The status bar's own repaints while the import is watched come back here.
  if (importation_surveillee_) return false;
  const Drapeau_Garde surveillance(importation_surveillee_);
  bool terminee = true;
  Importation_Test(terminee);
  if (!terminee) GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte, "L'importation demandée n'est pas terminée.");
  return terminee;
}

void principale::Form_Deactivate() {}

void principale::affiche_bibli(std::int16_t& pane) {
  CLS_Bib_ouverture* magasin = Bib_Ouverte[static_cast<std::size_t>(pane)].get();
  if (magasin == nullptr) return;
  platform::ui::TreeView& arbre = TreeView1(pane);
  bool en_une_fois = (Programme().Option_general() & 2) == 2;
  Arbre_Remplir(pane, [&] {
    std::string etiquette_catalogue;
    magasin->Arbre_Chemise_affiche(arbre, "", nullptr, 0, true, en_une_fois, etiquette_catalogue);
    if (!Texte_Parametre(*magasin, Parametre_Etude).empty() && arbre.Nodes().Count() > 0) {
      // The expand handler fills each family it opens but neither shows nor remembers a node:
      // the catalogue's remembered element, not yet shown at the first activation, stays.
      const Chargement_Fiche_Garde chargement;
      Etude_Deplier(arbre.Nodes()(1));
    }
  });
  platform::ui::Frame& cadre = fond(pane);
  cadre.Caption(Texte_Parametre(*magasin, Parametre_Titre));
  cadre.ToolTipText(magasin->fichier_stockage());
  cadre.Tag(cadre.Caption());
}

void principale::Etude_Deplier(platform::ui::Node& premier) {
  for (platform::ui::Node* noeud = premier.FirstSibling(); noeud != nullptr; noeud = noeud->Next()) {
    noeud->Expanded(true);
  }
}

void principale::Affiche_icone(std::int16_t& pane) {
  CLS_Bib_ouverture* magasin = Bib_Ouverte[static_cast<std::size_t>(pane)].get();
  if (magasin == nullptr) return;
  struct Icone {
    std::int32_t genre;
    int ressource;  // the program's own picture when the catalogue has none
  };
  static constexpr Icone icones[] = {{2, 1000}, {3, 1001}, {1, 1002}, {4, 1002}, {5, 1002}};
  platform::ui::TreeView& arbre = TreeView1(pane);
  platform::ui::ImageList& images = ImageList1(pane);
  arbre.ImageList(nullptr);
  images.ListImages().Clear();
  std::int16_t position = 0;
  for (Icone icone : icones) {
    const std::string fichier = magasin->Icone_Retourne(icone.genre);
    images.ListImages().Add(fichier.empty() ? platform::ui::LoadResPicture(icone.ressource, platform::ui::vbResIcon)
                                            : platform::ui::LoadPicture(fichier));
    magasin->Icone_Num_image(icone.genre, ++position);
  }
  arbre.ImageList(&images);
}

void principale::Affiche_donnee(std::int16_t& pane) {
  const auto i = static_cast<std::size_t>(pane);
  CLS_Bib_ouverture* magasin = Bib_Ouverte[i].get();
  if (magasin == nullptr) return;
  montres_[i] = {Famille_Courante[i], Numero(Element_Courant[i])};
  if (Mode_Affichage_Lu(pane) == Affichage_Tableau) {
    Tableau_Remplir(pane, false);
  } else if (Mode_Affichage_Lu(pane) == Affichage_Fiche && pane == 0) {
    std::int16_t element = Element_Numero();
    Fiche_Services->Fiche_Affiche(pane, element, Famille_Courante[0], Table_Courante[0], *magasin);
    Page_Accorder();
    Page_Propre_Remplir();
  }
}

bool principale::Affichage_Perime(std::int16_t pane) const {
  const auto i = static_cast<std::size_t>(pane);
  const Montre& montre = montres_[i];
  switch (Mode_Affichage_Lu(pane)) {
    case Affichage_Tableau:
      return montre.famille != Famille_Courante[i];
    case Affichage_Fiche:
      return pane == 0 && (montre.famille != Famille_Courante[i] || montre.element != Numero(Element_Courant[i]));
    default:
      return false;
  }
}

void principale::Tableau_Remplir(std::int16_t pane, bool ordre_fichier) {
  const auto i = static_cast<std::size_t>(pane);
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[i];
  std::string liste;
  if (!Famille_Courante[i].empty()) {
    std::int16_t position = 0;
    std::string titre;
    magasin.Chemise_suivante(position, titre, liste, Famille_Courante[i], Table_Courante[i]);
  }
  magasin.Tableau_Affiche(ListView1(pane), liste.empty() || !ordre_fichier ? liste : magasin.Liste_Ordre_Fichier(liste));
  Stations_Tableau_Montrer(pane);
  magasin.Tableau_active_ligne(ListView1(pane), Element_Courant[i]);
}

void principale::appel_intro_bib() {
  const std::string base = Bib_Ouverte[0] != nullptr ? Texte_Parametre(*Bib_Ouverte[0], Parametre_Version_Base) : "";
  Programme().appel_intro(std::string("\r") + "BASE " + base);
}
