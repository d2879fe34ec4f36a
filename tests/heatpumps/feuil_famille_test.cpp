// Hexolar's family dialog driven through its controls on the shown window: the family it
// opens on, the moves between families, new and deleted families, the code's uniqueness, the
// picture toolbar with the image chooser, and what "ok" and "annuler" leave in the catalogue.
#include "feuil_famille_fixture.h"
#include "../catalogue/write_fault.h"

#include "framework/cls_programme.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/dates.h"
#include "test_support/bitmap.h"
#include "test_support/window_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace simulated_user = platform::ui::simulated_user;

// The demo families' codes, by number.
const std::vector<std::string> kCodes = {"", "AQUA", "GEOS", "ALIZ", "BORE", "ZEPH", "MIST", "HELI", "CALD"};

std::string Aujourdhui() { return std::to_string(static_cast<std::int32_t>(platform::vb::Today())); }

TEST_F(FeuilFamilleTest, OpensOnTheRequestedFamilyWithoutChangingTheCatalogue) {
  Demarrer_Familles();
  Dans_Le_Dialogue([&] {
    EXPECT_EQ(familles.Caption(), "Famille");
    EXPECT_EQ(familles.Famille_Affichee(), 3);
    EXPECT_EQ(familles.Saisie1(1).Text(), "ALIZ");
    EXPECT_EQ(familles.Saisie1(2).Text(), "Alizé : pompes air/eau monobloc");
    EXPECT_EQ(familles.Saisie1(3).Intitule(), "Date");
    EXPECT_EQ(platform::vb::CStr(platform::vb::Variant::Date(familles.DTPicker1->Value())), "02/02/2024");
    // The standard family table has no properties 5 to 7.
    for (std::int16_t k : {4, 5, 6}) EXPECT_FALSE(familles.Saisie1(k).Visible()) << k;
    EXPECT_FALSE(familles.fiche_combo(1).Visible());
    Suivant();
    Precedent();
    EXPECT_FALSE(Magasin().Fichier_modifie());
    test_support::CheckWindow(familles, "hexolar_feuil_famille");
    Presser("annuler");
  });
  Ouvrir_Familles("0;3;");
  EXPECT_FALSE(familles.Loaded());
}

// The dialog opens on a family showing its designation from its beginning: the demo's
// Géosol, and a designation in capitals wider than its field.
struct Cas_Ouverture {
  const char* nom;
  const char* designation;  // nullptr: the demo catalogue
  std::int16_t famille;
};

void PrintTo(const Cas_Ouverture& cas, std::ostream* os) { *os << cas.nom; }

class OuvertureFamille : public FeuilFamilleTest, public testing::WithParamInterface<Cas_Ouverture> {};

TEST_P(OuvertureFamille, ShowsTheDesignationFromItsBeginning) {
  const Cas_Ouverture& cas = GetParam();
  if (cas.designation == nullptr) {
    Demarrer_Familles();
  } else {
    test_support::CatalogueBuilder catalogue = Catalogue_Familles_Images();
    catalogue.Record(2, {cas.famille, "F3", cas.designation, std::int32_t{45306}, ""});
    Demarrer_Familles(catalogue);
  }
  Dans_Le_Dialogue([&] {
    ASSERT_EQ(familles.Famille_Affichee(), cas.famille);
    test_support::CheckWindow(familles, std::string("hexolar_feuil_famille_ouverte_") + cas.nom);
    Presser("annuler");
  });
  Ouvrir_Familles("0;" + std::to_string(cas.famille) + ";");
}

INSTANTIATE_TEST_SUITE_P(
    Familles, OuvertureFamille,
    testing::Values(Cas_Ouverture{"DemoGeosol", nullptr, 2},
                    Cas_Ouverture{"WiderThanItsField", "GÉOSOL : POMPES SOL/EAU À SONDES VERTICALES 150 M", 3}),
    [](const testing::TestParamInfo<Cas_Ouverture>& cas) { return std::string(cas.param.nom); });

