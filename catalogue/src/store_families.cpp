// The families file "CHE.CNC": blocks "[CHEMISE]" (name, title, level) each followed by
// "[DONNEES]" and its element list; and the built-in families the store computes.

#include "catalogue/cls_bib_ouverture.h"

#include "arbre_outils.h"

#include "catalogue/operateur_liste.h"
#include "catalogue/parametre_catalogue.h"
#include "definition_texte.h"
#include "framework/gestfich.h"
#include "catalogue/liste_codes.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/files/file_system.h"
#include "platform/ui/screen.h"
#include "platform/ui/tree_view.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "table_donnees.h"
#include "valeurs.h"

#include <algorithm>
#include <optional>

namespace {

using platform::vb::Variant;
using definition_texte::Genre;
using definition_texte::Section;

// Passed to Chemise_Modifie for a name, a title or a list, this value means that the stored text
// is kept. Chemise_Tri uses it to rewrite a list alone.
constexpr const char* kGarder = "EXISTANT";

// Reading past the last line gives an empty text, so callers can look at the lines after a header
// without testing the end of the file.
std::string Ligne(const std::vector<std::string>& lignes, std::size_t i) { return i < lignes.size() ? lignes[i] : ""; }

// A text kept on one line of the file.
std::string Une_Ligne(std::string texte) {
  // Line breaks are removed, not replaced by a space: "a", CR, LF, "b" becomes "ab". A break left
  // inside a name or title would push the following lines of the block out of their places.
  texte = platform::vb::Replace(texte, "\r", "");
  return platform::vb::Replace(texte, "\n", "");
}

// A name that reads back as a name: no header and no built-in family.
std::string Nom_Propre(const std::string& nom) {
  std::string propre = platform::vb::Trim(Une_Ligne(nom));
  // Removing one prefix can bare another, hence the loop: "[##Vis" becomes "##Vis", then "Vis". A
  // name made of prefixes alone comes out empty, and each caller then chooses its own replacement.
  while (!propre.empty() && (propre[0] == '[' || propre.rfind("##", 0) == 0)) {
    propre = platform::vb::Trim(propre.substr(propre[0] == '[' ? 1 : 2));
  }
  return propre;
}

}  // namespace

// Gives the first property whose formula is "STANDARD", or 0 when there is none. The "##F"
// families are built on that property, so their callers test for 0 first.
std::int16_t CLS_Bib_ouverture::Propriete_Standard() const {
  for (std::int16_t p = 1; p <= nombre_proprietes_; ++p) {
    if (Propriete_formule(p) == "STANDARD") return p;
  }
  return 0;
}

