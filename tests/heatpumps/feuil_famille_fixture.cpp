/*
 * Runs the family dialog and the image chooser as windows of the Hexolar program, on catalogue
 * files written before the start. Each Demarrer_Familles fills the standard library and the study,
 * plugs the fixture's own dialogs into the profile and calls Lancer. Ouvrir_Familles then opens
 * the dialog, and the actions a test registered beforehand use Presser, Taper and Saisir while it
 * is up. Results are read from the store shared with the dialog, or from the file on disk.
 */
#include "feuil_famille_fixture.h"

#include "catalogue/dialecte_catalogue.h"
#include "framework/cls_programme.h"
#include "platform/files/paths.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "profiles/profils.h"
#include "suite_fixture.h"

#include <filesystem>

namespace {

using platform::vb::Variant;

// The profile keeps references to the two dialogs, not copies, so they must outlive the window
// started with it. Windows with other numbers keep the instance they had.
void Avec_Dialogues(Profil_Programme& profil, Feuil_Famille& familles, feuil_image_select& choix) {
  for (Fenetre_Declaree& declaree : profil.fenetres) {
    if (declaree.numero == 9) declaree.instance = [&familles] { return &familles; };
    if (declaree.numero == 4) declaree.instance = [&choix] { return &choix; };
  }
}

}  // namespace

// The main window closes the program's windows: the dialogs are still there then.
FeuilFamilleTest::~FeuilFamilleTest() { fenetre.reset(); }

void FeuilFamilleTest::Demarrer_Familles(const std::string& ligne_commande) {
  const std::filesystem::path demo = Suite_Demo() / "PARAMETR" / "PAC_STD.CAT";
  for (const std::string& copie : {Standard_Pac(), Etude()}) {
    std::filesystem::copy_file(demo, platform::files::HostPath(copie), std::filesystem::copy_options::overwrite_existing);
  }
  Profil_Programme profil = Profil_Hexolar();
  // The dialogs must be in the profile before it is moved into Lancer.
  Avec_Dialogues(profil, familles, choix);
  Lancer(ligne_commande, std::move(profil), [] { return std::make_unique<Principale_Hexolar_Essai>(); });
}

void FeuilFamilleTest::Demarrer_Familles(const test_support::CatalogueBuilder& catalogue,
                                         const std::string& ligne_commande) {
  catalogue.WriteContainer(Standard_Pac());
  catalogue.WriteContainer(Etude());
  Profil_Programme profil = Profil_Hexolar();
  Avec_Dialogues(profil, familles, choix);
  Lancer(ligne_commande, std::move(profil), [] { return std::make_unique<Principale_Hexolar_Essai>(); });
}

// The request reaches the window before it opens: "0;3;" shows family 3, and on the demo catalogue
// an empty request shows none. Ouvrir returns once the modal dialog has closed, so the modal
// setting is taken off only after that.
void FeuilFamilleTest::Ouvrir_Familles(const std::string& demande) {
  CLS_Fenetre& entree = *Programme().fenetre(9);
  entree.Ouverture_Modale(true);
  entree.Commande(Variant(demande));
  entree.Ouvrir(false);
  entree.Ouverture_Modale(false);
}

void FeuilFamilleTest::Presser(const std::string& cle) {
  platform::ui::simulated_user::ClickButton(familles.Toolbar_principale, familles.Toolbar_principale.Buttons()(cle));
}

void FeuilFamilleTest::Taper(std::int16_t champ, const std::string& texte) {
  platform::ui::Saisie& saisie = familles.Saisie1(champ);
  saisie.SetFocus();
  saisie.SelStart(0);
  // Selecting the whole text makes the typing replace it: over "AQUA" the selection covers 4
  // characters, and "GEOS" takes their place. Nothing is committed here, which lets a test leave
  // the field with its text pending.
  saisie.SelLength(static_cast<std::int32_t>(platform::vb::Len(saisie.Text())));
  platform::ui::simulated_user::Type(saisie, texte);
}

void FeuilFamilleTest::Saisir(std::int16_t champ, const std::string& texte) {
  Taper(champ, texte);
  platform::ui::simulated_user::PressKey(familles.Saisie1(champ), platform::ui::vbKeyReturn);
}

