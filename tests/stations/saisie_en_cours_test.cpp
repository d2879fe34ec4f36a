// A value typed in a field of the record sheet and not yet committed (no Enter, the focus
// still in the field) is saved before each way out that leaves the focus where it is:
// closing, the caller's request, the selection reply, printing. One table of those paths
// for each of the three editors, on their demo catalogues; then the cells being edited, and
// a refused value.
#include "../heatpumps/fiche_demo_fixture.h"

#include "catalogue/cls_bib_ouverture.h"
#include "framework/numero_texte.h"
#include "heatpumps/principale_hexolar.h"
#include "platform/app/interaction.h"
#include "platform/files/paths.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/events.h"
#include "platform/vb/strings.h"
#include "profiles/profils.h"
#include "recordsheet/fiche.h"
#include "stations/ligne_detail_station.h"
#include "stations/principale_mistrel.h"

#include <functional>
#include <string>
#include <vector>

namespace {

namespace user = platform::ui::simulated_user;
using platform::app::Answer;
using platform::vb::Variant;

const Programme_Demo kDovrane{"DOVRANE", "DEPARTEMENTS", Profil_Dovrane, [] {
                                return std::make_unique<principale>(Profil_Bibliotheque_Dovrane(), Dessin_Dovrane());
                              }};
const Programme_Demo kHexolar{"HEXOLAR", "PAC", Profil_Hexolar, [] { return std::make_unique<principale_hexolar>(); }};
const Programme_Demo kMistrel{"MISTREL", "STATIONS", Profil_Mistrel,
                              [] { return std::make_unique<principale_mistrel>(); }};

// An editor, the element whose field is typed in and what the store then holds.
struct Editeur {
  std::string nom;
  const Programme_Demo* programme;
  Dialecte_Catalogue dialecte;
  std::string famille;  // "" : the département node found by the element's text (Mistrel)
  std::string element;
  std::int16_t propriete;
  std::string tape;
  std::string attendu;  // the stored value, as text
};

const std::vector<Editeur> kEditeurs{
    {"Dovrane", &kDovrane, Dialecte_Dovrane(), "Bretagne", "Ille-et-Vilaine", 6, "-4,5", "-4.5"},
    {"Hexolar", &kHexolar, Dialecte_Hexolar(), "Résidentiel", "ZE025", 10, "800", "800"},
    {"Mistrel", &kMistrel, Dialecte_Mistrel(), "", "VICHY-CHARMEIL", 10, "Synoptique", "Synoptique"},
};

// The trimmed text of a property of the element of that code.
std::function<std::string(CLS_Bib_ouverture&, std::int16_t)> Propriete_Lue(std::int16_t propriete) {
  return [propriete](CLS_Bib_ouverture& bib, std::int16_t code) {
    std::int32_t enregistrement = 0;
    return platform::vb::Trim(platform::vb::CStr(bib.Element_Charge(propriete, Variant(code), enregistrement)));
  };
}

class SaisieEnCoursTest;

// A way out of the field. `ferme` : the window closes and the saved catalogue is read again;
// otherwise the working store is read once the path has run.
struct Chemin {
  std::string nom;
  std::string mode;  // "" (the standard library, SAISIE) or "SELECTION" (the study)
  bool ferme;
  std::function<void(SaisieEnCoursTest&)> suivre;
};

class SaisieEnCoursTest : public FicheDemoTest {
 public:
  // What the tables' rows drive.
  using FenetreDemoTest::Bouton_Cliquer;
  using FenetreDemoTest::Onglet_Cliquer;
  using FenetreDemoTest::boxes;
  using FenetreDemoTest::fenetre;

  // Shows the editor's element on its record sheet, clicks its field and types the value
  // there, nothing committed.
  void Taper(const Editeur& editeur, const std::string& mode) {
    Demarrer(*editeur.programme, mode);
    Fiche_Afficher();
    Element_Cliquer(editeur);
    platform::ui::Saisie& champ = Champ_De(editeur.propriete);
    champ.SetFocus();
    ASSERT_TRUE(champ.HasFocus());
    Saisir(champ, editeur.tape);
    ASSERT_EQ(champ.Text(), editeur.tape);
    code_ = Element();
  }

  platform::ui::Saisie& Champ_De(std::int16_t propriete) {
    for (platform::ui::Saisie* champ : fenetre->Saisie1.Elements()) {
      if (Tag_Numero(champ->Tag()) == propriete) return *champ;
    }
    ADD_FAILURE() << "no field of property " << propriete;
    return fenetre->Saisie1(0);
  }

