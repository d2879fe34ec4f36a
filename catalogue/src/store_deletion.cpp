// Deletion of elements (from a user family, or definitively from the table file with its
// cascade to dependent tables) and the insertion of a blank record.

#include "catalogue/cls_bib_ouverture.h"

#include "arbre_outils.h"
#include "codes_listes.h"
#include "catalogue/cle_departement.h"
#include "catalogue/type_propriete.h"
#include "definition_texte.h"
#include "champ_stockage.h"
#include "framework/gestdde.h"
#include "framework/gestfich.h"
#include "framework/gestwin_barre_etat.h"
#include "catalogue/liste_codes.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/files/file_system.h"
#include "platform/ui/tree_view.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "table_donnees.h"
#include "valeurs.h"

#include <array>
#include <optional>
#include <set>

namespace {

using arbre_outils::Contient;
using platform::ui::Node;
using platform::ui::TreeView;

// Removes, code by code, the first node that `tenu` accepts and whose tag is one of the
// codes not yet passed.
void Retirer_Par_Code(TreeView& arbre, const std::vector<std::string>& codes, const std::function<bool(const Node&)>& tenu) {
  auto& noeuds = arbre.Nodes();
  for (std::size_t k = 0; k < codes.size(); ++k) {
    std::string restants;
    for (std::size_t j = k; j < codes.size(); ++j) restants += codes[j] + ";";
    const liste_codes::Ensemble ensemble(restants);
    for (std::int32_t i = 1; i <= noeuds.Count(); ++i) {
      if (tenu(noeuds(i)) && ensemble.Tient(noeuds(i).Tag())) {
        noeuds.Remove(i);
        break;
      }
    }
  }
}

// The node of each listed element goes from every family that showed it, with its lines.
void Noeuds_Elements_Retirer(TreeView& arbre, const std::string& liste) {
  const liste_codes::Ensemble supprimes(liste);
  auto& noeuds = arbre.Nodes();
  for (std::int32_t i = noeuds.Count(); i >= 1; --i) {
    if (i > noeuds.Count()) continue;
    const Node& n = noeuds(i);
    if (n.Parent() != nullptr && !Contient(n.Parent()->Key(), "D") && Contient(n.Key(), "D") && supprimes.Tient(n.Tag())) {
      noeuds.Remove(i);
    }
  }
}

// The fields of a family's list as written, each followed by ";", without those `retire`
// takes: a field holding a sub-family's name stays as it is, and so does the text after the
// last ";".
std::string Liste_Sans(std::string_view liste, const std::function<bool(std::string_view)>& retire, bool& retire_un) {
  const bool sous_familles = liste.find('\t') != std::string_view::npos;
  std::string gardee;
  gardee.reserve(liste.size());
  std::size_t debut = 0;
  for (std::size_t fin = liste.find(';'); fin != std::string_view::npos; fin = liste.find(';', debut)) {
    const std::string_view champ = liste.substr(debut, fin - debut);
    debut = fin + 1;
    if ((!sous_familles || champ.find('\t') == std::string_view::npos) && retire(champ)) {
      retire_un = true;
      continue;
    }
    gardee.append(champ).push_back(';');
  }
  return gardee.append(liste.substr(debut));
}

}  // namespace

bool CLS_Bib_ouverture::Table_Des_Familles() {
  const auto lignes = Definition_Lignes();
  return lignes && definition_texte::Premiere_Table(*lignes) == nom_table_courante_;
}