// With a name, looks that family up, level 0 accepting every level. With an empty name, gives the
// block after position, provided it has the level asked for, so a caller starts at 0 and passes
// position back. Names starting with "##1##", "##F" or "##CAT" are answered before the file is
// read. An empty return means that no family was found.
std::string CLS_Bib_ouverture::Chemise_suivante(std::int16_t& position, std::string& titre, std::string& liste,
                                                const std::string& nom, std::int16_t niveau) {
  return platform::app::Procedure(std::string(), [&]() -> std::string {
    if (nom == "##1##") {
      titre = "Liste exhaustive des éléments présents";
      liste = Element_Liste_Retourne(1, ";", 0, {}, 0, 0, {}, 0);
      return "Liste complète";
    }
    if (nom.rfind("##F", 0) == 0) {
      const std::int16_t s = Propriete_Standard();
      if (s == 0) {
        titre.clear();
        liste.clear();
        return "";
      }
      // Mid counts from 1, so position 4 is the first character after "##F": "##F12" gives 12, the
      // value the standard property must equal.
      const double v = platform::vb::Val(platform::vb::Mid(nom, 4));
      const std::string libelle = valeurs::Texte(QCM_Valeur(Propriete_affichage_format(s), 0, v, 1));
      titre = "Ensemble des éléments dont la propriété '" + Propriete_designation_longue(s) + " est égale à " + libelle;
      liste = Element_Liste_Retourne(1, ";", s, v, Operateur_Egal, 0, {}, 0);
      return libelle;
    }
    // The name and the title of this family are catalogue parameters, the same two that
    // Chemise_Modifie writes. The list is left as the caller sent it.
    if (nom.rfind("##CAT", 0) == 0) {
      titre = valeurs::Texte(Parametrage_get(Parametre_Titre, 0));
      return valeurs::Texte(Parametrage_get(Parametre_Nature, 0));
    }
    if (GESTFICH::Fichier_Existe(Familles_Chemin()).empty()) return "";
    const auto lignes = Familles_Lignes();
    if (!lignes) return "";
    const std::string cherche = platform::vb::Trim(nom);
    std::int16_t n = 0;
    for (std::size_t i = 0; i < lignes->size();) {
      const std::string& ligne = (*lignes)[i];
      if (!Section(ligne)) {
        ++i;
        continue;
      }
      const std::string genre = Genre(ligne);
      if (genre != "[CHEMISE]") {
        // A "[DONNEES]" header is skipped together with the line after it, while "[CONFIG]" is
        // skipped alone and its lines are then passed one by one.
        i += genre == "[CONFIG]" ? 1 : 2;
        continue;
      }
      // Every "[CHEMISE]" block is counted, whether it matches or not, because position is the
      // rank of a block in the whole file.
      ++n;
      std::array<std::string, 3> bloc;
      std::size_t j = i + 1;
      // Reading stops at the next header, so a shortened block leaves its last fields empty, and
      // an empty level counts as 0.
      for (std::size_t k = 0; k < bloc.size() && j < lignes->size() && !Section((*lignes)[j]); ++k, ++j) {
        bloc[k] = (*lignes)[j];
      }
      const double niveau_bloc = platform::vb::Val(bloc[2]);
      bool trouve = false;
      if (!cherche.empty()) {
        titre = platform::vb::Trim(bloc[1]);
        trouve = platform::vb::Trim(bloc[0]) == cherche && (niveau == 0 || niveau_bloc == niveau);
      } else if (n == position + 1) {
        // The walk looks at one block per call. When that block has another level, the empty
        // return ends the walk and position does not move.
        trouve = niveau != 0 && niveau_bloc == niveau;
        if (!trouve) return "";
      }
      if (trouve) {
        // Position is also set by a search by name, so a walk can go on from the family just
        // found.
        position = n;
        titre = platform::vb::Trim(bloc[1]);
        liste.clear();
        while (j < lignes->size() && !Section((*lignes)[j])) ++j;
        if (j < lignes->size() && (*lignes)[j] == "[DONNEES]") {
          // A list may be spread over several lines, which are joined with nothing between them:
          // "1;2;" and "3;" give "1;2;3;". Each line must therefore end with its own separator.
          for (++j; j < lignes->size() && !Section((*lignes)[j]); ++j) liste += (*lignes)[j];
        }
        return platform::vb::Trim(bloc[0]);
      }
      i = j;
    }
    return "";
  });
}

// The level is not looked at: a name is taken as soon as one block of the file holds it, at
// whatever level. The comparison is exact, without trimming. Built-in families are not searched.
bool CLS_Bib_ouverture::Chemise_Existe(const std::string& nom, std::int16_t) {
  if (GESTFICH::Fichier_Existe(Familles_Chemin()).empty()) return false;
  const auto lignes = Familles_Lignes();
  if (!lignes) return false;
  for (std::size_t i = 0; i < lignes->size(); ++i) {
    if ((*lignes)[i] == "[CHEMISE]" && Ligne(*lignes, i + 1) == nom) return true;
  }
  return false;
}

