// The exchange of Hexolar and Mistrel on the demo heat pumps: the chosen element of the
// standard library replaces the displayed one whole, and any failure leaves it in place.
#include "hexolar_fixture.h"

#include "framework/cls_programme.h"
#include "platform/app/program_identity.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "test_support/catalogue_builder.h"

#include <algorithm>
#include <iterator>

namespace {

using platform::app::Answer;
using platform::vb::Variant;

constexpr std::int16_t kAffiche = 11;  // in the family "Résidentiel"
const std::string kFamille = "Résidentiel";
const std::string kModifiee = "Désignation modifiée";

std::string Reponse(std::int16_t source) { return "PAC;" + platform::vb::Str(Variant(source)) + ";;" + kFamille + ";"; }

// The codes of an element list, whatever blanks the list holds.
std::vector<std::int16_t> Codes_De(const std::string& liste) {
  std::vector<std::int16_t> codes;
  for (std::size_t debut = 0, fin; (fin = liste.find(';', debut)) != std::string::npos; debut = fin + 1) {
    codes.push_back(static_cast<std::int16_t>(platform::vb::Val(liste.substr(debut, fin - debut))));
  }
  return codes;
}

class EchangeHexolarTest : public HexolarTest {
 protected:
  // Element kAffiche shown on the sheet from that family, its designation changed from the
  // standard's.
  void Montrer(const std::string& famille = kFamille) {
    Demarrer_Hexolar();
    Choisir(Noeud_Element(famille, kAffiche));
    designation_standard_ = Propriete(kAffiche, 3);
    Variant designation(kModifiee);
    ASSERT_TRUE(Magasin().Element_Sauve(Variant(kAffiche), 3, designation, nullptr, 0));
    avant_ = Codes();
    famille_avant_ = Famille_Stockee(kFamille).value_or("");
  }
  void Repondre(const std::string& reponse) {
    // The reply to the record sheet's request, as the window receives it at its activation.
    Programme().fenetre(1)->Commande(Variant(reponse));
    fenetre->Echange_Attendu = Demande_Echange::Fiche;
    fenetre->Echange_Recevoir();
  }
  std::string Commande() { return platform::vb::CStr(Programme().fenetre(1)->Commande()); }
  void Question_Attendue(const std::string& nom, Answer reponse) {
    boxes.ExpectBox("Voulez-vous remplacer totalement les caratéristiques de l'élément affiché par ceux de "
                    "l'élément '" + nom + "' ?",
                    reponse);
  }
  // The catalogue, its family and the sheet as they were before the reply.
  void Inchange() {
    EXPECT_EQ(Codes(), avant_);
    EXPECT_EQ(Propriete(kAffiche, 3), kModifiee);
    EXPECT_EQ(Famille_Stockee(kFamille).value_or(""), famille_avant_);
    EXPECT_EQ(Hexolar().Element_Numero(), kAffiche);
    EXPECT_EQ(Commande(), "");
  }

