/*
 * Starts the main window on copies of the demo catalogue and gives the tree tests short ways to
 * act on it and to read back what changed. The Demarrer_Demo overloads end in the one that copies
 * the demo file and then calls Lancer, so a start must come before any helper that touches
 * `fenetre`. Noeud, Noeud_Element, Choisir, Bouton and Affichage act on the window.
 * Famille_Stockee, Codes and the Parametre helpers ask the store that the window holds open, while
 * Famille_Sauvee goes through the saved file. Dernier_Menu reads the menus recorded by `boxes`.
 */
#include "arbres_fixture.h"

#include "platform/app/program_identity.h"
#include "platform/files/paths.h"
#include "platform/vb/conversion.h"
#include "profiles/profils.h"
#include "suite_fixture.h"

#include <filesystem>

namespace {

std::unique_ptr<principale> Dovrane() { return std::make_unique<principale>(Profil_Bibliotheque_Dovrane(), Dessin_Dovrane()); }

}  // namespace

// Dovrane takes no argument and returns a window, so it converts to the factory overload and not
// to the one that expects a store.
void ArbresTest::Demarrer_Demo(const std::string& ligne_commande) { Demarrer_Demo(ligne_commande, Dovrane); }

void ArbresTest::Demarrer_Demo(const std::string& ligne_commande,
                               const std::function<std::unique_ptr<principale>()>& fabrique) {
  // Both libraries start as the same file, and they are replaced before the window is made so that
  // it loads this data. Without overwrite_existing, copy_file would fail on a file already in
  // place.
  const std::filesystem::path demo = Suite_Demo() / "PARAMETR" / "DEPARTEMENTS_STD.CAT";
  for (const std::string& copie : {Standard(), Etude()}) {
    std::filesystem::copy_file(demo, platform::files::HostPath(copie), std::filesystem::copy_options::overwrite_existing);
  }
  Lancer(ligne_commande, Profil_Dovrane(), fabrique);
}

void ArbresTest::Demarrer_Demo(const std::string& ligne_commande,
                               const std::function<void(CLS_Bib_ouverture&)>& preparer) {
  // The preparation runs inside the factory, after the demo file has been copied over the standard
  // library. Done before this call, its changes would be overwritten by that copy.
  Demarrer_Demo(ligne_commande, [&] {
    // The window sets up the suite's folders as it loads; the store needs them now.
    platform::app::ProgramIdentity identite = platform::app::Identity();
    identite.temp_folder = suite_->principal + "TMP\\";
    platform::app::SetIdentity(identite);
    CLS_Bib_ouverture standard(Dialecte_Dovrane());
    std::string fichier = Standard();
    EXPECT_TRUE(standard.Fichier_base_ouvre(fichier, "DEPARTEMENTS", false));
    preparer(standard);
    // The save comes before the window is built, so the window reads the changed standard library;
    // the study keeps the plain demo data.
    EXPECT_TRUE(standard.Fichier_base_enregistre(fichier));
    return Dovrane();
  });
}

platform::ui::Node& ArbresTest::Noeud(const std::string& tag, std::int16_t pane) {
  platform::ui::NodeCollection& noeuds = Arbre(pane).Nodes();
  for (std::int32_t k = 1; k <= noeuds.Count(); ++k) {
    if (noeuds(k).Tag() != tag) continue;
    if (noeuds(k).Child() != nullptr && noeuds(k).Child()->Tag() == "##...##") {
      Magasin(pane).Arbre_Chemise_MAJ(Arbre(pane), &noeuds(k));
    }
    return noeuds(k);
  }
  ADD_FAILURE() << "no node tagged " << tag;
  return noeuds(1);
}

platform::ui::Node& ArbresTest::Noeud_Element(const std::string& famille, std::int16_t code, std::int16_t pane) {
  // Noeud fills the family first, so the walk over its children meets real elements. Val skips
  // leading blanks: a tag " 22" matches code 22. When nothing matches, the family node is returned
  // so that the caller still has a valid reference.
  for (platform::ui::Node* n = Noeud(famille, pane).Child(); n != nullptr; n = n->Next()) {
    if (platform::vb::Val(n->Tag()) == code) return *n;
  }
  ADD_FAILURE() << "no element " << code << " in " << famille;
  return Noeud(famille, pane);
}