// Cleans the name, makes it unique, appends the block to the file, then adds a node if a tree is
// given. The returned name can differ from the one asked for, and callers must use it from then
// on. An empty return means that the family was not written.
std::string CLS_Bib_ouverture::Chemise_Nouvelle(std::string nom, std::string titre, std::int16_t niveau,
                                                std::string liste, platform::ui::TreeView* arbre,
                                                platform::ui::Node* noeud) {
  return platform::app::Procedure(std::string(), [&]() -> std::string {
    if (!Fichiers_Presents()) return "";
    nom = Nom_Propre(nom);
    if (nom.empty()) nom = "Nouvelle chemise";
    std::string candidat = nom;
    // The number is added to the name asked for, not to the last candidate: with "Vis" and "Vis
    // (1)" present, the result is "Vis (2)".
    for (int n = 1; Chemise_Existe(candidat, niveau); ++n) candidat = nom + " (" + std::to_string(n) + ")";
    nom = candidat;
    // A first family has no file to join, so an empty one is created and the append below is the
    // same in both cases.
    if (GESTFICH::Fichier_Existe(Familles_Chemin()).empty()) {
      platform::files::WholeFileWriter vide(Familles_Chemin(), platform::files::Durability::Working);
      vide.Commit();
    }
    auto lignes = definition_texte::Lire(Familles_Chemin());
    if (!lignes) return "";
    // The order must stay name, title, level, then "[DONNEES]" and the list, because the readers
    // find the fields by their place after the header. The spaces around the level do no harm, as
    // it is read back through Val.
    lignes->insert(lignes->end(), {"", "[CHEMISE]", nom, Une_Ligne(titre), platform::vb::Str(niveau) + " ", "[DONNEES]",
                                   Une_Ligne(liste)});
    // A failed rewrite leaves before the store is marked as modified and before the tree is
    // touched, so the tree shows no family that was not written.
    if (!definition_texte::Reecrire(Chemin_Travail("CHE.000"), Familles_Chemin(), *lignes)) return "";
    modifie_ = true;
    if (arbre != nullptr && noeud != nullptr) {
      // Without a free number there is no key for the node. The family is then in the file and its
      // name is still returned, but the tree does not show it.
      const std::int16_t k = Chemise_Numero_libre(*arbre, noeud, "F");
      if (k > 0) {
        platform::ui::Node& famille = arbre->Nodes().Add(noeud, platform::ui::tvwChild, noeud->Key() + "F" + std::to_string(k),
                                                         nom, Icone_Num_image(1));
        famille.Tag(nom);
        Arbre_Chemise_MAJ(*arbre, &famille);
      }
    }
    return nom;
  });
}

