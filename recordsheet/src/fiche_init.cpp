// The build of the record sheet from the definitions of the catalogue's first table.
#include "catalogue/parametre_catalogue.h"
#include "codes_table.h"
#include "recordsheet/fiche.h"
#include "recordsheet/types_fiche.h"

#include "catalogue/type_propriete.h"
#include "framework/drapeaux_programme.h"
#include "framework/gestdde.h"
#include "framework/gestwin.h"
#include "platform/app/interaction.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

namespace {

using platform::vb::Variant;

// Unite_Texte labels this unit itself; other units get their label from GESTWIN.
constexpr std::int16_t Unite_Euro = 300;

// A slot takes the first property found; a surplus one shows its box.
void Ranger(std::int16_t i, std::int16_t& premier, std::int16_t* second, const char* boite) {
  // A slot holding 0 is free, so the slots must be cleared before the scan. Detail links at
  // properties 4, 7 and 9 put 4 in the first slot and 7 in the second, and 9 brings the box. A
  // null second means that one slot is all there is.
  if (premier == 0) {
    premier = i;
  } else if (second != nullptr && *second == 0) {
    *second = i;
  } else {
    platform::app::MsgBox(boite);
  }
}

// A number in the language's text form: a blank before a number that is not negative.
std::string Nombre_Texte(std::int32_t n) { return platform::vb::Str(Variant(n)); }

// The labels of a value list, one per item.
void Liste_Remplir(platform::ui::ComboBox& combo, CLS_Bib_ouverture& bib, const std::string& nom) {
  combo.Clear();
  // Column 1 holds the labels; Fiche_Combo_Affiche looks up the codes in column 0 by the same
  // rank.
  const std::string libelles = bib.QCM_charge(nom, 1, ";");
  const std::int16_t nombre = GESTDDE::Champ_Nombre(libelles, ";");
  for (std::int16_t k = 1; k <= nombre; ++k) combo.AddItem(GESTDDE::Champ_Extrait(libelles, k, ";"));
}

}  // namespace

// Lists the codes of whichever table is open, so a caller that wants a linked table opens it first
// and calls Premiere_Table afterwards. Filling and displaying a combo both go through this order,
// which is what ties an item's index to its code.
std::vector<std::int16_t> Codes_Table(CLS_Bib_ouverture& bib) {
  const std::string liste = bib.Element_Liste_Retourne(1, ";", 1, Variant(std::int16_t{0}), 1, 0, Variant(), 0);
  std::vector<std::int16_t> codes;
  const std::int16_t nombre = GESTDDE::Champ_Nombre(liste, ";");
  for (std::int16_t k = 1; k <= nombre; ++k) codes.push_back(Tag_Numero(GESTDDE::Champ_Extrait(liste, k, ";")));
  return codes;
}

void Premiere_Table(CLS_Bib_ouverture& bib) {
  std::int16_t table = 0;
  bib.Fichier_Propriete_charge("", table);
}

