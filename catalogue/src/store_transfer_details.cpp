// The detail records that transferred elements take along (linked tables of their type-200
// and type-210 properties, tables of lines that hang on their codes), and the removal of
// elements that could not be written whole.

#include "catalogue/cls_bib_ouverture.h"

#include "arbre_outils.h"
#include "catalogue/cle_departement.h"
#include "catalogue/type_propriete.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/ui/tree_view.h"
#include "store_transfer_regles.h"
#include "table_donnees.h"
#include "valeurs.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

namespace {

using platform::ui::Node;
using platform::ui::TreeView;
using platform::vb::Variant;

// The kind letter of a node key: its last letter, before the number.
char Genre_Cle(const std::string& cle) {
  const auto lettre = std::find_if(cle.rbegin(), cle.rend(), [](unsigned char c) { return std::isdigit(c) == 0; });
  return lettre == cle.rend() ? '\0' : *lettre;
}

}  // namespace

void CLS_Bib_ouverture::Enregistrements_Retirer(std::int16_t propriete, const std::set<double>& valeurs) {
  bool stocke = false;
  Enregistrements_Retirer_Si([&](std::int32_t n) { return valeurs.count(valeurs::Nombre(Champ_Lire(n, propriete, stocke))) != 0; });
}

void CLS_Bib_ouverture::Enregistrements_Retirer_Si(const std::function<bool(std::int32_t n)>& retire) {
  if (!Table_Ouvrir()) return;
  std::string contenu;
  const auto longueur = static_cast<std::size_t>(longueur_);
  const std::int32_t nombre = Nombre_Enregistrements();
  for (std::int32_t n = 1; n <= nombre; ++n) {
    if (retire(n)) continue;
    contenu += table_->Lire(static_cast<std::int64_t>(n - 1) * longueur_, longueur);
  }
  table_->Remplacer(contenu);
  modifie_ = true;
}

void CLS_Bib_ouverture::Copies_Retirer(const std::vector<Lien_Transfert>& liens, std::int16_t table,
                                       const std::set<double>& codes, TreeView* arbre) {
  // The numbers of the copies, whose lines hang on them.
  std::vector<std::string> numeros;
  if (std::any_of(liens.begin(), liens.end(), [](const Lien_Transfert& lien) { return lien.par_numero; })) {
    Fichier_Propriete_charge("", table);
    for (const double code : codes) {
      std::int32_t n = 0;
      numeros.push_back(valeurs::Texte(Element_Charge(Numero_Element_Lie, Variant(code), n)));
    }
  }
  for (const Lien_Transfert& lien : liens) {
    std::int16_t numero = -1;
    if (!Fichier_Propriete_charge(lien.table_cible, numero)) continue;
    if (!lien.par_numero) {
      Enregistrements_Retirer(lien.lien, codes);
      continue;
    }
    const bool texte = Propriete_type(lien.lien) == Type_Texte;
    std::set<std::string> cles;
    for (const std::string& numero_copie : numeros) cles.insert(Cle_Numero(numero_copie, texte));
    bool stocke = false;
    Enregistrements_Retirer_Si(
        [&](std::int32_t n) { return cles.count(Cle_Numero(valeurs::Texte(Champ_Lire(n, lien.lien, stocke)), texte)) != 0; });
  }
  Fichier_Propriete_charge("", table);
  Enregistrements_Retirer(1, codes);
  if (arbre == nullptr) return;
  auto& noeuds = arbre->Nodes();
  for (std::int32_t i = noeuds.Count(); i >= 1; --i) {
    if (i > noeuds.Count()) continue;
    const Node& noeud = noeuds(i);
    if (Genre_Cle(noeud.Key()) == 'D' && codes.count(arbre_outils::Nombre(noeud.Tag())) != 0) noeuds.Remove(i);
  }
}