// Every user family's list loses the fields that `retire` takes: the elements deleted from
// the file leave their families, or a later element given one of their codes would join them.
bool CLS_Bib_ouverture::Familles_Retirer(const std::function<bool(std::string_view)>& retire) {
  if (GESTFICH::Fichier_Existe(Familles_Chemin()).empty()) return true;
  const auto lignes = Familles_Lignes();
  if (!lignes) return false;
  std::vector<std::string> copie;
  bool retire_un = false;
  for (std::size_t i = 0; i < lignes->size();) {
    const std::string& ligne = (*lignes)[i++];
    copie.push_back(ligne);
    if (!definition_texte::Section(ligne) || definition_texte::Genre(ligne) != "[DONNEES]") continue;
    // However many lines the list is split over, it is one list: edited whole, kept on one line.
    const std::size_t debut = i;
    while (i < lignes->size() && !definition_texte::Section((*lignes)[i])) ++i;
    std::string jointe;
    if (i - debut > 1) {
      for (std::size_t j = debut; j < i; ++j) jointe += (*lignes)[j];
    }
    const std::string_view liste = i - debut == 1 ? std::string_view((*lignes)[debut]) : std::string_view(jointe);
    bool retire_ici = false;
    const std::string gardee = Liste_Sans(liste, retire, retire_ici);
    if (!retire_ici) {
      copie.insert(copie.end(), lignes->begin() + static_cast<std::ptrdiff_t>(debut),
                   lignes->begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    retire_un = true;
    copie.push_back(gardee);
    // The empty lines that set the next block apart stay.
    for (std::size_t j = debut; j < i; ++j) {
      if ((*lignes)[j].empty()) copie.emplace_back();
    }
  }
  return !retire_un || definition_texte::Reecrire(Chemin_Travail("000.CNC"), Familles_Chemin(), copie);
}

bool CLS_Bib_ouverture::Element_supprime(const std::string& liste, Node* noeud, TreeView* arbre,
                                         const std::string& filtre, std::int16_t& propriete_filtre) {
  return platform::app::Procedure(false, [&]() -> bool {
    const bool integree = noeud == nullptr || (Contient(noeud->Key(), "F") && noeud->Tag().rfind("##", 0) == 0);
    // The codes one by one, for the tree and for a user family.
    const bool par_code = arbre != nullptr || (filtre.empty() && !integree);
    const std::vector<std::string> codes = par_code ? liste_codes::Champs(liste) : std::vector<std::string>{};
    bool reussi = true;
    if (!filtre.empty() || integree) {
      // Another table's record shares its code with an element, not its families.
      const bool familles = filtre.empty() && Table_Des_Familles();
      if (!Element_supprime_definitif(liste, filtre, propriete_filtre, nullptr, true)) return false;
      if (familles && arbre != nullptr) Noeuds_Elements_Retirer(*arbre, liste);
      if (arbre != nullptr && noeud != nullptr && (Contient(noeud->Key(), "F") || !filtre.empty())) {
        const std::string tag = noeud->Tag();
        const bool standard = Propriete_Standard() != 0;
        if (!standard && tag != "##1##") {
          Retirer_Par_Code(*arbre, codes, [](const Node& n) { return n.Parent() != nullptr && n.Parent()->Tag() == "##1##"; });
        } else if (standard && tag.rfind("##F", 0) != 0) {
          Retirer_Par_Code(*arbre, codes,
                           [](const Node& n) { return n.Parent() != nullptr && n.Parent()->Tag().rfind("##F", 0) == 0; });
        }
      }
      GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Information, "L'élément a été supprimé définitivement du fichier.");
    } else {
      std::int16_t position = 0;
      std::string titre;
      std::string contenu;
      const std::string nom = Chemise_suivante(position, titre, contenu, noeud->Tag(), 0);
      for (const std::string& code : codes) {
        contenu = GESTDDE::Liste_Retire(contenu, arbre_outils::Chiffres(platform::vb::Val(code)), ";");
      }
      reussi = Chemise_Modifie(nom, "EXISTANT", 0, "EXISTANT", contenu, arbre, noeud);
      GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Information,
                                  "L'élément a été supprimé de la famille '" + platform::vb::Trim(noeud->Text()) + "'.");
    }
    modifie_ = true;
    if (arbre != nullptr && noeud != nullptr) {
      const std::string texte = noeud->Text();
      const std::string tag = noeud->Tag();
      Retirer_Par_Code(*arbre, codes, [&](const Node& n) { return n.Parent() != nullptr && n.Parent()->Text() == texte; });
      if (tag == "##1##" || tag.rfind("##F", 0) == 0) {
        Retirer_Par_Code(*arbre, codes, [](const Node& n) { return Contient(n.Key(), "D") && !Contient(n.Key(), "T"); });
      }
    }
    return reussi;
  });
}

