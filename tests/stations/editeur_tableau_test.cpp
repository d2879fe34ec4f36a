// The table's in-place editor of the three editors on their demo catalogues, opened and used
// as a person does on the shown window (real clicks at the cell, keys sent to the window):
// a code held by another element, Enter, what a link column and a number column take; the
// saved catalogue read again.
#include "editeur_tableau_fixture.h"

#include "platform/files/paths.h"
#include "suite_fixture.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;
using platform::app::Answer;

// Row 1's code typed as row 2's and committed with Escape: no two elements hold it, the
// cell shows the code that row 1's element keeps and its node no longer shows the typed one.
TEST_P(EditeurTableauTest, ACodeHeldByAnotherElementIsNotStoredTwice) {
  const Editeur_Tableau& cas = GetParam();
  Ouvrir(cas);
  const std::int16_t colonne = Colonne(cas.code);
  const std::string code = Code_Rangee(1);
  const std::string autre = Code_Rangee(2);
  const std::string tenu = Valeur_Texte(autre, 2);
  ASSERT_NE(Valeur_Texte(code, 2), tenu);
  Editer(1, cas.code);
  Taper(tenu);
  user::PressKeyInWindow(*fenetre, platform::ui::vbKeyEscape);
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
  EXPECT_EQ(Etat().rfind(cas.tenu_message, 0), 0U) << Etat();
  const std::string garde = Valeur_Texte(code, 2);
  EXPECT_NE(garde, tenu);
  EXPECT_EQ(platform::vb::Trim(Cellule(1, colonne)), garde);
  ASSERT_NE(fenetre->TreeView1(0).SelectedItem(), nullptr);
  EXPECT_EQ(fenetre->TreeView1(0).SelectedItem()->Text().find(tenu), std::string::npos)
      << fenetre->TreeView1(0).SelectedItem()->Text();
  test_support::CheckWindow(*fenetre, "editeur_tableau_" + cas.nom, kEditeur);

  Relire([&](CLS_Bib_ouverture& relu) {
    EXPECT_EQ(Texte_De(relu, code, 2), garde);
    EXPECT_EQ(Texte_De(relu, autre, 2), tenu);
  });
}

// While a code is typed, and once it is committed, the element's node shows the label that
// the tree gives every node of its family: the code and the name joined as the others are
// where the label shows the code, the name alone where it shows the name.
TEST_P(EditeurTableauTest, TheEditedElementsNodeKeepsTheLabelOfEveryNodeOfItsTree) {
  const Editeur_Tableau& cas = GetParam();
  Ouvrir(cas);
  const std::string code = Code_Rangee(1);
  const std::string ancien = Valeur_Texte(code, 2);
  const std::string tenu = Valeur_Texte(Code_Rangee(2), 2);
  Editer(1, cas.code);
  platform::ui::Node* noeud = fenetre->TreeView1(0).SelectedItem();
  ASSERT_NE(noeud, nullptr);
  ASSERT_EQ(noeud->Tag(), code);
  const std::string avant = noeud->Text();
  const auto libelle = [&](const std::string& valeur) {
    std::string texte = avant;
    if (const std::size_t position = texte.find(ancien); position != std::string::npos) {
      texte.replace(position, ancien.size(), valeur);
    }
    return texte;
  };
  Taper(tenu);
  EXPECT_EQ(noeud->Text(), libelle(tenu));
  user::PressKeyInWindow(*fenetre, platform::ui::vbKeyEscape);
  ASSERT_FALSE(fenetre->fond_saisie.Visible());
  const std::string garde = Valeur_Texte(code, 2);
  ASSERT_EQ(fenetre->TreeView1(0).SelectedItem(), noeud);
  EXPECT_EQ(noeud->Text(), libelle(garde));
  ASSERT_NE(Vue().SelectedItem(), nullptr);
  EXPECT_EQ(Vue().SelectedItem()->Tag(), code);
  // The tree filled again gives the node that same label.
  std::int16_t pane = 0;
  fenetre->affiche_bibli(pane);
  for (std::int32_t k = 1; k <= fenetre->TreeView1(0).Nodes().Count(); ++k) {
    platform::ui::Node& autre = fenetre->TreeView1(0).Nodes()(k);
    const bool element = autre.Key().find('D') != std::string::npos && autre.Key().find('T') == std::string::npos;
    if (autre.Tag() == code && element) EXPECT_EQ(autre.Text(), libelle(garde));
  }
  Relire([&](CLS_Bib_ouverture& relu) { EXPECT_EQ(Texte_De(relu, code, 2), garde); });
}

