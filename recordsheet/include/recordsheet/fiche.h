#pragma once
// The record-sheet services: the build of the sheet from the catalogue's definitions
// (fiche_init.cpp), its display (fiche_affiche.cpp, fiche_intro.cpp), the save of a field
// (fiche_saisie.cpp), the keyboard moves between fields (fiche_navigation.cpp) and the
// sizing of a page (fiche_resize.cpp). Hexolar and Mistrel replace the virtual ones.
//
// The properties that play a special role are kept between two builds: the display, the
// detail grid and the element exchange read them.

#include "catalogue/cls_bib_ouverture.h"
#include "framework/focus_controle.h"
#include "recordsheet/fiche_controles.h"

#include <cstdint>
#include <string>

class Fiche {
 public:
  explicit Fiche(Fiche_Controles controles);
  virtual ~Fiche();
  Fiche(const Fiche&) = delete;
  Fiche& operator=(const Fiche&) = delete;

  Fiche_Controles& Controles() { return c_; }

  // Build.
  virtual void Fiche_init(CLS_Bib_ouverture& bib);
  void Saisie_Champs_init(Fiche_Controles::Tableau<platform::ui::Saisie>& controles, CLS_Bib_ouverture& bib);
  // The unit a field shows for a property's unit code: the template writes "Euro" for 300.
  virtual std::string Unite_Texte(std::int16_t unite) const;
  virtual void Fiche_Combo_init(Fiche_Controles::Tableau<platform::ui::ComboBox>& controles, CLS_Bib_ouverture& bib);
  virtual void Fiche_Check_init(Fiche_Controles::Tableau<platform::ui::CheckBox>& controles, CLS_Bib_ouverture& bib);

  // Display.
  virtual void Fiche_Affiche(std::int16_t pane, std::int16_t& element, const std::string& famille,
                             std::int16_t table, CLS_Bib_ouverture& bib);
  virtual void Element_Affiche(std::int16_t pane, std::int16_t& element, const std::string& famille,
                               std::int16_t table, CLS_Bib_ouverture& bib);
  void Intro_Affiche(std::int16_t pane, CLS_Bib_ouverture& bib);
  void Saisie_Champs_Affiche(CLS_Bib_ouverture& bib, std::int32_t& enregistrement,
                             Fiche_Controles::Tableau<platform::ui::Saisie>& controles);
  // Writes the stored value of the field's property into that one field.
  void Saisie_Champ_Affiche(CLS_Bib_ouverture& bib, std::int32_t enregistrement, platform::ui::Saisie& champ);
  virtual void Fiche_Combo_Affiche(platform::ui::ComboBox& combo, CLS_Bib_ouverture& bib, std::int16_t element,
                                   std::int32_t enregistrement);
  void Fiche_Dessin_Affiche(CLS_Bib_ouverture& bib, platform::ui::Image& image, std::int16_t element,
                            std::int16_t propriete);
  // Fills the detail grid with the element's lines. Hexolar's does nothing; Mistrel's
  // element display fills its two linked rows.
  virtual void Details_Affiche(CLS_Bib_ouverture& bib, std::int16_t element);
  // Prepares the page of the clicked tab; Hexolar's and Mistrel's replace it.
  virtual void Onglet_Affiche(std::int16_t position, CLS_Bib_ouverture& bib, std::int16_t& element,
                              const std::string& famille);
  // Gives the focus to the field of the property that the element nodes show (the family's,
  // or the complete list's), or to its combo.
  void Champ_Principal_Focus(CLS_Bib_ouverture& bib, const std::string& famille);
  void Parametre_Liste_Affiche(std::int16_t combo, CLS_Bib_ouverture& bib);

