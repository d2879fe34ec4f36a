#include "fiche_fixture.h"

#include "framework/cls_programme.h"
#include "framework/drapeaux_programme.h"
#include "platform/app/program_identity.h"
#include "platform/ui/simulated_user.h"
#include "profiles/profils.h"

#include <fstream>

FicheTest::FicheTest() {
  // The program object that the window runs under, made on the suite's folder: the program
  // file is where the identity says, and a command line keeps the about box away.
  std::ofstream(Suite_Demo() / "DOVRANE.EXE");
  platform::app::ProgramIdentity identite = platform::app::Identity();
  identite.folder = identite.main_folder;
  identite.file_name = "DOVRANE";
  identite.command_line = "RIEN";
  platform::app::SetIdentity(identite);
  Programme();
  Chargement_Fiche = 0;
  fenetre = std::make_unique<principale>(Profil_Bibliotheque_Dovrane(), Dessin_Dovrane());
  fenetre->Bib_Ouverte[0] = std::make_unique<CLS_Bib_ouverture>(Profil_Bibliotheque_Dovrane().dialecte);
  bib = fenetre->Bib_Ouverte[0].get();
  std::string fichier = Parametrage() + "DEPARTEMENTS_STD.CAT";
  EXPECT_TRUE(bib->Fichier_base_ouvre(fichier, "", false));
  sheet = fenetre->Fiche_Services.get();
}

FicheTest::~FicheTest() {
  fenetre.reset();
  Programme_Liberer();
}

void FicheTest::Afficher(std::int16_t code) {
  sheet->Fiche_init(*bib);
  fenetre->Element_Courant[0] = " " + std::to_string(code) + ";";
  // Shown without its start on the command line, which the sheet does not need.
  fenetre->OnLoad = nullptr;
  fenetre->OnActivate = nullptr;
  fenetre->OnResize = nullptr;
  fenetre->Show();
  platform::ui::simulated_user::ClickWindow(*fenetre);
  fenetre->fond(0).Visible(true);
  fenetre->onglet->Visible(true);
  fenetre->fiche(0).Visible(true);
  std::int16_t element = code;
  sheet->Fiche_Affiche(0, element, "##1##", 1, *bib);
}

void FicheTest::Arbre_Afficher() {
  bool en_une_fois = false;
  std::string etiquette;
  bib->Arbre_Chemise_affiche(fenetre->TreeView1(0), "", nullptr, 0, false, en_une_fois, etiquette);
}

platform::vb::Variant FicheTest::Valeur(std::int16_t code, std::int16_t propriete) {
  std::int32_t enregistrement = 0;
  return bib->Element_Charge(propriete, platform::vb::Variant(code), enregistrement);
}
