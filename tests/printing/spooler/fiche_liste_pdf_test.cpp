// Mistrel's station sheet and Hexolar's heat-pump list, printed from the demo study as the
// editors print them and exported by the spooler as PDF files: every value reads back whole,
// in the order of its table.

#include "bibliotheque/cls_bibliotheque.h"
#include "catalogue/cls_bib_ouverture.h"
#include "impression_pdf.h"
#include "platform/vb/conversion.h"
#include "stations/base_stations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The texts one after the other, each after a blank, as the page reads them back.
std::string Suite(const std::vector<std::string>& textes) {
  // No blank follows the last text, so the callers add one; without it a last value "12" would
  // also match the start of "123".
  std::string suite;
  for (const std::string& texte : textes) suite += " " + texte;
  return suite;
}

class FicheStationPdf : public ImpressionPdf {
 protected:
  FicheStationPdf() : ImpressionPdf("STATIONS") {}
};

// PARIS-MONTSOURIS has 26 frequency lines: 13 in each table, and a month a row.
TEST_F(FicheStationPdf, ParisMontsourisPrintsEveryValueWholeUnderItsHeading) {
  CLS_Bib_ouverture magasin(Catalogue("STATIONS").bibliotheque.dialecte);
  std::string fichier = Etude() + "STATIONS.CAT";
  ASSERT_TRUE(magasin.Fichier_base_ouvre(fichier, "", false));
  const std::string hote = Exporter(
      [&](CLS_Imprime& document) { EXPECT_TRUE(Base_Stations::Fiche_station_imprime(document, "7150", magasin)); },
      "Stations de l'étude", "fiche_station.pdf");
  ASSERT_FALSE(hote.empty());
  ASSERT_GE(pdf::Pages(hote), 1) << pdf::Info(hote);
  const std::string texte = pdf::Texte(hote);

  // The colon ties each value to the end of a label, since a bare 75 or -5 could be found among
  // the other figures of the sheet.
  for (const char* identite : {": PARIS-MONTSOURIS", ": 75", ": -5", ": 2240", ": 48.82"}) {
    EXPECT_NE(texte.find(identite), std::string::npos) << identite << " in " << texte;
  }
  std::vector<std::string> temperatures;
  std::vector<std::string> jours;
  // Twelve months of three values. One that the source lacks stays empty and makes Suite put two
  // blanks in a row, which a page's text never holds, so the month's check fails.
  std::vector<std::vector<std::string>> mois(12, std::vector<std::string>(3));
  // Field 1 is the station and field 0 tells where the row goes: 1 is a frequency line, a
  // temperature with its number of days, while 2 to 4 are the three monthly columns. A row 3,
  // 7150, 2, x puts x in mois[1][1], the second column of February. A month or kind out of range
  // throws from at() instead of writing elsewhere.
  for (const std::vector<std::string>& ligne : Source("stations", "temperature").lignes) {
    if (ligne[1] != "7150") continue;
    if (ligne[0] == "1") {
      temperatures.push_back(ligne[2]);
      jours.push_back(ligne[3]);
    } else {
      mois.at(static_cast<std::size_t>(std::stoi(ligne[2]) - 1)).at(static_cast<std::size_t>(std::stoi(ligne[0]) - 2)) =
          ligne[3];
    }
  }
  // This has to stop the test, because the ranges below reach up to the 26th element of both
  // vectors.
  ASSERT_EQ(temperatures.size(), 26u);
  for (const auto& [debut, fin] : {std::pair{0, 13}, std::pair{13, 26}}) {
    const std::vector<std::string> titres(temperatures.begin() + debut, temperatures.begin() + fin);
    const std::vector<std::string> valeurs(jours.begin() + debut, jours.begin() + fin);
    // Headings and values are sought as one unbroken run, so a value missing, cut, split or out of
    // order breaks the match.
    EXPECT_NE(texte.find(" Temp. ext" + Suite(titres) + " Nb jour" + Suite(valeurs) + " "), std::string::npos)
        << "lines " << debut + 1 << " to " << fin << " in " << texte;
  }
  // Spelled as the sheet prints them, "Aout" without its accent included, since the search is
  // exact.
  const char* noms[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                        "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Décembre"};
  EXPECT_NE(texte.find(" Isolation Donnée journalière Température "), std::string::npos) << texte;
  for (std::size_t m = 0; m < 12; ++m) {
    EXPECT_NE(texte.find(" " + std::string(noms[m]) + Suite(mois[m]) + " "), std::string::npos) << noms[m];
  }
}

class ListePacPdf : public ImpressionPdf {
 protected:
  ListePacPdf() : ImpressionPdf("PAC") {}
};

// Two codes that differ only past their sixth character print each whole beside its name.
TEST_F(ListePacPdf, EveryCodePrintsWholeBesideItsDesignation) {
  CLS_Bibliotheque bibliotheque(Catalogue("PAC").bibliotheque);
  std::unique_ptr<CLS_Bib_ouverture> ouverte;
  std::int32_t type = Catalogue("PAC").type;
  ASSERT_TRUE(bibliotheque.creation(type, ouverte, Etude() + "PAC.CAT", demo::kEtude_Demo, ""));
  // A reference into what `ouverte` owns, so `ouverte` has to outlive every use of it, the export
  // included.
  CLS_Bib_ouverture& magasin = *ouverte;
  demo::Tableau_Source source = Source("pac", "pac");
  std::string liste;
  for (std::vector<std::string>& ligne : source.lignes) {
    // Both new codes begin with ZE0250 and part only at the seventh character, so a column that
    // cut them at six would print them alike.
    if (ligne[1] == "ZE025" || ligne[1] == "ZE035") {
      platform::vb::Variant code(ligne[1] == "ZE025" ? "ZE02501" : "ZE025001");
      ASSERT_TRUE(magasin.Element_Sauve(platform::vb::Variant(static_cast<std::int16_t>(std::stoi(ligne[0]))), 2, code,
                                        nullptr, 0));
      // The local copy of the source takes the new code too, so that the search below expects what
      // was saved and not the demo's own code.
      ligne[1] = platform::vb::CStr(code);
    }
    liste += ligne[0] + ";";
  }
  const std::string hote = Exporter(
      [&](CLS_Imprime& document) {
        bool imprime = false;
        magasin.Imprime_tableau(document, liste, "liste des PAC", imprime);
        EXPECT_TRUE(imprime);
      },
      "liste des PAC", "liste_pac.pdf");
  ASSERT_FALSE(hote.empty());
  const std::string texte = pdf::Texte(hote);
  for (const std::vector<std::string>& ligne : source.lignes) {
    // Code and designation have to stand side by side, which a code cut short or a text between
    // them would prevent.
    EXPECT_NE(texte.find(" " + ligne[1] + " " + ligne[2] + " "), std::string::npos) << ligne[1] << " in " << texte;
  }
  // The loop would also pass if the source had neither ZE025 nor ZE035 to change; these two checks
  // prove that both long codes were printed.
  EXPECT_NE(texte.find(" ZE02501 "), std::string::npos);
  EXPECT_NE(texte.find(" ZE025001 "), std::string::npos);
}

}  // namespace
