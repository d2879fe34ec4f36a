// A command that changes nothing takes no undo snapshot, in the three editors on their demo
// catalogues: each row makes a real change, then runs a command that changes nothing, then
// "Annuler" gives back the state before the real change, in the working catalogue and in the
// saved one read again.
#include "editeur_tableau_fixture.h"

#include "platform/app/interaction.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;

class SansChangementTest;

struct Commande_Cas {
  std::string nom;
  // Whether the row runs in this editor.
  std::function<void(SansChangementTest&)> preparer = [](SansChangementTest&) {};
  std::function<void(SansChangementTest&)> changer;
  std::function<void(SansChangementTest&)> rien;
  // The value the row follows, read from a store.
  std::function<std::string(SansChangementTest&, CLS_Bib_ouverture&)> lire;
};

inline void PrintTo(const Commande_Cas& cas, std::ostream* os) { *os << cas.nom; }

class SansChangementTest : public EditeurTableauTest_Base,
                           public testing::WithParamInterface<std::tuple<Editeur_Tableau, Commande_Cas>> {
 public:
  using EditeurTableauTest_Base::boxes;
  using EditeurTableauTest_Base::Editer;
  using EditeurTableauTest_Base::fenetre;
  using EditeurTableauTest_Base::Taper;

  const Editeur_Tableau& Editeur() const { return std::get<0>(GetParam()); }
  std::string Code() { return code_; }
  std::string Texte_Rangee(CLS_Bib_ouverture& bib) { return Texte_De(bib, code_, Propriete(Editeur().texte)); }
  void Touche(std::int16_t code) { user::PressKeyInWindow(*fenetre, code); }
  void Cliquer_Cellule(std::int32_t ligne, const std::string& legende) {
    const auto [x, y] = user::CellPoint(Vue(), Vue().ListItems()(ligne), Colonne(legende));
    user::ClickAt(Vue(), x, y);
  }

  // The record sheet of row 1's element, and its combo of the first list property.
  platform::ui::ComboBox& Combo_Liste() {
    for (platform::ui::ComboBox* combo : fenetre->fiche_combo.Elements()) {
      const std::int16_t p = Numero(combo->Tag());
      if (p > 0 && combo->Visible() && combo->ListCount() >= 2 && Magasin().Propriete_type(p) == 20) return *combo;
    }
    ADD_FAILURE() << "no list combo";
    return fenetre->fiche_combo(0);
  }
  // Row 1 made current in the table, then the record sheet shown on it.
  void Fiche_Element() {
    Cliquer_Cellule(1, Editeur().texte);
    Bouton_Cliquer("fiche");
  }
  std::string Liste_Valeur(CLS_Bib_ouverture& bib) { return Texte_De(bib, code_, liste_); }

  std::string code_;
  std::int16_t liste_ = 0;
};

// Row 1's text column typed "Brest" and committed.
void Nom_Changer(SansChangementTest& t) {
  t.Editer(1, t.Editeur().texte);
  t.Taper("Brest");
  t.Touche(platform::ui::vbKeyEscape);
}

const Commande_Cas kCommandes[] = {
    {.nom = "EditorReopenedAndLeftWithEscape",
     .changer = Nom_Changer,
     .rien =
         [](SansChangementTest& t) {
           t.Editer(1, t.Editeur().texte);
           t.Touche(platform::ui::vbKeyEscape);
         },
     .lire = [](SansChangementTest& t, CLS_Bib_ouverture& bib) { return t.Texte_Rangee(bib); }},
    {.nom = "EditorReopenedAndLeftByAClickInTheTable",
     .changer = Nom_Changer,
     .rien =
         [](SansChangementTest& t) {
           t.Editer(1, t.Editeur().texte);
           t.Cliquer_Cellule(2, t.Editeur().texte);
         },
     .lire = [](SansChangementTest& t, CLS_Bib_ouverture& bib) { return t.Texte_Rangee(bib); }},
    {.nom = "EditorReopenedAndNextTwice",
     .changer = Nom_Changer,
     .rien =
         [](SansChangementTest& t) {
           t.Editer(1, t.Editeur().texte);
           user::Click(t.fenetre->c_saisie(1));
           user::Click(t.fenetre->c_saisie(1));
           t.Touche(platform::ui::vbKeyEscape);
         },
     .lire = [](SansChangementTest& t, CLS_Bib_ouverture& bib) { return t.Texte_Rangee(bib); }},
    {.nom = "ListPickedAgain",
     .preparer =
         [](SansChangementTest& t) {
           t.Fiche_Element();
           t.liste_ = Numero(t.Combo_Liste().Tag());
         },
     .changer =
         [](SansChangementTest& t) {
           platform::ui::ComboBox& combo = t.Combo_Liste();
           user::ChooseItem(combo, combo.ListIndex() == 0 ? 1 : 0);
         },
     .rien =
         [](SansChangementTest& t) {
           platform::ui::ComboBox& combo = t.Combo_Liste();
           user::ChooseItem(combo, combo.ListIndex());
         },
     .lire = [](SansChangementTest& t, CLS_Bib_ouverture& bib) { return t.Liste_Valeur(bib); }},
};

TEST_P(SansChangementTest, AnnulerGivesBackTheStateBeforeTheRealChange) {
  const Commande_Cas& cas = std::get<1>(GetParam());
  Ouvrir(Editeur());
  code_ = Code_Rangee(1);
  cas.preparer(*this);
  const std::string avant = cas.lire(*this, Magasin());
  cas.changer(*this);
  const std::string change = cas.lire(*this, Magasin());
  ASSERT_NE(change, avant);
  cas.rien(*this);
  ASSERT_EQ(cas.lire(*this, Magasin()), change);
  user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()("annule"));
  EXPECT_EQ(cas.lire(*this, Magasin()), avant);
  test_support::CheckWindow(*fenetre, "sans_changement_" + Editeur().nom + "_" + cas.nom, kEditeur);
  Relire([&](CLS_Bib_ouverture& relu) { EXPECT_EQ(cas.lire(*this, relu), avant); });
}

INSTANTIATE_TEST_SUITE_P(Commandes, SansChangementTest,
                         testing::Combine(testing::ValuesIn(kEditeurs_Tableau), testing::ValuesIn(kCommandes)),
                         [](const testing::TestParamInfo<std::tuple<Editeur_Tableau, Commande_Cas>>& cas) {
                           return std::get<0>(cas.param).nom + "_" + std::get<1>(cas.param).nom;
                         });

}  // namespace