std::vector<CLS_Bib_ouverture::Lien_Transfert> CLS_Bib_ouverture::Liens_Transfert(CLS_Bib_ouverture& cible,
                                                                                  std::int16_t n) {
  std::vector<Lien_Transfert> liens;
  for (std::int16_t p = 2; p <= n; ++p) {
    const std::int32_t type = Propriete_type(p);
    if (type != Type_Lien_Detail && !(type == Type_Lien_Famille && dialecte_.transfert_lien_famille)) continue;
    if (Propriete_unite(p) >= 1) {
      liens.push_back({p, type, Propriete_unite(p), Propriete_affichage_format(p), cible.Propriete_affichage_format(p)});
    } else if (type == Type_Lien_Detail) {
      // Without a property that holds the owner's code, the lines hang on the element's number.
      liens.push_back({p, type, Numero_Ligne_Liee, Propriete_affichage_format(p), cible.Propriete_affichage_format(p), false,
                       true});
    }
  }
  for (const Lignes_Rattachees& lignes : lignes_rattachees_) {
    if (lignes.table != nom_table_courante_ && table_numero(lignes.table) > 0 && cible.table_numero(lignes.table) > 0) {
      liens.push_back({0, Type_Lien_Detail, lignes.proprietaire, lignes.table, lignes.table, true});
    }
  }
  return liens;
}