struct Cas_Navigation {
  const char* nom;
  const char* demande;
  const char* gestes;  // 'S' next, 'P' previous
  std::int16_t famille;
};

class NavigationFamilles : public FeuilFamilleTest, public testing::WithParamInterface<Cas_Navigation> {};

TEST_P(NavigationFamilles, ShowsTheFamilyReached) {
  const Cas_Navigation& cas = GetParam();
  Demarrer_Familles();
  Dans_Le_Dialogue([&] {
    for (const char* geste = cas.gestes; *geste != '\0'; ++geste) *geste == 'S' ? Suivant() : Precedent();
    EXPECT_EQ(familles.Famille_Affichee(), cas.famille);
    EXPECT_EQ(familles.Saisie1(1).Text(), kCodes[static_cast<std::size_t>(cas.famille)]);
    Presser("annuler");
  });
  Ouvrir_Familles(cas.demande);
}

INSTANTIATE_TEST_SUITE_P(
    Familles, NavigationFamilles,
    testing::Values(Cas_Navigation{"NextFromTheFirst", "0;1;", "S", 2},
                    Cas_Navigation{"NextOnTheLastWrapsToTheFirst", "0;8;", "S", 1},
                    Cas_Navigation{"PreviousOnTheFirstWrapsToTheLast", "0;1;", "P", 8},
                    Cas_Navigation{"PreviousThenNext", "0;3;", "PPS", 2},
                    Cas_Navigation{"EmptyRequestShowsNoFamily", "", "", 0},
                    Cas_Navigation{"EmptyRequestNextShowsTheFirst", "", "S", 1},
                    Cas_Navigation{"EmptyRequestPreviousKeepsTheSheetEmpty", "", "P", 0}),
    [](const testing::TestParamInfo<Cas_Navigation>& cas) { return std::string(cas.param.nom); });

TEST_F(FeuilFamilleTest, AddsFamiliesWithTheirOwnCodesAndDeletesAnUnusedOne) {
  Demarrer_Familles();
  Dans_Le_Dialogue([&] {
    Presser("ajouter");
    EXPECT_EQ(familles.Famille_Affichee(), 9);
    EXPECT_EQ(Etat_Familles(), "Une nouvelle famille a été créée.");
    EXPECT_EQ(Valeur_Famille(9, 4), Aujourdhui());
    Presser("ajouter");
    EXPECT_EQ(familles.Famille_Affichee(), 10);
    const std::string code = Valeur_Famille(10, 2);
    EXPECT_FALSE(code.empty());
    EXPECT_NE(code, Valeur_Famille(9, 2));
    EXPECT_EQ(familles.Saisie1(1).Text(), code);

    Presser("supprimer");
    EXPECT_EQ(Valeur_Famille(10, 1), "0");
    EXPECT_EQ(familles.Famille_Affichee(), 1);
    EXPECT_EQ(familles.Saisie1(1).Text(), "AQUA");
    Presser("ok");
  });
  Cliquer_Principal("Familles");
  EXPECT_EQ(Valeur_Famille(9, 1), "9");
  EXPECT_EQ(Valeur_Famille(10, 1), "0");
}

TEST_F(FeuilFamilleTest, RefusesToDeleteAFamilyThatHeatPumpsUse) {
  Demarrer_Familles();
  Dans_Le_Dialogue([&] {
    boxes.ExpectBox("Cette famille est utilisée par un ou plusieurs radiateurs...\rSa suppression est donc impossible !");
    Presser("supprimer");
    EXPECT_EQ(boxes.Shown().back().title, "Suppression d'une famille");
    EXPECT_EQ(boxes.Shown().back().icon, platform::app::Icon::Stop);
    EXPECT_EQ(Valeur_Famille(2, 2), "GEOS");
    EXPECT_EQ(familles.Famille_Affichee(), 2);
    Presser("annuler");
  });
  Ouvrir_Familles("0;2;");
}