// What a definitive deletion rewrote: each table as it was before, with the codes it lost, so
// that a failure at any point puts them all back.
struct CLS_Bib_ouverture::Suppression {
  struct Table_Reecrite {
    std::string table;
    std::string avant;
    std::string supprimes;  // codes each followed by ";"
  };
  std::string table;  // the current one when the deletion began
  std::vector<Table_Reecrite> reecrites;
  std::array<std::int16_t, 2> compteurs{};
  bool modifie = false;
};

bool CLS_Bib_ouverture::Element_supprime_definitif(const std::string& liste, const std::string& filtre,
                                                   std::int16_t propriete_filtre, TreeView* arbre, bool) {
  return platform::app::Procedure(false, [&]() -> bool {
    if (platform::vb::Trim(liste).empty()) {
      GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Alerte, "Aucun élément n'est sélectionné.");
      return false;
    }
    Suppression suppression{.table = nom_table_courante_, .reecrites = {}, .compteurs = compteurs_, .modifie = modifie_};
    // The whole deletion holds, or none of it: the tables, their dependent records and the
    // families that listed the elements.
    const bool fait = platform::app::Procedure(false, [&] {
      return Table_Reecrire_Sans(liste, filtre, propriete_filtre, suppression) && Familles_Mettre_A_Jour(suppression);
    });
    if (!fait) {
      Suppression_Annuler(suppression);
      return false;
    }
    modifie_ = true;
    if (arbre != nullptr && !suppression.reecrites.empty()) {
      Noeuds_Elements_Retirer(*arbre, suppression.reecrites.front().supprimes);
    }
    return true;
  });
}

bool CLS_Bib_ouverture::Table_Reecrire_Sans(const std::string& liste, const std::string& filtre,
                                            std::int16_t propriete_filtre, Suppression& suppression) {
  if (!Table_Ouvrir()) return false;
  const Codes_Listes codes(liste);
  const bool avec_filtre = !filtre.empty() && propriete_filtre >= 1;
  const liste_codes::Ensemble valeurs_filtre(filtre);
  bool stocke = false;
  const auto supprime = [&](std::int32_t n) {
    const bool liste_tient = codes.Tient(valeurs::Nombre(Champ_Lire(n, 1, stocke)));
    if (!avec_filtre) return liste_tient;
    return !liste_tient && !valeurs_filtre.Tient(valeurs::Texte(Champ_Lire(n, propriete_filtre, stocke)));
  };
  return Enregistrements_Supprimer(supprime, platform::vb::Val(liste), !avec_filtre, suppression);
}

