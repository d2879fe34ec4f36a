// The forms that the entry-point start binds to the entries of a program's profile: the
// form of every declared entry whose name the program's table can make, the main window by
// its own name, and none for an entry without a form or without a maker.
#include "entree/demarrage.h"
#include "profiles/profils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

// Stand-ins for the forms of a program's table, each made under its own name.
Fabriques_Feuilles Fabriques(const std::vector<std::string>& noms, std::map<std::string, int>& faites) {
  Fabriques_Feuilles fabriques;
  for (const std::string& nom : noms) {
    fabriques[nom] = [nom, &faites](const Profil_Bibliotheque&) {
      ++faites[nom];
      return std::make_unique<platform::ui::Form>(nom);
    };
  }
  return fabriques;
}

const Fenetre_Declaree& Entree(const Profil_Programme& profil, std::int16_t numero) {
  const auto trouvee = std::find_if(profil.fenetres.begin(), profil.fenetres.end(),
                                    [numero](const Fenetre_Declaree& d) { return d.numero == numero; });
  EXPECT_NE(trouvee, profil.fenetres.end()) << "no entry " << numero;
  return *trouvee;
}

// The name of the form bound to the entry, "" when it has none.
std::string Forme(const Profil_Programme& profil, std::int16_t numero) {
  const Fenetre_Declaree& entree = Entree(profil, numero);
  if (!entree.instance) return "";
  platform::ui::Form* forme = entree.instance();
  return forme != nullptr ? forme->Name() : "(null)";
}

TEST(FeuillesProgramme, HexolarsDialogWindowsGetTheFormsOfTheirNamesWhenTheProgramCanMakeThem) {
  platform::ui::Form fenetre("principale");
  std::map<std::string, int> faites;
  Profil_Programme profil = Profil_Hexolar();
  const Feuilles_Programme feuilles(
      profil, Fabriques({"feuil_impression", "feuil_catalogue_select", "Feuil_multiple", "Feuil_Famille"}, faites),
      Profil_Bibliotheque_Hexolar(), fenetre);
  // A start that opens no dialog makes none.
  EXPECT_TRUE(faites.empty());

  EXPECT_EQ(Entree(profil, 1).instance(), &fenetre);
  EXPECT_EQ(Forme(profil, 2), "feuil_impression");
  EXPECT_EQ(Forme(profil, 5), "feuil_catalogue_select");
  EXPECT_EQ(Forme(profil, 8), "Feuil_multiple");
  EXPECT_EQ(Forme(profil, 9), "Feuil_Famille");
  EXPECT_EQ(Entree(profil, 9).instance(), feuilles.Feuille("Feuil_Famille"));
  // Declared with a form the table cannot make yet, and declared without a form.
  EXPECT_EQ(Forme(profil, 4), "");
  EXPECT_EQ(Forme(profil, 3), "");
  EXPECT_EQ(Forme(profil, 6), "");
  EXPECT_EQ(feuilles.Feuille("feuil_image_select"), nullptr);
  // Each form is made once, and only for an entry that declares it.
  EXPECT_EQ(faites, (std::map<std::string, int>{
                        {"Feuil_Famille", 1}, {"Feuil_multiple", 1}, {"feuil_catalogue_select", 1}, {"feuil_impression", 1}}));
}

TEST(FeuillesProgramme, AnEntryDeclaredWithoutAFormMakesNoneEvenWhenTheTableHasItsUsualForm) {
  platform::ui::Form fenetre("principale");
  std::map<std::string, int> faites;
  Profil_Programme profil = Profil_Mistrel();
  const Feuilles_Programme feuilles(profil, Fabriques({"feuil_impression", "feuil_catalogue_select"}, faites),
                                    Profil_Bibliotheque_Mistrel(), fenetre);
  EXPECT_EQ(Forme(profil, 1), "principale");
  EXPECT_EQ(Forme(profil, 2), "feuil_impression");
  EXPECT_EQ(Forme(profil, 5), "");
  EXPECT_EQ(faites.count("feuil_catalogue_select"), 0u);
}

TEST(FeuillesProgramme, TheSharedTableMakesTheDialogsEveryProgramDeclares) {
  const Fabriques_Feuilles communes = Fabriques_Communes();
  for (const Profil_Programme& profil : {Profil_Dovrane(), Profil_Hexolar(), Profil_Mistrel()}) {
    for (std::int16_t numero : {2, 4}) {
      EXPECT_EQ(communes.count(Entree(profil, numero).feuille), 1u) << profil.nom_fichier << " " << numero;
    }
  }
  EXPECT_EQ(communes.count(Entree(Profil_Dovrane(), 5).feuille), 1u);
}

}  // namespace
