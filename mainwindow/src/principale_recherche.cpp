// The element search of the record sheet: one criterion on one property, whose result
// becomes the family "Recherche" of the tree.
#include "mainwindow/principale.h"

#include "framework/drapeaux_programme.h"
#include "framework/gestdde.h"
#include "framework/gestwin.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/ui/keys.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "platform/vb/whole_part.h"
#include "recordsheet/types_fiche.h"

#include <array>
#include <vector>

namespace {

using platform::vb::Variant;

// The search keeps its choices in Tags: the first combo's Tag holds a property number, the
// second's an operator code. Choosing a property refills the second combo according to the
// property's kind and shows the value fields it needs. Enter in these controls or a click on the
// search button turns Tags and texts into one query, whose list of elements becomes the result
// family and is shown in pane 0. Touche_Acceptee links each key-down to the key-press that
// follows, so that a key already used for a command or a move types nothing.
enum class Genre_Recherche { Nombre, Texte, Liste, Aucun };

// The order of the tests matters: a type that cannot be searched is set aside whatever its
// control, and the text form is looked at only when the control is not a list.
Genre_Recherche Genre_De(std::int32_t type) {
  const Type_Fiche& ligne = Type_Fiche_De(type);
  if (!ligne.cherchable) return Genre_Recherche::Aucun;
  if (ligne.genre == Genre_Controle::Liste) return Genre_Recherche::Liste;
  return ligne.forme == Forme_Texte::Texte ? Genre_Recherche::Texte : Genre_Recherche::Nombre;
}

// The position of a text here is its operator code: the row chosen is stored as it is in the Tag
// and later passed to the query. Reordering the texts would change what each row searches for, and
// the two range codes below must stay 5 and 6.
constexpr std::array<const char*, 7> kOperateurs_Nombre{
    "Egale à", "Supérieur à", "Supérieur ou égal à", "Inférieur à", "Inférieur ou égal à",
    "Compris strictement entre les valeurs", "Compris entre les valeurs"};
constexpr std::int16_t Operateur_Compris_Strict = 5;
constexpr std::int16_t Operateur_Compris = 6;
// This lies just past the last number operator, so it never matches a row of the number list.
constexpr std::int16_t Operateur_Contient = 7;

std::string Texte_Nombre(std::int32_t n) { return platform::vb::Str(Variant(n)); }

}  // namespace

void principale::Recherche_Relier() {
  rech_Combo.On(&platform::ui::ComboBox::OnClick, [this](std::int16_t i) { rech_Combo_Click(i); });
  rech_Combo.On(&platform::ui::Control::OnKeyDown,
                [this](std::int16_t i, std::int16_t& code, std::int16_t shift) { rech_Combo_KeyDown(i, code, shift); });
  rech_Combo.On(&platform::ui::Control::OnKeyPress, [this](std::int16_t i, std::int16_t& c) { rech_Combo_KeyPress(i, c); });
  rech_ss.On(&platform::ui::Control::OnKeyDown,
             [this](std::int16_t i, std::int16_t& code, std::int16_t shift) { rech_ss_KeyDown(i, code, shift); });
  rech_ss.On(&platform::ui::Control::OnKeyPress, [this](std::int16_t i, std::int16_t& c) { rech_ss_KeyPress(i, c); });
  fiche_rech_c.On(&platform::ui::CommandButton::OnClick, [this](std::int16_t i) { fiche_rech_c_Click(i); });
}

void principale::rech_Combo_Click(std::int16_t Index) { rech_Combo_Change(Index); }

void principale::rech_Combo_KeyPress(std::int16_t /*Index*/, std::int16_t& KeyAscii) {
  // A zero character cancels the key-press; the key-down handler has left Touche_Acceptee at 0
  // when it used the key itself.
  if (Touche_Acceptee == 0) KeyAscii = 0;
}

void principale::rech_ss_KeyPress(std::int16_t /*Index*/, std::int16_t& KeyAscii) {
  if (Touche_Acceptee == 0) KeyAscii = 0;
}