// Rewrites the blocks whose trimmed name is the one given, then brings the tree into line. A level
// below 1 keeps the stored level, as "EXISTANT" keeps a text. When no block matches, a "##CAT"
// name goes to the catalogue parameters instead. The return is true once the family is found, even
// if its lines come out the same.
bool CLS_Bib_ouverture::Chemise_Modifie(const std::string& nom, std::string nouveau_nom, std::int16_t niveau,
                                        std::string nouveau_titre, std::string nouvelle_liste,
                                        platform::ui::TreeView* arbre, platform::ui::Node* noeud) {
  return platform::app::Procedure(false, [&]() -> bool {
    if (!Fichiers_Presents()) return false;
    const std::string cherche = platform::vb::Trim(nom);
    if (nouveau_nom != kGarder) {
      nouveau_nom = Nom_Propre(nouveau_nom);
      // A name with nothing left after cleaning keeps the old one, so a rename cannot leave a
      // family without a name.
      if (nouveau_nom.empty()) nouveau_nom = kGarder;
    }
    if (nouveau_titre != kGarder) nouveau_titre = Une_Ligne(nouveau_titre);
    if (nouvelle_liste != kGarder) nouvelle_liste = Une_Ligne(nouvelle_liste);

    // The lines are read-only here, so the changed file is built in a separate copy. Without a
    // file the pointer stays null and the "##CAT" case below can still be reached.
    std::shared_ptr<const std::vector<std::string>> lignes;
    if (!GESTFICH::Fichier_Existe(Familles_Chemin()).empty()) lignes = Familles_Lignes();
    bool trouve = false;
    std::string nom_garde;
    if (lignes) {
      // A new name that another family holds gets " (n)", as a new family's does.
      if (nouveau_nom != kGarder && nouveau_nom != cherche) {
        // Blocks bearing the family's present name do not count as taken. Renaming "B (1)" to "B"
        // while another family is "B" tries "B", then "B (1)", and so ends on the name it already
        // had.
        const auto pris = [&](const std::string& candidat) {
          for (std::size_t i = 0; i < lignes->size(); ++i) {
            if (Genre((*lignes)[i]) == "[CHEMISE]" && Ligne(*lignes, i + 1) == candidat &&
                platform::vb::Trim(Ligne(*lignes, i + 1)) != cherche) {
              return true;
            }
          }
          return false;
        };
        std::string candidat = nouveau_nom;
        for (int n = 1; pris(candidat); ++n) candidat = nouveau_nom + " (" + std::to_string(n) + ")";
        nouveau_nom = candidat;
      }
      std::vector<std::string> copie;
      for (std::size_t i = 0; i < lignes->size(); ++i) {
        const std::string& ligne = (*lignes)[i];
        copie.push_back(ligne);
        if (!(Section(ligne) && Genre(ligne) == "[CHEMISE]") || i + 1 >= lignes->size() ||
            Section((*lignes)[i + 1]) || platform::vb::Trim((*lignes)[i + 1]) != cherche) {
          continue;
        }
        trouve = true;
        nom_garde = platform::vb::Trim((*lignes)[i + 1]);
        copie.push_back(nouveau_nom != kGarder ? nouveau_nom : (*lignes)[i + 1]);
        std::size_t j = i + 2;
        // Title and level are replaced where their line exists. In a block cut short by another
        // header, no line is inserted.
        if (j < lignes->size() && !Section((*lignes)[j])) {
          copie.push_back(nouveau_titre != kGarder ? nouveau_titre : (*lignes)[j]);
          ++j;
          if (j < lignes->size() && !Section((*lignes)[j])) {
            copie.push_back(niveau >= 1 ? std::to_string(niveau) : (*lignes)[j]);
            ++j;
          }
        }
        while (j < lignes->size() && !Section((*lignes)[j])) copie.push_back((*lignes)[j++]);
        // The old list may cover several lines: all of them are passed over and the new list takes
        // a single line. When the list is kept, its header and lines are copied by the outer loop.
        if (nouvelle_liste != kGarder && j < lignes->size() && Genre((*lignes)[j]) == "[DONNEES]") {
          copie.push_back((*lignes)[j++]);
          copie.push_back(nouvelle_liste);
          while (j < lignes->size() && !Section((*lignes)[j])) ++j;
        }
        // The loop adds 1 before the next turn, so this resumes exactly at line j, the first one
        // not yet handled.
        i = j - 1;
      }
      // No family of that name, or the same lines again: the file stays as it stands.
      if (copie != *lignes && !definition_texte::Reecrire(Chemin_Travail("000.CNC"), Familles_Chemin(), copie)) {
        return false;
      }
    }
    if (trouve) {
      modifie_ = true;
      if (arbre == nullptr || noeud == nullptr) return true;
      const std::string nom_famille = nouveau_nom != kGarder ? nouveau_nom : nom_garde;
      noeud->Text(nom_famille);
      noeud->Tag(nom_famille);
      if (nouvelle_liste == kGarder) return true;
      auto& noeuds = arbre->Nodes();
      // Going backwards keeps the indexes still to visit valid after a removal. Removing a node
      // also takes its children, so the count can fall by more than one, which the test on Count
      // below allows for. Children are recognised by their parent's text, hence the renaming of
      // the node before this loop.
      for (std::int32_t i = noeuds.Count(); i >= 1; --i) {
        if (i > noeuds.Count()) continue;
        const platform::ui::Node* parent = noeuds(i).Parent();
        if (parent != nullptr && parent->Text() == noeud->Text()) noeuds.Remove(i);
      }
      // The family shows its elements as its fill does: in record order, and only those a
      // record holds.
      if (Table_Ouvrir()) {
        const liste_codes::Ensemble codes(nouvelle_liste);
        Arbre_Elements_Remplir(*arbre, *noeud,
                               [&](std::int32_t, double code) { return code > 0 && codes.Tient(arbre_outils::Chiffres(code)); });
      }
      return true;
    }
    if (cherche.find("##CAT") != std::string::npos) {
      if (nouveau_nom != kGarder) Parametrage_Set(Parametre_Nature, nouveau_nom, 0);
      if (nouveau_titre != kGarder) Parametrage_Set(Parametre_Titre, nouveau_titre, 0);
      if (arbre != nullptr && noeud != nullptr) noeud->Text(valeurs::Texte(Parametrage_get(Parametre_Nature, 0)));
      modifie_ = true;
      return true;
    }
    return false;
  });
}

