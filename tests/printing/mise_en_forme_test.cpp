// Placeholders of the layout sections, filled in when a job is sent.

#include "impression_essai.h"

#include "printing/objet_etude.h"
#include "test_support/standin.h"

#include <gtest/gtest.h>

namespace {

using impression_essai::Enregistrement;
using impression_essai::ImpressionTest;

// `texte` goes into the layout as a text line and `attendu` is that line as the spooler receives
// it, so a row checks the substitution and the text around it together.
struct Cas {
  const char* texte;
  const char* attendu;
};

class Etude_Essai : public Objet_Etude {
 public:
  std::string titre() const override { return titre_; }
  std::string nom() const override { return "MAISON"; }
  // The answer spells out its own arguments, so a test can read back the request behind a
  // placeholder: "A5.3" for ##30## means it was asked with (5, 3), "A1" with 1 and no second
  // argument.
  std::string Administratives_Get_valeur(std::int32_t premier, std::optional<std::int32_t> second) const override {
    return "A" + std::to_string(premier) + (second ? "." + std::to_string(*second) : "");
  }
  std::string titre_ = "Étude Dupont";
};

class Placeholders : public ImpressionTest {
 protected:
  // Sends a one-line document on a layout whose first section holds the texts, and gives
  // the texts the spooler received for them.
  std::vector<std::string> Envoyer(const std::vector<Cas>& cas, const Objet_Etude* etude) {
    std::vector<Enregistrement_Impression> m = impression_essai::Mise_en_Forme_Standard();
    std::vector<Enregistrement_Impression> textes;
    for (const Cas& c : cas) textes.push_back(Enregistrement(Nature_Ligne, 0, c.texte));
    m.insert(m.begin() + 2, textes.begin(), textes.end());
    // Inserted last at the same position, the skip takes index 2 and pushes the texts to index 3
    // onwards, where they are read back below.
    m.insert(m.begin() + 2, Enregistrement(Nature_Saut, 1, "##20## reste"));  // a line skip is left as it is
    Ecrire_Standard(m);
    test_support::StandIn spooler(suite.Hote(), "ZOLT_SPL.EXE");
    spooler.Instruct({"write\t" + suite.Hote("recu.dat").string() + "\t" + suite.Hote("TMP/~~IMPA1.TMP").string()});
    CLS_Imprime document;
    // EXPECT is used here because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(document.Document_Debut(""));
    document.Ligne_Texte("x", 1);
    EXPECT_TRUE(document.Document_Envoi(0, false, 1, "T", true, 0, etude));
    EXPECT_TRUE(spooler.WaitForEvent("ready"));
    const auto recu = impression_essai::Decoder(suite.Lire("recu.dat"));
    EXPECT_EQ(recu.at(2).texte, "##20## reste");
    std::vector<std::string> remplis;
    for (std::size_t k = 0; k < cas.size(); ++k) remplis.push_back(recu.at(3 + k).texte);
    return remplis;
  }

  void Verifier(const std::vector<Cas>& cas, const Objet_Etude* etude) {
    const auto remplis = Envoyer(cas, etude);
    for (std::size_t k = 0; k < cas.size(); ++k) EXPECT_EQ(remplis[k], cas[k].attendu) << cas[k].texte;
  }
};

// An unclosed "##" reads as number 0 and comes back as "##0##". In "##023##" the number reads as
// 23 but six of the seven characters are replaced, which leaves the last "#".
TEST_F(Placeholders, WithoutAStudyOnlyTheTitleAndTheStandardMarkAreKnown) {
  Verifier({{"Catalogue : ##23##", "Catalogue : STANDARD"},
            {"##20##", "Gestion des Départements"},
            {"##21## et ##22##", "##21## et ##22##"},
            {"Avant ##23## après", "Avant STANDARD après"},
            {"Début ##", "Début ##0##"},
            {"##023##", "STANDARD#"},
            {"Sans marque   ", "Sans marque"}},
           nullptr);
}

// Numbers 24 and 34 have no value and stay as written, whereas 70 is known but empty, so its
// marker vanishes from between the brackets.
TEST_F(Placeholders, AStudyGivesItsTitleNameAndAdministrativeValues) {
  Etude_Essai etude;
  Verifier({{"##20##", "Étude Dupont"},
            {"##21##;##22##", "A1;A2"},
            {"##23##", "MAISON"},
            {"##30##|##31##|##32##|##33##", "A5.3|A5.1|A5.4|A5.5"},
            {"##63##", "A8.5"},
            {"##34##", "##34##"},
            {"[##70##]", "[]"},
            {"##24##", "##24##"}},
           &etude);
}

TEST_F(Placeholders, AStudyWithoutTitleGivesTheProgramTitle) {
  Etude_Essai sans_titre;
  sans_titre.titre_ = "";
  Verifier({{"##20##", "Gestion des Départements"}}, &sans_titre);
}

}  // namespace
