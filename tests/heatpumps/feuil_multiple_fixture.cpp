/*
 * Runs Hexolar on a small catalogue written for the test and plays the person in its multiple-edit
 * dialog. Demarrer_Multiple comes first, since it launches the window everything else depends on.
 * Ouvrir_Sur then raises the dialog, and the actions registered beforehand work its combos, value
 * field and toolbar. Results are read from the open store, or from the file by a second store once
 * the window is closed.
 */
#include "feuil_multiple_fixture.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/dialecte_catalogue.h"
#include "framework/cls_programme.h"
#include "platform/app/interaction.h"
#include "platform/vb/conversion.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/strings.h"
#include "profiles/profils.h"
#include "test_support/window_check.h"

namespace {

namespace simulated_user = platform::ui::simulated_user;

}  // namespace

// The main window closes the program's windows: the dialog is still there then.
FeuilMultipleTest::~FeuilMultipleTest() { fenetre.reset(); }

// The dialog is a member of the fixture and the profile hands out its address, so a test can check
// its controls while it is shown and after it closes. Both containers are written before the
// launch, so the program starts on the test's catalogue.
void FeuilMultipleTest::Demarrer_Multiple(const test_support::CatalogueBuilder& catalogue) {
  catalogue.WriteContainer(Standard_Pac());
  catalogue.WriteContainer(Etude());
  Profil_Programme profil = Profil_Hexolar();
  for (Fenetre_Declaree& declaree : profil.fenetres) {
    if (declaree.numero == 8) declaree.instance = [this] { return &multiple; };
  }
  Lancer("RIEN", std::move(profil), [] { return std::make_unique<Principale_Hexolar_Essai>(); });
}

void FeuilMultipleTest::Ouvrir_Sur(const std::string& famille) {
  // The sheet is asked for only when neither the tab nor the introduction page is visible; one
  // already shown is left as it is.
  if (!fenetre->onglet->Visible() && !fenetre->Fiche_intro->Visible()) Cliquer_Reseau(0, "fiche");
  simulated_user::ClickNode(Arbre(), Noeud(famille));
  test_support::ClickSeen(fenetre->c_aide(2));
}

void FeuilMultipleTest::Presser(const std::string& cle) {
  simulated_user::ClickButton(multiple.Toolbar_principale, multiple.Toolbar_principale.Buttons()(cle));
}

// Stops at the first entry whose displayed text is equal. Without a match the failure is recorded,
// but the test runs on with the selection it had.
void FeuilMultipleTest::Choisir_Propriete(const std::string& designation) {
  platform::ui::ComboBox& proprietes = multiple.rech_Combo(0);
  for (std::int16_t k = 0; k < proprietes.ListCount(); ++k) {
    if (proprietes.List(k) == designation) return simulated_user::ChooseItem(proprietes, k);
  }
  ADD_FAILURE() << "no property " << designation;
}

// The position counts from 0 in whatever the second combo holds, and that depends on the property,
// so Choisir_Propriete goes first: 1 lowers "Puissance" by a percentage but means "Air/Eau" for
// "Type".
void FeuilMultipleTest::Choisir_Operation(std::int16_t position) {
  simulated_user::ChooseItem(multiple.rech_Combo(1), position);
}

void FeuilMultipleTest::Taper_Valeur(const std::string& texte) {
  platform::ui::Saisie& valeur = multiple.rech_ss(2);
  valeur.SetFocus();
  // The whole text is selected so that typing replaces it. The start is set before the length
  // because in VB moving SelStart collapses the selection.
  valeur.SelStart(0);
  valeur.SelLength(static_cast<std::int32_t>(platform::vb::Len(valeur.Text())));
  simulated_user::Type(valeur, texte);
}

namespace {

std::array<std::string, 4> Pompes_Du_Magasin(CLS_Bib_ouverture& magasin, const std::vector<std::int16_t>& proprietes) {
  std::array<std::string, 4> pompes;
  for (std::int16_t code = 1; code <= 4; ++code) {
    std::string& pompe = pompes[static_cast<std::size_t>(code - 1)];
    for (const std::int16_t p : proprietes) {
      std::int32_t enregistrement = 0;
      // The second condition keeps the place of an empty first property: for {3, 5}, heat pump 2
      // reads "|0" and not "0".
      if (!pompe.empty() || p != proprietes.front()) pompe += "|";
      pompe += platform::vb::Trim(platform::vb::CStr(magasin.Element_Charge(p, platform::vb::Variant(code), enregistrement)));
    }
  }
  return pompes;
}

}  // namespace

std::array<std::string, 4> FeuilMultipleTest::Pompes(const std::vector<std::int16_t>& proprietes) {
  return Pompes_Du_Magasin(Magasin(), proprietes);
}