// A family table without families gets one at the first showing; the only family deleted,
// another is made at once.
TEST_F(FeuilFamilleTest, NeverLeavesTheFamilyTableEmpty) {
  test_support::CatalogueBuilder catalogue = Catalogue_Familles_Images(false);
  Demarrer_Familles(catalogue);
  Dans_Le_Dialogue([&] {
    EXPECT_EQ(familles.Famille_Affichee(), 1);
    EXPECT_EQ(Valeur_Famille(1, 4), Aujourdhui());
    Presser("supprimer");
    const std::int16_t nouvelle = familles.Famille_Affichee();
    EXPECT_GT(nouvelle, 1);
    EXPECT_EQ(Valeur_Famille(1, 1), "0");
    EXPECT_EQ(Valeur_Famille(nouvelle, 4), Aujourdhui());
    EXPECT_EQ(Etat_Familles(), "Une nouvelle famille a été créée.");
    Presser("annuler");
  });
  Ouvrir_Familles("");
}

TEST_F(FeuilFamilleTest, AFamilyWithoutADateGetsTodaysWhenShown) {
  Demarrer_Familles(Catalogue_Familles_Images());
  Dans_Le_Dialogue([&] {
    EXPECT_EQ(Valeur_Famille(1, 4), Aujourdhui());
    EXPECT_EQ(Valeur_Famille(2, 4), "45306");
    Presser("ok");
  });
  Ouvrir_Familles("0;1;");
}

struct Cas_Code {
  const char* nom;
  const char* saisi;
  const char* stocke;
  const char* etat;
};

class CodeFamille : public FeuilFamilleTest, public testing::WithParamInterface<Cas_Code> {};

// The code typed, then "next": the move commits it first. The answer is on the dialog's own
// status bar, in sight while the dialog is up.
TEST_P(CodeFamille, IsSavedOnlyWhenNoFamilyHoldsIt) {
  const Cas_Code& cas = GetParam();
  Demarrer_Familles();
  Dans_Le_Dialogue([&] {
    Taper(1, cas.saisi);
    Suivant();
    EXPECT_TRUE(familles.StatusBar1.Visible());
    EXPECT_EQ(Etat_Familles(), cas.etat);
    test_support::CheckWindow(familles, std::string("hexolar_feuil_famille_code_") + GetParam().nom);
    EXPECT_EQ(Valeur_Famille(1, 2), cas.stocke);
    Precedent();
    EXPECT_EQ(familles.Saisie1(1).Text(), cas.stocke);
    Presser("ok");
  });
  Ouvrir_Familles("0;1;");
}

const char* kDejaUtilise = "Le code de famille saisi est déjà utilisé ! Modifiez le afin qu'il puisse être pris en compte...";

INSTANTIATE_TEST_SUITE_P(
    Familles, CodeFamille,
    testing::Values(Cas_Code{"AnotherFamilysCode", "GEOS", "AQUA", kDejaUtilise},
                    Cas_Code{"TheFamilysOwnCode", "AQUA", "AQUA", kDejaUtilise},
                    Cas_Code{"ANewCode", "NEUF", "NEUF", "Le code de l'élément sélectionné a été modifié !"}),
    [](const testing::TestParamInfo<Cas_Code>& cas) { return std::string(cas.param.nom); });

TEST_F(FeuilFamilleTest, EnterWalksFromTheCodeToTheDesignationToTheDateAndBack) {
  Demarrer_Familles();
  Dans_Le_Dialogue([&] {
    simulated_user::PressKey(familles.Saisie1(1), platform::ui::vbKeyReturn);
    EXPECT_TRUE(familles.Saisie1(2).HasFocus());
    simulated_user::PressKey(familles.Saisie1(2), platform::ui::vbKeyReturn);
    EXPECT_TRUE(familles.DTPicker1->HasFocus());
    simulated_user::PressKey(*familles.DTPicker1, platform::ui::vbKeyReturn);
    EXPECT_TRUE(familles.Saisie1(1).HasFocus());
    Presser("annuler");
  });
  Ouvrir_Familles("0;1;");
}

