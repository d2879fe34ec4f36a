// Element nodes of a family tree: the nodes of the elements of a family, the detail lines
// of an element, and the filling of a node that still holds its placeholder.

#include "catalogue/cls_bib_ouverture.h"

#include "arbre_outils.h"
#include "framework/drapeaux_programme.h"
#include "catalogue/operateur_liste.h"
#include "catalogue/parametre_catalogue.h"
#include "catalogue/type_propriete.h"
#include "framework/gestdde.h"
#include "champ_stockage.h"
#include "codes_listes.h"
#include "libelles_differes.h"
#include "liste_noeuds_elements.h"
#include "catalogue/liste_codes.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "table_donnees.h"
#include "valeurs.h"

namespace {

using arbre_outils::Contient;
using arbre_outils::Parametre_Entier;
using platform::vb::Variant;

}  // namespace

// Fills the family tree on demand: a node starts with a placeholder child, and Arbre_Chemise_MAJ
// replaces it with the real children. A family node receives its elements through
// Arbre_Elements_Remplir, which walks the records and keeps those its predicate accepts; an
// element node receives its detail lines from a linked table through Arbre_Element_affiche. The
// two kinds are told apart by the "D" that element keys contain. Labels come from one or two
// properties chosen by Libelle_Proprietes, and are either composed at once by Texte_Element or
// kept as raw field bytes and composed at painting.
std::map<double, std::string> CLS_Bib_ouverture::QCM_Libelles(const std::string& nom) {
  std::map<double, std::string> libelles;
  const std::vector<std::string> codes = liste_codes::Champs(QCM_charge(nom, 0, ";"));
  const std::vector<std::string> textes = liste_codes::Champs(QCM_charge(nom, 1, ";"));
  for (std::size_t i = 0; i < codes.size() && i < textes.size(); ++i) {
    // emplace keeps the first label when a code occurs twice, and codes equal as numbers, such as
    // "1" and "01", count as one.
    libelles.emplace(platform::vb::Val(codes[i]), textes[i]);
  }
  return libelles;
}

std::int16_t CLS_Bib_ouverture::Image_Element() const {
  return Icone_Num_image(quel_numero_table() == 1 || dialecte_.arbre_ancien ? 3 : 4);
}

// A null libelles makes the value list load on each call, which suits a single label; a loop over
// many elements should load it once and pass it in. p_tape and tape let a label show text being
// typed in place of the stored value.
std::string CLS_Bib_ouverture::Texte_Element(std::int32_t n, std::int16_t p1, std::int16_t p2,
                                             const std::map<double, std::string>* libelles, std::int16_t p_tape,
                                             const std::string& tape) {
  bool stocke = false;
  const auto valeur = [&](std::int16_t p) {
    if (p_tape != 0 && p == p_tape) return platform::vb::Trim(tape);
    const Variant lue = Champ_Lire(n, p, stocke);
    return platform::vb::Trim(lue.IsString() ? lue.StringValue() : valeurs::Texte(lue));
  };
  std::string texte;
  if (Propriete_type(p1) == Type_Code_Liste) {
    // A value-list property shows the label of its code.
    const std::map<double, std::string> lues = libelles == nullptr ? QCM_Libelles(Propriete_affichage_format(p1))
                                                                   : std::map<double, std::string>();
    const std::map<double, std::string>& table = libelles == nullptr ? lues : *libelles;
    // A code missing from the list gives an empty text, not the bare code.
    const auto trouve = table.find(valeurs::Nombre(Champ_Lire(n, p1, stocke)));
    texte = trouve != table.end() ? platform::vb::Trim(trouve->second) : "";
  } else {
    texte = valeur(p1);
  }
  if (p2 != 0) texte.append(" / ").append(valeur(p2));
  return texte;
}

void CLS_Bib_ouverture::Libelle_Proprietes(const std::string& tag_famille, std::int16_t& p1, std::int16_t& p2) {
  const bool integree = tag_famille == "##1##" || Contient(tag_famille, "##F");
  // A built-in family uses this parameter for its first label when it is set, and otherwise the
  // same first property as the other families.
  const std::int16_t p5 = Parametre_Entier(*this, Parametre_Libelle_Liste);
  p1 = integree && p5 != 0 ? p5 : Parametre_Entier(*this, Parametre_Libelle_1);
  p2 = Parametre_Entier(*this, Parametre_Libelle_2);
  // When only the second property is set, it moves to the first place: 0 and 7 become 7 and 0.
  // Callers can then treat p2 == 0 as "no second part".
  if (p1 == 0) std::swap(p1, p2);
}

