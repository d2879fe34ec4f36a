// The family tree: the catalogue node, its built-in and user families, the flat element
// list, the selection of a remembered family and element, and the image indexes of the
// five kinds of node.

#include "catalogue/cls_bib_ouverture.h"

#include "arbre_outils.h"
#include "framework/drapeaux_programme.h"
#include "catalogue/operateur_liste.h"
#include "catalogue/parametre_catalogue.h"
#include "catalogue/type_propriete.h"
#include "framework/gestfich.h"
#include "catalogue/liste_codes.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_system.h"
#include "platform/ui/screen.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "table_donnees.h"
#include "valeurs.h"

#include <set>

namespace {

using arbre_outils::Contient;
using platform::ui::Node;
using platform::ui::TreeView;
using platform::ui::tvwChild;
using platform::vb::Variant;

// Builds the nodes of the tree and finds them again by key and tag. Arbre_Chemise_affiche opens
// the table, gets the catalogue node and its built-in families from Arbre_Catalogue_affiche, then
// the user families from Arbre_Familles_affiche, which calls back into it for nested ones. A key
// spells the path from the root, as in N0C1F2, while a tag says what the node stands for: ##F3##
// for a value, bare digits for an element. A family is filled at once or given a placeholder child
// that marks it as still to fill.
constexpr std::int32_t kNumero_Maximum = 32000;

// Counts the fills under way, so that the outermost one closes the table file.
class Remplissage {
 public:
  explicit Remplissage(int& compteur) : compteur_(compteur) { ++compteur_; }
  ~Remplissage() { --compteur_; }
  // A copy would lower the count a second time without having raised it.
  Remplissage(const Remplissage&) = delete;
  Remplissage& operator=(const Remplissage&) = delete;

 private:
  // Belongs to the store and must outlive the guard.
  int& compteur_;
};

// The first node (by index) whose tag reads as `code` and that the test accepts.
Node* Premier_Du_Code(TreeView& arbre, double code, const std::function<bool(const Node&)>& tenu) {
  for (Node* noeud : arbre_outils::Noeuds_Du_Code(arbre, code)) {
    if (tenu(*noeud)) return noeud;
  }
  return nullptr;
}

}  // namespace

std::string CLS_Bib_ouverture::Icone_Retourne(std::int32_t& numero) const {
  const std::string chemin = Chemin_Travail("ICO" + std::to_string(numero) + ".CNC");
  return GESTFICH::Fichier_Existe(chemin).empty() ? "" : chemin;
}

// A missing source is refused before the copy, so the icon in place stays.
bool CLS_Bib_ouverture::Icone_Remplace(std::int32_t numero, const std::string& source) {
  return platform::app::Procedure(false, [&] {
    if (GESTFICH::Fichier_Existe(source).empty()) return false;
    platform::files::FileCopy(source, Chemin_Travail("ICO" + std::to_string(numero) + ".CNC"));
    return true;
  });
}

// Kinds 1 to 5 fill slots 0 to 4; another kind gives a message and changes nothing.
void CLS_Bib_ouverture::Icone_Num_image(std::int32_t genre, std::int16_t index) {
  if (genre < 1 || genre > 5) {
    platform::app::MsgBox("Err : Cls_bib_ouverture \\ Icone_num_image \\ CP 01");
    return;
  }
  images_noeuds_[static_cast<std::size_t>(genre - 1)] = index;
}

// An unknown kind reads as image 0, without the message that setting it gives.
std::int16_t CLS_Bib_ouverture::Icone_Num_image(std::int32_t genre) const {
  return genre >= 1 && genre <= 5 ? images_noeuds_[static_cast<std::size_t>(genre - 1)] : std::int16_t{0};
}

// Gives the lowest free number behind the node's key and the prefix. With the key N0C1, the prefix
// F and the children N0C1F1 and N0C1F3, the answer is 2. A null node gives 1; 0 means that no
// number is left, and callers must then add nothing.
std::int16_t CLS_Bib_ouverture::Chemise_Numero_libre(TreeView& arbre, Node* noeud, const std::string& prefixe) {
  if (noeud == nullptr) return 1;
  const std::string debut = noeud->Key() + prefixe;
  std::set<double> pris;
  // A node of a list not made is an element or its placeholder, whose key holds a "D".
  for (const Node* fait : arbre.Nodes().Made()) {
    const Node& candidat = *fait;
    if (candidat.Parent() == nullptr || candidat.Parent()->Text() != noeud->Text()) continue;
    if (candidat.Key().size() <= debut.size() || candidat.Key().compare(0, debut.size(), debut) != 0) continue;
    const std::string reste = candidat.Key().substr(debut.size());
    // Only a rest made of digits is a number at this level: behind N0C1F, the key N0C1F2D15 leaves
    // 2D15 and is passed over.
    if (reste.find_first_not_of("0123456789") == std::string::npos) pris.insert(platform::vb::Val(reste));
  }
  // Counting up from 1 reuses the first gap, and the bound keeps the result within 16 bits.
  for (std::int32_t n = 1; n <= kNumero_Maximum; ++n) {
    if (pris.count(n) == 0) return static_cast<std::int16_t>(n);
  }
  platform::app::MsgBox(
      "Le nombre maximal de famille a été atteind. Supprimez des familles existantes avant de créer de nouvelles...");
  return 0;
}