// "ok" keeps the dialog's changes and rewrites the catalogue file; leaving it any other way,
// "Annuler" or the close box, puts the catalogue back as it was when the dialog opened,
// whether what was typed last was committed or not: the saved catalogue read back is the one
// before, table by table.
enum class Saisie_Sortie {
  Validee_Et_Ajout,  // the designation committed with Enter, then a new family
  Tapee,             // the designation typed and not committed
  Validee_Puis_Code  // the designation committed, then a code typed and not committed
};

struct Cas_Sortie {
  const char* nom;
  Saisie_Sortie saisie;
  const char* geste;  // "ok", "annuler" or "fermer" (the close box)
  bool garde;
};

class SortieFamilles : public FeuilFamilleTest, public testing::WithParamInterface<Cas_Sortie> {};

TEST_P(SortieFamilles, KeepsOrUndoesTheDialogsChanges) {
  const Cas_Sortie& cas = GetParam();
  Demarrer_Familles();
  const test_support::Tables_Lues avant = Catalogue_Enregistre_Relu();
  const std::string fichier = Fichier_Catalogue();
  const std::string designation = Valeur_Famille(1, 3);
  const bool ajout = cas.saisie == Saisie_Sortie::Validee_Et_Ajout;
  Dans_Le_Dialogue([&] {
    if (cas.saisie == Saisie_Sortie::Tapee) {
      Taper(2, "Nouvelle désignation");
    } else {
      Saisir(2, "Nouvelle désignation");
      EXPECT_EQ(Valeur_Famille(1, 3), "Nouvelle désignation");
    }
    if (ajout) Presser("ajouter");
    if (cas.saisie == Saisie_Sortie::Validee_Puis_Code) Taper(1, "NEUF");
    test_support::CheckWindow(familles, std::string("hexolar_feuil_famille_sortie_") + cas.nom);
    if (std::string(cas.geste) == "fermer") {
      simulated_user::CloseWindow(familles);
    } else {
      Presser(cas.geste);
    }
  });
  Cliquer_Principal("Familles");
  EXPECT_EQ(Valeur_Famille(1, 3), cas.garde ? "Nouvelle désignation" : designation);
  EXPECT_EQ(Valeur_Famille(1, 2), "AQUA");
  EXPECT_EQ(Valeur_Famille(9, 1), cas.garde && ajout ? "9" : "0");
  EXPECT_EQ(Fichier_Catalogue() != fichier, cas.garde);
  // The main toolbar offers what it can do: undo the kept changes, never redo the others.
  const platform::ui::ButtonCollection& boutons = fenetre->Toolbar_principale.Buttons();
  EXPECT_EQ(boutons("annule").Enabled(), cas.garde);
  EXPECT_FALSE(boutons("retablie").Enabled());
  Cliquer_Principal("retablie");
  EXPECT_EQ(Valeur_Famille(1, 3), cas.garde ? "Nouvelle désignation" : designation);
  const test_support::Enregistrements changes =
      cas.garde ? test_support::Enregistrements{{"FAMILLE", 1}, {"FAMILLE", 9}} : test_support::Enregistrements{};
  EXPECT_EQ(test_support::Enregistrements_Differents(avant, Catalogue_Enregistre_Relu()), changes);
}

