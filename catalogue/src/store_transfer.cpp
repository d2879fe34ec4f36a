// Elements of this store written into another open store: the UNIQUE and STANDARD rules with
// their questions, new elements with their detail records, and the family that groups them.

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/type_propriete.h"
#include "framework/gestwin_barre_etat.h"
#include "catalogue/liste_codes.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/app/program_identity.h"
#include "platform/ui/screen.h"
#include "platform/ui/tree_view.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "store_transfer_regles.h"
#include "table_donnees.h"
#include "valeurs.h"

#include <algorithm>
#include <optional>
#include <set>

namespace {

using platform::app::Answer;
using platform::app::Buttons;
using platform::app::Icon;
using platform::ui::Node;
using platform::ui::TreeView;
using platform::vb::Variant;

void Progression(const std::string& texte) { GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Progression, texte); }

Answer Question(const std::string& texte) {
  return platform::app::MsgBox(texte, Buttons::YesNoCancel, Icon::Stop, platform::app::Identity().title);
}

// A true result also guarantees a node, which lets Transfert read its tag and text without testing
// the pointer again.
bool Famille_Automatique(const Node* noeud) { return noeud != nullptr && noeud->Tag().find("##F") != std::string::npos; }

}  // namespace

// One flag governs both questions here. When it is off, valeur_unique can replace the elements'
// own UNIQUE value, and suivi receives the counts and the call before writing.
bool CLS_Bib_ouverture::Element_deplace(const std::string& famille, std::string liste, CLS_Bib_ouverture& cible,
                                        std::string famille_cible, TreeView*, Node*, TreeView* arbre_cible,
                                        Node*& noeud_cible, bool& controle, bool& questions, std::string& valeur_unique,
                                        const Transfert_Suivi& suivi) {
  const Regles_Transfert regles{.controle = controle,
                                .question_unique = questions,
                                .question_standard = questions,
                                .valeur_unique = valeur_unique,
                                .suivi = &suivi};
  return Transfert(famille, std::move(liste), cible, std::move(famille_cible), arbre_cible, noeud_cible, regles);
}

// This form always asks about UNIQUE conflicts, leaves the STANDARD question to the dialect, and
// reports no counts.
bool CLS_Bib_ouverture::Element_deplace(const std::string& famille, std::string liste, CLS_Bib_ouverture& cible,
                                        std::string famille_cible, TreeView*, Node*, TreeView* arbre_cible,
                                        Node*& noeud_cible, bool& controle) {
  const Regles_Transfert regles{.controle = controle,
                                .question_unique = true,
                                .question_standard = dialecte_.transfert_question_standard, .valeur_unique = ""};
  return Transfert(famille, std::move(liste), cible, std::move(famille_cible), arbre_cible, noeud_cible, regles);
}

// Tries the base name, then numbered ones: if Nouvelle Famille is taken, Nouvelle Famille (1) is
// tested, then (2), until the lookup finds no family of that name.
std::string CLS_Bib_ouverture::Famille_Libre(const std::string& base) {
  std::string nom = base;
  for (int k = 1;; ++k) {
    std::int16_t position = 0;
    std::string titre;
    std::string liste;
    // The lookup's arguments are declared inside the loop, so each name is searched from position
    // 0.
    if (Chemise_suivante(position, titre, liste, nom, 0).empty()) return nom;
    nom = base + " (" + std::to_string(k) + ")";
  }
}

// One property number from 2 up with the same type on both sides is enough. The smaller property
// count goes out through n and bounds the later loops, which skip the pairs whose types differ.
bool CLS_Bib_ouverture::Tables_Compatibles(const CLS_Bib_ouverture& cible, std::int16_t& n) const {
  n = std::min(Propriete_Nombre(), cible.Propriete_Nombre());
  for (std::int16_t p = 2; p <= n; ++p) {
    if (Propriete_type(p) == cible.Propriete_type(p)) return true;
  }
  return false;
}