std::string CLS_Bib_ouverture::Libelle_Element(std::int32_t n, const std::string& tag_famille) {
  std::int16_t p1 = 0;
  std::int16_t p2 = 0;
  Libelle_Proprietes(tag_famille, p1, p2);
  return Texte_Element(n, p1, p2, nullptr);
}

std::string CLS_Bib_ouverture::Libelle_Element_Tape(std::int16_t code, const std::string& tag_famille, std::int16_t p,
                                                   const std::string& tape) {
  return platform::app::Procedure(std::string(), [&] {
    std::int32_t n = 0;
    Element_Charge(0, Variant(code), n);
    // No record carries this code, so there is nothing to label.
    if (n <= 0) return std::string();
    std::int16_t p1 = 0;
    std::int16_t p2 = 0;
    Libelle_Proprietes(tag_famille, p1, p2);
    return Texte_Element(n, p1, p2, nullptr, p, tape);
  });
}

platform::ui::Node& CLS_Bib_ouverture::Arbre_Noeud_Element(platform::ui::TreeView& arbre, platform::ui::Node& famille,
                                                           double code, const std::string& texte,
                                                           std::int16_t image, bool avec_attente) {
  const std::string chiffres = arbre_outils::Chiffres(code);
  // A family keyed "F3" and code 12 give the key "F3D12" and the tag "12". Arbre_Elements_Remplir
  // builds its prefix the same way to find keys already taken, so the two must change together.
  platform::ui::Node& element = arbre.Nodes().Add(&famille, platform::ui::tvwChild, famille.Key() + "D" + chiffres, texte, image);
  element.Tag(chiffres);
  if (avec_attente) arbre_outils::Attente_Ajouter(arbre, element, "T");
  return element;
}

// Returns null when a label cannot be rebuilt later from the field's bytes alone;
// Arbre_Elements_Remplir then composes each text at once.
std::shared_ptr<Libelles_Differes> CLS_Bib_ouverture::Libelles_Preparer(std::int16_t p1, std::int16_t p2,
                                                                        const std::map<double, std::string>& libelles) {
  Libelles_Differes::Champ champs[2];
  const std::int16_t proprietes[2] = {p1, p2};
  for (int k = 0; k < 2; ++k) {
    const std::int16_t p = proprietes[k];
    if (p == 0) continue;
    if (p < 1 || p > nombre_proprietes_) return nullptr;
    const Propriete_Definition& d = proprietes_[Indice(p)];
    // Pictures and dates are not read from the record's bytes alone.
    if (d.type == Type_Image || d.type == Type_Date) return nullptr;
    const std::int32_t octets = champ_stockage::Octets_Champ(d.type, d.largeur_position, dialecte_);
    if (octets <= 0 || champ_stockage::Octets_Type(d.type, d.largeur_position, dialecte_) <= 0) return nullptr;
    champs[k] = {d.type, static_cast<std::size_t>(octets)};
  }
  // Without a first property there is nothing to keep; a missing second one just stays an empty
  // field.
  if (champs[0].octets == 0) return nullptr;
  return std::make_shared<Libelles_Differes>(champs[0], champs[1], libelles, dialecte_);
}

std::int32_t CLS_Bib_ouverture::Libelle_Garder(Libelles_Differes& differes, std::int32_t n, std::int16_t p1,
                                               std::int16_t p2) {
  // The fields are seen in place; only one that runs past the file's end is copied.
  std::string hors_fichier[2];
  const auto octets = [&](std::int16_t p, std::string& copie) -> std::string_view {
    if (p == 0) return {};
    const Propriete_Definition& d = proprietes_[Indice(p)];
    const auto nombre = static_cast<std::size_t>(champ_stockage::Octets_Champ(d.type, d.largeur_position, dialecte_));
    const std::int64_t position = Position_Champ(n, p);
    const std::string_view en_place = table_->Vue(position, nombre);
    // A view shorter than the field means the file ends inside it, so Lire supplies the bytes
    // instead.
    if (en_place.size() == nombre) return en_place;
    copie = table_->Lire(position, nombre);
    return copie;
  };
  return differes.Garder(octets(p1, hors_fichier[0]), octets(p2, hors_fichier[1]));
}

