#pragma once
// The three editors on their demo catalogues with pane 0 shown as the table of one family,
// the in-place editor opened as a person opens it: two clicks at the cell of the row.

#include "editeurs_demo.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/dialecte_catalogue.h"
#include "framework/gestwin.h"
#include "framework/numero_texte.h"
#include "platform/ui/keys.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "test_support/scoped_decimal_separator.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

// An editor, the family its table shows and the captions of its columns.
struct Editeur_Tableau {
  std::string nom;
  const Programme_Demo* programme;
  Dialecte_Catalogue dialecte;
  std::string famille;       // the family node's text
  std::string code;          // the column of property 2
  std::string texte;         // a text column
  std::string nombre;        // a column of a real
  std::string tenu_message;  // how the status bar begins on a code held by another element
};

inline void PrintTo(const Editeur_Tableau& cas, std::ostream* os) { *os << cas.nom; }

inline const Editeur_Tableau kEditeurs_Tableau[] = {
    {"Dovrane", &kDovrane, Dialecte_Dovrane(), "Bretagne", "Numéro", "Nom", "Température extérieure",
     "Le numéro de département saisi est déjà utilisé !"},
    {"Hexolar", &kHexolar, Dialecte_Hexolar(), "Résidentiel", "Code", "Désignation", "Temp. ext 1",
     "Le code saisi est déjà utilisé !"},
    {"Mistrel", &kMistrel, Dialecte_Mistrel(), "Littoral", "Code", "Nom", "Temp. ext.", "La valeur '"},
};

// The editor's panel lies over the table it edits, its value box over its choice list.
inline const platform::ui::layout::Rules kEditeur{
    {{"fond", "fond_saisie"}, {"Saisie_texte", "Saisie_List"}, {"fiche", "onglet"}, {"DETAIL", "onglet"},
     {"Fiche_intro", "onglet"}, {"Fiche_intro", "fiche"}}};

// On a French engineer's machine, whose decimal separator is the comma.
class EditeurTableauTest_Base : public FenetreDemoTest {
 protected:
  EditeurTableauTest_Base() { GESTWIN::Separateur_Decimal_Oublier(); }
  ~EditeurTableauTest_Base() override { GESTWIN::Separateur_Decimal_Oublier(); }

  // Starts the editor and shows its family as pane 0's table.
  void Ouvrir(const Editeur_Tableau& cas, const std::function<void()>& preparer = {}) {
    cas_ = &cas;
    Demarrer(*cas.programme, "", preparer);
    Bouton_Cliquer("tableau");
    platform::ui::simulated_user::ClickNode(fenetre->TreeView1(0), Noeud(cas.famille));
    ASSERT_GE(Vue().ListItems().Count(), 2);
  }

  platform::ui::ListView& Vue() { return fenetre->ListView1(0); }
  CLS_Bib_ouverture& Magasin() { return *fenetre->Bib_Ouverte[0]; }
  std::string Etat() const { return fenetre->StatusBar1.Panels()(3).Text(); }

  std::int16_t Colonne(const std::string& legende) {
    for (std::int16_t k = 1; k <= Vue().ColumnHeaders().Count(); ++k) {
      if (Vue().ColumnHeaders()(k).Text() == legende) return k;
    }
    ADD_FAILURE() << "no column " << legende;
    return 1;
  }
  std::int16_t Propriete(const std::string& legende) { return Numero(Vue().ColumnHeaders()(Colonne(legende)).Tag()); }
  std::string Code_Rangee(std::int32_t ligne) { return Vue().ListItems()(ligne).Tag(); }
  std::string Cellule(std::int32_t ligne, std::int16_t colonne) {
    platform::ui::ListItem& rangee = Vue().ListItems()(ligne);
    return colonne == 1 ? rangee.Text() : rangee.SubItems(static_cast<std::int16_t>(colonne - 1));
  }

  // Two clicks at the middle of the cell: the row becomes current, then the editor opens.
  void Editer(std::int32_t ligne, const std::string& legende) {
    for (int k = 0; k < 2; ++k) {
      const auto [x, y] = platform::ui::simulated_user::CellPoint(Vue(), Vue().ListItems()(ligne), Colonne(legende));
      platform::ui::simulated_user::ClickAt(Vue(), x, y);
    }
    ASSERT_TRUE(fenetre->fond_saisie.Visible());
    ASSERT_TRUE(fenetre->Saisie_texte.Visible());
  }
  // What is typed replaces the selected value.
  void Taper(const std::string& texte) { platform::ui::simulated_user::Type(fenetre->Saisie_texte, texte); }

  static std::string Texte_De(CLS_Bib_ouverture& bib, const std::string& code, std::int16_t p) {
    std::int32_t enregistrement = 0;
    return platform::vb::Trim(platform::vb::CStr(bib.Element_Charge(p, platform::vb::Variant(Numero(code)), enregistrement)));
  }
  std::string Valeur_Texte(const std::string& code, std::int16_t p) { return Texte_De(Magasin(), code, p); }
  double Valeur_Nombre(const std::string& code, std::int16_t p) {
    std::int32_t enregistrement = 0;
    return Magasin().Element_Charge(p, platform::vb::Variant(Numero(code)), enregistrement).NumberValue();
  }

  // Pane 0's catalogue saved to its file and read again by a store of its own.
  void Relire(const std::function<void(CLS_Bib_ouverture&)>& lire) {
    std::string fichier = Magasin().fichier_stockage();
    ASSERT_TRUE(Magasin().Fichier_base_enregistre(fichier));
    CLS_Bib_ouverture relu(cas_->dialecte);
    ASSERT_TRUE(relu.Fichier_base_ouvre(fichier, Magasin().Code_bibliotheqUE(), false));
    lire(relu);
  }

  test_support::ScopedDecimalSeparator virgule_{','};
  const Editeur_Tableau* cas_ = nullptr;
};

class EditeurTableauTest : public EditeurTableauTest_Base, public testing::WithParamInterface<Editeur_Tableau> {};