bool CLS_Bib_ouverture::Enregistrements_Supprimer(const std::function<bool(std::int32_t n)>& supprime, double premier,
                                                  bool cascade, Suppression& suppression) {
  const std::string temporaire = Chemin_Travail("000.CNC");
  if (!GESTFICH::Fichier_Existe(temporaire).empty()) platform::files::Kill(temporaire);
  if (!Table_Ouvrir()) return false;
  std::string supprimes;
  std::string contenu;
  const std::int32_t nombre = Nombre_Enregistrements();
  const auto longueur = static_cast<std::size_t>(longueur_);
  contenu.reserve(static_cast<std::size_t>(nombre) * longueur);
  // The numbers that the lines of a link without owner property hang on, deleted and kept.
  Numeros numeros;
  const bool par_numero = cascade && Liens_Par_Numero();
  bool stocke = false;
  for (std::int32_t n = 1; n <= nombre; ++n) {
    const bool retire = supprime(n);
    if (par_numero) {
      (retire ? numeros.supprimes : numeros.gardes).push_back(valeurs::Texte(Champ_Lire(n, Numero_Element_Lie, stocke)));
    }
    if (retire) {
      supprimes += platform::vb::Str(valeurs::Nombre(Champ_Lire(n, 1, stocke))) + ";";
    } else {
      const std::int64_t position = static_cast<std::int64_t>(n - 1) * longueur_;
      const std::string_view en_place = table_->Vue(position, longueur);
      if (en_place.size() == longueur) {
        contenu += en_place;
      } else {
        contenu += table_->Lire(position, longueur);
      }
    }
  }
  try {
    platform::files::WholeFileWriter copie(temporaire, platform::files::Durability::Working);
    copie.Write(contenu);
    copie.Commit();
  } catch (const std::exception&) {
    platform::app::MsgBox("Err : cls_bib_ouverture / element_supprime / CP 1");
    return false;
  }
  // The table file is replaced only once its whole new content stands in the temporary file.
  const platform::files::FileStamp copie = platform::files::StampOf(temporaire);
  if (copie == platform::files::FileStamp{} || copie.size != static_cast<std::int64_t>(contenu.size())) {
    platform::app::MsgBox("Err : Feuil_Principale / Element_supprime / CP 1");
    return false;
  }
  std::string avant;
  try {
    avant = table_->Remplacer_Par(temporaire, std::move(contenu));
  } catch (...) {
    // Noted all the same: a rename that fails may already have lost the table's bytes.
    suppression.reecrites.push_back(
        {nom_table_courante_, table_->Lire(0, static_cast<std::size_t>(table_->Taille())), supprimes});
    throw;
  }
  suppression.reecrites.push_back({nom_table_courante_, std::move(avant), supprimes});
  Prochain_Numero(static_cast<std::int16_t>(-platform::vb::CInt(premier)), 0, false);
  if (!cascade) return true;
  return Cascade_Supprimer(supprimes, numeros, dialecte_.cascade_toutes_bibliotheques || code_bibliotheque_ == "VITRAFES2",
                           suppression);
}

bool CLS_Bib_ouverture::Liens_Par_Numero() const {
  for (std::int16_t k = 1; k <= nombre_proprietes_; ++k) {
    if (Propriete_Lien_Par_Numero(k)) return true;
  }
  return false;
}

bool CLS_Bib_ouverture::Cascade_Supprimer(const std::string& liste, const Numeros& numeros, bool liens_detail,
                                          Suppression& suppression) {
  struct Lien {
    std::string table;
    std::int16_t propriete;
    bool par_numero = false;
  };
  std::vector<Lien> liens;
  for (std::int16_t k = 1; k <= nombre_proprietes_; ++k) {
    if (Propriete_type(k) != Type_Lien_Detail) continue;
    // Lines that hang on the element's number leave with the last element of that number.
    if (Propriete_unite(k) < 1) {
      if (!numeros.supprimes.empty()) liens.push_back({Propriete_affichage_format(k), Numero_Ligne_Liee, true});
    } else if (liens_detail) {
      liens.push_back({Propriete_affichage_format(k), Propriete_unite(k)});
    }
  }
  // Lines that hang on a deleted code would belong to the next element given that code.
  for (const Lignes_Rattachees& lignes : lignes_rattachees_) {
    if (lignes.table != nom_table_courante_ && table_numero(lignes.table) > 0) {
      liens.push_back({lignes.table, lignes.proprietaire});
    }
  }
  if (liens.empty()) return true;
  const std::string table_courante = nom_table_courante_;
  const liste_codes::Ensemble codes(liste);
  for (const Lien& lien : liens) {
    // A link without its property would take record numbers for owners' codes.
    if (lien.propriete < 1) continue;
    std::int16_t numero = -1;
    if (Fichier_Propriete_charge(lien.table, numero) && Table_Ouvrir()) {
      const bool texte = Propriete_type(lien.propriete) == Type_Texte;
      std::set<std::string> cles;
      for (const std::string& supprime : numeros.supprimes) cles.insert(Cle_Numero(supprime, texte));
      for (const std::string& garde : numeros.gardes) cles.erase(Cle_Numero(garde, texte));
      // The dependent records themselves: their own code need not tell them apart (a station's
      // lines hold their data type there).
      const std::int32_t nombre = Nombre_Enregistrements();
      std::vector<bool> dependant(static_cast<std::size_t>(nombre) + 1, false);
      std::optional<double> premier;
      bool stocke = false;
      for (std::int32_t n = 1; n <= nombre; ++n) {
        const std::string valeur = valeurs::Texte(Champ_Lire(n, lien.propriete, stocke));
        if (!(lien.par_numero ? cles.count(Cle_Numero(valeur, texte)) != 0 : codes.Tient(valeur))) continue;
        dependant[static_cast<std::size_t>(n)] = true;
        if (!premier) premier = valeurs::Nombre(Champ_Lire(n, 1, stocke));
      }
      const auto retire = [&](std::int32_t n) { return dependant[static_cast<std::size_t>(n)]; };
      if (premier && !Enregistrements_Supprimer(retire, *premier, true, suppression)) return false;
    }
    std::int16_t courante = -1;
    Fichier_Propriete_charge(table_courante, courante);
  }
  return true;
}