  std::string designation_standard_;
  std::vector<std::int16_t> avant_;
  std::string famille_avant_;
};

struct Remplacement_Cas {
  std::string nom;
  std::string famille;   // where the displayed element is shown
  std::int16_t source;
  bool question_unique;  // the store asks before renaming the copy's unique code
  bool reste_au_catalogue;  // a user family loses the displayed element, the catalogue keeps it
};

class RemplacementTest : public EchangeHexolarTest, public testing::WithParamInterface<Remplacement_Cas> {};

TEST_P(RemplacementTest, YesReplacesTheDisplayedElementAndOneUndoPutsItBack) {
  const Remplacement_Cas& cas = GetParam();
  Montrer(cas.famille);
  const std::string code_source = Propriete(cas.source, 2);
  const std::string designation_source = cas.source == kAffiche ? designation_standard_ : Propriete(cas.source, 3);
  Question_Attendue(code_source, Answer::Yes);
  if (cas.question_unique) boxes.ExpectBoxStartingWith("Attention, l'élément ", Answer::Yes);
  Repondre(Reponse(cas.source));

  const test_support::ShownBox& question = boxes.Shown().front();
  EXPECT_EQ(question.title, platform::app::Identity().title + " : Remplacer les Caractéristiques de l'élément");
  EXPECT_EQ(question.buttons, platform::app::Buttons::YesNo);
  EXPECT_EQ(question.icon, platform::app::Icon::Question);
  std::vector<std::int16_t> apres = Codes();
  std::vector<std::int16_t> avant = avant_;
  std::sort(apres.begin(), apres.end());
  std::sort(avant.begin(), avant.end());
  std::vector<std::int16_t> nouveaux;
  std::set_difference(apres.begin(), apres.end(), avant.begin(), avant.end(), std::back_inserter(nouveaux));
  ASSERT_EQ(nouveaux.size(), 1U);
  const std::int16_t copie = nouveaux[0];
  EXPECT_EQ(std::count(apres.begin(), apres.end(), kAffiche), cas.reste_au_catalogue ? 1 : 0);
  EXPECT_EQ(Propriete(copie, 3), designation_source);
  if (!cas.question_unique) {
    EXPECT_EQ(Propriete(copie, 2), code_source);
  }
  if (cas.famille == kFamille) {
    // The copy takes the displayed element's place at the end of its family.
    std::vector<std::int16_t> attendue = Codes_De(famille_avant_);
    attendue.erase(std::find(attendue.begin(), attendue.end(), kAffiche));
    attendue.push_back(copie);
    EXPECT_EQ(Codes_De(Famille_Stockee(kFamille).value_or("")), attendue);
  }
  EXPECT_EQ(Hexolar().Element_Numero(), copie);
  ASSERT_NE(Arbre().SelectedItem(), nullptr);
  EXPECT_EQ(Arbre().SelectedItem(), Noeud(cas.famille).Child()->LastSibling());
  EXPECT_EQ(Commande(), "");

  Cliquer("annule");
  EXPECT_EQ(Codes(), avant_);
  EXPECT_EQ(Propriete(kAffiche, 3), kModifiee);
  EXPECT_EQ(Famille_Stockee(kFamille).value_or(""), famille_avant_);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, RemplacementTest,
    testing::Values(Remplacement_Cas{"SameElementInAnAutomaticFamilyKeepsItsCode", "##F1##", kAffiche, false, false},
                    Remplacement_Cas{"SameElementInAUserFamily", kFamille, kAffiche, true, true},
                    Remplacement_Cas{"AnotherElementWhoseCodeIsTaken", kFamille, 34, true, true}),
    [](const testing::TestParamInfo<Remplacement_Cas>& cas) { return cas.param.nom; });

TEST_F(EchangeHexolarTest, AChosenElementMissingFromTheStandardLibraryChangesNothing) {
  Montrer();
  const bool annule = fenetre->Toolbar_principale.Buttons()("annule").Enabled();
  Repondre(Reponse(999));
  Inchange();
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(Etat(), "L'élément choisi est absent de la bibliothèque standard.");
  EXPECT_EQ(fenetre->Toolbar_principale.Buttons()("annule").Enabled(), annule);
}

// Copies that do not come to their end.
struct Echec_Cas {
  std::string nom;
  std::int16_t source;
  std::string boite;  // the box the copy shows, answered as below
  Answer reponse;
  bool standard_incompatible;
};

class CopieEchoueTest : public EchangeHexolarTest, public testing::WithParamInterface<Echec_Cas> {};

TEST_P(CopieEchoueTest, TheDisplayedElementStays) {
  const Echec_Cas& cas = GetParam();
  Montrer();
  std::string nom = Propriete(cas.source, 2);
  if (cas.standard_incompatible) {
    // A standard library of the same code whose table matches none of the catalogue's types.
    test_support::CatalogueBuilder autre("PAC");
    autre.Table(1, "PAC")
        .Property({.number = 1, .type = 1, .width = 2, .designation = "N°"})
        .Property({.number = 2, .type = 1, .width = 2, .designation = "Valeur"})
        .Record(1, {cas.source, std::int16_t{7}})
        .Parameter(6, "2");
    autre.WriteContainer(Standard_Pac());
    nom = "7";
  }
  Question_Attendue(nom, Answer::Yes);
  boxes.ExpectBoxStartingWith(cas.boite, cas.reponse);
  Repondre(Reponse(cas.source));
  Inchange();
  EXPECT_EQ(Etat(), "L'élément n'a pas été remplacé : le catalogue est inchangé.");
  ASSERT_NE(Arbre().SelectedItem(), nullptr);
  EXPECT_EQ(platform::vb::Val(Arbre().SelectedItem()->Tag()), kAffiche);
  // No redo leads to the half-done exchange.
  EXPECT_FALSE(fenetre->Toolbar_principale.Buttons()("retablie").Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Copies, CopieEchoueTest,
    testing::Values(Echec_Cas{"UniqueCodeQuestionCancelled", 34, "Attention, l'élément ", Answer::Cancel, false},
                    Echec_Cas{"UniqueCodeQuestionRefused", 34, "Attention, l'élément ", Answer::No, false},
                    Echec_Cas{"IncompatibleStandardLibrary", 34, "Les éléments a échangé sont incompatibles.",
                              Answer::OK, true}),
    [](const testing::TestParamInfo<Echec_Cas>& cas) { return cas.param.nom; });

// Replies that replace nothing and do not wait for a later activation.
struct Sans_Remplacement_Cas {
  std::string nom;
  std::string reponse;
  bool element_affiche;
  std::string boite;  // "" for none
  Answer reponse_boite;
};

class SansRemplacementTest : public EchangeHexolarTest, public testing::WithParamInterface<Sans_Remplacement_Cas> {};

TEST_P(SansRemplacementTest, TheCatalogueStaysAndTheEntryIsReset) {
  const Sans_Remplacement_Cas& cas = GetParam();
  Montrer();
  if (!cas.element_affiche) Choisir(Noeud(kFamille));
  if (!cas.boite.empty()) boxes.ExpectBoxStartingWith(cas.boite, cas.reponse_boite);
  Repondre(cas.reponse);
  EXPECT_EQ(Codes(), avant_);
  EXPECT_EQ(Propriete(kAffiche, 3), kModifiee);
  EXPECT_EQ(Famille_Stockee(kFamille).value_or(""), famille_avant_);
  EXPECT_EQ(Commande(), "");
  if (cas.boite.empty()) {
    EXPECT_TRUE(boxes.Shown().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Reponses, SansRemplacementTest,
    testing::Values(Sans_Remplacement_Cas{"EmptyEntry", "", true, "", Answer::OK},
                    Sans_Remplacement_Cas{"AnotherLibrary", "STATIONS; 3;", true,
                                          "Err : Complement / Gestion_Echange /CP 01", Answer::OK},
                    Sans_Remplacement_Cas{"ClimaticSites", "SITES; 4;;" + kFamille + ";", true,
                                          "Err : Complement / Gestion_Echange /CP 01", Answer::OK},
                    Sans_Remplacement_Cas{"AnsweredNo", Reponse(34), true, "Voulez-vous remplacer totalement",
                                          Answer::No},
                    Sans_Remplacement_Cas{"NoElementShown", Reponse(34), false, "", Answer::OK}),
    [](const testing::TestParamInfo<Sans_Remplacement_Cas>& cas) { return cas.param.nom; });

}  // namespace