void CLS_Bib_ouverture::Arbre_Chemise_affiche(TreeView& arbre, std::string nom, Node* parent, std::int16_t niveau,
                                              bool sans_racine, bool& en_une_fois, std::string& etiquette_catalogue) {
  if (!Table_Ouvrir()) return;
  const Chargement_Fiche_Garde chargement;
  const platform::ui::Screen::HourglassPointer sablier;
  const Remplissage remplissage(remplissages_);
  platform::app::Procedure([&] {
    std::string cle_catalogue;
    if (parent == nullptr || !sans_racine) {
      // No parent means a fresh tree: the old nodes go, and the root N0 must exist before the
      // catalogue is hung under it.
      if (parent == nullptr) {
        arbre.Nodes().Clear();
        if (!sans_racine) {
          Node& racine = arbre.Nodes().Add("N0", platform::app::Identity().title, Icone_Num_image(2));
          racine.Tag("##0##");
        }
      }
      Node* catalogue = nullptr;
      Arbre_Catalogue_affiche(arbre, catalogue, parent, sans_racine, en_une_fois, etiquette_catalogue);
      // Leaves the lambda only: the closing of the table and the expansion below still run.
      if (catalogue == nullptr) return;
      cle_catalogue = catalogue->Key();
    } else {
      // The nested case: the families hang straight under the given node, with no catalogue node
      // between.
      cle_catalogue = parent->Key();
    }
    Arbre_Familles_affiche(arbre, nom, cle_catalogue, static_cast<std::int16_t>(niveau + 1), en_une_fois);
  });
  // A nested fill counts 2 or more here and leaves the table open for the outer fill that is still
  // reading it.
  if (remplissages_ == 1) table_->Fermer();
  // Nested calls come with a level of 1 or more, so only the outermost one opens the first node.
  if (niveau == 0 && arbre.Nodes().Count() > 0) {
    platform::app::Procedure([&] { arbre.Nodes()(1).Expanded(true); });
  }
}