bool CLS_Bib_ouverture::Details_Transferer(CLS_Bib_ouverture& cible, std::int16_t table, std::int16_t n,
                                           std::vector<Element_Transfere>& copies, TreeView* arbre_cible,
                                           Node* noeud_cible) {
  const std::vector<Lien_Transfert> liens = Liens_Transfert(cible, n);
  if (liens.empty() || copies.empty()) return true;
  GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Progression, "90");
  // The numbers of each element and of its copy, while both stores are on the element table:
  // the copy's may have been made free.
  std::vector<std::string> numeros_source;
  std::vector<std::string> numeros_cible;
  if (std::any_of(liens.begin(), liens.end(), [](const Lien_Transfert& lien) { return lien.par_numero; })) {
    for (const Element_Transfere& copie : copies) {
      std::int32_t enregistrement = 0;
      numeros_source.push_back(
          valeurs::Texte(Element_Charge(Numero_Element_Lie, Variant(copie.code_source), enregistrement)));
      enregistrement = 0;
      numeros_cible.push_back(
          valeurs::Texte(cible.Element_Charge(Numero_Element_Lie, Variant(copie.code_cible), enregistrement)));
    }
  }

  bool entiers = true;
  for (std::size_t l = 0; l < liens.size(); ++l) {
    const Lien_Transfert& lien = liens[l];
    std::int16_t numero_source = -1;
    std::int16_t numero_cible = -1;
    if (Fichier_Propriete_charge(lien.table_source, numero_source) &&
        cible.Fichier_Propriete_charge(lien.table_cible, numero_cible) && Table_Ouvrir()) {
      // The owner of a line as the line holds it: the element's code, or its number's key.
      const bool texte = lien.par_numero && Propriete_type(lien.lien) == Type_Texte;
      const auto cle = [&](const Variant& valeur) {
        return lien.par_numero ? Cle_Numero(valeurs::Texte(valeur), texte) : arbre_outils::Chiffres(valeurs::Nombre(valeur));
      };
      const auto cle_source = [&](std::size_t i) {
        return lien.par_numero ? Cle_Numero(numeros_source[i], texte) : arbre_outils::Chiffres(copies[i].code_source);
      };
      const auto proprietaire_cible = [&](std::size_t i) {
        if (!lien.par_numero) return Variant(copies[i].code_cible);
        return texte ? Variant(Cle_Numero(numeros_cible[i], true)) : Variant(platform::vb::Val(numeros_cible[i]));
      };
      // The source's records of each owner, in record order, found in one pass.
      std::map<std::string, std::vector<std::int32_t>> par_proprietaire;
      bool stocke = false;
      for (std::int32_t r = 1, nombre = Nombre_Enregistrements(); r <= nombre; ++r) {
        if (valeurs::Nombre(Champ_Lire(r, 1, stocke)) <= 0) continue;
        par_proprietaire[cle(Champ_Lire(r, lien.lien, stocke))].push_back(r);
      }
      const std::int16_t m = std::min(Propriete_Nombre(), cible.Propriete_Nombre());
      const auto copier = [&](std::int32_t r, const Variant& proprietaire, TreeView* arbre, Node* parent) {
        std::int32_t enregistrement = 0;
        const double code = valeurs::Nombre(cible.Element_nouveau(std::int16_t{0}, arbre, parent, enregistrement));
        if (code <= 0) return false;
        for (std::int16_t q = 2; q <= m; ++q) {
          if (Propriete_type(q) != cible.Propriete_type(q)) continue;
          Variant valeur = q == lien.lien ? proprietaire : Valeur_Transferable(r, q);
          if (!cible.Element_Sauve(code, q, valeur, arbre, enregistrement)) {
            cible.Enregistrements_Retirer(1, {code});
            return false;
          }
        }
        return true;
      };
      // A detail record is written with its values at once, as its saves one by one would
      // leave it; one that could not be made whole leaves no part of it. A line hanging on
      // the code takes its first property too.
      const auto copier_d_un_coup = [&](std::int32_t r, const Variant& proprietaire) {
        std::vector<std::pair<std::int16_t, Variant>> valeurs;
        for (std::int16_t q = lien.entiere ? 1 : 2; q <= m; ++q) {
          if (Propriete_type(q) != cible.Propriete_type(q)) continue;
          valeurs.emplace_back(q, q == lien.lien ? proprietaire : Valeur_Transferable(r, q));
        }
        bool unique_refuse = false;
        std::int32_t enregistrement = cible.Element_Ajoute(valeurs, &unique_refuse);
        if (enregistrement > 0 && unique_refuse) {
          cible.Enregistrements_Retirer(1, {valeurs::Nombre(cible.Element_Charge(1, std::int16_t{0}, enregistrement))});
          return false;
        }
        return enregistrement > 0;
      };
      // The detail records of a run of elements reach the file in one write.
      std::optional<Table_Donnees::Groupe> groupe;
      std::size_t debut_lot = 0;
      for (std::size_t i = 0; i < copies.size(); ++i) {
        const auto trouves = par_proprietaire.find(cle_source(i));
        const std::vector<std::int32_t> aucun;
        const std::vector<std::int32_t>& details = trouves != par_proprietaire.end() ? trouves->second : aucun;
        bool ecrit = true;
        if (!groupe) {
          groupe.emplace(*cible.table_);
          debut_lot = i;
        }
        if (lien.type == Type_Lien_Detail) {
          for (std::size_t d = 0; d < details.size() && ecrit; ++d) {
            ecrit = copier_d_un_coup(details[d], proprietaire_cible(i));
          }
        } else if (!details.empty()) {
          Node* noeud_element = nullptr;
          if (arbre_cible != nullptr && noeud_cible != nullptr) {
            auto& noeuds = arbre_cible->Nodes();
            for (std::int32_t k = 1; k <= noeuds.Count() && noeud_element == nullptr; ++k) {
              if (arbre_outils::Nombre(noeuds(k).Tag()) == copies[i].code_cible && noeuds(k).Parent() == noeud_cible) {
                noeud_element = &noeuds(k);
              }
            }
          }
          ecrit = copier(details.front(), proprietaire_cible(i), noeud_element != nullptr ? arbre_cible : nullptr,
                         noeud_element);
        }
        std::size_t premier_perdu = i;
        if (!ecrit || i + 1 == copies.size() || i + 1 - debut_lot >= kElements_Par_Ecriture) {
          const bool termine = groupe->Terminer_Signale();
          groupe.reset();
          // The write failed: the run's records are not in the file.
          if (!termine) {
            premier_perdu = debut_lot;
            ecrit = false;
          }
        }
        if (!ecrit) {
          // This element and those after it go, with whatever detail records they have.
          std::set<double> retires;
          for (std::size_t j = premier_perdu; j < copies.size(); ++j) retires.insert(copies[j].code_cible);
          const std::vector<Lien_Transfert> faits(liens.begin(), liens.begin() + static_cast<std::ptrdiff_t>(l) + 1);
          cible.Copies_Retirer(faits, table, retires, arbre_cible);
          copies.resize(premier_perdu);
          entiers = false;
          break;
        }
      }
    }
    cible.Fichier_Propriete_charge("", table);
    if (lien.type == Type_Lien_Detail) GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Progression, "100");
    Fichier_Propriete_charge("", table);
    if (copies.empty()) break;
  }
  return entiers;
}