// The order matters: the scan stores the property numbers that Onglets_Retirer and
// Entete_Detail_Construire then test. Onglets_Retablir notes the selected tab before it rebuilds
// them all, and Onglet_Remontrer selects it again once the unused ones are gone.
void Fiche::Fiche_init(CLS_Bib_ouverture& bib) {
  // The sheet is set up again for another catalogue, whose scan would otherwise find the slots
  // already taken.
  Liaison_Detail = Liaison_Detail2 = Liaison_Famille = Liaison_Famille2 = Propriete_Image = Propriete_Prix = 0;
  for (std::int16_t i = 1; i <= bib.Propriete_Nombre(); ++i) {
    // A hidden property takes no slot, so a catalogue whose picture property is hidden counts as
    // having none.
    if (!bib.Propriete_visible(i)) continue;
    switch (bib.Propriete_type(i)) {
      case Type_Image:
        Ranger(i, Propriete_Image, nullptr, "Err : Gestion_commune / Fiche_init / CP 02 / 2 liaisons !");
        break;
      case Type_Lien_Detail:
        Ranger(i, Liaison_Detail, &Liaison_Detail2, "Err : Gestion_commune / Fiche_init / CP 04 / 3 liaisons !");
        break;
      case Type_Lien_Famille:
        Ranger(i, Liaison_Famille, &Liaison_Famille2, "Err : Gestion_commune / Fiche_init / CP 05 / 3 familles !");
        break;
      default:
        // The price has no type of its own here and is recognised by its name, in upper or lower
        // case.
        if (platform::vb::UCase(bib.Propriete_designation(i)) == "PRIX") {
          Ranger(i, Propriete_Prix, nullptr, "Err : Gestion_commune / Fiche_init / CP 03 / 2 liaisons !");
        }
        break;
    }
  }
  c_.saisie_c(0).Visible(Liaison_Detail > 0);
  c_.Menu_rien0.Visible(Liaison_Detail > 0);
  Premiere_Table(bib);
  Onglets_Retablir();
  Onglets_Retirer();
  Fiche_Combo_init(c_.fiche_combo, bib);
  Saisie_Champs_init(c_.Saisie1, bib);
  Fiche_Check_init(c_.Fiche_Check, bib);
  Recherche_Liste_Remplir(bib);
  Entete_Detail_Construire(bib);
  c_.fiche_text.Visible(Tag_Numero(c_.fiche_text.Tag()) > 0);
  Parametre_Liste_Remplir(bib);
  Modification_Multiple_Montrer(bib);
  Onglet_Remontrer();
}

// A tab removed for one catalogue comes back for the next.
void Fiche::Onglets_Retablir() {
  platform::ui::TabCollection& onglets = c_.onglet.Tabs();
  const platform::ui::Tab* choisi = c_.onglet.SelectedItem();
  // The key is copied before Clear, because the tab that choisi points to does not outlive it.
  onglet_montre_ = choisi != nullptr ? choisi->Key() : "";
  onglets.Clear();
  for (const Onglet_Dessin& dessin : c_.onglets_dessin) {
    onglets.Add(-1, dessin.cle, dessin.legende).ToolTipText(dessin.bulle);
  }
}

void Fiche::Onglet_Remontrer() {
  platform::ui::TabCollection& onglets = c_.onglet.Tabs();
  const platform::ui::Tab* choisi = c_.onglet.SelectedItem();
  // Nothing to do if no tab was selected before, none is left, or the right one is already in
  // front. Past this test there is at least one tab.
  if (onglet_montre_.empty() || onglets.Count() == 0 || (choisi != nullptr && choisi->Key() == onglet_montre_)) return;
  for (std::int16_t k = 1; k <= onglets.Count(); ++k) {
    if (onglets(k).Key() == onglet_montre_) {
      onglets(k).Selected(true);
      return;
    }
  }
  // The tab shown before does not exist for this catalogue, so the first one takes its place.
  onglets(1).Selected(true);
}

void Fiche::Onglets_Retirer() {
  platform::ui::TabCollection& onglets = c_.onglet.Tabs();
  bool retire = true;
  while (retire) {
    retire = false;
    for (std::int16_t k = 1; k < onglets.Count(); ++k) {
      const std::string& cle = onglets(k).Key();
      if ((cle == "Graphique" && Propriete_Image == 0) || (cle == "Details" && Liaison_Detail == 0) ||
          (cle == "Devis" && Propriete_Prix == 0)) {
        onglets.Remove(k);
        retire = true;
        // A removal moves the later tabs forward by one, so the scan starts over. With Graphique
        // at 2 and Details at 3, removing Graphique puts Details at 2, which a scan going on at 3
        // would miss.
        break;
      }
    }
  }
}

void Fiche::Saisie_Champs_init(Fiche_Controles::Tableau<platform::ui::Saisie>& controles, CLS_Bib_ouverture& bib) {
  for (platform::ui::Saisie* champ : controles.Elements()) {
    const std::int16_t n = Tag_Numero(champ->Tag());
    // A negative tag marks a field tied to no property: it is shown as it is. A tag of 0, or one
    // past the last property, hides the field below.
    if (n < 0) {
      champ->Visible(true);
      continue;
    }
    if (!Propriete_Existe(bib, n) || !bib.Propriete_visible(n)) {
      champ->Visible(false);
      continue;
    }
    champ->Intitule(bib.Propriete_designation(n));
    champ->ToolTipText(bib.Propriete_designation_longue(n));
    champ->unite(Unite_Texte(bib.Propriete_unite(n)));
    if (!champ->style_titre()) {
      champ->Format(bib.Propriete_saisie(n));
      champ->Format_affichage(bib.Propriete_affichage_format(n));
    }
    // The width of a text property is the number of characters the field accepts.
    if (bib.Propriete_type(n) == Type_Texte) champ->MaxLength(bib.Propriete_position_largeur(n));
    champ->Visible(true);
  }
}

