// The tree half of element creation and saving: the node of a new element and its copy
// where it also belongs, the move of an element to the automatic family of its new
// "STANDARD" value, and the texts of its nodes.

#include "catalogue/cls_bib_ouverture.h"

#include "arbre_outils.h"
#include "framework/drapeaux_programme.h"
#include "catalogue/parametre_catalogue.h"
#include "platform/ui/tree_view.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "valeurs.h"

namespace {

using arbre_outils::Contient;
using arbre_outils::Parametre_Entier;
using platform::ui::Node;
using platform::ui::TreeView;
using platform::ui::tvwChild;

bool Integree(const std::string& tag) { return tag == "##1##" || tag.rfind("##F", 0) == 0; }

}  // namespace

void CLS_Bib_ouverture::Arbre_Parent_Remplir(TreeView& arbre, Node& parent, bool ligne) {
  if (!ligne || quel_numero_table() == 1) {
    Arbre_Chemise_MAJ(arbre, &parent);
    return;
  }
  // A line's parent is an element of the tree's table, whose link names its lines: the
  // fill reads them from there.
  const std::string lignes = nom_table_courante_;
  std::int16_t numero_lignes = quel_numero_table();
  std::int16_t elements = 1;
  if (Fichier_Propriete_charge("", elements)) Arbre_Chemise_MAJ(arbre, &parent);
  Fichier_Propriete_charge(lignes, numero_lignes);
}

void CLS_Bib_ouverture::Arbre_Element_Nouveau(TreeView& arbre, Node*& famille, std::int32_t n, std::int32_t code,
                                              const std::string& libelle) {
  auto& noeuds = arbre.Nodes();
  if (famille == nullptr) {
    for (std::int32_t i = 1; i <= noeuds.Count() && famille == nullptr; ++i) {
      if (noeuds(i).Tag() == "##1##" || Contient(noeuds(i).Tag(), "##F")) famille = &noeuds(i);
    }
  }
  if (famille == nullptr) return;
  const std::int16_t s = Propriete_Standard();
  if (famille->Tag().rfind("##F", 0) == 0 && s != 0) {
    platform::vb::Variant valeur = platform::vb::Val(platform::vb::Mid(famille->Tag(), 4));
    Element_Sauve(code, s, valeur, nullptr, n);
  }
  const bool table_1 = quel_numero_table() == 1;
  const std::string chiffres = std::to_string(code);
  const bool ancien = dialecte_.arbre_ancien;
  const auto ajouter = [&](Node& parent, const std::string& lettre, const std::string& texte, std::int16_t genre) {
    // A node not yet filled is filled first: a node added before its filling would come a
    // second time then. The filling may already show the element.
    const std::string cle = parent.Key() + lettre + chiffres;
    if (parent.Child() != nullptr && parent.Child()->Tag() == arbre_outils::kAttente) {
      Arbre_Parent_Remplir(arbre, parent, lettre == "T");
      for (const Node* enfant = parent.Child(); enfant != nullptr; enfant = enfant->Next()) {
        if (enfant->Key() == cle) return;
      }
    }
    // Every node of a kind shows its kind's image, the new element's too.
    Node& noeud = noeuds.Add(&parent, tvwChild, cle, texte, Icone_Num_image(genre));
    // A copy names its element too, or a click on it would show none.
    noeud.Tag(chiffres);
    // An element node looks as the fill makes it: its label and its expand arrow.
    if (lettre == "D") arbre_outils::Attente_Ajouter(arbre, noeud, "T");
  };
  if (table_1) {
    ajouter(*famille, "D", Libelle_Element(n, famille->Tag()), 3);
  } else {
    ajouter(*famille, "T", libelle, 4);
  }
  if (famille->Parent() == nullptr) return;
  if (table_1 && !Integree(famille->Tag())) {
    if (s == 0) return;
    std::int32_t numero = n;
    const std::string tag = "##F" + arbre_outils::Chiffres(valeurs::Nombre(Element_Charge(s, code, numero))) + "##";
    for (std::int32_t i = 1; i <= noeuds.Count(); ++i) {
      if (noeuds(i).Tag().rfind("##CAT", 0) != 0) continue;
      for (Node* enfant = noeuds(i).Child(); enfant != nullptr; enfant = enfant->Next()) {
        if (enfant->Tag() != tag) continue;
        ajouter(*enfant, "D", Libelle_Element(n, enfant->Tag()), 3);
        return;
      }
    }
  } else if (!table_1 && quel_numero_table() == 2 && Contient(famille->Key(), "D") &&
             !Integree(famille->Parent()->Tag())) {
    for (std::int32_t i = 1; i <= noeuds.Count(); ++i) {
      if (!Integree(noeuds(i).Tag())) continue;
      for (Node* enfant = noeuds(i).Child(); enfant != nullptr; enfant = ancien ? nullptr : enfant->Next()) {
        if (enfant->Tag() != famille->Tag()) continue;
        ajouter(*enfant, "T", libelle + " / ", 4);
        return;
      }
    }
  }
}