void CLS_Bib_ouverture::Arbre_Catalogue_affiche(TreeView& arbre, Node*& catalogue, Node* parent, bool sans_racine,
                                                bool en_une_fois, const std::string& etiquette_catalogue) {
  auto& noeuds = arbre.Nodes();
  // A further catalogue under the root is numbered among the root's children.
  Node* racine = sans_racine ? nullptr : noeuds.Find("N0");
  // Without a parent the number is 1. Under a root that already holds N0C1 and N0C2, the new
  // catalogue becomes N0C3.
  const std::int16_t n = Chemise_Numero_libre(arbre, parent == nullptr ? nullptr : racine, "C");
  // The caller's pointer stays null, which tells it that no catalogue was added.
  if (n == 0) return;
  std::string texte = platform::vb::Trim(valeurs::Texte(Parametrage_get(Parametre_Nature, 0)));
  if (sans_racine && quel_numero_table() != 1 && !dialecte_.arbre_ancien) texte = nom_table_courante_;
  const std::string cle = "N0C" + std::to_string(n);
  catalogue = racine != nullptr ? &noeuds.Add(racine, tvwChild, cle, texte, Icone_Num_image(2))
                                : &noeuds.Add(cle, texte, Icone_Num_image(2));
  const bool etiquette = !dialecte_.arbre_ancien && !platform::vb::Trim(etiquette_catalogue).empty();
  catalogue->Tag("##CAT " + (etiquette ? etiquette_catalogue : code_bibliotheque_) + "##");

  // Counted before a linked table may be loaded below, so it is the number of records of the table
  // being shown.
  const std::int32_t enregistrements = Nombre_Enregistrements();
  const std::int16_t s = Propriete_Standard();
  // Adds one built-in family under the catalogue. The list of codes matters only when filling at
  // once; otherwise callers pass an empty one and spare the search.
  const auto famille_integree = [&](const std::string& suite, const std::string& texte_famille, const std::string& tag,
                                    const std::string& liste) {
    Node& famille = noeuds.Add(catalogue, tvwChild, cle + "F" + suite, texte_famille, Icone_Num_image(5));
    famille.Tag(tag);
    catalogue->Expanded(false);
    if (en_une_fois) {
      std::string codes = liste;
      Arbre_Element_affiche(arbre, codes, famille);
    } else if (enregistrements >= 1) {
      // One element is enough for the family to have something to show.
      arbre_outils::Attente_Ajouter(arbre, famille, "D");
    }
  };
  // With no STANDARD property there is no value to sort the elements by, so a single family takes
  // them all.
  if (s == 0) {
    famille_integree("1", "Liste complète", "##1##",
                     en_une_fois ? Element_Liste_Retourne(1, ";", 1, std::int16_t{0}, Operateur_Superieur, 0, {}, 0) : "");
    return;
  }
  std::vector<std::string> codes;
  std::vector<std::string> textes;
  if (Propriete_type(s) == Type_Lien_Detail || Propriete_type(s) == Type_Lien_Famille) {
    // Loading the linked table makes it the current one, so the name is kept to come back by.
    const std::string table_courante = nom_table_courante_;
    std::int16_t numero = -1;
    if (Fichier_Propriete_charge(Propriete_affichage_format(s), numero)) {
      // Codes and texts come from two lists over the same elements and are paired by position.
      codes = liste_codes::Champs(Element_Liste_Retourne(1, ";", 1, std::int16_t{0}, Operateur_Superieur, 0, {}, 0));
      textes = liste_codes::Champs(Element_Liste_Retourne(2, ";", 1, std::int16_t{0}, Operateur_Superieur, 0, {}, 0));
      if (dialecte_.familles_liens_propriete_3 && nombre_proprietes_ >= 3) {
        const std::vector<std::string> autres =
            liste_codes::Champs(Element_Liste_Retourne(3, ";", 1, std::int16_t{0}, Operateur_Superieur, 0, {}, 0));
        // A text of property 3 wins where there is one: A and B, with an empty text and X, become
        // A and X. The shorter list ends the loop.
        for (std::size_t i = 0; i < textes.size() && i < autres.size(); ++i) {
          if (!autres[i].empty()) textes[i] = autres[i];
        }
      }
    }
    // Back to the table being shown, whichever it was.
    std::int16_t courante = -1;
    Fichier_Propriete_charge(table_courante, courante);
    Table_Ouvrir();
  } else {
    const std::string liste = Propriete_affichage_format(s);
    codes = liste_codes::Champs(QCM_charge(liste, 0, ";"));
    textes = liste_codes::Champs(QCM_charge(liste, 1, ";"));
  }
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const double v = platform::vb::Val(codes[i]);
    // The digits serve both key and tag: a value of 3 under N0C1 gives the key N0C1F3 and the tag
    // ##F3##.
    const std::string chiffres = arbre_outils::Chiffres(v);
    platform::app::Procedure([&] {
      famille_integree(chiffres, i < textes.size() ? textes[i] : "", "##F" + chiffres + "##",
                       en_une_fois ? Element_Liste_Retourne(1, ";", s, v, Operateur_Egal, 0, {}, 0) : "");
    });
  }
}

void CLS_Bib_ouverture::Arbre_Familles_affiche(TreeView& arbre, const std::string& nom, const std::string& cle_catalogue,
                                               std::int16_t niveau, bool en_une_fois) {
  std::int16_t position = 0;
  std::string titre;
  std::string liste;
  // The name goes in with the first call only; later calls pass an empty one and go on from the
  // position. An empty result ends the loop.
  for (std::string lu = Chemise_suivante(position, titre, liste, nom, niveau); !lu.empty();
       lu = Chemise_suivante(position, titre, liste, "", niveau)) {
    Node* catalogue = arbre.Nodes().Find(cle_catalogue);
    if (catalogue == nullptr) return;
    // Built-in families use the same F prefix, so their numbers are skipped: with N0C1F1 and
    // N0C1F2 taken, the first user family is N0C1F3.
    const std::int16_t m = Chemise_Numero_libre(arbre, catalogue, "F");
    if (m == 0) return;
    Node& famille = arbre.Nodes().Add(catalogue, tvwChild, cle_catalogue + "F" + std::to_string(m), lu, Icone_Num_image(1));
    famille.Tag(platform::vb::Trim(lu));
    if (!en_une_fois) {
      // An empty family gets no placeholder, and so nothing to expand.
      if (!liste.empty()) arbre_outils::Attente_Ajouter(arbre, famille, "D");
      continue;
    }
    // Tabs part the pieces of a family. A piece that is empty or holds a semicolon is a list of
    // codes, another is the name of a sub-family: "12;15", a tab and "Vis" give two elements, then
    // the family Vis.
    for (const std::string& morceau : liste_codes::Champs(liste, '\t')) {
      if (morceau.empty() || Contient(morceau, ";")) {
        std::string codes = morceau;
        Arbre_Element_affiche(arbre, codes, famille);
      } else {
        bool toujours = true;
        std::string aucune;
        // Passing this family as parent, without a root, hangs the sub-family under it. The level
        // goes on unchanged because the called method adds 1 itself.
        Arbre_Chemise_affiche(arbre, morceau, &famille, niveau, true, toujours, aucune);
      }
    }
  }
}

