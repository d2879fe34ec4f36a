// The application of the chosen change: what the dialog's controls hold is checked first, so
// that a value that is no number, a value or list code that the property cannot hold (by the
// record sheet's own check), or a list without a choice changes nothing; then one undo
// snapshot when an element changes, the family's elements rewritten in one pass, and the
// report, which counts the elements changed and those left as they were because their
// result does not fit the property.
#include "heatpumps/feuil_multiple.h"
#include "heatpumps/modification_multiple.h"

#include "catalogue/type_propriete.h"
#include "framework/cls_programme.h"
#include "framework/gestdde.h"
#include "framework/gestwin.h"
#include "framework/gestwin_barre_etat.h"
#include "framework/numero_texte.h"
#include "heatpumps/principale_hexolar.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/vb/conversion.h"
#include "recordsheet/fiche.h"
#include "recordsheet/saisie_nombre.h"

#include <exception>
#include <functional>
#include <optional>

namespace {

using platform::vb::Variant;

void Refuser(const std::string& texte) {
  platform::app::MsgBox(texte + "\rAucune modification n'a été effectuée.", platform::app::Buttons::OK,
                        platform::app::Icon::Exclamation, platform::app::Identity().title + " : Modification multiple");
}

// The elements the application changed: none, one or more.
std::string Rapport(std::int32_t nombre, std::int32_t hors_limites) {
  std::string texte = nombre == 0  ? std::string("Aucun élément de la chemise n'a été modifié.")
                      : nombre < 2 ? std::string("La modification a été effectué sur l'élément de la chemise.")
                                   : "La modification a été effectué sur les" + platform::vb::Str(Variant(nombre)) +
                                         " éléments de la chemise.";
  if (hors_limites == 1) texte += " 1 élément est resté inchangé : la valeur obtenue sort des limites de la propriété.";
  if (hors_limites > 1) {
    texte += " " + std::to_string(hors_limites) +
             " éléments sont restés inchangés : la valeur obtenue sort des limites de la propriété.";
  }
  return texte;
}

// A list property holds its codes in 16 bits: a code of the definition beyond them, or
// beyond any number, is none.
std::optional<std::int16_t> Code_Liste(const std::string& texte) {
  try {
    return Entier_16(platform::vb::Val(texte));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void Fermer() { Programme().fenetre(Modification_Multiple::Fenetre)->Fermer(true); }

void Principale_Afficher() {
  std::int16_t pane = 0;
  Principale_Hexolar().affiche_bibli(pane);
}

}  // namespace

bool Feuil_multiple::Sauvegarde_modif() {
  CLS_Bib_ouverture& bib = *Bib_Multiple;
  const std::int16_t p = Tag_Numero(rech_Combo(0).Tag());
  const std::int32_t type = bib.Propriete_type(p);
  const std::int16_t operation = Tag_Numero(rech_Combo(1).Tag());
  const std::string saisie = rech_ss(2).Text();
  std::int32_t hors_limites = 0;
  CLS_Bib_ouverture::Nouvelle_Valeur nouvelle;
  if (type == Type_Entier || type == Type_Reel || type == Type_Reel_Positif) {
    // The value is checked as the sheet checks it; the dialog has no empty value to store.
    if (const std::optional<std::string> refus = Saisie_Nombre_Refus(type, Variant(saisie), true)) {
      Refuser(*refus);
      return false;
    }
    if (operation < 0 || operation > 4) {
      platform::app::MsgBox("Err : Feuil_multiple / Sauveagrde_modif / CP 01");
      return false;
    }
    // The value takes the property's type before it is applied: a 16-bit property works with
    // the whole number nearest it.
    const Variant nombre = GESTWIN::Valeur_Numerique(Variant(saisie));
    std::int32_t conversion = type;
    const double valeur = platform::vb::CDbl(GESTWIN::Type_Conversion_valide(nombre, conversion));
    nouvelle = [&, valeur](const Variant& stockee) {
      Modification_Multiple::Resultat resultat =
          Modification_Multiple::Nombre_Modifie(type, operation, valeur, stockee.NumberValue());
      if (resultat.hors_limites) ++hors_limites;
      return resultat.valeur;
    };
  } else if (type == Type_Texte) {
    if (operation < 0 || operation > 2) {
      platform::app::MsgBox("Err : Feuil_multiple / Sauveagrde_modif / CP 01");
      return false;
    }
    nouvelle = [&](const Variant& stockee) {
      return Modification_Multiple::Texte_Modifie(operation, saisie, platform::vb::CStr(stockee));
    };
  } else if (type == Type_Code_Liste) {
    const std::int16_t choisie = rech_Combo(1).ListIndex();
    if (choisie < 0) {
      Refuser("Choisissez une valeur dans la liste.");
      return false;
    }
    const std::string codes = bib.QCM_Liste(0, bib.Propriete_affichage_format(p), ";");
    const std::optional<std::int16_t> code = Code_Liste(GESTDDE::Champ_Extrait(codes, static_cast<std::int16_t>(choisie + 1), ";"));
    if (!code) {
      Refuser("Le code de la valeur choisie sort des limites de la propriété.");
      return false;
    }
    nouvelle = [code = Variant(*code)](const Variant&) { return std::optional<Variant>(code); };
  } else {
    platform::app::MsgBox("Err : principale / Rech_c_click() / CP 04");
    return false;
  }

  // The undo snapshot only for an application that changes an element, so that one that
  // changes none leaves the last change undoable.
  const std::int32_t nombre = bib.Elements_Modifier(
      Elements_Famille(), p, nouvelle, [] { Principale_Hexolar().Dialogue_Memo("Recherche d'une famille"); });
  GESTWIN::Barre_Etat_Message(nullptr, hors_limites > 0 ? GESTWIN::Alerte : GESTWIN::Information,
                              Rapport(nombre, hors_limites));
  return true;
}

void Feuil_multiple::Toolbar_principale_ButtonClick(Button& bouton) {
  const std::string& cle = bouton.Key();
  if (cle == "appliquer") {
    if (Sauvegarde_modif()) Principale_Afficher();
  } else if (cle == "ok") {
    if (!Sauvegarde_modif()) return;
    Fermer();
    Principale_Afficher();
  } else if (cle == "annuler") {
    Fermer();
  } else {
    platform::app::MsgBox("Err : Feuil_famille / Toolbar_principale_ButtonClick / CP 01");
  }
}