void CLS_Bib_ouverture::Arbre_Element_Deplace(TreeView& arbre, std::int32_t n, std::int32_t code) {
  auto& noeuds = arbre.Nodes();
  if (noeuds.Count() == 0) return;
  const std::int16_t s = Propriete_Standard();
  std::int32_t numero = n;
  const std::string tag = "##F" + arbre_outils::Chiffres(valeurs::Nombre(Element_Charge(s, code, numero))) + "##";
  Node& premier = noeuds(1);
  std::string texte;
  {
    const Chargement_Fiche_Garde chargement;
    Node* ancien = nullptr;
    const std::vector<Node*> du_code = arbre_outils::Noeuds_Du_Code(arbre, code);
    for (Node* famille = premier.Child(); famille != nullptr && ancien == nullptr; famille = famille->Next()) {
      if (famille->Tag().rfind("##F", 0) != 0) continue;
      for (Node* element : du_code) {
        if (element->Parent() == famille && ancien == nullptr) ancien = element;
      }
    }
    if (ancien != nullptr) {
      texte = ancien->Text();
      noeuds.Remove(ancien->Index());
    }
  }
  Node* nouvelle = nullptr;
  for (Node* famille = premier.Child(); famille != nullptr && nouvelle == nullptr; famille = famille->Next()) {
    if (famille->Tag() == tag) nouvelle = famille;
  }
  if (nouvelle == nullptr) return;
  const bool chargee = nouvelle->Child() == nullptr || nouvelle->Child()->Tag() != arbre_outils::kAttente;
  if (!nouvelle->Expanded()) {
    const Chargement_Fiche_Garde chargement;
    nouvelle->Expanded(true);
  }
  if (!chargee) return;
  const std::string cle = nouvelle->Key() + "D" + std::to_string(code);
  Node& element = noeuds.Add(nouvelle, tvwChild, cle, texte, Icone_Num_image(3));
  element.Tag(std::to_string(code));
  arbre_outils::Attente_Ajouter(arbre, element, "T");
}

void CLS_Bib_ouverture::Arbre_Textes_Rafraichir(TreeView& arbre, std::int32_t n, std::int32_t code, std::int16_t p) {
  const bool table_1 = quel_numero_table() == 1;
  if (!table_1) {
    const std::int16_t a = Parametre_Entier(*this, Parametre_Libelle_Detail);
    if (p != a || quel_numero_table() != 2) return;
    const std::string texte = Texte_Element(n, a, 0, nullptr);
    for (Node* noeud : arbre_outils::Noeuds_Du_Code(arbre, code)) {
      if (Contient(noeud->Key(), "T")) noeud->Text(texte);
    }
    return;
  }
  const auto montree = [&](std::int16_t numero) { return Parametre_Entier(*this, numero) == p; };
  if (!montree(Parametre_Libelle_1) && !montree(Parametre_Libelle_2) && !montree(Parametre_Libelle_Liste)) return;
  // Each node gets the label the fill gives it under its family.
  for (Node* noeud : arbre_outils::Noeuds_Du_Code(arbre, code)) {
    if (!Contient(noeud->Key(), "D") || Contient(noeud->Key(), "T")) continue;
    noeud->Text(Libelle_Element(n, noeud->Parent() != nullptr ? noeud->Parent()->Tag() : ""));
  }
}