// Rebuilds the tree as one root with the elements below it in record order, with neither families
// nor placeholders.
void CLS_Bib_ouverture::Arbre_Liste_affiche(TreeView& arbre, Node*) {
  platform::app::Procedure([&] {
    const Chargement_Fiche_Garde chargement;
    arbre.Nodes().Clear();
    Node& racine = arbre.Nodes().Add("N0", platform::vb::Trim(valeurs::Texte(Parametrage_get(Parametre_Titre, 0))),
                                     Icone_Num_image(2));
    racine.Tag("##CAT " + code_bibliotheque_ + "##");
    // Starts at the root so that there is a node to scroll to when no element is added.
    Node* dernier = &racine;
    if (!Table_Ouvrir()) return;
    const std::int16_t p1 = arbre_outils::Parametre_Entier(*this, Parametre_Libelle_1);
    const std::int16_t p2 = arbre_outils::Parametre_Entier(*this, Parametre_Libelle_2);
    const std::int32_t nombre = Nombre_Enregistrements();
    bool stocke = false;
    for (std::int32_t n = 1; n <= nombre; ++n) {
      const double code = valeurs::Nombre(Champ_Lire(n, 1, stocke));
      // Records without a positive code get no node.
      if (code <= 0) continue;
      const std::string chiffres = arbre_outils::Chiffres(code);
      const std::string texte = platform::vb::Trim(valeurs::Texte(Champ_Lire(n, p1, stocke))) + " / " +
                                platform::vb::Trim(valeurs::Texte(Champ_Lire(n, p2, stocke)));
      // The D in the key is what Arbre_active_ligne looks for when it seeks an element without a
      // family.
      dernier = &arbre.Nodes().Add(&racine, tvwChild, "N1D" + chiffres, texte, Icone_Num_image(3));
      dernier->Tag(chiffres);
      dernier->Expanded(true);
    }
    dernier->EnsureVisible();
    table_->Fermer();
  });
}

// Selects an element, inside the named family when a label is given, and returns the index of the
// node, or 0 when none was chosen. If the family does not show the element, the family itself is
// selected.
std::int16_t CLS_Bib_ouverture::Arbre_active_ligne(TreeView& arbre, std::int16_t& code, std::string& etiquette_famille) {
  return platform::app::Procedure(std::int16_t{0}, [&]() -> std::int16_t {
    // Selection and remembered parameters change together here; an element of 0 records a family
    // alone.
    const auto choisir = [&](Node& noeud, const std::string& famille, std::int16_t element) {
      noeud.Selected(true);
      noeud.EnsureVisible();
      Parametrage_Set(Parametre_Famille_Courante, famille, 0);
      Parametrage_Set(Parametre_Element_Courant, element, 0);
      return static_cast<std::int16_t>(noeud.Index());
    };
    if (!etiquette_famille.empty()) {
      const std::vector<Node*> familles = arbre.Nodes().Tagged(etiquette_famille);
      if (Node* famille = familles.empty() ? nullptr : familles.front()) {
        famille->Expanded(true);
        famille->Selected(true);
        famille->EnsureVisible();
        // The expand handler has filled the family as it ran; without one it is filled here.
        if (famille->Child() != nullptr && famille->Child()->Tag() == arbre_outils::kAttente) {
          Arbre_Chemise_MAJ(arbre, famille);
        }
      }
      // The parent is compared by tag, so an element under another node with the same label also
      // fits.
      const auto sous_famille = [&](const Node& n) {
        return n.Parent() != nullptr && n.Parent()->Tag() == etiquette_famille && n.Tag() != arbre_outils::kAttente;
      };
      if (Node* element = Premier_Du_Code(arbre, code, sous_famille)) {
        return choisir(*element, etiquette_famille, code);
      }
      // The element was not found: the family is taken in its place, provided it hangs under
      // another node.
      for (Node* noeud : arbre.Nodes().Tagged(etiquette_famille)) {
        if (noeud->Parent() != nullptr) return choisir(*noeud, etiquette_famille, 0);
      }
      return 0;
    }
    // Neither family nor element: the selection is cleared, and the remembered parameters keep
    // their values.
    if (code < 1) {
      arbre.SelectedItem(nullptr);
      return 0;
    }
    // A user family named 12 carries 12 as its tag too, but its key, such as N0C1F4, has no D, so
    // it is not taken for element 12.
    Node* element = Premier_Du_Code(arbre, code, [&](const Node& n) { return Contient(n.Key(), "D"); });
    if (element == nullptr) return 0;
    const Chargement_Fiche_Garde chargement;
    return choisir(*element, "", code);
  });
}
