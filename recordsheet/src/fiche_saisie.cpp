// The save of a field of the record sheet into the element. The window calls these when an
// entry is committed; a refused value gives the field back the stored one.
#include "codes_table.h"
#include "recordsheet/fiche.h"
#include "recordsheet/saisie_nombre.h"
#include "recordsheet/types_fiche.h"

#include "framework/gestdde.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "platform/vb/whole_part.h"

namespace {

using platform::vb::Variant;

// The property whose value Saisie_Refusee checks against those already in use before it is saved.
constexpr std::int16_t Propriete_Numero_Departement = 2;

}  // namespace

// The common way into the store for the three kinds of control. False means either that the number
// check refused the value, after its message box, or that the store did not save it; callers
// cannot tell which.
bool Fiche::Enregistrer(CLS_Bib_ouverture& bib, std::int16_t element, std::int16_t propriete, const Variant& valeur,
                        bool avec_arbre) {
  if (!Saisie_Nombre_Valide(bib, propriete, valeur)) return false;
  Variant ecrite = valeur;
  return bib.Element_Sauve(Variant(element), propriete, ecrite, avec_arbre ? &c_.TreeView1(0) : nullptr, 0);
}

// True means refused, with the message already on the status bar. A property other than
// propriete_unique is let through without reading the store.
bool Fiche::Valeur_Tenue_Refusee(CLS_Bib_ouverture& bib, std::int16_t propriete_unique, std::int16_t propriete,
                                 const std::string& texte, const std::string& message) {
  if (propriete != propriete_unique) return false;
  const std::string tenues =
      bib.Element_Liste_Retourne(propriete_unique, ";", 1, Variant(std::int16_t{0}), 1, 0, Variant(), 0);
  // The values in use come as one text joined by ";", and a position above 0 means the trimmed
  // entry is one of them.
  if (GESTDDE::Champ_Position(tenues, platform::vb::Trim(texte), ";") <= 0) return false;
  GESTWIN::Barre_Etat_Message(c_.fenetre, GESTWIN::Alerte, message);
  return true;
}

bool Fiche::Saisie_Refusee(CLS_Bib_ouverture& bib, std::int16_t propriete, const std::string& texte) {
  return Valeur_Tenue_Refusee(bib, Propriete_Numero_Departement, propriete, texte,
                              "Le numéro de département saisi est déjà utilisé ! Modifiez le afin qu'il puisse "
                              "être pris en compte...");
}

// Picks the save by the control's run-time type. A control of another type saves nothing and
// returns false.
bool Fiche::Saisie_enregistre(CLS_Bib_ouverture& bib, platform::ui::Control& controle, std::int16_t& element) {
  if (auto* champ = dynamic_cast<platform::ui::Saisie*>(&controle)) return Fiche_Saisie_Enregistre(bib, *champ, element);
  if (auto* combo = dynamic_cast<platform::ui::ComboBox*>(&controle)) return Fiche_Saisie_Enregistre(bib, *combo, element);
  if (auto* case_ = dynamic_cast<platform::ui::CheckBox*>(&controle)) return Fiche_Check_Enregistre(bib, *case_, element);
  return false;
}

bool Fiche::Fiche_Saisie_Enregistre(CLS_Bib_ouverture& bib, platform::ui::Saisie& champ, std::int16_t& element) {
  const std::int16_t n = Tag_Numero(champ.Tag());
  // Reloads the element's record, then shows the field from it. It runs after a refusal as well as
  // after a save, so the typed text does not outlive either.
  const auto resynchroniser = [&] {
    std::int32_t enregistrement = 0;
    bib.Element_Charge(0, Variant(element), enregistrement);
    Saisie_Champ_Affiche(bib, enregistrement, champ);
  };
  // Leaves before the reload, so a field whose tag names no existing property keeps its typed
  // text.
  if (!Propriete_Existe(bib, n)) return false;
  const std::string texte = champ.Text();
  bool enregistre = false;
  if (n == Propriete_Numero_Departement) {
    // The order matters: a number already in use stops the test here, so it never reaches the
    // store.
    if (!Saisie_Refusee(bib, n, texte) && Enregistrer(bib, element, n, Variant(texte), true)) {
      GESTWIN::Barre_Etat_Message(c_.fenetre, GESTWIN::Alerte,
                                  "Le numéro de département de l'élément sélectionné a été modifié !");
      enregistre = true;
    }
  } else if (Enregistrer(bib, element, n, Variant(texte), true)) {
    GESTWIN::Barre_Etat_Message(c_.fenetre, GESTWIN::Alerte,
                                "La propriété '" + bib.Propriete_designation(n) +
                                    "' de l'élément sélectionné a été modifiée !");
    enregistre = true;
  }
  // The field shows what the record holds: the refused value goes, a kept one as stored.
  resynchroniser();
  return enregistre;
}