// tenu is asked once per record, in record order, and decides alone whether the element belongs to
// the family.
void CLS_Bib_ouverture::Arbre_Elements_Remplir(platform::ui::TreeView& arbre, platform::ui::Node& famille,
                                               const std::function<bool(std::int32_t n, double code)>& tenu) {
  // The older build lets a fault end the fill; this one shows it and goes on.
  const auto pas = [&](auto&& corps) {
    if (dialecte_.arbre_ancien) {
      corps();
    } else {
      platform::app::Procedure(corps);
    }
  };
  std::int16_t p1 = 0;
  std::int16_t p2 = 0;
  Libelle_Proprietes(famille.Tag(), p1, p2);
  const std::map<double, std::string> libelles =
      Propriete_type(p1) == Type_Code_Liste ? QCM_Libelles(Propriete_affichage_format(p1)) : std::map<double, std::string>();
  // Labels are made as their nodes are painted, from a copy of the labelled fields.
  const std::shared_ptr<Libelles_Differes> differes = Libelles_Preparer(p1, p2, libelles);
  const std::int16_t image = Image_Element();
  const std::string prefixe = famille.Key() + "D";
  // Keys already in the tree can only be met where the family has children.
  bool deja = famille.Children() > 0;
  // The elements go to the tree as one list, each with its placeholder; an element whose
  // key is taken ends the list there and is added alone, which reports the taken key.
  std::shared_ptr<Liste_Noeuds_Elements> liste;
  // Hands the current list to the tree, if it holds anything, and starts an empty one.
  const auto donner = [&] {
    if (liste != nullptr && liste->Count() > 0) {
      pas([&] { arbre.Nodes().Add(famille, liste, image, platform::ui::NodeListChild{"T0", "...", arbre_outils::kAttente}); });
    }
    liste = std::make_shared<Liste_Noeuds_Elements>(prefixe, differes);
  };
  // This first call only creates the list, which the loop uses without testing for null.
  donner();
  const std::int32_t nombre = Nombre_Enregistrements();
  bool stocke = false;
  for (std::int32_t n = 1; n <= nombre; ++n) {
    const double code = valeurs::Nombre(Champ_Lire(n, 1, stocke));
    if (!tenu(n, code)) continue;
    // Codes 5, 8, 5 put 5 and 8 in the list; the second 5 is found there, so the list goes to the
    // tree and that 5 is added alone. The tree itself is searched only once it may hold keys of
    // this family, which spares a lookup per record in the usual fill.
    if (liste->Tient(code) || (deja && arbre.Nodes().Find(prefixe + arbre_outils::Chiffres(code)) != nullptr)) {
      donner();
      // The new list no longer knows the keys just handed over, so from here on the tree must be
      // searched as well.
      deja = true;
      pas([&] { Arbre_Noeud_Element(arbre, famille, code, Texte_Element(n, p1, p2, &libelles), image, true); });
      continue;
    }
    pas([&] {
      if (differes == nullptr) {
        liste->Ajouter(code, Texte_Element(n, p1, p2, &libelles));
      } else {
        // The list stores the number Garder returned instead of a text.
        liste->Ajouter(code, Libelle_Garder(*differes, n, p1, p2));
      }
    });
  }
  // Sends the elements gathered since the last collision; without it they would not appear.
  donner();
}