// Three cases: "##1##" empties the whole store, "##F" deletes the elements the family computes,
// and another name removes its block from the file while its elements stay. The "##F" case returns
// on its own and hands the tree to the element deletion, so the node cleaning at the end is for
// the other two.
bool CLS_Bib_ouverture::Chemise_Supprime(std::string& nom, std::int16_t niveau, platform::ui::TreeView* arbre,
                                         platform::ui::Node* noeud) {
  return platform::app::Procedure(false, [&]() -> bool {
    if (!Fichiers_Presents()) return false;
    if (nom == "##1##") {
      Table_Oublier();
      // No element is left for a user family to list; its sub-families stay.
      if (!Familles_Retirer([](std::string_view) { return true; })) return false;
      Fichiers_Travail_Supprimer("DON*.CNC");
    } else if (nom.rfind("##F", 0) == 0) {
      if (Propriete_Standard() != 0) {
        std::int16_t position = 0;
        std::string titre;
        std::string liste;
        Chemise_suivante(position, titre, liste, nom, 0);
        // An empty family has nothing to delete; a deletion that could not be done is no success.
        return Element_supprime_definitif(liste, "", 0, arbre, true) || platform::vb::Trim(liste).empty();
      }
    } else {
      nom = platform::vb::Trim(nom);
      if (GESTFICH::Fichier_Existe(Familles_Chemin()).empty()) return true;
      const auto lignes = Familles_Lignes();
      if (!lignes) return false;
      std::vector<std::string> copie;
      for (std::size_t i = 0; i < lignes->size();) {
        if ((*lignes)[i] != "[CHEMISE]") {
          copie.push_back((*lignes)[i++]);
          continue;
        }
        const std::string nom_bloc = Ligne(*lignes, i + 1);
        const std::string titre = Ligne(*lignes, i + 2);
        const std::string niveau_bloc = Ligne(*lignes, i + 3);
        const auto entete = [](const std::string& ligne) { return !ligne.empty() && ligne[0] == '['; };
        // A block goes when both name and level agree, level 0 being an ordinary value here and
        // not a wildcard. The three lines after the header must all be fields, not headers.
        if (!entete(nom_bloc) && !entete(titre) && !entete(niveau_bloc) && nom_bloc == nom &&
            platform::vb::Val(niveau_bloc) == niveau) {
          std::size_t j = i + 1;
          while (j < lignes->size() && (*lignes)[j] != "[CHEMISE]") ++j;
          if (j < lignes->size()) copie.push_back((*lignes)[j++]);
          i = j;
          continue;
        }
        // The five lines are the header, name, title, level and "[DONNEES]". The list that follows
        // is copied by the line-by-line branch above.
        const std::size_t fin = std::min(i + 5, lignes->size());
        for (; i < fin; ++i) copie.push_back((*lignes)[i]);
      }
      if (!definition_texte::Reecrire(Chemin_Travail("CHE.000"), Familles_Chemin(), copie)) return false;
    }
    modifie_ = true;
    if (arbre == nullptr || noeud == nullptr) return true;
    // Text and tag are read before the loop because the node itself can be among those removed.
    const std::string texte = noeud->Text();
    const bool liste_complete = noeud->Tag() == "##1##";
    auto& noeuds = arbre->Nodes();
    // The index moves on only when the node stays, since after a removal the next node takes the
    // same index. Nodes without a parent are kept.
    for (std::int32_t i = 1; i <= noeuds.Count();) {
      const platform::ui::Node& candidat = noeuds(i);
      const platform::ui::Node* parent = candidat.Parent();
      const bool retirer = parent != nullptr && (parent->Text() == texte ||
                                                 (candidat.Tag() != "##1##" && (liste_complete || candidat.Text() == texte)));
      if (retirer) {
        noeuds.Remove(i);
      } else {
        ++i;
      }
    }
    return true;
  });
}