// Closes the window, so the tests call it last.
std::array<std::string, 4> FeuilMultipleTest::Relu_Apres_Fermeture(const std::vector<std::int16_t>& proprietes) {
  std::string fichier = Standard_Pac();
  // The question comes up during Unload, so its answer is registered before, and only when there
  // are changes to ask about.
  if (Magasin().Fichier_modifie()) {
    boxes.ExpectBoxStartingWith("Voulez-vous conserver les modifications apportées au fichier '", platform::app::Answer::Yes);
  }
  fenetre->Unload();
  // A new store has nothing of the closed window's memory, so what it returns was really written
  // to the file.
  CLS_Bib_ouverture relu(Dialecte_Hexolar());
  if (!relu.Fichier_base_ouvre(fichier, "", false)) {
    ADD_FAILURE() << fichier << " does not open";
    // Four empty strings let the caller's comparison fail normally instead of reading a store that
    // did not open.
    return {};
  }
  return Pompes_Du_Magasin(relu, proprietes);
}

test_support::CatalogueBuilder Catalogue_Multiple(const Variante_Multiple& variante) {
  test_support::CatalogueBuilder catalogue("PAC");
  // Property calls fill the table opened last, while Record names its own. In the family, heat
  // pump 2 alone has a zero power and no designation, which separates the null and non-null
  // operations. 30000 raised by 10 % gives 33000, past the 16-bit limit of 32767. Heat pump 4 has
  // the same 250 as heat pump 1 but is outside the family, so a change that spreads too far shows.
  catalogue.ValueList("TYPE", {{"0", "Eau/Eau"}, {"1", "Air/Eau"}, {"2", "Air/Air"}})
      .ValueList("CLASSE", variante.classes)
      .Table(1, "PAC")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°", .options = variante.options_numero})
      .Property({.number = 2, .type = 8, .width = 8, .designation = "Code", .formula = "UNIQUE", .print = "1|Code||0"})
      .Property({.number = 3, .type = 8, .width = 30, .designation = "Désignation", .print = "2|Désignation||0",
                 .options = 1})
      .Property({.number = 4, .type = 20, .width = 2, .designation = "Type", .format = "TYPE", .print = "3|Type||0",
                 .options = 1})
      .Property({.number = 5, .type = 2, .width = 4, .designation = "Puissance", .options = 1})
      .Property({.number = 6, .type = 9, .width = 4, .designation = "Mise en service", .options = 1})
      .Property({.number = 7, .type = 1, .width = 2, .designation = "Etages", .options = 1})
      .Property({.number = 8, .type = 2, .width = 4, .designation = "Prix"})
      .Property({.number = 9, .type = 20, .width = 2, .designation = "Classe", .format = "CLASSE", .options = 1})
      .Property({.number = 10, .type = 2, .width = 4, .designation = "P10"})
      .Property({.number = 11, .type = 210, .width = 2, .designation = "Famille", .format = "FAMILLE"})
      .Property({.number = 12, .type = 2, .width = 4, .designation = "Coupure"})
      .Record(1, {std::int16_t{1}, "P1", "Un", std::int16_t{0}, 250.0F, std::int32_t{0}, std::int16_t{30000}, 1.0F,
                  std::int16_t{0}, 0.0F, std::int16_t{1}, 0.0F})
      .Record(1, {std::int16_t{2}, "P2", "", std::int16_t{1}, 0.0F, std::int32_t{0}, std::int16_t{5}, 2.0F,
                  std::int16_t{0}, 0.0F, std::int16_t{1}, 0.0F})
      .Record(1, {std::int16_t{3}, "P3", "Trois", std::int16_t{2}, 100.0F, std::int32_t{0}, std::int16_t{0}, 3.0F,
                  std::int16_t{0}, 0.0F, std::int16_t{1}, 0.0F})
      .Record(1, {std::int16_t{4}, "P4", "Quatre", std::int16_t{0}, 250.0F, std::int32_t{0}, std::int16_t{15}, 4.0F,
                  std::int16_t{0}, 0.0F, std::int16_t{0}, 0.0F})
      .Table(2, "FAMILLE")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "N°"})
      .Property({.number = 2, .type = 8, .width = 4, .designation = "Code", .print = "1|Code||0"})
      .Property({.number = 3, .type = 8, .width = 30, .designation = "Désignation", .print = "2|Désignation||0"})
      .Families("\r\n[CHEMISE]\r\nGroupe\r\nGroupe de test\r\n 1 \r\n[DONNEES]\r\n1;2;3;\r\n"
                "\r\n[CHEMISE]\r\nVide\r\nSans pompe\r\n 1 \r\n[DONNEES]\r\n\r\n")
      .Parameter(15, "Liste des pompes à chaleur")
      .Parameter(17, "##1##");
  // Without this record the family table exists but is empty, and heat pumps 1 to 3 still carry
  // family number 1 in property 11.
  if (variante.avec_familles) catalogue.Record(2, {std::int16_t{1}, "F1", "Famille un"});
  return catalogue;
}