void principale::rech_Combo_Change(std::int16_t i) {
  if (Bib_Ouverte[0] == nullptr) return;
  CLS_Bib_ouverture& bib = *Bib_Ouverte[0];
  platform::ui::ComboBox& proprietes = rech_Combo(0);
  platform::ui::ComboBox& operateurs = rech_Combo(1);
  if (i == 0) {
    // The combo row is turned back into a property number by counting just the properties that are
    // visible and searchable. If property 2 is hidden and 1 and 3 are searchable, row 1 gives
    // property 3. The combo must therefore be filled in this same order and with this same filter.
    std::int16_t rang = -1;
    for (std::int16_t p = 1; p <= bib.Propriete_Nombre(); ++p) {
      if (!bib.Propriete_visible(p) || Genre_De(bib.Propriete_type(p)) == Genre_Recherche::Aucun) continue;
      if (++rang == proprietes.ListIndex()) proprietes.Tag(Texte_Nombre(p));
    }
    operateurs.Clear();
    rech_ss(1).Intitule("et véfirie le critère ");
    // The number comes from the Tag, so when no row matched above, for instance with nothing
    // selected, the property stored earlier still applies.
    const std::int16_t p = Tag_Numero(proprietes.Tag());
    const Genre_Recherche genre = Propriete_Existe(bib, p) ? Genre_De(bib.Propriete_type(p)) : Genre_Recherche::Aucun;
    switch (genre) {
      case Genre_Recherche::Nombre:
        for (const char* texte : kOperateurs_Nombre) operateurs.AddItem(texte);
        rech_ss(2).Visible(true);
        rech_ss(3).Visible(true);
        break;
      case Genre_Recherche::Texte:
        operateurs.AddItem("Egale à");
        operateurs.AddItem("Comprenant le texte");
        rech_ss(2).Visible(true);
        rech_ss(3).Visible(false);
        break;
      case Genre_Recherche::Liste: {
        // For a list property the second combo offers the values themselves instead of operators,
        // so no value field is needed.
        const std::string libelles = bib.QCM_charge(bib.Propriete_affichage_format(p), 1, ";");
        for (std::int16_t k = 1; k <= GESTDDE::Champ_Nombre(libelles, ";"); ++k) {
          operateurs.AddItem(GESTDDE::Champ_Extrait(libelles, k, ";"));
        }
        rech_ss(1).Intitule("dont la propriété à la valeur ");
        rech_ss(2).Visible(false);
        rech_ss(3).Visible(false);
        break;
      }
      case Genre_Recherche::Aucun:
        platform::app::MsgBox("Err : Principale / Rech_combo / CP01");
        break;
    }
    // An empty value list has no row 0 to select.
    if (operateurs.ListCount() > 0) {
      operateurs.ListIndex(0);
      ::Focus_Donner(operateurs);
    }
    return;
  }
  if (rech_ss(2).Visible()) rech_ss(2).Enabled(true);
  const std::int16_t p = Tag_Numero(proprietes.Tag());
  const std::int16_t k = operateurs.ListIndex();
  switch (Propriete_Existe(bib, p) ? Genre_De(bib.Propriete_type(p)) : Genre_Recherche::Aucun) {
    case Genre_Recherche::Nombre:
      // With no row selected ListIndex is -1, which is refused here so that the Tag keeps a valid
      // operator code.
      if (k < 0 || k > Operateur_Compris) {
        platform::app::MsgBox("Err : Principale / Rech_combo / CP02");
        break;
      }
      operateurs.Tag(Texte_Nombre(k));
      // The second value field serves the two range operators alone; the others compare with a
      // single value.
      rech_ss(3).Visible(k == Operateur_Compris_Strict || k == Operateur_Compris);
      break;
    case Genre_Recherche::Texte:
      if (k == 0 || k == 1) {
        // The text list has two rows but shares its codes with the number list: row 0 is equality
        // in both, while row 1 is stored as 7, because 1 already means "Supérieur à".
        operateurs.Tag(Texte_Nombre(k == 0 ? 0 : Operateur_Contient));
      } else {
        platform::app::MsgBox("Err : Principale / Rech_combo / CP03");
      }
      break;
    case Genre_Recherche::Liste:
      // Nothing is stored for a list: the search reads the chosen row directly and keeps operator
      // 0, equality.
      break;
    case Genre_Recherche::Aucun:
      platform::app::MsgBox("Err : Principale / Rech_combo / CP01");
      break;
  }
  ::Focus_Donner(rech_ss(2));
}