  // The saver of a changed field, combo or check box that the window's handlers call:
  // the template's goes to the savers below by the control's kind. Hexolar's and Mistrel's
  // `Saisie_enregistre` replace it. False when nothing was saved.
  virtual bool Saisie_enregistre(CLS_Bib_ouverture& bib, platform::ui::Control& controle, std::int16_t& element);
  // Whether the sheet refuses that text for the property, said in the status bar; the
  // table's in-place editor asks it too. The template refuses a département number in use.
  virtual bool Saisie_Refusee(CLS_Bib_ouverture& bib, std::int16_t propriete, const std::string& texte);
  // Once a typed text is saved as `enregistree`: says so where the store gave another value
  // than the one typed. The template's store gives none; Mistrel's says it on the status bar.
  virtual void Valeur_Remplacee_Signaler(CLS_Bib_ouverture& /*bib*/, std::int16_t /*propriete*/,
                                         const std::string& /*tape*/, const std::string& /*enregistree*/) {}
  // Field entry: false when the value was refused (the field then shows the stored one).
  bool Fiche_Saisie_Enregistre(CLS_Bib_ouverture& bib, platform::ui::Saisie& champ, std::int16_t& element);
  bool Fiche_Saisie_Enregistre(CLS_Bib_ouverture& bib, platform::ui::ComboBox& combo, std::int16_t& element);
  bool Fiche_Check_Enregistre(CLS_Bib_ouverture& bib, platform::ui::CheckBox& case_, std::int16_t& element);
  void Parametre_Saisie_Change() {}

  // Keyboard moves between the fields; the result goes to Touche_Acceptee. Hexolar's and
  // Mistrel's follow their own field orders.
  virtual std::int16_t SaisieTexte_keydown(platform::ui::Control& controle, std::int16_t& KeyCode, std::int16_t Shift);

  // Resizing of one page, by the lineage's rules.
  virtual void fiche_resize(std::int16_t& page);

  // Set by Fiche_init.
  std::int16_t Liaison_Detail = 0;
  std::int16_t Liaison_Detail2 = 0;
  std::int16_t Liaison_Famille = 0;
  std::int16_t Liaison_Famille2 = 0;
  std::int16_t Propriete_Image = 0;
  std::int16_t Propriete_Prix = 0;
  std::string Entete_Detail;

 protected:
  // What the lineages' page fits differ in: the right margin of page 0's combos, and whether
  // a size the fit would make negative leaves the control as it is (else the picture takes it
  // and the detail grid's height stops at 0).
  struct Regles_Ajustement {
    float marge_combos = 450;
    bool taille_negative_laissee = false;
  };
  virtual Regles_Ajustement Ajustement() const { return {}; }
  // Refuses, said in the status bar with `message`, a text of `propriete` that another element
  // holds when `propriete` is the catalogue's one property of values in use once.
  bool Valeur_Tenue_Refusee(CLS_Bib_ouverture& bib, std::int16_t propriete_unique, std::int16_t propriete,
                            const std::string& texte, const std::string& message);
  // Hides the intro panel and fills the fields and the text box with the element's values;
  // the element's record number, 0 for none.
  std::int32_t Champs_Afficher(CLS_Bib_ouverture& bib, std::int16_t element);
  // The page of the design's tab at `position` (1 "Techniques", 2 "Graphique", 3 "rechercher"):
  // its status text and focus.
  void Page_Affiche(std::int16_t position, CLS_Bib_ouverture& bib, std::int16_t& element, const std::string& famille);
  void Onglets_Retablir();
  void Onglets_Retirer();
  // After the tabs are rebuilt, the tab that was selected is again, or the first one when it
  // is gone: its click shows its page, so that the selected tab and the page shown agree.
  void Onglet_Remontrer();
  void Recherche_Liste_Remplir(CLS_Bib_ouverture& bib);
  void Entete_Detail_Construire(CLS_Bib_ouverture& bib);
  void Parametre_Liste_Remplir(CLS_Bib_ouverture& bib);
  void Modification_Multiple_Montrer(CLS_Bib_ouverture& bib);
  bool Enregistrer(CLS_Bib_ouverture& bib, std::int16_t element, std::int16_t propriete,
                   const platform::vb::Variant& valeur, bool avec_arbre);
  // The field, combo or text box of the property, for the keyboard moves.
  std::int16_t Deplacer_Vers(std::int16_t position, std::int16_t& KeyCode, std::int16_t Shift);

  Fiche_Controles c_;

 private:
  std::string onglet_montre_;  // the key of the tab selected when the tabs were rebuilt
};

// A control's Tag read as a number: its leading number, 0 when none.
std::int16_t Tag_Numero(const std::string& tag);
// Whether the number names a property of the current table.
bool Propriete_Existe(CLS_Bib_ouverture& bib, std::int16_t n);