// The store has one current table, and the dialog works on the same store. The table's number is
// noted first and loaded again at the end, so that a read made among the dialog's actions does not
// leave it on FAMILLE. Values come back as stored: a date is a day number such as "45306", and
// property 1 of a deleted family reads "0".
std::string FeuilFamilleTest::Valeur_Famille(std::int16_t code, std::int16_t p) {
  CLS_Bib_ouverture& magasin = Magasin();
  const std::int16_t avant = magasin.quel_numero_table();
  std::int16_t table = 2;
  magasin.Fichier_Propriete_charge("FAMILLE", table);
  std::int32_t enregistrement = 0;
  const std::string valeur = platform::vb::Trim(platform::vb::CStr(magasin.Element_Charge(p, Variant(code), enregistrement)));
  table = avant;
  magasin.Fichier_Propriete_charge("", table);
  return valeur;
}

std::vector<std::string> FeuilFamilleTest::Liens_Familles() {
  std::vector<std::string> liens;
  for (std::int16_t code : Codes()) liens.push_back(Propriete(code, 11));
  return liens;
}

std::string FeuilFamilleTest::Fichier_Catalogue() { return Lire(Magasin().fichier_stockage()); }

test_support::Tables_Lues FeuilFamilleTest::Catalogue_Relu(const std::string& fichier) {
  return test_support::Catalogue_Relu(fichier, Dialecte_Hexolar(), {"PAC", "FAMILLE", "COEFFICIENT"});
}

// Saving rewrites the catalogue's own file, so a test that compares file texts must take its first
// Fichier_Catalogue after this call. A failed save is recorded but does not stop the reading,
// which then finds whatever the file holds.
test_support::Tables_Lues FeuilFamilleTest::Catalogue_Enregistre_Relu() {
  const std::string fichier = Magasin().fichier_stockage();
  EXPECT_TRUE(Magasin().Fichier_base_enregistre(fichier));
  return Catalogue_Relu(fichier);
}

test_support::CatalogueBuilder Catalogue_Familles_Images(bool avec_familles) {
  test_support::CatalogueBuilder catalogue("PAC");
  // The list gives the labels of property 4: the heat pump below stores 0, shown as "Eau/Eau".
  catalogue.ValueList("TYPE", {{"0", "Eau/Eau"}, {"1", "Air/Eau"}, {"2", "Air/Air"}})
      .Table(1, "PAC")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°"})
      .Property({.number = 2, .type = 8, .width = 8, .designation = "Code", .formula = "UNIQUE"})
      .Property({.number = 3, .type = 8, .width = 50, .designation = "Désignation"})
      .Property({.number = 4, .type = 20, .width = 2, .designation = "Type", .format = "TYPE"});
  // These six properties match the six 0.0 that follow the type in the heat pump's record. Values
  // are given in property order, 12 for 12 properties, so a property added here needs its value
  // there.
  for (std::int16_t p = 5; p <= 10; ++p) catalogue.Property({.number = p, .type = 2, .width = 4, .designation = "P" + std::to_string(p)});
  // Property 11 is the family link that Liens_Familles reads by number. It holds 1 for family F1,
  // or 0 when the catalogue is built without families.
  catalogue.Property({.number = 11, .type = 210, .width = 2, .designation = "Famille", .format = "FAMILLE"})
      .Property({.number = 12, .type = 2, .width = 4, .designation = "Coupure"})
      .Record(1, {std::int16_t{1}, "P1", "Pompe un", std::int16_t{0}, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                  std::int16_t{avec_familles ? std::int16_t{1} : std::int16_t{0}}, 0.0})
      .Table(2, "FAMILLE")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°"})
      .Property({.number = 2, .type = 8, .width = 4, .designation = "Code", .formula = "UNIQUE"})
      .Property({.number = 3, .type = 8, .width = 50, .designation = "Désignation"})
      .Property({.number = 4, .type = 9, .width = 4, .designation = "Date", .format = "dd/mm/yyyy"})
      .Property({.number = 5, .type = 100, .width = 8, .designation = "Image"})
      .Parameter(15, "Liste des pompes à chaleur")
      .Parameter(17, "##1##");
  if (avec_familles) {
    // F1 has date 0, which the dialog replaces with today's when it shows the family; F2 has a
    // date, which must stay as it is.
    catalogue.Record(2, {std::int16_t{1}, "F1", "Famille un", std::int32_t{0}, ""})
        .Record(2, {std::int16_t{2}, "F2", "Famille deux", std::int32_t{45306}, ""});
  }
  // Returned by value, so a test can still add records, such as a family 3, before writing it.
  return catalogue;
}
