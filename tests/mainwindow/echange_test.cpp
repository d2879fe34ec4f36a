// The exchange of the displayed element with an element of the standard library chosen in
// the catalogue chooser, on a copy of the demo départements (the standard library being the
// same catalogue), and the record-sheet buttons saisie_c.
#include "echange_fixture.h"

#include "framework/cls_programme.h"
#include "platform/files/paths.h"
#include "platform/app/program_identity.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <filesystem>

namespace {

using platform::vb::Variant;

// The chooser's reply for an element of the départements tab.
std::string Reponse(std::int16_t source, const std::string& famille) {
  // Str puts a blank before a positive number, so source 3 and family "Bretagne" give
  // "DEPARTEMENTS; 3;;Bretagne;;": the catalogue code, the element, an empty field, then the
  // family.
  return "DEPARTEMENTS;" + platform::vb::Str(Variant(source)) + ";;" + famille + ";;";
}

struct Lieu_Cas {
  std::string nom;
  std::string famille;      // where the displayed element is shown
  std::int16_t element;
  bool reste_au_catalogue;  // a user family loses it, the catalogue keeps it
};

class EchangeLieuTest : public EchangeTest, public testing::WithParamInterface<Lieu_Cas> {};

// Follows the exchange from the button to the undo. Shown in "Bretagne", element 29 leaves that
// family but stays in the catalogue; shown in "##F0##", element 2 leaves the catalogue too. This
// decides whether the copy can take over the number unchanged.
TEST_P(EchangeLieuTest, TheCopyTakesThePlaceOfTheDisplayedElementAndTheNumberItFrees) {
  const Lieu_Cas& cas = GetParam();
  Demarrer_Demo();
  Choisir(Noeud_Element(cas.famille, cas.element));
  const std::vector<std::int16_t> avant = Codes();
  // Read before the exchange because the copy's number is derived from it and the undo has to give
  // it back.
  const std::string numero = Propriete(cas.element, 2);
  const std::string nom_source = Nom_Element(kSource);

  // Pressing the button records the pending request in Echange_Attendu and leaves the question in
  // window 5's entry, with the catalogue and the family filled in but no element.
  Demander();
  EXPECT_EQ(fenetre->Echange_Attendu, Demande_Echange::Fiche);
  ASSERT_FALSE(suite_->selection.demandes.empty());
  EXPECT_EQ(suite_->selection.demandes.back(), "DEPARTEMENTS;;" + cas.famille + ";");
  EXPECT_EQ(Commande(5), "DEPARTEMENTS;;" + cas.famille + ";");
  EXPECT_FALSE(Entree(5).Ouverture_Modale());
  Repondre(Reponse(kSource, cas.famille));
  EXPECT_TRUE(boxes.Shown().empty()) << "the shown element is replaced without a question";

  const std::vector<std::int16_t> apres = Codes();
  std::vector<std::int16_t> nouveaux;
  // set_difference needs both lists in ascending order. It leaves the codes found only after the
  // exchange, and there must be exactly one, the copy's.
  std::set_difference(apres.begin(), apres.end(), avant.begin(), avant.end(), std::back_inserter(nouveaux));
  ASSERT_EQ(nouveaux.size(), 1U);
  const std::int16_t copie = nouveaux[0];
  EXPECT_EQ(std::count(apres.begin(), apres.end(), cas.element), cas.reste_au_catalogue ? 1 : 0);
  // A number is held once: one the displayed element keeps in the catalogue is not the copy's.
  EXPECT_EQ(Propriete(copie, 2), cas.reste_au_catalogue ? numero + "01" : numero);
  EXPECT_EQ(Nom_Element(copie), nom_source);
  EXPECT_EQ(Code_De(fenetre->Element_Courant[0]), copie);
  EXPECT_EQ(fenetre->Famille_Courante[0], cas.famille);
  const platform::ui::Node* choisi = Arbre().SelectedItem();
  ASSERT_NE(choisi, nullptr);
  EXPECT_EQ(platform::vb::Val(choisi->Tag()), copie);
  // The copy stands last under its family, whatever place the replaced element had.
  EXPECT_EQ(choisi, Noeud(cas.famille).Child()->LastSibling());
  // Walks all the children, since a node left behind for the old element would not show in the
  // selection.
  for (const platform::ui::Node* n = Noeud(cas.famille).Child(); n != nullptr; n = n->Next()) {
    EXPECT_NE(platform::vb::Val(n->Tag()), cas.element);
  }
  // The reply is used up and the request closed, so a later activation has nothing to act on.
  EXPECT_EQ(Commande(1), "");
  EXPECT_EQ(fenetre->Echange_Attendu, Demande_Echange::Aucune);

  // The undo puts back the catalogue as it was before the exchange.
  Cliquer("annule");
  EXPECT_EQ(Codes(), avant);
  EXPECT_EQ(Famille_Stockee("Bretagne"), kBretagne);
  EXPECT_EQ(Propriete(cas.element, 2), numero);
}

INSTANTIATE_TEST_SUITE_P(Familles, EchangeLieuTest,
                         testing::Values(Lieu_Cas{"FamilleUtilisateur", "Bretagne", 29, true},
                                         Lieu_Cas{"FamilleAutomatique", "##F0##", 2, false}),
                         [](const testing::TestParamInfo<Lieu_Cas>& cas) { return cas.param.nom; });

// Property 2 carries the formula UNIQUE and element 1 holds "01". The copy of element 3 must end
// with "01", a number that is free only once element 1 has been removed.
TEST_F(EchangeTest, AUniqueNumberGoesToTheCopyOnceTheDisplayedElementIsGone) {
  catalogue.Table(1, "DEPARTEMENT")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
      .Property({.number = 2, .type = 8, .width = 8, .designation = "Numéro", .formula = "UNIQUE"})
      .Property({.number = 3, .type = 8, .width = 30, .designation = "Nom"})
      .Record(1, {std::int16_t{1}, "01", "AIN"})
      .Record(1, {std::int16_t{kSource}, "03", "ALLIER"})
      .Parameter(6, "2");
  // Both files get the same content, so code 3 is already taken in the study and the copy needs a
  // code of its own.
  catalogue.WriteContainer(Standard());
  catalogue.WriteContainer(Etude());
  Lancer("RIEN");
  Choisir(Noeud_Element("##1##", 1));
  // Sets the pending request by hand in place of the button, so the reply is acted on without a
  // question going through window 5.
  fenetre->Echange_Attendu = Demande_Echange::Fiche;
  Repondre(Reponse(kSource, "##1##"));
  const std::int16_t copie = Code_De(fenetre->Element_Courant[0]);
  EXPECT_EQ(Codes(), (std::vector<std::int16_t>{kSource, copie}));
  EXPECT_EQ(Propriete(copie, 2), "01");
  EXPECT_EQ(Nom_Element(copie), "ALLIER");
  EXPECT_EQ(Propriete(kSource, 2), "03");
}

TEST_F(EchangeTest, TheFamilyLosesTheDisplayedElementAndHoldsTheCopy) {
  Demarrer_Demo();
  Choisir(Noeud_Element("Bretagne", 29));
  fenetre->Echange_Attendu = Demande_Echange::Fiche;
  Repondre(Reponse(kSource, "Bretagne"));
  const std::int16_t copie = Code_De(fenetre->Element_Courant[0]);
  // The family runs 22, 29, 35, 56 beforehand. 29 is taken out and the copy goes to the end, with
  // the blank that Str writes before its code.
  EXPECT_EQ(Famille_Stockee("Bretagne"), "22;35;56;" + platform::vb::Str(Variant(copie)) + ";");
}

TEST_F(EchangeTest, AChosenElementMissingFromTheStandardLibraryReplacesNothing) {
  Demarrer_Demo();
  Choisir(Noeud_Element("Bretagne", 29));
  const std::vector<std::int16_t> avant = Codes();
  fenetre->Echange_Attendu = Demande_Echange::Fiche;
  // The reply is well formed and names the right catalogue, so the refusal comes from the unknown
  // element 999 and not from the reading of the reply.
  Repondre(Reponse(999, "Bretagne"));
  Inchange(avant, " 29;");
  EXPECT_EQ(Etat(), "L'élément choisi est absent de la bibliothèque standard.");
}

TEST_F(EchangeTest, AFailedCopyLeavesTheCatalogueAsItWas) {
  Demarrer_Demo();
  // A standard library of the same code whose table matches none of the catalogue's types.
  test_support::CatalogueBuilder autre("DEPARTEMENTS");
  autre.Table(1, "DEPARTEMENT")
      .Property({.number = 1, .type = 1, .width = 2, .designation = "Code"})
      .Property({.number = 2, .type = 1, .width = 2, .designation = "Valeur"})
      .Record(1, {std::int16_t{kSource}, std::int16_t{7}})
      .Parameter(6, "2");
  // Only the library's file is overwritten. Its code still matches the reply, so the exchange goes
  // ahead and it is the copy itself that fails.
  autre.WriteContainer(Standard());
  Choisir(Noeud_Element("Bretagne", 29));
  const std::vector<std::int16_t> avant = Codes();
  fenetre->Echange_Attendu = Demande_Echange::Fiche;
  // The box comes up during the activation, so it has to be announced before the reply.
  boxes.ExpectBox("Les éléments a échangé sont incompatibles.");
  Repondre(Reponse(kSource, "Bretagne"));
  Inchange(avant, " 29;");
  EXPECT_EQ(Etat(), "L'élément n'a pas été remplacé : le catalogue est inchangé.");
}

TEST_F(EchangeTest, ARemovalThatFailsAfterTheCopyPutsTheCatalogueBack) {
  Demarrer_Demo();
  // An automatic family is needed here: an element shown in a user family would only leave that
  // family, and the blocked deletion would not be reached.
  Choisir(Noeud_Element("##F0##", 2));
  const std::vector<std::int16_t> avant = Codes();
  // The deletion rewrites the table through this working file: a folder in its place stops it.
  std::filesystem::create_directory(
      platform::files::HostPath(Programme().Chemin_tempo() + Magasin().Fichier_Nom_temporaire() + "000.CNC"));
  fenetre->Echange_Attendu = Demande_Echange::Fiche;
  boxes.ExpectBox("Err : cls_bib_ouverture / element_supprime / CP 1");
  Repondre(Reponse(kSource, "##F0##"));
  // The copy had already been added when the deletion failed, so equal codes mean that it was
  // taken out again.
  EXPECT_EQ(Codes(), avant);
  EXPECT_EQ(fenetre->Element_Courant[0], " 2;");
  for (std::int32_t k = 1; k <= Arbre().Nodes().Count(); ++k) {
    const platform::ui::Node& n = Arbre().Nodes()(k);
    if (n.Key().find('D') == std::string::npos || n.Tag() == "##...##") continue;
    // A tag such as " 2;" must name one code of the earlier catalogue, so a node left in the tree
    // for the copy would fail here.
    EXPECT_EQ(std::count(avant.begin(), avant.end(), Code_De(n.Tag())), 1) << n.Key();
  }
  ASSERT_NE(Arbre().SelectedItem(), nullptr);
  EXPECT_EQ(platform::vb::Val(Arbre().SelectedItem()->Tag()), 2);
  // No redo leads back to the half-done exchange.
  EXPECT_FALSE(fenetre->Toolbar_principale.Buttons()("retablie").Enabled());
}

// Replies that must not replace the displayed element.
struct Reponse_Cas {
  std::string nom;
  // The request pending when the reply arrives, set directly by the test.
  Demande_Echange demande;
  std::string reponse;
  std::string gardee;  // window 1's Commande after the activation
  // Fiche means the window goes on waiting for a reply, Aucune that the request is closed.
  Demande_Echange demande_apres;
  std::string boite;   // the box shown, "" for none
};

class ReponseTest : public EchangeTest, public testing::WithParamInterface<Reponse_Cas> {};

TEST_P(ReponseTest, TheDisplayedElementStays) {
  const Reponse_Cas& cas = GetParam();
  Demarrer_Demo();
  Choisir(Noeud_Element("Bretagne", 29));
  const std::vector<std::int16_t> avant = Codes();
  fenetre->Echange_Attendu = cas.demande;
  if (!cas.boite.empty()) boxes.ExpectBox(cas.boite);
  Repondre(cas.reponse);
  Inchange(avant, " 29;");
  EXPECT_EQ(Commande(1), cas.gardee);
  EXPECT_EQ(fenetre->Echange_Attendu, cas.demande_apres);
  // A second activation finds the same.
  fenetre->Form_Activate();
  Inchange(avant, " 29;");
  EXPECT_EQ(Commande(1), cas.gardee);
}

// The SITES reply stays in window 1 and the request stays open, as it does when there is no reply
// at all. The other three replies are cleared and end the request, and only the one naming PAC
// also shows an error box.
INSTANTIATE_TEST_SUITE_P(
    Demandes, ReponseTest,
    testing::Values(
        Reponse_Cas{"SitesGardee", Demande_Echange::Fiche, "SITES; 4;;Bretagne;;", "SITES; 4;;Bretagne;;",
                    Demande_Echange::Fiche, ""},
        Reponse_Cas{"DetailsIgnoree", Demande_Echange::Details, Reponse(kSource, " 1"), "", Demande_Echange::Aucune, ""},
        Reponse_Cas{"SansDemande", Demande_Echange::Aucune, Reponse(kSource, "Bretagne"), "", Demande_Echange::Aucune, ""},
        Reponse_Cas{"AutreCatalogue", Demande_Echange::Fiche, "PAC; 3;;Bretagne;;", "", Demande_Echange::Aucune,
                    "Err : Complement / Gestion_Echange /CP 01"},
        Reponse_Cas{"AucuneReponse", Demande_Echange::Fiche, "", "", Demande_Echange::Fiche, ""}),
    [](const testing::TestParamInfo<Reponse_Cas>& cas) { return cas.param.nom; });

// Selecting the family itself leaves no displayed element, so the reply has nothing to replace. It
// must be dropped along with the request, or the next activation would exchange element 29, which
// is selected later.
TEST_F(EchangeTest, AReplyWhileNoElementIsShownIsNotKeptForTheNextOne) {
  Demarrer_Demo();
  Choisir(Noeud("Bretagne"));
  ASSERT_EQ(fenetre->Element_Courant[0], "");
  const std::vector<std::int16_t> avant = Codes();
  fenetre->Echange_Attendu = Demande_Echange::Fiche;
  Repondre(Reponse(kSource, "Bretagne"));
  EXPECT_EQ(Commande(1), "");
  EXPECT_EQ(fenetre->Echange_Attendu, Demande_Echange::Aucune);
  Choisir(Noeud_Element("Bretagne", 29));
  // With element 29 now displayed, a reply or request left over from before would take effect at
  // this activation.
  fenetre->Form_Activate();
  Inchange(avant, " 29;");
}

struct Voisin_Cas {
  std::string nom;
  // Index of the saisie_c button: 2 goes to the next element, 3 to the previous one.
  std::int16_t bouton;
  std::int16_t depart;
  std::int16_t arrivee;
};

class VoisinTest : public EchangeTest, public testing::WithParamInterface<Voisin_Cas> {};

// The family is walked in its stored order, 22, 29, 35, 56, and closes on itself: next from 56
// gives 22, and previous from 22 gives 56.
TEST_P(VoisinTest, TheButtonsWalkTheFamilyRound) {
  const Voisin_Cas& cas = GetParam();
  Demarrer_Demo();
  Choisir(Noeud_Element("Bretagne", cas.depart));
  fenetre->saisie_c(cas.bouton).Value(true);
  // Str supplies the leading blank of the element text, so 35 is compared as " 35;".
  EXPECT_EQ(fenetre->Element_Courant[0], platform::vb::Str(Variant(cas.arrivee)) + ";");
  EXPECT_EQ(fenetre->Famille_Courante[0], "Bretagne");
}

INSTANTIATE_TEST_SUITE_P(Bretagne, VoisinTest,
                         testing::Values(Voisin_Cas{"Suivant", 2, 29, 35}, Voisin_Cas{"SuivantDuDernier", 2, 56, 22},
                                         Voisin_Cas{"Precedent", 3, 35, 29},
                                         Voisin_Cas{"PrecedentDuPremier", 3, 22, 56}),
                         [](const testing::TestParamInfo<Voisin_Cas>& cas) { return cas.param.nom; });

TEST_F(EchangeTest, TheFirstButtonShowsTheSecondTabAndAnUnknownIndexIsAFault) {
  Demarrer_Demo();
  Choisir(Noeud_Element("Bretagne", 29));
  // Calls the handler directly with index 0. Tabs are counted from 1, so Tabs()(2) is the second
  // one.
  fenetre->saisie_c_Click(0);
  EXPECT_EQ(fenetre->onglet->SelectedItem(), &fenetre->onglet->Tabs()(2));
  boxes.ExpectBox("Err : Complement / fiche_saisie_c_Click / CP 01");
  // The indexes used by these tests run from 0 to 3. With 4 the handler reports the fault in a box
  // and leaves the displayed element alone.
  fenetre->saisie_c_Click(4);
  EXPECT_EQ(fenetre->Element_Courant[0], " 29;");
}

}  // namespace
