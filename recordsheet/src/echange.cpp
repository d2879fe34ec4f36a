// The exchange of the displayed element with the element of the standard library that the
// catalogue chooser replied with.
#include "catalogue/parametre_catalogue.h"
#include "recordsheet/echange.h"

#include "framework/cls_programme.h"
#include "framework/commande_echange.h"
#include "framework/gestdde.h"
#include "framework/gestwin_barre_etat.h"
#include "framework/noeuds_arbre.h"
#include "framework/numero_texte.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/app/program_identity.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <set>

namespace Gestion_commune {

namespace {

using platform::ui::Node;
using platform::ui::TreeView;
using platform::vb::Variant;

constexpr const char* kLibelle = "Remplacer des Caractéristiques";

// A code written in a text; 0 when the text holds none that an element can have.
std::int16_t Code_Lu(const std::string& texte) { return std::max<std::int16_t>(Numero(texte), 0); }

std::string Liste_Un(std::int16_t code) { return platform::vb::Str(Variant(code)) + ";"; }

std::set<std::int16_t> Codes(CLS_Bib_ouverture& bib) {
  const std::string liste = bib.Element_Liste_Retourne(1, ";", 0, Variant(), 0, 0, Variant(), 0);
  std::set<std::int16_t> codes;
  for (std::int16_t k = 1; k <= GESTDDE::Champ_Nombre(liste, ";"); ++k) codes.insert(Code_Lu(GESTDDE::Champ_Extrait(liste, k, ";")));
  return codes;
}

// The node of the family itself, not one of an element or a detail line that bears its tag.
Node* Noeud_Famille(TreeView& arbre, const std::string& famille) {
  return Premier_Noeud(arbre, [&](const Node& n) {
    return n.Tag() == famille && n.Key().find('D') == std::string::npos && n.Key().find('T') == std::string::npos;
  });
}

// The chosen element as the user knows it: its value of the standard library's label property.
std::string Nom_Element(CLS_Bib_ouverture& standard, std::int32_t enregistrement) {
  const auto p = Numero(platform::vb::CStr(standard.Parametrage_get(Parametre_Libelle_1, 0)));
  if (p < 1 || p > standard.Propriete_Nombre()) return "";
  return platform::vb::Trim(platform::vb::CStr(standard.Element_Charge(p, Variant(std::int16_t{0}), enregistrement)));
}

// Dovrane replaces the element as soon as the chooser replies: the undo snapshot taken first
// brings it back.
const Variante_Echange& Variante_Dovrane() {
  static const Variante_Echange variante{
      .question = {},
      .titre = kLibelle,
      .propriete_gardee = [](CLS_Bib_ouverture&, std::int32_t, CLS_Bib_ouverture&, std::int32_t,
                             const std::string&) -> std::int16_t { return 2; }};
  return variante;
}

bool Remplacement_Accepte(const std::string& nom, const Variante_Echange& variante) {
  if (!variante.question) return true;
  return platform::app::MsgBox(variante.question(nom), platform::app::Buttons::YesNo, platform::app::Icon::Question,
                               platform::app::Identity().title + " : " + variante.titre) == platform::app::Answer::Yes;
}

// The copy comes first, while the displayed element still holds the kept property: a unique
// value is made free for it. Once the displayed element is gone the copy takes that value.
// With no kept property the copy runs with the checks and questions of the store's dialect.
// Returns the copy's code, 0 when a step failed.
std::int16_t Remplacer(CLS_Bib_ouverture& bib, CLS_Bib_ouverture& standard, std::int16_t element, std::int16_t source,
                       std::int32_t choisi, const std::string& famille, TreeView& arbre, Node* noeud,
                       const Variante_Echange& variante) {
  std::int32_t enregistrement = 0;
  bib.Element_Charge(0, Variant(element), enregistrement);
  if (enregistrement < 1) return 0;
  const std::int16_t p = variante.propriete_gardee(bib, enregistrement, standard, choisi, famille);
  Variant gardee = p > 0 ? bib.Element_Charge(p, Variant(std::int16_t{0}), enregistrement) : Variant();
  const std::set<std::int16_t> avant = Codes(bib);
  bool controle = true;
  bool questions = false;
  std::string valeur = platform::vb::CStr(gardee);
  Node* cible = noeud;
  const bool copie_faite =
      p > 0 ? standard.Element_deplace("", Liste_Un(source), bib, famille, nullptr, nullptr, &arbre, cible, controle,
                                       questions, valeur)
            : standard.Element_deplace("", Liste_Un(source), bib, famille, nullptr, nullptr, &arbre, cible, controle);
  if (!copie_faite) return 0;
  std::int16_t copie = 0;
  for (std::int16_t code : Codes(bib)) {
    if (avant.count(code) == 0) copie = code;
  }
  if (copie < 1) return 0;
  std::int16_t sans_filtre = 0;
  if (!bib.Element_supprime(Liste_Un(element), noeud, &arbre, "", sans_filtre)) return 0;
  if (p > 0 && !bib.Element_Sauve(Variant(copie), p, gardee, &arbre, 0)) return 0;
  return copie;
}

void Copie_Montrer(Fenetre_Echange& fenetre, Node* noeud, std::int16_t copie) {
  if (noeud == nullptr || noeud->Child() == nullptr) return;
  Node* montre = noeud->Child()->LastSibling();
  for (Node* n = noeud->Child(); n != nullptr; n = n->Next()) {
    if (Code_Lu(n->Tag()) == copie) montre = n;
  }
  montre->Selected(true);
  fenetre.arbre_clic();
}

void Echanger(const std::string& reponse, CLS_Bib_ouverture& bib, std::int16_t element, const std::string& famille,
              Fenetre_Echange& fenetre, const Variante_Echange& variante) {
  const Commande_Echange::Reponse_Lue lue = Commande_Echange::Lire(reponse);
  const std::string& code = lue.code;
  if (code != bib.Code_bibliotheqUE()) {
    if (!code.empty()) platform::app::MsgBox("Err : Complement / Gestion_Echange /CP 01");
    return;
  }
  // A reply that came while no element was shown is not kept for the next one.
  if (element < 1) return;
  const std::unique_ptr<CLS_Bib_ouverture> standard = fenetre.magasin_nouveau();
  std::string fichier;
  if (!standard->Fichier_base_ouvre(fichier, code, true)) return;
  const std::int16_t source = lue.element;
  std::int32_t enregistrement = 0;
  if (source > 0) standard->Element_Charge(0, Variant(source), enregistrement);
  if (enregistrement < 1) {
    GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Alerte, "L'élément choisi est absent de la bibliothèque standard.");
    return;
  }
  if (!Remplacement_Accepte(Nom_Element(*standard, enregistrement), variante)) return;

