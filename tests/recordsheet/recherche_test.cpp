// The element search builds the family "Recherche" in the tree of pane 0.
#include "fiche_fixture.h"

#include "framework/gestdde.h"

namespace {

// Sets a criterion in the search combos, runs the search button's handler and reads the codes
// found from the element list that the store keeps for the family "Recherche". The setup shows an
// element and fills the tree first, so the family has a tree to appear in. Both tests search
// several times in one window, so each later result has to replace the one before.
class RechercheTest : public FicheTest {
 protected:
  void SetUp() override {
    Afficher(2);
    Arbre_Afficher();
  }
  // Chooses the property of that designation and the operator or value at that position.
  void Choisir(const std::string& designation, std::int16_t operateur) {
    platform::ui::ComboBox& proprietes = fenetre->rech_Combo(0);
    for (std::int16_t k = 0; k < proprietes.ListCount(); ++k) {
      if (proprietes.List(k) == designation) proprietes.ListIndex(k);
    }
    // This comes after the property, because the chosen property decides whether this combo lists
    // operators or values.
    fenetre->rech_Combo(1).ListIndex(operateur);
  }
  std::string Trouves() {
    std::int16_t position = 0;
    std::string titre, liste;
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_EQ(bib->Chemise_suivante(position, titre, liste, "Recherche", 0), "Recherche");
    return liste;
  }
  int Familles_Recherche() {
    int n = 0;
    platform::ui::TreeView& arbre = fenetre->TreeView1(0);
    for (std::int32_t k = 1; k <= arbre.Nodes().Count(); ++k) n += arbre.Nodes()(k).Tag() == "Recherche";
    return n;
  }
};

TEST_F(RechercheTest, ARangeRunsAsTwoConditionsAndASecondSearchReplacesTheFamily) {
  Choisir("Température extérieure", 6);  // "Compris entre les valeurs"
  ASSERT_TRUE(fenetre->rech_ss(3).Visible());
  fenetre->rech_ss(2).Text("-5");
  fenetre->rech_ss(3).Text("-4");
  fenetre->fiche_rech_c_Click(0);
  const std::string premiere = Trouves();
  // Without this check an empty result would pass, as the loop below would never run.
  EXPECT_GT(GESTDDE::Champ_Nombre(premiere, ";"), 0);
  for (std::int16_t k = 1; k <= GESTDDE::Champ_Nombre(premiere, ";"); ++k) {
    const double t = Valeur(static_cast<std::int16_t>(std::stoi(GESTDDE::Champ_Extrait(premiere, k, ";"))), 6).NumberValue();
    EXPECT_TRUE(t >= -5 && t <= -4) << t;
  }
  Choisir("Température extérieure", 1);  // "Supérieur à"
  fenetre->rech_ss(2).Text("100");
  fenetre->fiche_rech_c_Click(0);
  EXPECT_EQ(Trouves(), "");
  EXPECT_EQ(Familles_Recherche(), 1);
  EXPECT_EQ(Etat(), "La recherche demandée a été placée dans la famille 'Recherche' : Aucun élément trouvé.");
  EXPECT_EQ(fenetre->Famille_Courante[0], "Recherche");
}

TEST_F(RechercheTest, ContainsIsCaseSensitiveAndAValueListSearchesByCode) {
  Choisir("Nom", 1);  // "Comprenant le texte"
  fenetre->rech_ss(2).Text("Maritimes");
  fenetre->fiche_rech_c_Click(0);
  EXPECT_EQ(Trouves(), "6;");
  EXPECT_EQ(Etat(), "La recherche demandée a été placée dans la famille 'Recherche' : Un seul élément trouvé.");
  fenetre->rech_ss(2).Text("maritimes");
  fenetre->fiche_rech_c_Click(0);
  EXPECT_EQ(Trouves(), "");
  Choisir("Zone climatique de base", 2);  // H3
  fenetre->fiche_rech_c_Click(0);
  const std::string zone = Trouves();
  ASSERT_GT(GESTDDE::Champ_Nombre(zone, ";"), 0);
  // H3 sits at position 2 of the list and is stored as 2. Only the first element found is checked.
  EXPECT_EQ(Valeur(static_cast<std::int16_t>(std::stoi(GESTDDE::Champ_Extrait(zone, 1, ";"))), 4).NumberValue(), 2);
}

}  // namespace