INSTANTIATE_TEST_SUITE_P(
    Familles, SortieFamilles,
    testing::Values(Cas_Sortie{"Ok", Saisie_Sortie::Validee_Et_Ajout, "ok", true},
                    Cas_Sortie{"Annuler", Saisie_Sortie::Validee_Et_Ajout, "annuler", false},
                    Cas_Sortie{"CloseBox", Saisie_Sortie::Validee_Et_Ajout, "fermer", false},
                    Cas_Sortie{"TypedThenAnnuler", Saisie_Sortie::Tapee, "annuler", false},
                    Cas_Sortie{"TypedThenCloseBox", Saisie_Sortie::Tapee, "fermer", false},
                    Cas_Sortie{"CommittedThenTypedThenAnnuler", Saisie_Sortie::Validee_Puis_Code, "annuler", false},
                    Cas_Sortie{"CommittedThenTypedThenCloseBox", Saisie_Sortie::Validee_Puis_Code, "fermer", false}),
    [](const testing::TestParamInfo<Cas_Sortie>& cas) { return std::string(cas.param.nom); });

TEST_F(FeuilFamilleTest, OkWithNoFamilyShownLeavesTheHeatPumpsFamilyAlone) {
  Demarrer_Familles();
  const std::string avant = Propriete(34, 11);
  Dans_Le_Dialogue([&] { Presser("ok"); });
  Ouvrir_Familles("34;0;");
  std::int16_t table = 0;
  Magasin().Fichier_Propriete_charge("", table);
  EXPECT_EQ(Propriete(34, 11), avant);
}

TEST_F(FeuilFamilleTest, WithoutAFamilyTableShowsAnEmptyBoxAndCloses) {
  test_support::CatalogueBuilder catalogue("PAC");
  catalogue.Table(1, "PAC")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°"})
      .Property({.number = 2, .type = 8, .width = 8, .designation = "Code"})
      .Record(1, {std::int16_t{1}, "P1"});
  Demarrer_Familles(catalogue);
  // The older store reports the missing table itself.
  boxes.ExpectBox("La base demandé est inexistante : une de ses table est manquante.");
  boxes.ExpectBox("");
  boxes.WhenShown("Feuil_Famille", [] {});
  Ouvrir_Familles("0;1;");
  EXPECT_FALSE(familles.Loaded());
}

TEST_F(FeuilFamilleTest, APictureNeedsAPictureProperty) {
  Demarrer_Familles();
  Dans_Le_Dialogue([&] {
    boxes.ExpectBox("Aucune image ne peut être associée à ce catalogue");
    simulated_user::ClickButton(*familles.Toolbar_dessin, familles.Toolbar_dessin->Buttons()("selection"));
    EXPECT_EQ(boxes.Shown().back().icon, platform::app::Icon::Information);
    Presser("annuler");
  });
  Ouvrir_Familles("0;1;");
}

// The picture chosen after moving to another family goes to that family, not to the one the
// request named; "stretch" fits the picture to its panel and back; "efface" takes it away.
TEST_F(FeuilFamilleTest, ThePictureToolbarWorksOnTheFamilyShown) {
  Demarrer_Familles(Catalogue_Familles_Images());
  suite_->Ecrire("DESSINS\\PHOTO.BMP", test_support::Bitmap(40, 20));
  const std::filesystem::path avant = std::filesystem::current_path();
  std::filesystem::current_path(suite_->Hote("DESSINS"));
  Dans_Le_Dialogue([&] {
    Suivant();
    boxes.WhenShown("feuil_image_select", [&] {
      simulated_user::ClickFile(choix.File1, 0);
      simulated_user::ClickButton(choix.Toolbar_principale, choix.Toolbar_principale.Buttons()("selection"));
    });
    platform::ui::Toolbar& dessin = *familles.Toolbar_dessin;
    simulated_user::ClickButton(dessin, dessin.Buttons()("selection"));
    EXPECT_EQ(familles.Famille_Affichee(), 2);
    EXPECT_FALSE(Valeur_Famille(2, 5).empty());
    EXPECT_TRUE(Valeur_Famille(1, 5).empty());

    simulated_user::ClickButton(dessin, dessin.Buttons()("stretch"));
    EXPECT_TRUE(familles.fiche_dessin->Stretch());
    EXPECT_EQ(familles.fiche_dessin->Width(), familles.fiche_dessin_fond->Width() - 50);
    simulated_user::ClickButton(dessin, dessin.Buttons()("stretch"));
    EXPECT_FALSE(familles.fiche_dessin->Stretch());

    simulated_user::ClickButton(dessin, dessin.Buttons()("efface"));
    EXPECT_TRUE(Valeur_Famille(2, 5).empty());
    Presser("ok");
  });
  Ouvrir_Familles("1;1;");
  std::filesystem::current_path(avant);
}