  void Cliquer_Principal(const std::string& cle) {
    user::ClickButton(fenetre->Toolbar_principale, fenetre->Toolbar_principale.Buttons()(cle));
  }
  void Touche(std::int16_t code, std::int16_t shift = 0) { user::PressKeyInWindow(*fenetre, code, shift); }
  // The closing of the standard library asks whether its changes are kept: yes.
  void Conserver() { boxes.ExpectBoxStartingWith("Voulez-vous conserver les modifications", Answer::Yes); }
  void Attendre_Sortie() {
    for (int k = 0; k < 50 && suite_->sorties.empty(); ++k) platform::vb::DoEvents();
  }
  // The print dialog is closed as soon as it shows: what matters is the store it prints from.
  // Hexolar prints its lists, without the dialog: the suite folder has no print layout, which
  // it offers to make again.
  void Imprimer_Lire() {
    if (dynamic_cast<principale_hexolar*>(fenetre.get()) != nullptr) {
      boxes.ExpectBoxStartingWith("Attention, la mise en forme standard des impressions a disparu", Answer::No);
    } else {
      boxes.WhenShown("feuil_impression", [this] { suite_->impression.Unload(); });
    }
  }
  std::string Fichier_Etude() const {
    const std::shared_ptr<CLS_Fichier> etude = fenetre->Bibliotheque_Courante->Fichier_Etude(1);
    return etude->chemin_stockage() + etude->Nom_Stockage();
  }

  std::string Standard(const Editeur& editeur) const {
    return suite_->principal + "PARAMETR\\" + editeur.programme->code + "_STD.CAT";
  }
  // What `lire` finds of the element in the catalogue saved as that file.
  template <class Lire>
  std::string Relue(const Editeur& editeur, const std::string& fichier, Lire lire) {
    CLS_Bib_ouverture relu(editeur.dialecte);
    std::string chemin = fichier;
    EXPECT_TRUE(relu.Fichier_base_ouvre(chemin, "", false)) << fichier;
    return lire(relu, code_);
  }
  std::string Tenue(const Editeur& editeur) { return Propriete_Lue(editeur.propriete)(Magasin(), code_); }

  std::int16_t code_ = 0;