// The family is given by its rank among the "[CHEMISE]" blocks, from 1. A rank other than 0 picks
// that element; 0 takes the one after position. With "5;9;12;" and position 1, the call returns 9
// and sets position to 2. Past the end it returns 0 and leaves position alone.
std::int16_t CLS_Bib_ouverture::Chemise_donnee_suivante(std::int16_t famille, std::int16_t& position, std::int16_t rang) {
  return platform::app::Procedure(std::int16_t{0}, [&]() -> std::int16_t {
    if (GESTFICH::Fichier_Existe(Familles_Chemin()).empty()) return 0;
    const auto lignes = Familles_Lignes();
    if (!lignes) return 0;
    std::int16_t blocs = 0;
    for (std::size_t i = 0; i < lignes->size(); ++i) {
      const std::string genre = Section((*lignes)[i]) ? Genre((*lignes)[i]) : "";
      if (genre == "[CHEMISE]") ++blocs;
      if (genre != "[DONNEES]" || blocs != famille) continue;
      const std::string donnees = Ligne(*lignes, i + 1);
      // A list without a separator counts as empty, and just the line directly after "[DONNEES]"
      // is read.
      if (donnees.find(';') == std::string::npos) return 0;
      const std::vector<std::string> codes = liste_codes::Champs(donnees);
      const std::int16_t voulu = rang != 0 ? rang : static_cast<std::int16_t>(position + 1);
      if (voulu < 1 || static_cast<std::size_t>(voulu) > codes.size()) return 0;
      position = voulu;
      return platform::vb::CInt(platform::vb::Val(codes[static_cast<std::size_t>(voulu - 1)]));
    }
    return 0;
  });
}

// The sign of the property gives the direction: 3 sorts on property 3 ascending, -3 on the same
// property descending. The list is read through Chemise_suivante and written back through
// Chemise_Modifie.
void CLS_Bib_ouverture::Chemise_Tri(const std::string& nom, std::int16_t& propriete) {
  if (nom.empty()) return;
  const platform::ui::Screen::HourglassPointer sablier;
  platform::app::Procedure([&] {
    std::int16_t position = 0;
    std::string titre;
    std::string liste;
    if (Chemise_suivante(position, titre, liste, nom, 0).empty()) return;
    if (!Table_Ouvrir()) return;
    const std::int16_t p = static_cast<std::int16_t>(std::abs(propriete));
    const auto largeur = static_cast<std::size_t>(std::max(Propriete_position_largeur(p), 0));
    struct Element {
      std::int16_t code;
      std::string cle;
    };
    std::vector<Element> tries;
    std::string a_part;
    for (const std::string& champ : liste_codes::Champs(liste)) {
      const auto code = static_cast<std::int16_t>(platform::vb::CInt(platform::vb::Val(champ)));
      if (code <= 0) {
        // Codes of 0 or less have no record to take a key from. They are set aside and put back
        // after the sorted ones, in their original order.
        a_part += platform::vb::Str(code) + ";";
        continue;
      }
      // The key is read from the element's own record.
      const std::int32_t n = table_->Enregistrement_Du_Code(code);
      // Keys are the stored bytes of the field, compared byte by byte. An element without a record
      // gets a key of zero bytes, which puts it first in ascending order and last in descending
      // order.
      tries.push_back({code, n > 0 ? table_->Lire(Position_Champ(n, p), largeur) : std::string(largeur, '\0')});
    }
    if (propriete >= 0) {
      std::stable_sort(tries.begin(), tries.end(), [](const Element& a, const Element& b) { return a.cle < b.cle; });
    } else {
      // Comparing with ">" rather than reversing an ascending sort keeps elements with equal keys
      // in the order the list had.
      std::stable_sort(tries.begin(), tries.end(), [](const Element& a, const Element& b) { return a.cle > b.cle; });
    }
    std::string triee;
    for (const Element& element : tries) triee += platform::vb::Str(element.code) + ";";
    table_->Fermer();
    // Name, title and level 0 all mean "keep", so the list is the one thing replaced. No tree is
    // passed, so displayed nodes keep their old order.
    Chemise_Modifie(nom, kGarder, 0, kGarder, triee + a_part, nullptr, nullptr);
  });
}