bool CLS_Bib_ouverture::Familles_Mettre_A_Jour(const Suppression& suppression) {
  const auto definition = Definition_Lignes();
  if (!definition) return false;
  const std::string premiere = definition_texte::Premiere_Table(*definition);
  std::string supprimes;
  for (const Suppression::Table_Reecrite& reecrite : suppression.reecrites) {
    if (reecrite.table == premiere) supprimes += reecrite.supprimes;
  }
  if (supprimes.empty()) return true;
  const Codes_Listes codes(supprimes);
  return Familles_Retirer([&](std::string_view champ) { return codes.Tient_Champ(champ); });
}

void CLS_Bib_ouverture::Suppression_Annuler(const Suppression& suppression) {
  for (auto reecrite = suppression.reecrites.rbegin(); reecrite != suppression.reecrites.rend(); ++reecrite) {
    platform::app::Procedure([&] {
      std::int16_t numero = -1;
      if (Definition_Charger(reecrite->table, numero, false) && Table_Ouvrir()) table_->Remplacer(reecrite->avant);
    });
  }
  platform::app::Procedure([&] {
    std::int16_t numero = -1;
    Definition_Charger(suppression.table, numero, false);
    const std::string temporaire = Chemin_Travail("000.CNC");
    if (!GESTFICH::Fichier_Existe(temporaire).empty()) platform::files::Kill(temporaire);
  });
  compteurs_ = suppression.compteurs;
  modifie_ = suppression.modifie;
}

bool CLS_Bib_ouverture::Element_insere(std::int32_t& code) {
  if (code <= 0) {
    GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Alerte, "Aucun élément n'est sélectionné.");
    return false;
  }
  return platform::app::Procedure(false, [&]() -> bool {
    if (!Table_Ouvrir()) return false;
    const auto longueur = static_cast<std::size_t>(longueur_);
    // The record made room for holds no element: blanks, and code 0.
    std::string vide(longueur, ' ');
    const std::string zero = champ_stockage::Encoder(Propriete_type(1), Propriete_position_largeur(1),
                                                     platform::vb::Variant(std::int16_t{0}), dialecte_);
    vide.replace(static_cast<std::size_t>(Debut_Champ(1)), zero.size(), zero);
    std::string contenu;
    bool stocke = false;
    const std::int32_t nombre = Nombre_Enregistrements();
    for (std::int32_t n = 1; n <= nombre; ++n) {
      if (valeurs::Nombre(Champ_Lire(n, 1, stocke)) == code) contenu += vide;
      contenu += table_->Lire(static_cast<std::int64_t>(n - 1) * longueur_, longueur);
    }
    table_->Remplacer(contenu);
    modifie_ = true;
    return true;
  });
}