// Enter in the open editor, its panel laid out whole, stores the value and closes the panel.
TEST_P(EditeurTableauTest, EnterCommitsTheValue) {
  const Editeur_Tableau& cas = GetParam();
  Ouvrir(cas);
  const std::string code = Code_Rangee(1);
  Editer(1, cas.texte);
  Taper("Brest");
  test_support::CheckWindow(*fenetre, "editeur_tableau_ouvert_" + cas.nom, kEditeur);
  user::PressKeyInWindow(*fenetre, platform::ui::vbKeyReturn);
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
  EXPECT_EQ(Valeur_Texte(code, Propriete(cas.texte)), "Brest");
  Relire([&](CLS_Bib_ouverture& relu) { EXPECT_EQ(Texte_De(relu, code, Propriete(cas.texte)), "Brest"); });
}

// Hexolar's family column takes only the code of a family its table holds: 99 leaves the
// heat pump in its family.
TEST_F(EditeurTableauTest_Base, ALinkColumnTakesOnlyACodeItsTableHolds) {
  Ouvrir(kEditeurs_Tableau[1]);
  const std::string code = Code_Rangee(1);
  const std::int16_t p = Propriete("Famille");
  const std::string famille = Valeur_Texte(code, p);
  // The editor opened on a column in sight, then turned to the family with its list of
  // properties.
  Editer(1, kEditeurs_Tableau[1].texte);
  platform::ui::ComboBox& proprietes = fenetre->saisie_titre;
  std::int16_t famille_offerte = -1;
  for (std::int16_t k = 0; k < proprietes.ListCount(); ++k) {
    if (proprietes.List(k) == "Famille") famille_offerte = k;
  }
  ASSERT_GE(famille_offerte, 0);
  user::ChooseItem(proprietes, famille_offerte);
  ASSERT_TRUE(fenetre->Saisie_texte.Visible());
  Taper("99");
  user::PressKeyInWindow(*fenetre, platform::ui::vbKeyReturn);
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
  EXPECT_EQ(Etat(), "Le code saisi n'est celui d'aucun élément de la table liée : il n'est pas enregistré.");
  EXPECT_EQ(Valeur_Texte(code, p), famille);
  Relire([&](CLS_Bib_ouverture& relu) { EXPECT_EQ(Texte_De(relu, code, p), famille); });
}

// The link records of Dovrane's station table, each as "département key:station".
std::vector<std::string> Liens_Stations(CLS_Bib_ouverture& bib) {
  std::int16_t table = 2;
  EXPECT_TRUE(bib.Fichier_Propriete_charge("", table));
  std::vector<std::string> liens;
  for (std::int32_t n = 1;; ++n) {
    if (bib.Element_Charge(1, platform::vb::Variant(), n).NumberValue() <= 0) break;
    liens.push_back(platform::vb::Trim(platform::vb::CStr(bib.Element_Charge(2, platform::vb::Variant(), n))) + ":" +
                    platform::vb::Trim(platform::vb::CStr(bib.Element_Charge(3, platform::vb::Variant(), n))));
  }
  table = 1;
  bib.Fichier_Propriete_charge("", table);
  return liens;
}

// Dovrane's stations column shows each département's stations by name, as the stations
// panel of its sheet lists them; the link holds no value to type: a click on its cell opens
// no editor and says where the stations are changed, the editor's list does not offer it,
// and the links stay as they were.
TEST_F(EditeurTableauTest_Base, DovranesStationsColumnShowsTheStationsAndTakesNoTypedValue) {
  Ouvrir(kEditeurs_Tableau[0], [&] {
    std::filesystem::copy_file(Suite_Demo() / "PARAMETR" / "STATIONS_STD.CAT",
                               platform::files::HostPath(suite_->principal + "PARAMETR\\STATIONS_std.cat"));
  });
  const std::int16_t colonne = Colonne("Stations météo");
  std::map<std::string, std::string> stations;
  std::int32_t rennes = 0;
  for (std::int32_t r = 1; r <= Vue().ListItems().Count(); ++r) {
    stations[Cellule(r, 1)] = Cellule(r, colonne);
    if (Cellule(r, 1) == "35") rennes = r;
  }
  EXPECT_EQ(stations, (std::map<std::string, std::string>{{"22", "PLOUMANAC'H, SAINT-BRIEUC"},
                                                          {"29", "BREST-GUIPAVAS"},
                                                          {"35", "RENNES-SAINT-JACQUES"},
                                                          {"56", "BELLE-ILE"}}));
  ASSERT_GT(rennes, 0);
  const std::string ille = Code_Rangee(rennes);
  const std::vector<std::string> liens = Liens_Stations(Magasin());
  ASSERT_FALSE(liens.empty());

  // The column lies past the table's right edge: the table is scrolled to it with the keys.
  const auto a_droite = [&] { return user::CellPoint(Vue(), Vue().ListItems()(rennes), colonne).first; };
  for (int k = 0; k < 100 && a_droite() > Vue().Width() - 600; ++k) user::PressKey(Vue(), platform::ui::vbKeyRight);
  for (int k = 0; k < 2; ++k) {
    const auto [x, y] = user::CellPoint(Vue(), Vue().ListItems()(rennes), colonne);
    user::ClickAt(Vue(), x, y);
  }
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
  EXPECT_EQ(Etat(), "La propriété 'Stations météo' se modifie sur la fiche de l'élément.");
  test_support::CheckWindow(*fenetre, "dovrane_tableau_stations", kEditeur);
  user::Type(Vue(), "7");
  user::PressKeyInWindow(*fenetre, platform::ui::vbKeyReturn);
  EXPECT_FALSE(fenetre->fond_saisie.Visible());
  ASSERT_NE(Vue().SelectedItem(), nullptr);
  EXPECT_EQ(Vue().SelectedItem()->Tag(), ille);
  ASSERT_NE(fenetre->TreeView1(0).SelectedItem(), nullptr);
  EXPECT_EQ(fenetre->TreeView1(0).SelectedItem()->Tag(), ille);

  Editer(rennes, "Nom");
  for (std::int16_t k = 0; k < fenetre->saisie_titre.ListCount(); ++k) {
    EXPECT_NE(fenetre->saisie_titre.List(k), "Stations météo");
  }
  user::PressKeyInWindow(*fenetre, platform::ui::vbKeyEscape);
  EXPECT_EQ(Cellule(rennes, colonne), "RENNES-SAINT-JACQUES");

  Relire([&](CLS_Bib_ouverture& relu) {
    EXPECT_EQ(Texte_De(relu, ille, Propriete("Stations météo")), "0");
    EXPECT_EQ(Liens_Stations(relu), liens);
  });
}