std::string Fiche::Unite_Texte(std::int16_t unite) const {
  return unite == Unite_Euro ? "Euro" : GESTWIN::Unite_lbl(unite);
}

// Items are added in the order of the codes, and Fiche_Combo_Affiche relies on it to turn a stored
// code into an index. The guard covers the whole fill.
void Fiche::Fiche_Combo_init(Fiche_Controles::Tableau<platform::ui::ComboBox>& controles, CLS_Bib_ouverture& bib) {
  const Chargement_Fiche_Garde chargement;
  for (platform::ui::ComboBox* combo : controles.Elements()) {
    const std::int16_t n = Tag_Numero(combo->Tag());
    if (n < 0) {
      // "-2;ZONE": the list named after the number and one separator.
      const std::string nombre = platform::vb::CStr(Variant(n));
      // For "-2;ZONE" the number is two characters long, so the name is taken from character 4 and
      // gives "ZONE".
      Liste_Remplir(*combo, bib, platform::vb::Mid(platform::vb::LTrim(combo->Tag()), platform::vb::Len(nombre) + 2));
      combo->Visible(true);
      continue;
    }
    if (!Propriete_Existe(bib, n)) {
      combo->Visible(false);
      continue;
    }
    if (!bib.Propriete_visible(n)) {
      combo->Visible(false);
      continue;
    }
    // Undoes the disabling that the default case may have left from an earlier catalogue.
    combo->Enabled(true);
    const std::string format = bib.Propriete_affichage_format(n);
    switch (Type_Fiche_De(bib.Propriete_type(n)).genre) {
      case Genre_Controle::Liste:
        Liste_Remplir(*combo, bib, format);
        break;
      case Genre_Controle::Lien_Detail: {
        // Which property labels the linked records is a parameter of the catalogue, read before
        // the linked table is opened.
        const auto montree = static_cast<std::int16_t>(
            platform::vb::Val(platform::vb::CStr(bib.Parametrage_get(Parametre_Libelle_Detail, 0))));
        std::int16_t table = 0;
        combo->Clear();
        if (bib.Fichier_Propriete_charge(format, table)) {
          for (std::int16_t code : Codes_Table(bib)) {
            std::int32_t enregistrement = 0;
            combo->AddItem(platform::vb::CStr(bib.Element_Charge(montree, Variant(code), enregistrement)));
          }
        }
        // The tooltip below and the next combo read property definitions, which must again be
        // those of the first table.
        Premiere_Table(bib);
        break;
      }
      case Genre_Controle::Lien_Famille: {
        std::int16_t table = 0;
        combo->Clear();
        // The tag starts again from the number, so codes of an earlier fill are dropped and
        // Tag_Numero can still read it. Property 5 with codes 12 and 15 gives " 5;12;15;", the
        // blank coming from Nombre_Texte.
        std::string tag = Nombre_Texte(n) + ";";
        if (bib.Fichier_Propriete_charge(format, table)) {
          for (std::int16_t code : Codes_Table(bib)) {
            tag += std::to_string(code) + ";";
            std::int32_t enregistrement = 0;
            combo->AddItem(platform::vb::CStr(bib.Element_Charge(3, Variant(code), enregistrement)));
          }
        }
        combo->Tag(tag);
        Premiere_Table(bib);
        break;
      }
      default:
        // A type with no list to offer keeps its combo on the sheet, but empty and disabled.
        combo->Clear();
        combo->Enabled(false);
        break;
    }
    combo->ToolTipText(bib.Propriete_designation_longue(Tag_Numero(combo->Tag())));
    combo->Visible(true);
  }
}