// For a family node, liste holds the codes of the elements to show. For an element node it is not
// used: the code comes from the node's tag.
void CLS_Bib_ouverture::Arbre_Element_affiche(platform::ui::TreeView& arbre, std::string& liste,
                                              platform::ui::Node& noeud) {
  // The older build lets a fault end the fill; this one shows it and goes on.
  const auto pas = [&](auto&& corps) {
    if (dialecte_.arbre_ancien) {
      corps();
    } else {
      platform::app::Procedure(corps);
    }
  };
  if (!Table_Ouvrir()) return;
  // Loading the linked table changes the current one, so its number and name are copied beforehand
  // for the reload at the end.
  std::int16_t table = quel_numero_table();
  std::int16_t lien = 0;
  for (std::int16_t p = 1; p <= nombre_proprietes_ && lien == 0; ++p) {
    if (Propriete_type(p) == Type_Lien_Detail) lien = p;
  }
  if (!Contient(noeud.Key(), "D")) {
    const Codes_Listes codes(liste);
    Arbre_Elements_Remplir(arbre, noeud, [&](std::int32_t, double code) { return codes.Tient(code); });
    return;
  }
  if (lien == 0) return;
  // For a detail link, the unit field names the property of the linked table that holds the
  // element's code, and the display format names the linked table.
  const std::int16_t propriete_lien = Propriete_unite(lien);
  if (propriete_lien <= 0) return;
  const std::string nom_table = nom_table_courante_;
  std::int16_t numero_lie = -1;
  if (Fichier_Propriete_charge(Propriete_affichage_format(lien), numero_lie)) {
    const double code = arbre_outils::Nombre(noeud.Tag());
    const std::int16_t p8 = Parametre_Entier(*this, Parametre_Libelle_Detail);
    // Both queries use the same condition, so the n-th text belongs to the n-th detail code.
    const std::vector<std::string> details =
        liste_codes::Champs(Element_Liste_Retourne(1, ";", propriete_lien, code, Operateur_Egal, 0, {}, 0));
    const std::vector<std::string> textes =
        p8 != 0 ? liste_codes::Champs(Element_Liste_Retourne(p8, ";", propriete_lien, code, Operateur_Egal, 0, {}, 0))
                : std::vector<std::string>();
    const bool mat2 = !dialecte_.arbre_ancien && code_bibliotheque_ == "MAT2";
    for (std::size_t i = 0; i < details.size(); ++i) {
      pas([&] {
        std::string texte = i < textes.size() ? textes[i] : "";
        // A text "12" on detail 3 becomes "12 cm / R = 3".
        if (mat2) texte += " cm / R = " + details[i];
        platform::ui::Node& ligne =
            arbre.Nodes().Add(&noeud, platform::ui::tvwChild, noeud.Key() + "T" + details[i], texte, Icone_Num_image(4));
        ligne.Tag(details[i]);
      });
    }
  }
  // Done even when the linked table did not load, so that the caller finds its own table current
  // again.
  Fichier_Propriete_charge(nom_table, table);
}

void CLS_Bib_ouverture::Arbre_Chemise_MAJ(platform::ui::TreeView& arbre, platform::ui::Node* noeud) {
  if (noeud == nullptr) return;
  const arbre_outils::Arbre_Cache cache(arbre);
  const Chargement_Fiche_Garde chargement;
  platform::app::Procedure([&] {
    // The placeholder goes before the fill; left in place, it would show among the elements and
    // make Arbre_Elements_Remplir search the tree for every code.
    if (platform::ui::Node* premier = noeud->Child(); premier != nullptr && premier->Tag() == arbre_outils::kAttente) {
      arbre.Nodes().Remove(premier->Index());
    }
    std::string liste;
    const std::string& tag = noeud->Tag();
    if (Contient(noeud->Key(), "D")) {
      liste = tag;
    } else if (tag == "##1##") {
      // The built-in families take their records as they are read, without a list of codes.
      if (Table_Ouvrir()) Arbre_Elements_Remplir(arbre, *noeud, [](std::int32_t, double code) { return code > 0; });
      return;
    } else if (!Contient(tag, "##F")) {
      std::int16_t position = 0;
      std::string titre;
      // An empty result means that no family was found for this tag, and the node stays without
      // children.
      if (Chemise_suivante(position, titre, liste, tag, 0).empty()) return;
    } else {
      if (!Table_Ouvrir()) return;
      // The standard property is what ties a record to its built-in family; without one no record
      // can be matched.
      const std::int16_t s = Propriete_Standard();
      if (s == 0) {
        platform::app::MsgBox("Err : CLs_bib_puverture / Arbre_Chemise_Maj / CP 01");
        return;
      }
      // Skips the three characters "##F": the tag "##F12" gives the value 12, which the standard
      // property of each record must equal.
      const Variant v(platform::vb::Val(platform::vb::Mid(tag, 4)));
      Arbre_Elements_Remplir(arbre, *noeud, [&](std::int32_t n, double code) {
        return code > 0 && Condition_Tenue(n, s, v, Operateur_Egal, "CP 01");
      });
      return;
    }
    Arbre_Element_affiche(arbre, liste, *noeud);
  });
}