  fenetre.memo(kLibelle);
  Node* noeud = Noeud_Famille(fenetre.arbre, famille);
  const std::int16_t copie =
      Remplacer(bib, *standard, element, source, enregistrement, famille, fenetre.arbre, noeud, variante);
  if (copie < 1) {
    // The snapshot taken above puts back every working file; it is taken again so that
    // no redo leads to the half-done exchange.
    bib.fichier_undo(nullptr, nullptr);
    fenetre.memo(kLibelle);
    fenetre.reafficher();
    GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Alerte, "L'élément n'a pas été remplacé : le catalogue est inchangé.");
    return;
  }
  Copie_Montrer(fenetre, noeud, copie);
}

}  // namespace

void Gestion_Echange(CLS_Bib_ouverture& bib, std::int16_t element, const std::string& famille,
                     Fenetre_Echange& fenetre) {
  Gestion_Echange(bib, element, famille, fenetre, Variante_Dovrane());
}

void Gestion_Echange(CLS_Bib_ouverture& bib, std::int16_t element, const std::string& famille,
                     Fenetre_Echange& fenetre, const Variante_Echange& variante) {
  CLS_Fenetre* entree = Programme().fenetre(1);
  if (entree == nullptr) return;
  const std::string reponse = platform::vb::CStr(entree->Commande());
  platform::app::Procedure([&] { Echanger(reponse, bib, element, famille, fenetre, variante); });
  entree->Commande(Variant(""));
}

}  // namespace Gestion_commune