void Fiche::Fiche_Check_init(Fiche_Controles::Tableau<platform::ui::CheckBox>& controles, CLS_Bib_ouverture& bib) {
  for (platform::ui::CheckBox* case_ : controles.Elements()) {
    const std::int16_t n = Tag_Numero(case_->Tag());
    // Unlike the fields and combos, a check box with a negative tag gets no exception and is
    // hidden.
    const bool montree = Propriete_Existe(bib, n) && bib.Propriete_visible(n);
    if (montree) {
      case_->Caption(bib.Propriete_designation(n));
      case_->ToolTipText(bib.Propriete_designation_longue(n));
    }
    case_->Visible(montree);
  }
}

void Fiche::Recherche_Liste_Remplir(CLS_Bib_ouverture& bib) {
  platform::ui::ComboBox& liste = c_.rech_Combo(0);
  liste.Clear();
  for (std::int16_t i = 1; i <= bib.Propriete_Nombre(); ++i) {
    // Skipped properties make the rank in this list differ from the property number: with property
    // 1 hidden and 2 searchable, index 0 stands for property 2.
    if (bib.Propriete_visible(i) && Type_Fiche_De(bib.Propriete_type(i)).cherchable) {
      liste.AddItem(bib.Propriete_designation(i));
    }
  }
  if (liste.ListCount() > 0) liste.ListIndex(0);
}

void Fiche::Entete_Detail_Construire(CLS_Bib_ouverture& bib) {
  // Cleared before the test, so that a catalogue without a detail link does not keep the columns
  // of the previous one.
  Entete_Detail.clear();
  if (Liaison_Detail <= 0) return;
  std::int16_t table = 0;
  if (bib.Fichier_Propriete_charge(bib.Propriete_affichage_format(Liaison_Detail), table)) {
    platform::ui::Grid& grille = c_.vaSpread1;
    grille.Row(0);
    std::int32_t colonnes = 0;
    for (std::int16_t j = 1; j <= bib.Propriete_Nombre(); ++j) {
      if (!bib.Propriete_visible(j) || bib.Propriete_affichage_largeur(j) <= 0) continue;
      ++colonnes;
      // The column must exist before Col can select it, so the grid grows as needed.
      if (grille.MaxCols() < colonnes) grille.MaxCols(colonnes);
      grille.Col(colonnes);
      grille.Text(bib.Propriete_designation(j));
      // One entry per grid column, in column order and closed by a tab: number, long name, entry
      // format and name, each followed by a semicolon. The numbers carry a leading blank, so
      // property 3 begins with " 3;".
      Entete_Detail += Nombre_Texte(j) + ";" + bib.Propriete_designation_longue(j) + ";" +
                       Nombre_Texte(bib.Propriete_saisie(j)) + ";" + bib.Propriete_designation(j) + ";\t";
    }
    // Cuts off the columns left over from a catalogue that had more of them.
    grille.MaxCols(colonnes);
  }
  Premiere_Table(bib);
}

void Fiche::Parametre_Liste_Remplir(CLS_Bib_ouverture& bib) {
  platform::ui::ComboBox& listes = c_.param_Combo(0);
  listes.Clear();
  // This entry takes index 0, so the first list gets index 1 and Parametre_Liste_Affiche can use
  // the index directly as a field number counted from 1.
  listes.AddItem("Aucun");
  const std::string titres = bib.QCM_Liste(1, "", ";");
  const std::int16_t nombre = GESTDDE::Champ_Nombre(titres, ";");
  for (std::int16_t k = 1; k <= nombre; ++k) listes.AddItem(GESTDDE::Champ_Extrait(titres, k, ";"));
  listes.ListIndex(0);
}

void Fiche::Modification_Multiple_Montrer(CLS_Bib_ouverture& bib) {
  bool montre = false;
  // One visible property with the option is enough, and the scan stops there.
  for (std::int16_t i = 1; i <= bib.Propriete_Nombre() && !montre; ++i) {
    montre = bib.Propriete_visible(i) && bib.Propriete_Option_general_test(i, 1);
  }
  c_.c_aide(2).Visible(montre);
  c_.aide_lbl(2).Visible(montre);
}