// A number column takes the keys a number field of the sheet takes, and refuses with the
// box a number that its property cannot hold.
struct Nombre_Cas {
  std::string nom;
  std::string tape;
  std::string montre;                 // what the editor shows once typed
  std::optional<double> enregistre;  // none: refused with the box
};

const Nombre_Cas kNombres[] = {
    {"OneMinusAtTheHeadAndOneSeparator", "--5-,3,,4", "-5,34", -5.34},
    {"BeyondASingle", "1" + std::string(44, '0'), "1" + std::string(44, '0'), std::nullopt},
    {"TheLargestWholeNumberASingleKeeps", "16777216", "16777216", 16777216.0},
    // Stored, it would come back with other digits: 1000000015047466219876688855040.
    {"BeyondWhatASingleKeepsWhole", "1" + std::string(30, '0'), "1" + std::string(30, '0'), std::nullopt},
};

class EditeurNombreTest : public EditeurTableauTest_Base,
                          public testing::WithParamInterface<std::tuple<Editeur_Tableau, Nombre_Cas>> {};

TEST_P(EditeurNombreTest, ANumberColumnTakesWhatANumberFieldTakes) {
  const auto& [cas, nombre] = GetParam();
  Ouvrir(cas);
  const std::string code = Code_Rangee(1);
  const std::int16_t p = Propriete(cas.nombre);
  const double avant = Valeur_Nombre(code, p);
  Editer(1, cas.nombre);
  Taper(nombre.tape);
  EXPECT_EQ(fenetre->Saisie_texte.Text(), nombre.montre);
  if (!nombre.enregistre) boxes.ExpectBox("La valeur saisie sort des limites de la propriété.");
  user::PressKeyInWindow(*fenetre, platform::ui::vbKeyReturn);
  boxes.VerifyAndClear();
  const double attendu = nombre.enregistre.value_or(avant);
  EXPECT_FLOAT_EQ(static_cast<float>(Valeur_Nombre(code, p)), static_cast<float>(attendu));
  Relire([&](CLS_Bib_ouverture& relu) {
    std::int32_t enregistrement = 0;
    const platform::vb::Variant element(Numero(code));
    EXPECT_FLOAT_EQ(static_cast<float>(relu.Element_Charge(p, element, enregistrement).NumberValue()),
                    static_cast<float>(attendu));
  });
}

INSTANTIATE_TEST_SUITE_P(Editeurs, EditeurTableauTest, testing::ValuesIn(kEditeurs_Tableau),
                         [](const testing::TestParamInfo<Editeur_Tableau>& cas) { return cas.param.nom; });

INSTANTIATE_TEST_SUITE_P(Editeurs, EditeurNombreTest,
                         testing::Combine(testing::ValuesIn(kEditeurs_Tableau), testing::ValuesIn(kNombres)),
                         [](const testing::TestParamInfo<std::tuple<Editeur_Tableau, Nombre_Cas>>& cas) {
                           return std::get<0>(cas.param).nom + "_" + std::get<1>(cas.param).nom;
                         });

}  // namespace