Variant CLS_Bib_ouverture::Valeur_Transferable(std::int32_t n, std::int16_t p) {
  Variant valeur = Element_Charge(p, std::int16_t{0}, n);
  // A picture is handed over as its working file, which the target copies into its own.
  if (Propriete_type(p) == Type_Image && !valeurs::Texte(valeur).empty()) valeur = chemin_tempo_ + valeurs::Texte(valeur);
  return valeur;
}

// Runs in stages: match the tables, copy the elements in runs, add their detail records, then file
// the new codes under the target family. A false result does not mean nothing was written, since a
// stopped transfer keeps the elements already copied whole.
bool CLS_Bib_ouverture::Transfert(const std::string& famille, std::string liste, CLS_Bib_ouverture& cible,
                                  std::string famille_cible, TreeView* arbre_cible, Node*& noeud_cible,
                                  const Regles_Transfert& regles) {
  return platform::app::Procedure(false, [&]() -> bool {
    // A new family is named after the families of the catalogue that will hold it; the
    // catalogue node names no family of its own.
    if (famille_cible.empty() || famille_cible.rfind("##CAT", 0) == 0) {
      famille_cible = cible.Famille_Libre("Nouvelle Famille");
    }
    if (!Table_Ouvrir()) return false;
    std::int16_t table = quel_numero_table();
    const platform::ui::Screen::HourglassPointer sablier;

    Node* noeud = noeud_cible;
    if (liste.empty()) {
      std::int16_t position = 0;
      std::string titre;
      // An empty list stands for the whole source family, or for ##1## when none is named. The
      // node is then dropped, so the automatic family rule below does not apply.
      Chemise_suivante(position, titre, liste, famille.empty() ? "##1##" : famille, 0);
      noeud = nullptr;
    }

    // The target's table of the same number is the one compared and written.
    std::int16_t table_cible = cible.quel_numero_table();
    std::int16_t n = 0;
    std::int16_t numero = table;
    if (!cible.Fichier_Propriete_charge("", numero) || !Tables_Compatibles(cible, n)) {
      // The target may already have switched tables for the comparison, so it goes back to the one
      // it was on before the refusal.
      cible.Fichier_Propriete_charge("", table_cible);
      platform::app::MsgBox("Les éléments a échangé sont incompatibles.");
      return false;
    }
    Progression("1 Transfert de données");

    std::int16_t u = 0;
    std::int16_t s = 0;
    // Only the properties common to both tables are searched. If several carry the same rule, the
    // last one is kept.
    for (std::int16_t p = 2; p <= n; ++p) {
      if (cible.Propriete_formule(p) == "UNIQUE") u = p;
      if (cible.Propriete_formule(p) == "STANDARD") s = p;
    }
    const liste_codes::Ensemble valeurs_u(u != 0 ? cible.Element_Liste_Retourne(u, ";", 0, {}, 0, 0, {}, 0) : "");
    const bool automatique = Famille_Automatique(noeud);
    // Reading starts at the fourth character, so a tag of ##F12 gives the value 12.
    const double valeur_famille = automatique ? platform::vb::Val(platform::vb::Mid(noeud->Tag(), 4)) : 0;

    std::vector<Element_Transfere> copies;
    bool arrete = false;
    bool ecriture_annoncee = false;
    // The caller's hook runs at most once, ahead of the first write to the target, however many
    // places below announce one.
    const auto ecriture_annoncer = [&] {
      if (ecriture_annoncee) return;
      ecriture_annoncee = true;
      if (regles.suivi != nullptr && regles.suivi->avant) regles.suivi->avant();
    };
    // The records of a run of elements reach the file in one write; when that write fails,
    // none of the run stays.
    std::optional<Table_Donnees::Groupe> groupe;
    // Position in copies of the first element of the open run, which is where a failed write cuts
    // the list back.
    std::size_t debut_lot = 0;
    // Closes the open run, and returns true when there is none. On failure with 250 copies and a
    // run begun at 200, the last 50 are removed from the target and from copies, and the first 200
    // stay.
    const auto lot_terminer = [&] {
      if (!groupe) return true;
      const bool termine = groupe->Terminer_Signale();
      groupe.reset();
      if (termine) return true;
      std::set<double> perdus;
      for (std::size_t j = debut_lot; j < copies.size(); ++j) perdus.insert(copies[j].code_cible);
      // No links are passed because detail records are written only after all the elements.
      if (!perdus.empty()) cible.Copies_Retirer({}, table, perdus, arbre_cible);
      copies.resize(debut_lot);
      return false;
    };
    const std::vector<std::string> codes = liste_codes::Champs(liste);
    for (std::size_t k = 0; k < codes.size() && !arrete; ++k) {
      // A gauge at 0 would end the task's display before it starts.
      if (k > 0) Progression(std::to_string(80 * k / codes.size()));
      std::int32_t enregistrement = 0;
      const double code = platform::vb::Val(codes[k]);
      Element_Charge(0, code, enregistrement);
      // A listed code with no record in the source is passed over without stopping the transfer.
      if (enregistrement == 0) continue;

      Variant v;
      Variant sv;
      if (regles.controle && u != 0) {
        v = Element_Charge(u, std::int16_t{0}, enregistrement);
        // With the question turned off, a value supplied by the caller takes the place of the
        // element's own, unless it is blank.
        if (!regles.question_unique && !platform::vb::Trim(regles.valeur_unique).empty()) v = regles.valeur_unique;
        if (valeurs_u.Tient(valeurs::Texte(v))) {
          // The replacement is computed before the question because the message quotes it.
          const std::string w = cible.Element_nouveau_code_unique(u, valeurs::Texte(v));
          // Yes is the default, so without the question a conflicting element is copied under its
          // replacement value.
          Answer reponse = Answer::Yes;
          if (regles.question_unique) {
            reponse = Question("Attention, l'élément " + valeurs::Texte(Element_Charge(2, std::int16_t{0}, enregistrement)) +
                               " existe déjà dans la base de destination !\rSa propriété " + cible.Propriete_designation(u) +
                               " ('" + valeurs::Texte(v) + "') nécessairement unique sera transformé en '" + w +
                               "' !\rVoulez-vous le tranfèrer ?");
          }
          if (reponse == Answer::Cancel) {
            arrete = true;
            break;
          }
          if (reponse == Answer::No) {
            // Only a No counts as a refusal; Cancel ends the loop without counting the element.
            if (regles.suivi != nullptr && regles.suivi->refuses != nullptr) ++*regles.suivi->refuses;
            continue;
          }
          v = w;
        }
      }
      if (regles.controle && s != 0) {
        sv = Element_Charge(s, std::int16_t{0}, enregistrement);
        // Only an automatic family has a value to give.
        if (automatique && valeurs::Nombre(sv) != valeur_famille) {
          // The default is No here, the opposite of the UNIQUE case: without the question, the
          // element takes the family's value. A Yes keeps the value it had.
          Answer reponse = Answer::No;
          if (regles.question_standard) {
            reponse = Question("Attention, le déplacement de l'élément " +
                               valeurs::Texte(Element_Charge(2, std::int16_t{0}, enregistrement)) + " dans à la chemise " +
                               noeud->Text() + " modifiera sa propriété " + cible.Propriete_designation(s) +
                               "...\rVoulez-vous conserver sa valeur initiale ?");
          }
          if (reponse == Answer::Cancel) {
            arrete = true;
            break;
          }
          if (reponse == Answer::No) sv = valeur_famille;
        }
      }

      std::int32_t nouveau = 0;
      ecriture_annoncer();
      if (!groupe) {
        // A run opens with the first element to be written, and again after each run that was
        // closed.
        groupe.emplace(*cible.table_);
        debut_lot = copies.size();
      }
      // The UNIQUE value is the new element's from the start, rather than a blank made unique
      // and replaced at once.
      std::vector<std::pair<std::int16_t, Variant>> unique_donnee;
      if (u != 0 && Propriete_type(u) == cible.Propriete_type(u)) {
        // Without the rules, v was never filled, so the value is read straight from the source.
        unique_donnee.emplace_back(u, regles.controle ? v : Valeur_Transferable(enregistrement, u));
      }
      bool unique_refuse = false;
      const double nc = valeurs::Nombre(
          cible.Element_Nouveau_Avec(std::int16_t{0}, arbre_cible, noeud, nouveau, unique_donnee, &unique_refuse));
      bool ecrit = nc > 0 && !unique_refuse;
      for (std::int16_t p = 2; p <= n && ecrit; ++p) {
        // The UNIQUE property is skipped when it was given at creation, as are the properties
        // whose types differ between the two tables.
        if (Propriete_type(p) != cible.Propriete_type(p) || (p == u && !unique_donnee.empty())) continue;
        Variant valeur = regles.controle && p == s ? sv : Valeur_Transferable(enregistrement, p);
        ecrit = cible.Element_Sauve(nc, p, valeur, arbre_cible, nouveau);
      }
      if (!ecrit) {
        // A full table or a failed write: nothing of this element stays.
        lot_terminer();
        // This element is not in copies yet, so closing the run cannot remove it and it needs a
        // removal of its own.
        if (nc > 0) cible.Copies_Retirer({}, table, {nc}, arbre_cible);
        arrete = true;
        break;
      }
      // Added only once every property is saved, so copies lists whole elements only.
      copies.push_back({code, static_cast<std::int32_t>(nc)});
      if (copies.size() - debut_lot >= kElements_Par_Ecriture && !lot_terminer()) arrete = true;
    }
    // The last run is usually shorter than the limit and still open. It must be closed before the
    // detail records, which move the target to other tables.
    if (!lot_terminer()) arrete = true;

    // Every element written so far gets its detail records, or goes.
    if (!Details_Transferer(cible, table, n, copies, arbre_cible, noeud)) arrete = true;

    // Counted after the detail stage, which shortens copies when an element's details could not be
    // written.
    if (regles.suivi != nullptr && regles.suivi->copies != nullptr) {
      *regles.suivi->copies = static_cast<std::int32_t>(copies.size());
    }
    std::string nouveaux;
    bool famille_perdue = false;
    for (const Element_Transfere& copie : copies) nouveaux += platform::vb::Str(copie.code_cible) + ";";
    // Automatic families and ##1## have no member list to extend, so the copies are not recorded
    // in one.
    if (famille_cible.find("##F") == std::string::npos && famille_cible != "##1##") {
      std::int16_t position = 0;
      std::string titre;
      std::string contenu;
      // Getting the same name back means the family exists. Its present members are then in
      // contenu, and the new codes are appended to them.
      if (cible.Chemise_suivante(position, titre, contenu, famille_cible, 0) == famille_cible) {
        // The family already there records its new elements, or they would leave it at the
        // next display.
        if (!nouveaux.empty()) ecriture_annoncer();
        if (!nouveaux.empty() &&
            !cible.Chemise_Modifie(famille_cible, "EXISTANT", 0, "EXISTANT", contenu + nouveaux, nullptr, nullptr)) {
          famille_perdue = true;
        }
      } else if (!arrete) {
        // Without a node from the caller, the first root of the tree is used. As noeud_cible is a
        // reference, the caller sees that choice too.
        if (arbre_cible != nullptr && noeud_cible == nullptr) {
          auto& noeuds = arbre_cible->Nodes();
          for (std::int32_t i = 1; i <= noeuds.Count() && noeud_cible == nullptr; ++i) {
            if (noeuds(i).Parent() == nullptr) noeud_cible = &noeuds(i);
          }
        }
        // At the level the tree reads under the catalogue node.
        ecriture_annoncer();
        // An empty result means the family was not created, and the copies are then withdrawn
        // below.
        famille_perdue = cible.Chemise_Nouvelle(famille_cible, "Eléments importés", 1, nouveaux, arbre_cible, noeud_cible).empty();
      }
    }
    if (famille_perdue) {
      // Copies outside the family that groups them would be a transfer half done: none stays.
      std::set<double> retires;
      for (const Element_Transfere& copie : copies) retires.insert(copie.code_cible);
      // The links are worked out again so that the detail records go with their elements. This
      // relies on both stores being back on the element table, as Details_Transferer leaves them.
      cible.Copies_Retirer(Liens_Transfert(cible, n), table, retires, arbre_cible);
      return false;
    }
    if (arrete) return false;
    Progression("");
    return true;
  });
}