void ArbresTest::Choisir(platform::ui::Node& noeud, std::int16_t pane) {
  // The click handler receives just the pane, so the selection has to be in place before it runs.
  noeud.Selected(true);
  fenetre->TreeView1_Click(pane);
}

void ArbresTest::Bouton(std::int16_t pane, const std::string& cle) {
  fenetre->Toolbar_reseau_ButtonClick(pane, fenetre->Toolbar_reseau(pane).Buttons()(cle));
}

void ArbresTest::Affichage(std::int16_t pane, std::int16_t mode) { fenetre->Mode_Affichage_Change(pane, mode); }

std::optional<std::string> ArbresTest::Famille_Stockee(const std::string& nom, std::int16_t pane) {
  std::int16_t position = 0;
  std::string titre;
  std::string liste;
  // Any name other than the one asked for means that the family does not exist. An existing family
  // without elements gives an empty string, not nullopt.
  if (Magasin(pane).Chemise_suivante(position, titre, liste, nom, 0) != nom) return std::nullopt;
  return liste;
}

std::optional<ArbresTest::Famille_Lue> ArbresTest::Famille_Sauvee(const std::string& nom) {
  // The catalogue is written to its own file and read by a second store, so the result shows what
  // reached the disk and not what the window holds in memory.
  std::string fichier = Magasin().fichier_stockage();
  EXPECT_TRUE(Magasin().Fichier_base_enregistre(fichier));
  CLS_Bib_ouverture relu(Dialecte_Dovrane());
  EXPECT_TRUE(relu.Fichier_base_ouvre(fichier, "DEPARTEMENTS", false));
  std::int16_t position = 0;
  Famille_Lue famille;
  if (relu.Chemise_suivante(position, famille.titre, famille.liste, nom, 0) != nom) return std::nullopt;
  return famille;
}

std::vector<std::int16_t> ArbresTest::Codes(std::int16_t pane) {
  const std::string liste = Magasin(pane).Element_Liste_Retourne(1, ";", 1, std::int16_t{0}, 1, 0, {}, 0);
  std::vector<std::int16_t> codes;
  // Each code ends with ";", and text after the last one is ignored. "1;12;3;" is cut at 1, 4 and
  // 6 into 1, 12 and 3; the search from 7 then finds nothing and the loop ends.
  for (std::size_t debut = 0, fin; (fin = liste.find(';', debut)) != std::string::npos; debut = fin + 1) {
    codes.push_back(static_cast<std::int16_t>(platform::vb::Val(liste.substr(debut, fin - debut))));
  }
  return codes;
}

std::string ArbresTest::Nom_Element(std::int16_t code, std::int16_t pane) {
  std::int32_t enregistrement = 0;
  return platform::vb::CStr(Magasin(pane).Element_Charge(3, platform::vb::Variant(code), enregistrement));
}

std::int16_t ArbresTest::Parametre_Element(std::int16_t pane) {
  return static_cast<std::int16_t>(platform::vb::Val(platform::vb::CStr(Magasin(pane).Parametrage_get(23, 0))));
}

std::string ArbresTest::Parametre_Famille(std::int16_t pane) {
  return platform::vb::CStr(Magasin(pane).Parametrage_get(17, 0));
}

ArbresTest::Menu_Montre ArbresTest::Dernier_Menu(const std::map<std::string, bool>& attendus) {
  Menu_Montre menu;
  if (boxes.Menus().empty()) {
    ADD_FAILURE() << "no menu was shown";
    return menu;
  }
  for (const platform::app::MenuEntry& entree : boxes.Menus().back()) {
    // A caption that the menu lacks stays out of the map, so comparing the map with the expected
    // one fails for a missing item as well as for a wrong state.
    if (attendus.count(entree.caption) != 0) menu.actifs[entree.caption] = entree.enabled;
    if (entree.caption.rfind("Copie du fichier", 0) == 0 || entree.caption.rfind("Importer", 0) == 0) {
      menu.enregistrer = entree.caption;
    }
  }
  return menu;
}
