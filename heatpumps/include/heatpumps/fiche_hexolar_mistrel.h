#pragma once
// The record sheet of the older lineage, shared by Hexolar and Mistrel: its own fields and
// combos (fiche_hexolar_mistrel_champs.cpp, fiche_hexolar_mistrel_combos.cpp), set-up
// (fiche_hexolar_mistrel_init.cpp) and page resize (fiche_hexolar_mistrel_resize.cpp);
// the rest is the template's.

#include "platform/ui/menu.h"
#include "recordsheet/fiche.h"

#include <cstdint>
#include <optional>
#include <string>

// The program whose sheet it is: Mistrel shows the detail-line menu items with a detail link.
enum class Programme_Fiche : std::int8_t { Hexolar, Mistrel };

// The context-menu items of the detail lines, which the main window owns.
struct Menus_Detail {
  platform::ui::Menu& Menu_ajouter_detail;
  platform::ui::Menu& Menu_supprimer_detail;
};

class Fiche_Hexolar_Mistrel : public Fiche {
 public:
  Fiche_Hexolar_Mistrel(Fiche_Controles controles, Menus_Detail menus, Programme_Fiche programme);

  void Fiche_init(CLS_Bib_ouverture& bib) override;
  // The unit table of these programs alone.
  std::string Unite_Texte(std::int16_t unite) const override;
  // Leaves the store on the table it found current.
  void Fiche_Combo_init(Fiche_Controles::Tableau<platform::ui::ComboBox>& controles, CLS_Bib_ouverture& bib) override;
  void Fiche_Combo_Affiche(platform::ui::ComboBox& combo, CLS_Bib_ouverture& bib, std::int16_t element,
                           std::int32_t enregistrement) override;
  // Property 2 is no département number here: Hexolar refuses a code in use, Mistrel's store
  // gives it another one.
  bool Saisie_Refusee(CLS_Bib_ouverture&, std::int16_t, const std::string&) override { return false; }
  // Pages 0 to 6 are frames of the sheet; Mistrel's station pages -1 and -2 have nothing to fit.
  void fiche_resize(std::int16_t& page) override;

  // The lineage's names for what the set-up keeps, on the template's slots that the detail
  // grid and the exchange read.
  std::int16_t& Prop_Detail_1 = Liaison_Detail;
  std::int16_t& Prop_Detail_2 = Liaison_Detail2;
  std::int16_t& Prop_Image = Propriete_Image;
  std::string& Colonnes_Detail = Entete_Detail;

 protected:
  // Page 0's combos keep 400 twips on the right; a size below 0 is not applied.
  Regles_Ajustement Ajustement() const override;
  // The value that a control stores for the property: a list combo the list's code of the
  // chosen text, a check box 0 or 1, a field or another combo its text; none for a combo
  // without a chosen entry.
  static std::optional<platform::vb::Variant> Valeur_Controle(CLS_Bib_ouverture& bib, platform::ui::Control& controle,
                                                              std::int16_t propriete);
  // Writes the value into the element, then shows in a field what the element holds: the
  // store's "UNIQUE" rule may have replaced it. False when the store refused it.
  bool Champ_Enregistrer(CLS_Bib_ouverture& bib, platform::ui::Control& controle, std::int16_t element,
                         std::int16_t propriete, const platform::vb::Variant& valeur);

 private:
  void Menus_Detail_Montrer();
  void Bouton_Choix_Montrer(CLS_Bib_ouverture& bib);
  void Onglet_DM_Retirer(CLS_Bib_ouverture& bib);

  Menus_Detail menus_;
  Programme_Fiche programme_;
};