// The combo's text is the value unless the property's kind calls for a code instead. Unlike the
// text field, a refused choice is not replaced on screen here.
bool Fiche::Fiche_Saisie_Enregistre(CLS_Bib_ouverture& bib, platform::ui::ComboBox& combo, std::int16_t& element) {
  const std::int16_t n = Tag_Numero(combo.Tag());
  if (!Propriete_Existe(bib, n)) return false;
  const std::string format = bib.Propriete_affichage_format(n);
  const std::int16_t choix = combo.ListIndex();
  Variant valeur(combo.Text());
  switch (Type_Fiche_De(bib.Propriete_type(n)).genre) {
    case Genre_Controle::Liste:
      // The line chosen is a label; the property's format serves to turn it into the value to
      // store.
      valeur = bib.QCM_Valeur(format, 1, Variant(combo.List(choix)), 0);
      break;
    // A link combo stores the code of the linked element at the chosen position.
    case Genre_Controle::Lien_Detail: {
      std::int16_t table = 0;
      std::vector<std::int16_t> codes;
      // The codes are read while the linked table is loaded, and Premiere_Table must follow before
      // the save below, which would otherwise meet the store on another table. If the load fails,
      // the list stays empty and the next test refuses the choice.
      if (bib.Fichier_Propriete_charge(format, table)) codes = Codes_Table(bib);
      Premiere_Table(bib);
      // Covers both no selection (-1) and a position past the codes read.
      if (choix < 0 || static_cast<std::size_t>(choix) >= codes.size()) return false;
      valeur = Variant(codes[static_cast<std::size_t>(choix)]);
      break;
    }
    case Genre_Controle::Lien_Famille:
      if (choix < 0) return false;
      // The codes sit in the combo's tag from its second field on, hence the + 2. With a tag
      // "12;40;57", position 1 reads field 3 and stores 57. When no whole number of 32 bits comes
      // out, 0 is stored.
      valeur = Variant(platform::vb::WholePart<std::int32_t>(
                           platform::vb::Val(GESTDDE::Champ_Extrait(combo.Tag(), static_cast<std::int16_t>(choix + 2), ";")))
                           .value_or(0));
      break;
    default:
      break;
  }
  // The tree is not handed to this save; only a list property touches it, just below.
  if (!Enregistrer(bib, element, n, valeur, false)) return false;
  if (Type_Fiche_De(bib.Propriete_type(n)).genre == Genre_Controle::Liste) {
    std::string famille;
    // Done after the save, so that the tree's line is activated with the new value in the store.
    // The family text is required by the call and not used afterwards.
    bib.Arbre_active_ligne(c_.TreeView1(0), element, famille);
  }
  GESTWIN::Barre_Etat_Message(c_.fenetre, GESTWIN::Alerte,
                              "La propriété '" + bib.Propriete_designation(n) +
                                  "' de l'élément sélectionné a été modifiée !");
  return true;
}

bool Fiche::Fiche_Check_Enregistre(CLS_Bib_ouverture& bib, platform::ui::CheckBox& case_, std::int16_t& element) {
  const std::int16_t n = Tag_Numero(case_.Tag());
  if (!Propriete_Existe(bib, n)) return false;
  // Only the checked state counts as 1; a greyed box is stored as 0, like an empty one.
  const std::int16_t valeur = case_.Value() == platform::ui::vbChecked ? 1 : 0;
  if (!Enregistrer(bib, element, n, Variant(valeur), true)) return false;
  GESTWIN::Barre_Etat_Message(c_.fenetre, GESTWIN::Information,
                              valeur == 1 ? "Ce département a été spécifié comme département côtier."
                                          : "Ce département a été spécifié comme département non-côtier.");
  return true;
}
