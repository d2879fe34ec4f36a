/*
 * Works the département tree, the entry fields and the stations panel with simulated clicks and
 * keys, and reads the links back for comparison. A test starts the window with Demarrer_Stations,
 * picks a département, shows the panel, then adds stations and reads the list on screen. The
 * stored side is checked separately: the catalogue is saved, reopened in a second object, and its
 * links are grouped by département key. A node or field that is not found is a test failure, but
 * does not end the test body.
 */
#include "stations_fenetre.h"

#include "catalogue/operateur_liste.h"
#include "framework/gestdde.h"
#include "platform/files/paths.h"
#include "platform/ui/keys.h"
#include "platform/ui/simulated_user.h"
#include "platform/vb/conversion.h"
#include "suite_fixture.h"

#include <filesystem>

namespace {

namespace user = platform::ui::simulated_user;
using platform::vb::Variant;

std::vector<std::string> Champs(const std::string& liste) {
  std::vector<std::string> champs;
  for (std::int16_t k = 1; k <= GESTDDE::Champ_Nombre(liste, "|"); ++k) champs.push_back(GESTDDE::Champ_Extrait(liste, k, "|"));
  return champs;
}

}  // namespace

// The stations catalogue must be in place before the window starts, and it replaces one already
// there, where copy_file would otherwise fail.
void StationsFenetreTest::Demarrer_Stations(const std::string& ligne_commande) {
  std::filesystem::copy_file(Suite_Demo() / "PARAMETR" / "STATIONS_STD.CAT",
                             platform::files::HostPath(suite_->principal + "PARAMETR\\STATIONS_std.cat"),
                             std::filesystem::copy_options::overwrite_existing);
  Demarrer_Demo(ligne_commande);
}

void StationsFenetreTest::Departement_Cliquer(std::int16_t code) {
  for (const char* zone : {"##F0##", "##F1##", "##F2##"}) {
    platform::ui::Node& famille = Noeud(zone);
    for (platform::ui::Node* n = famille.Child(); n != nullptr; n = n->Next()) {
      // Val reads only the number at the start of the Tag, so text after it does not matter.
      if (platform::vb::Val(n->Tag()) != code) continue;
      // A node inside a closed family is not on show, so the family is opened before the click.
      if (!famille.Expanded()) user::ExpandNode(Arbre(), famille);
      return user::ClickNode(Arbre(), *n);
    }
  }
  ADD_FAILURE() << "no département " << code;
}

void StationsFenetreTest::Saisir(std::int16_t propriete, const std::string& valeur) {
  for (platform::ui::Saisie* champ : fenetre->Saisie1.Elements()) {
    if (champ->Index() == 0 || platform::vb::Val(champ->Tag()) != propriete) continue;
    user::Click(*champ);
    champ->SelStart(0);
    // Selecting the whole old text makes the typing replace it; the size in bytes is never less
    // than the number of characters.
    champ->SelLength(static_cast<std::int32_t>(champ->Text().size()));
    user::Type(*champ, valeur);
    user::PressKeyInWindow(*fenetre, platform::ui::vbKeyReturn);
    return;
  }
  ADD_FAILURE() << "no field of property " << propriete;
}

void StationsFenetreTest::Panneau_Montrer() {
  // Clicked only when the panel is hidden, so a panel already on show is left alone.
  if (!fenetre->SSPanel1->Visible()) user::Click(*fenetre->saisie_cx);
  ASSERT_TRUE(fenetre->SSPanel1->Visible());
}

void StationsFenetreTest::Station_Ajouter(const std::string& code) {
  user::ClickListItem(*fenetre->ListView3, fenetre->ListView3->ListItems()("S" + code));
  user::Click(*fenetre->C_ajouter);
}

std::vector<std::string> StationsFenetreTest::Affichees() const {
  std::vector<std::string> lignes;
  const platform::ui::ListItemCollection& items = fenetre->ListView2->ListItems();
  // Items count from 1, and each line reads as name and code, such as "BASTIA|7790".
  for (std::int32_t k = 1; k <= items.Count(); ++k) lignes.push_back(items(k).Text() + "|" + items(k).Tag());
  return lignes;
}

std::map<std::string, std::vector<std::string>> Liens_Par_Departement(CLS_Bib_ouverture& magasin) {
  std::int16_t table = 2;
  EXPECT_TRUE(magasin.Fichier_Propriete_charge("", table));
  const auto colonne = [&](std::int16_t p) {
    // The three columns are read with the same condition, so position k is the same link in each.
    return Champs(magasin.Element_Liste_Retourne(p, "|", 1, Variant(std::int16_t{0}), Operateur_Superieur, 0, Variant(), 0));
  };
  const std::vector<std::string> cles = colonne(2);
  const std::vector<std::string> stations = colonne(3);
  const std::vector<std::string> rangs = colonne(4);
  // Table 1 is loaded again so that the caller does not go on reading the links table.
  table = 1;
  magasin.Fichier_Propriete_charge("", table);
  std::map<std::string, std::vector<std::string>> liens;
  for (std::size_t k = 0; k < cles.size(); ++k) liens[cles[k]].push_back(stations[k] + "|" + rangs[k]);
  return liens;
}

std::map<std::string, std::vector<std::string>> StationsFenetreTest::Liens_Enregistres() {
  std::string fichier = Magasin().fichier_stockage();
  EXPECT_TRUE(Magasin().Fichier_base_enregistre(fichier));
  // A new object reads the file, so only what was really written counts.
  CLS_Bib_ouverture relu;
  EXPECT_TRUE(relu.Fichier_base_ouvre(fichier, "DEPARTEMENTS", false));
  return Liens_Par_Departement(relu);
}
