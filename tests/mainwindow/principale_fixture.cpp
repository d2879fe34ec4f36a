/*
 * Builds a temporary suite folder with its catalogues, starts the main window in it and gives
 * tests a few ways to act on the window. The constructor prepares the folder and the stations
 * catalogue, then Demarrer adds the départements and hands over to Lancer, which tests may also
 * call alone when their files are already written. Every start ends in the three-argument Lancer,
 * which sets the command line, makes the window, installs the profile and shows the window, in
 * that order.
 */
#include "principale_fixture.h"

#include "framework/declaration.h"
#include "platform/app/program_identity.h"
#include "platform/files/paths.h"
#include "platform/ui/simulated_user.h"
#include "profiles/profils.h"

#include <fstream>
#include <iterator>

PrincipaleTest::PrincipaleTest() {
  programme_essai::Options_Suite options;
  options.nom_fichier = "DOVRANE";
  suite_ = std::make_unique<programme_essai::Suite_Essai>(Profil_Dovrane(), options);
  std::filesystem::create_directories(suite_->Hote("TMP"));
  // The stations catalogue that the window reads at its load, without stations.
  test_support::CatalogueBuilder stations("STATIONS");
  stations.Table(1, "STATIONS_METEO").Property({.number = 1, .type = 1, .width = 2, .designation = "N°"});
  // Adds properties 2 to 7 after the number, making seven in the table; no Record call follows, so
  // the table exists but is empty.
  for (std::int16_t p = 2; p <= 7; ++p) stations.Property({.number = p, .type = 8, .width = 30, .designation = "P"});
  stations.WriteContainer(suite_->principal + "PARAMETR\\STATIONS_std.cat");
}

PrincipaleTest::~PrincipaleTest() {
  fenetre.reset();
  suite_.reset();
}

void PrincipaleTest::Demarrer(const std::string& ligne_commande) {
  catalogue.Table(1, "DEPARTEMENT")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
      .Property({.number = 2, .type = 8, .width = 30, .designation = "Nom"})
      .Record(1, {std::int16_t{1}, "AIN"})
      .Record(1, {std::int16_t{12}, "AVEYRON"})
      .Parameter(15, "Liste des Départements");
  // Both files get the same content, including parameters a test set on the builder beforehand;
  // anything added to it later reaches neither.
  catalogue.WriteContainer(Standard());
  catalogue.WriteContainer(Etude());
  Lancer(ligne_commande);
}

void PrincipaleTest::Lancer(const std::string& ligne_commande) {
  Lancer(ligne_commande, Profil_Dovrane(),
         [] { return std::make_unique<principale>(Profil_Bibliotheque_Dovrane(), Dessin_Dovrane()); });
}

void PrincipaleTest::Lancer(const std::string& ligne_commande, Profil_Programme profil,
                            const std::function<std::unique_ptr<principale>()>& fabrique) {
  // Starts from the current identity so that only the command line changes, and is set before the
  // window is made.
  platform::app::ProgramIdentity identite = platform::app::Identity();
  identite.command_line = ligne_commande;
  platform::app::SetIdentity(identite);
  fenetre = fabrique();
  // Only windows 1, 2 and 5 are redirected. The lambdas run when the instance is asked for, so
  // they return the window held at that moment, and Fenetre_Choix resolves to a derived fixture's
  // override.
  for (Fenetre_Declaree& declaree : profil.fenetres) {
    if (declaree.numero == 1) declaree.instance = [this] { return fenetre.get(); };
    if (declaree.numero == 2) declaree.instance = [this] { return &suite_->impression; };
    if (declaree.numero == 5) declaree.instance = [this] { return Fenetre_Choix(); };
  }
  Declaration::Profil_Installer(std::move(profil));
  fenetre->Show();
}

void PrincipaleTest::Cliquer(const std::string& cle) {
  platform::ui::Button& bouton = fenetre->Toolbar_principale.Buttons()(cle);
  // A failed ASSERT leaves only this helper: the click is skipped and the test marked as failed,
  // but its remaining lines still run.
  ASSERT_TRUE(bouton.Visible() && bouton.Enabled()) << "the button " << cle << " cannot be pressed";
  platform::ui::simulated_user::ClickButton(fenetre->Toolbar_principale, bouton);
}

std::string PrincipaleTest::Lire(const std::string& chemin) const {
  // Binary mode keeps the bytes as they were written; a file that cannot be opened gives an empty
  // string.
  std::ifstream in(platform::files::HostPath(chemin), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PrincipaleTest::Modifier() {
  platform::vb::Variant nom("BOURGOGNE");
  ASSERT_TRUE(fenetre->Bib_Ouverte[0]->Element_Sauve(platform::vb::Variant(std::int16_t{1}), 2, nom, nullptr, 0));
}