void principale::rech_Combo_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t /*Shift*/) {
  if (Recherche_Touche_Entree(KeyCode)) return;
  if (KeyCode == platform::ui::vbKeySpace) {
    platform::ui::ComboBox& combo = rech_Combo(Index);
    // Space steps through the rows and wraps round: with three rows, row 2 leads to (2 + 1) % 3 =
    // 0, and no selection (-1) leads to row 0. The count is tested first because a modulo by zero
    // is undefined.
    if (combo.ListCount() > 0) combo.ListIndex(static_cast<std::int16_t>((combo.ListIndex() + 1) % combo.ListCount()));
    // Without this the key-press that follows would still deliver the space to the combo.
    Touche_Acceptee = 0;
    KeyCode = 0;
    return;
  }
  // Right and down (39, 40) go forward through the controls, left and up (37, 38) go back.
  const bool avant = KeyCode == 39 || KeyCode == 40;
  const bool arriere = KeyCode == 37 || KeyCode == 38;
  const bool fin_visible = rech_ss(3).Visible();
  const bool debut_visible = rech_ss(2).Visible();
  platform::ui::Control* vers = nullptr;
  if (Index == 0) {
    if (avant) vers = &rech_Combo(1);
    // Going back from the first control wraps round to the last one on show: the end value, else
    // the start value, else the second combo.
    if (arriere) vers = fin_visible ? static_cast<platform::ui::Control*>(&rech_ss(3))
                        : debut_visible ? static_cast<platform::ui::Control*>(&rech_ss(2))
                                        : &rech_Combo(1);
  } else if (Index == 1) {
    if (avant) vers = debut_visible ? static_cast<platform::ui::Control*>(&rech_ss(2)) : &rech_Combo(0);
    if (arriere) vers = &rech_Combo(0);
  }
  // For any other key the target is still null, and the key is left to the control.
  Recherche_Focus_Vers(vers, KeyCode);
}

// The title fields 0 and 1 take no keys of their own.
void principale::rech_ss_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t /*Shift*/) {
  if (Index < 2 || Recherche_Touche_Entree(KeyCode)) return;
  const bool avant = KeyCode == 39 || KeyCode == 40;
  const bool arriere = KeyCode == 37 || KeyCode == 38;
  platform::ui::Control* vers = nullptr;
  if (Index == 2) {
    if (avant) vers = rech_ss(3).Visible() ? static_cast<platform::ui::Control*>(&rech_ss(3)) : &rech_Combo(0);
    if (arriere) vers = &rech_Combo(1);
  } else if (Index == 3) {
    if (avant) vers = &rech_Combo(0);
    if (arriere) vers = rech_Combo(1).Visible() ? &rech_Combo(1) : &rech_Combo(0);
  }
  Recherche_Focus_Vers(vers, KeyCode);
}

bool principale::Recherche_Touche_Entree(std::int16_t& KeyCode) {
  // The key is recorded before anything else, so a key that no handler uses leaves a non-zero
  // value and its key-press passes. A true result tells the caller that Enter was consumed and the
  // search has run.
  Touche_Acceptee = KeyCode;
  if (KeyCode != platform::ui::vbKeyReturn) return false;
  Touche_Acceptee = 0;
  KeyCode = 0;
  fiche_rech_c_Click(0);
  return true;
}

void principale::Recherche_Focus_Vers(platform::ui::Control* vers, std::int16_t& KeyCode) {
  if (vers == nullptr) return;
  Touche_Acceptee = 0;
  KeyCode = 0;
  ::Focus_Donner(*vers);
}

