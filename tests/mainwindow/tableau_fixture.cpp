/*
 * Starts the window on a private copy of the départements catalogue and gives the table tests
 * their mouse gestures and readings. Ouvrir must run first, since the other methods work on the
 * window and catalogue it opens. Editing goes from a caption to its column, then to a horizontal
 * position, then to two clicks.
 */
#include "tableau_fixture.h"

#include "platform/files/paths.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "suite_fixture.h"

#include <filesystem>

void TableauDemoTest::Ouvrir() {
  const std::string copie = suite_->principal + "DEMO.CAT";
  std::filesystem::copy_file(Suite_Demo() / "PARAMETR" / "DEPARTEMENTS_STD.CAT", platform::files::HostPath(copie),
                             std::filesystem::copy_options::overwrite_existing);
  Demarrer(copie);
  // The family is set and the element cleared before the mode changes, so the table is built for
  // that family with no element chosen.
  fenetre->Famille_Courante[0] = "##F0##";
  fenetre->Element_Courant[0] = "";
  std::int16_t pane = 0;
  fenetre->Mode_Affichage_Change(pane, Affichage_Tableau);
  platform::ui::simulated_user::ProcessEvents();
}

std::int16_t TableauDemoTest::Colonne(const std::string& legende) const {
  auto& colonnes = Vue().ColumnHeaders();
  for (std::int16_t c = 1; c <= colonnes.Count(); ++c) {
    if (colonnes(c).Text() == legende) return c;
  }
  return 0;
}

// With widths 1000 and 600, the middle of column 2 is 1000 + 300 = 1300. The column must exist:
// the 0 that Colonne returns for an unknown caption is no valid index.
float TableauDemoTest::Milieu(std::int16_t colonne) const {
  auto& colonnes = Vue().ColumnHeaders();
  std::int32_t gauche = 0;
  for (std::int16_t c = 1; c < colonne; ++c) gauche += colonnes(c).Width();
  return static_cast<float>(gauche) + static_cast<float>(colonnes(colonne).Width()) / 2;
}

std::vector<std::string> TableauDemoTest::Codes() const {
  std::vector<std::string> codes;
  for (std::int32_t i = 1; i <= Vue().ListItems().Count(); ++i) codes.push_back(Vue().ListItems()(i).Tag());
  return codes;
}

void TableauDemoTest::Cliquer_Ligne(std::int32_t ligne, std::int16_t colonne, std::int16_t pane) {
  platform::ui::ListView& vue = fenetre->ListView1(pane);
  vue.ListItems()(ligne).Selected(true);
  // The height is 300 whatever the row, so the row is conveyed by the selection made just before.
  fenetre->ListView1_MouseUp(pane, platform::ui::vbLeftButton, 0, Milieu(colonne), 300);
}

void TableauDemoTest::Editer(std::int32_t ligne, const std::string& legende) {
  Cliquer_Ligne(ligne, Colonne(legende));
  Cliquer_Ligne(ligne, Colonne(legende));
}

std::string TableauDemoTest::Valeur(const std::string& code, std::int16_t propriete) const {
  std::int32_t enregistrement = 0;
  const platform::vb::Variant numero(static_cast<std::int16_t>(platform::vb::Val(code)));
  return platform::vb::CStr(Magasin().Element_Charge(propriete, numero, enregistrement));
}