// A designation typed and not committed, then the picture taken away: the family shown
// again keeps the typed designation, and "ok" saves it.
TEST_F(FeuilFamilleTest, ADesignationTypedBeforeEffaceIsKept) {
  Demarrer_Familles(Catalogue_Familles_Images());
  Dans_Le_Dialogue([&] {
    Taper(2, "Désignation tapée");
    simulated_user::ClickButton(*familles.Toolbar_dessin, familles.Toolbar_dessin->Buttons()("efface"));
    EXPECT_EQ(familles.Saisie1(2).Text(), "Désignation tapée");
    Presser("ok");
  });
  Ouvrir_Familles("1;1;");
  EXPECT_EQ(Valeur_Famille(1, 3), "Désignation tapée");
}

// The snapshot of the opening cannot be taken (a write fails at each of its write points in
// turn): the box says so and the designation is still saved; "Annuler" then says that the
// changes stay, and the catalogue saved at the close holds that designation and nothing else
// new.
TEST_F(FeuilFamilleTest, AnnulerWithoutTheOpeningsSnapshotSaysTheChangesStay) {
  // Each row on a session of its own, from the demo catalogue, closed keeping its changes.
  const auto quitter = [&](bool question) {
    const std::size_t sorties = suite_->sorties.size();
    if (question) {
      boxes.ExpectBoxStartingWith("Voulez-vous conserver les modifications apportées au fichier",
                                  platform::app::Answer::Yes);
    }
    Cliquer_Principal("quitter");
    for (int k = 0; k < 50 && suite_->sorties.size() == sorties; ++k) simulated_user::ProcessEvents();
    ASSERT_EQ(suite_->sorties.size(), sorties + 1) << "the window did not close";
  };
  std::int64_t points = 0;
  Demarrer_Familles();
  Dans_Le_Dialogue([&] {
    points = WritePoints([&] { Magasin().Fichier_Memo("", nullptr, nullptr); });
    Presser("annuler");
  });
  Cliquer_Principal("Familles");
  ASSERT_NO_FATAL_FAILURE(quitter(false));
  ASSERT_GE(points, 4);
  for (std::int64_t point = 1; point <= points; ++point) {
    Demarrer_Familles();
    const std::string fichier = Standard_Pac();
    const test_support::Tables_Lues avant = Catalogue_Relu(fichier);
    Dans_Le_Dialogue([&] {
      boxes.ExpectBox("La mémorisation du catalogue est impossible : la prochaine action ne pourra pas être annulée.");
      {
        const WriteFault panne = WriteFault::AtCall(point);
        Saisir(2, "Famille gardee");
        EXPECT_TRUE(panne.Happened()) << "at point " << point;
      }
      boxes.ExpectBox("L'annulation des modifications des familles est impossible : elles sont conservées.");
      Presser("annuler");
    });
    Cliquer_Principal("Familles");
    EXPECT_EQ(Valeur_Famille(1, 3), "Famille gardee") << "at point " << point;
    EXPECT_FALSE(fenetre->Toolbar_principale.Buttons()("annule").Enabled()) << "at point " << point;
    ASSERT_NO_FATAL_FAILURE(quitter(true));
    const test_support::Tables_Lues apres = Catalogue_Relu(fichier);
    EXPECT_EQ(test_support::Enregistrements_Differents(avant, apres), (test_support::Enregistrements{{"FAMILLE", 1}}))
        << "at point " << point;
    EXPECT_NE(apres.at("FAMILLE").front().find("Famille gardee"), std::string::npos) << "at point " << point;
  }
}

}  // namespace