void principale::fiche_rech_c_Click(std::int16_t i) {
  // Button 1 just opens the search tab; button 0 runs the search, and Enter calls it with the same
  // index.
  if (i == 1) {
    Onglet_Cle_Choisir("rechercher");
    return;
  }
  if (Bib_Ouverte[0] == nullptr) return;
  CLS_Bib_ouverture& bib = *Bib_Ouverte[0];
  platform::ui::TreeView& arbre = TreeView1(0);
  // The snapshot comes before the first change to the tree, so it holds the state from before the
  // old result family is removed.
  Memo_Prendre(0, "Recherche d'une famille");
  if (const std::vector<platform::ui::Node*> anciennes = arbre.Nodes().Tagged("Recherche"); !anciennes.empty()) {
    std::string nom = "Recherche";
    bib.Chemise_Supprime(nom, 1, &arbre, anciennes.front());
  }
  const std::int16_t p = Tag_Numero(rech_Combo(0).Tag());
  const std::int32_t type = Propriete_Existe(bib, p) ? bib.Propriete_type(p) : 0;
  const std::string propriete = rech_Combo(0).Text();
  const std::string choisi = rech_Combo(1).Text();
  const std::string debut = platform::vb::Trim(rech_ss(2).Text());
  std::int32_t conversion = Type_Fiche_De(type).conversion;
  Variant x, y;
  std::int16_t operateur = 0, propriete_fin = 0, operateur_fin = 0;
  std::string critere;
  switch (Genre_De(type)) {
    case Genre_Recherche::Nombre:
      // The typed text is converted according to the property's type, so that the query compares
      // values of the same kind.
      x = GESTWIN::Type_Conversion_valide(Variant(rech_ss(2).Text()), conversion);
      operateur = Tag_Numero(rech_Combo(1).Tag());
      critere = "Recherche des éléments qui répondent au critère " + propriete + " " + choisi + " " + debut;
      // A range runs as two conditions joined by "and".
      if (operateur == Operateur_Compris_Strict || operateur == Operateur_Compris) {
        const bool strict = operateur == Operateur_Compris_Strict;
        y = GESTWIN::Type_Conversion_valide(Variant(rech_ss(3).Text()), conversion);
        // The range codes 5 and 6 are replaced by pairs of simple operators on the same property.
        // Strictly between 10 and 20 becomes operator 1 with 10 and operator 3 with 20, that is
        // above 10 and below 20; the inclusive range uses 2 and 4.
        operateur = strict ? 1 : 2;
        propriete_fin = p;
        operateur_fin = strict ? 3 : 4;
        critere += " et " + platform::vb::Trim(rech_ss(3).Text());
      }
      break;
    case Genre_Recherche::Texte:
      x = GESTWIN::Type_Conversion_valide(Variant(rech_ss(2).Text()), conversion);
      // Row 0 leaves the operator at its initial 0, equality; row 1 needs the code for contained
      // text.
      if (rech_Combo(1).ListIndex() == 0) {
        critere = "Recherche des éléments dont leur propriété " + propriete + " ont pour valeur '" + debut + "'.";
      } else if (rech_Combo(1).ListIndex() == 1) {
        operateur = Operateur_Contient;
        critere = "Recherche des éléments qui comporte le texte '" + debut + "' dans la propriété " + propriete + ".";
      } else {
        platform::app::MsgBox("Err : principale / Rech_c_click() / CP 03");
        return;
      }
      break;
    case Genre_Recherche::Liste: {
      // No value chosen: no code to search for.
      if (rech_Combo(1).ListIndex() < 0) return;
      const std::string codes = bib.QCM_Liste(0, bib.Propriete_affichage_format(p), ";");
      // Combo rows count from 0 and fields from 1, so row 2 reads the third code. This relies on
      // the codes coming in the same order as the labels that filled the combo.
      const double code = platform::vb::Val(
          GESTDDE::Champ_Extrait(codes, static_cast<std::int16_t>(rech_Combo(1).ListIndex() + 1), ";"));
      // A code no record can hold is searched as it is, and found nowhere.
      const std::optional<std::int16_t> entier = platform::vb::WholePart<std::int16_t>(code);
      x = entier.has_value() ? Variant(*entier) : Variant(code);
      critere = "Recherche des éléments dont leur propriété " + bib.Propriete_designation(p) + " a la valeur '" +
                choisi + "'";
      break;
    }
    case Genre_Recherche::Aucun:
      platform::app::MsgBox("Err : principale / Rech_c_click() / CP 04");
      return;
  }
  // Outside a range the second condition stays blank: property 0, an empty value and operator 0.
  const std::string liste = bib.Element_Liste_Retourne(1, ";", p, x, operateur, propriete_fin, y, operateur_fin);
  platform::ui::Node* racine = nullptr;
  // The first node without a parent is passed as the place for the new family; in an empty tree it
  // stays null.
  for (std::int32_t k = 1; k <= arbre.Nodes().Count() && racine == nullptr; ++k) {
    if (arbre.Nodes()(k).Parent() == nullptr) racine = &arbre.Nodes()(k);
  }
  bib.Chemise_Nouvelle("Recherche", critere, 1, liste, &arbre, racine);
  const std::int16_t trouves = GESTDDE::Champ_Nombre(liste, ";");
  const std::string compte = trouves == 0   ? " Aucun élément trouvé."
                             : trouves == 1 ? " Un seul élément trouvé."
                                            : Texte_Nombre(trouves) + " éléments trouvés.";
  GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information,
                              "La recherche demandée a été placée dans la famille 'Recherche' :" + compte);
  // The pane's family and element are replaced together, so that no element of the family shown
  // before stays current beside the results.
  Famille_Courante[0] = "Recherche";
  Element_Courant[0] = "";
  std::int16_t aucun = 0;
  std::string famille = "Recherche";
  // The element number is 0 because the family itself is to be activated, and the tree takes the
  // focus only when a line was found.
  if (bib.Arbre_active_ligne(arbre, aucun, famille) > 0) ::Focus_Donner(arbre);
  // The pane shows the family of the results that the tree now names.
  std::int16_t pane = 0;
  Affiche_donnee(pane);
}