  void Element_Cliquer(const Editeur& editeur) {
    if (!editeur.famille.empty()) {
      Cliquer(editeur.famille, editeur.element);
      return;
    }
    // Each node opened in turn, until the element shows.
    platform::ui::TreeView& arbre = fenetre->TreeView1(0);
    for (std::int32_t k = 1; k <= arbre.Nodes().Count(); ++k) {
      platform::ui::Node& noeud = arbre.Nodes()(k);
      if (noeud.Text().find(editeur.element) != std::string::npos) {
        user::ClickNode(arbre, noeud);
        return;
      }
      user::ExpandNode(arbre, noeud);
    }
    ADD_FAILURE() << "no element " << editeur.element;
  }
};

const std::vector<Chemin> kChemins{
    {"Quitter", "", true,
     [](SaisieEnCoursTest& t) {
       t.Conserver();
       t.Cliquer_Principal("quitter");
     }},
    {"CloseBox", "", true,
     [](SaisieEnCoursTest& t) {
       t.Conserver();
       user::CloseWindow(*t.fenetre);
     }},
    {"Escape", "", true,
     [](SaisieEnCoursTest& t) {
       t.Conserver();
       t.Touche(platform::ui::vbKeyEscape);
     }},
    {"CtrlEnterQuits", "", true,
     [](SaisieEnCoursTest& t) {
       t.Conserver();
       t.Touche(platform::ui::vbKeyReturn, platform::ui::vbCtrlMask);
     }},
    {"CallerFermer", "", true,
     [](SaisieEnCoursTest& t) {
       t.Conserver();
       std::int16_t cancel = 1;
       t.fenetre->Form_LinkExecute("FERMER;" + t.Fichier_Etude(), cancel);
       EXPECT_EQ(cancel, 0);
       t.Attendre_Sortie();
     }},
    {"SelectionButton", "SELECTION", true, [](SaisieEnCoursTest& t) { t.Cliquer_Principal("selection"); }},
    {"SelectionCtrlEnter", "SELECTION", true,
     [](SaisieEnCoursTest& t) { t.Touche(platform::ui::vbKeyReturn, platform::ui::vbCtrlMask); }},
    {"PrintButton", "", false,
     [](SaisieEnCoursTest& t) {
       t.Imprimer_Lire();
       t.Cliquer_Principal("imprime");
     }},
    {"PrintF7", "", false,
     [](SaisieEnCoursTest& t) {
       t.Imprimer_Lire();
       t.Touche(platform::ui::vbKeyF7);
     }},
};

struct Cas {
  const Editeur* editeur;
  const Chemin* chemin;
};

std::vector<Cas> Cas_Tous() {
  std::vector<Cas> cas;
  for (const Editeur& editeur : kEditeurs) {
    for (const Chemin& chemin : kChemins) cas.push_back({&editeur, &chemin});
  }
  return cas;
}

class SaisieEnCoursChemin : public SaisieEnCoursTest, public testing::WithParamInterface<Cas> {};

TEST_P(SaisieEnCoursChemin, TheTypedValueIsSavedBeforeThePathRuns) {
  const Editeur& editeur = *GetParam().editeur;
  const Chemin& chemin = *GetParam().chemin;
  Taper(editeur, chemin.mode);
  if (HasFatalFailure()) return;
  const std::string fichier = chemin.mode.empty() ? Standard(editeur) : Etude();
  chemin.suivre(*this);
  if (!chemin.ferme) {
    EXPECT_EQ(Tenue(editeur), editeur.attendu);
    return;
  }
  Attendre_Sortie();
  EXPECT_FALSE(fenetre->Loaded());
  EXPECT_EQ(Relue(editeur, fichier, Propriete_Lue(editeur.propriete)), editeur.attendu);
}

INSTANTIATE_TEST_SUITE_P(Chemins, SaisieEnCoursChemin, testing::ValuesIn(Cas_Tous()),
                         [](const testing::TestParamInfo<Cas>& cas) {
                           return cas.param.editeur->nom + "_" + cas.param.chemin->nom;
                         });

// A value typed in a cell that is still being edited (a grid cell, the table's in-place
// editor) and the window closed with "quitter": the saved catalogue holds it.
struct Cellule {
  std::string nom;
  const Editeur* editeur;
  std::function<void(SaisieEnCoursTest&)> taper;
  // The value in the saved catalogue, as text.
  std::function<std::string(CLS_Bib_ouverture&, std::int16_t code)> relire;
  std::string attendu;
};

void Editeur_Ouvrir(SaisieEnCoursTest& t, std::int16_t propriete, const std::string& texte) {
  t.Bouton_Cliquer("tableau");
  platform::ui::ListView& vue = t.fenetre->ListView1(0);
  std::int16_t colonne = 0, ligne = 0;
  for (std::int16_t k = 1; k <= vue.ColumnHeaders().Count(); ++k) {
    if (Numero(vue.ColumnHeaders()(k).Tag()) == propriete) colonne = k;
  }
  for (std::int16_t k = 1; k <= vue.ListItems().Count(); ++k) {
    if (Numero(vue.ListItems()(k).Tag()) == t.code_) ligne = k;
  }
  ASSERT_GT(colonne, 0);
  ASSERT_GT(ligne, 0);
  t.fenetre->Saisie_init(0, colonne, ligne);
  ASSERT_EQ(t.fenetre->saisie_titre.Text(), vue.ColumnHeaders()(colonne).Text());
  ASSERT_TRUE(t.fenetre->Saisie_texte.HasFocus());
  user::Type(t.fenetre->Saisie_texte, texte);
}

void Grille_Taper(SaisieEnCoursTest& t, const std::string& onglet, platform::ui::Grid& grille, std::int32_t col,
                  std::int32_t row, const std::string& texte) {
  t.Onglet_Cliquer(onglet);
  user::ClickCell(grille, col, row);
  user::Type(grille, texte);
  ASSERT_TRUE(grille.EditMode());
}

std::function<std::string(CLS_Bib_ouverture&, std::int16_t)> Ligne_Lue(std::int16_t type, double colonne) {
  return [type, colonne](CLS_Bib_ouverture& bib, std::int16_t code) {
    std::string lues;
    for (const Ligne_detail_station& ligne : Lignes_Station(bib, code, type)) {
      if (ligne.colonne == colonne) lues += platform::vb::CStr(ligne.donnee) + ";";
    }
    return lues;
  };
}

principale_mistrel& Mistrel(SaisieEnCoursTest& t) { return static_cast<principale_mistrel&>(*t.fenetre); }

const std::vector<Cellule> kCellules{
    {"Dovrane_TableEditor", &kEditeurs[0], [](SaisieEnCoursTest& t) { Editeur_Ouvrir(t, 6, "-4,5"); },
     Propriete_Lue(6), "-4.5"},
    {"Hexolar_TableEditor", &kEditeurs[1], [](SaisieEnCoursTest& t) { Editeur_Ouvrir(t, 10, "800"); },
     Propriete_Lue(10), "800"},
    // RENS3 has no column of its own in the table: RENS1 has.
    {"Mistrel_TableEditor", &kEditeurs[2], [](SaisieEnCoursTest& t) { Editeur_Ouvrir(t, 8, "Synoptique"); },
     Propriete_Lue(8), "Synoptique"},
    // Column 5 of the second frequency grid is 0 °C.
    {"Mistrel_FrequencyGrid", &kEditeurs[2],
     [](SaisieEnCoursTest& t) { Grille_Taper(t, "FREQUENCE", Mistrel(t).vaSpread2(1), 5, 1, "12"); },
     Ligne_Lue(Donnee_Frequence, 0), "12;"},
    // Row 1 of the monthly grid is January, column 1 its insolation.
    {"Mistrel_MonthlyGrid", &kEditeurs[2],
     [](SaisieEnCoursTest& t) { Grille_Taper(t, "DM", *Mistrel(t).vaSpread3, 1, 1, "7"); },
     Ligne_Lue(Donnee_Isolation, 1), "7;"},
};

class SaisieEnCoursCellule : public SaisieEnCoursTest, public testing::WithParamInterface<Cellule> {};

TEST_P(SaisieEnCoursCellule, TheCellBeingEditedIsSavedBeforeTheWindowCloses) {
  const Cellule& cellule = GetParam();
  const Editeur& editeur = *cellule.editeur;
  Demarrer(*editeur.programme);
  Fiche_Afficher();
  Element_Cliquer(editeur);
  code_ = Element();
  cellule.taper(*this);
  if (HasFatalFailure()) return;
  Conserver();
  Cliquer_Principal("quitter");
  Attendre_Sortie();
  ASSERT_FALSE(fenetre->Loaded());
  EXPECT_EQ(Relue(editeur, Standard(editeur), cellule.relire), cellule.attendu);
}

INSTANTIATE_TEST_SUITE_P(Cellules, SaisieEnCoursCellule, testing::ValuesIn(kCellules),
                         [](const testing::TestParamInfo<Cellule>& cas) { return cas.param.nom; });

// A refused value keeps the window open: the saver's word shows, the field shows the stored
// value, and a second "quitter" closes with nothing changed.
struct Refus {
  std::string nom;
  const Editeur* editeur;
  std::int16_t propriete;
  std::string tape;
  std::string message;
};

class SaisieEnCoursRefus : public SaisieEnCoursTest, public testing::WithParamInterface<Refus> {};

TEST_P(SaisieEnCoursRefus, ARefusedValueKeepsTheWindowOpen) {
  const Refus& refus = GetParam();
  Editeur editeur = *refus.editeur;
  editeur.propriete = refus.propriete;
  editeur.tape = refus.tape;
  Taper(editeur, "");
  if (HasFatalFailure()) return;
  const std::string stockee = Tenue(editeur);
  Cliquer_Principal("quitter");
  EXPECT_TRUE(fenetre->Loaded());
  EXPECT_TRUE(suite_->sorties.empty());
  EXPECT_EQ(Etat(), refus.message);
  EXPECT_EQ(Champ_De(refus.propriete).Text(), stockee);
  Cliquer_Principal("quitter");
  Attendre_Sortie();
  EXPECT_FALSE(fenetre->Loaded());
}

INSTANTIATE_TEST_SUITE_P(
    Refus, SaisieEnCoursRefus,
    testing::Values(Refus{"Dovrane_NumberInUse", &kEditeurs[0], 2, "29",
                          "Le numéro de département saisi est déjà utilisé ! Modifiez le afin qu'il puisse être pris en "
                          "compte..."},
                    Refus{"Hexolar_CodeInUse", &kEditeurs[1], 2, "AQ060",
                          "Le code saisi est déjà utilisé ! Modifiez le afin qu'il puisse être pris en compte..."}),
    [](const testing::TestParamInfo<Refus>& cas) { return cas.param.nom; });

}  // namespace
