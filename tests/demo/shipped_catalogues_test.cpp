// What the windows and the store's own edge cases expect of the shipped catalogues holds
// on the demo catalogues.

#include "suite_fixture.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/operateur_liste.h"
#include "catalogue/type_propriete.h"
#include "framework/gestdde.h"
#include "framework/gestfich_conteneur.h"
#include "platform/vb/conversion.h"

#include <set>

namespace {

using platform::vb::CStr;
using platform::vb::Variant;

// Holds one open store per test, on the shared suite folder that SuiteTest points the program
// identity at. Ouvrir comes first, then Table where another table than the main one is wanted,
// then the lists and lookups, which work on the table last loaded.
class ShippedCatalogueTest : public SuiteTest {
 protected:
  // Opens a standard catalogue in the store variant of the program that edits it.
  CLS_Bib_ouverture& Ouvrir(const std::string& code, std::string fichier = "") {
    const demo::Catalogue_Demo& catalogue = Catalogue(code);
    // The archive setting is global to the program, not part of the store, so it is set before the
    // store is created and opened. The SuiteTest destructor puts it back to true for the next
    // test.
    GESTFICH::Conteneur_Avec_Archive(catalogue.programme.conteneur_avec_archive);
    // A second call in the same test destroys the earlier store, and with it the reference that
    // the earlier call returned.
    magasin_ = std::make_unique<CLS_Bib_ouverture>(catalogue.bibliotheque.dialecte);
    if (fichier.empty()) fichier = Parametrage() + catalogue.Nom_Standard();
    EXPECT_TRUE(magasin_->Fichier_base_ouvre(fichier, "", false)) << fichier;
    return *magasin_;
  }
  static void Table(CLS_Bib_ouverture& magasin, const std::string& nom, std::int16_t numero = 0) {
    // ASSERT_TRUE leaves only this helper, not the test that called it; the test goes on with its
    // next line, already marked as failed.
    ASSERT_TRUE(magasin.Fichier_Propriete_charge(nom, numero)) << nom << " " << numero;
  }
  // Lists property p of the elements whose property `condition` compares with `valeur`. The
  // defaults keep elements whose property 1 is above 0; Liste(stations, 7, "|", 2, code,
  // Operateur_Egal) gives property 7 of the station whose property 2 equals the code. The last
  // three arguments passed on leave the second condition unused.
  static std::string Liste(CLS_Bib_ouverture& magasin, std::int16_t p, const std::string& separateur,
                           std::int16_t condition = 1, const Variant& valeur = std::int16_t{0},
                           std::int16_t operateur = Operateur_Superieur) {
    return magasin.Element_Liste_Retourne(p, separateur, condition, valeur, operateur, 0, Variant(), 0);
  }
  // Fields are numbered from 1. The separator that ends a list adds no empty field, so "0;1;2;"
  // gives three; callers depend on this when they pass each field to std::stoi, which throws on an
  // empty text.
  static std::vector<std::string> Champs(const std::string& liste, const std::string& separateur) {
    std::vector<std::string> champs;
    for (std::int16_t k = 1; k <= GESTDDE::Champ_Nombre(liste, separateur); ++k) {
      champs.push_back(GESTDDE::Champ_Extrait(liste, k, separateur));
    }
    return champs;
  }

 private:
  std::unique_ptr<CLS_Bib_ouverture> magasin_;
};

TEST_F(ShippedCatalogueTest, DepartementsAreInRecordOrderThatIsNotCodeOrder) {
  CLS_Bib_ouverture& departements = Ouvrir("DEPARTEMENTS");
  // rfind with position 0 tests a prefix only. The code 43 right after 6 shows that the list isn't
  // sorted by code, so nothing may take an element's place in the list for its code.
  EXPECT_EQ(Liste(departements, 1, ";").rfind("2;3;4;6;43;", 0), 0u);
  EXPECT_EQ(Champs(Liste(departements, 1, ";"), ";").size(), 101u);
  std::int32_t n = 0;
  EXPECT_EQ(CStr(departements.Element_Charge(2, std::int16_t{1}, n)), "01");
  // n is passed by reference, so it is cleared before the next lookup, which then doesn't start
  // from what the first one left there.
  n = 0;
  EXPECT_EQ(CStr(departements.Element_Charge(3, std::int16_t{201}, n)), "Corse-du-Sud");
}

TEST_F(ShippedCatalogueTest, DepartementsHaveSixteenPropertiesWithTheNarrowFields) {
  CLS_Bib_ouverture& departements = Ouvrir("DEPARTEMENTS");
  std::int16_t numero = 0;
  // An empty name with number 0 loads the main table, and the call writes that table's number, 1,
  // back into numero.
  ASSERT_TRUE(departements.Fichier_Propriete_charge("", numero));
  EXPECT_EQ(numero, 1);
  EXPECT_EQ(departements.Propriete_Nombre(), 16);  // fifteen columns, properties 2 to 16
  EXPECT_EQ(departements.Propriete_position_largeur(0), 122);
  EXPECT_EQ(departements.Propriete_type(8), Type_Entier);
  EXPECT_EQ(departements.Propriete_position_largeur(8), 1);
  EXPECT_EQ(departements.Propriete_type(9), Type_Lien_Detail);
  EXPECT_EQ(departements.Propriete_position_largeur(9), 1);
  EXPECT_EQ(departements.Propriete_affichage_format(9), "STATION");
  EXPECT_EQ(departements.Propriete_affichage_largeur(9), 500);
  EXPECT_EQ(departements.Propriete_designation(4), "Zone climatique de base");
  // Table names are matched with their case, and 0 is the answer for a name that isn't found.
  EXPECT_EQ(departements.table_numero("STATION"), 2);
  EXPECT_EQ(departements.table_numero("station"), 0);
}

TEST_F(ShippedCatalogueTest, DepartementsZoneListAndParameters) {
  CLS_Bib_ouverture& departements = Ouvrir("DEPARTEMENTS");
  // Column 0 of the list holds the stored values and column 1 their labels in the same order, so a
  // stored 0 is shown as H1 and a stored 2 as H3.
  EXPECT_EQ(departements.QCM_charge("ZONE", 0, ";"), "0;1;2;");
  EXPECT_EQ(departements.QCM_charge("ZONE", 1, ";"), "H1;H2;H3;");
  const std::vector<std::pair<std::int16_t, std::string>> parametres = {
      {5, "0"}, {6, "2"}, {7, "3"}, {8, "4"}, {9, "2"}, {13, "Bibliothèque Standard"},
      {15, "Liste des Départements"}, {16, "Département"}, {17, "##1##"}, {18, ""}, {23, "61"}};
  // Each parameter goes through CStr before the comparison, so that numbers and texts can share
  // one table of expected strings.
  for (const auto& [numero, valeur] : parametres) {
    EXPECT_EQ(CStr(departements.Parametrage_get(numero, 0)), valeur) << numero;
  }
}

TEST_F(ShippedCatalogueTest, StationLinksUseTheDepartementKeyAndNameStationsDovraneReads) {
  CLS_Bib_ouverture& departements = Ouvrir("DEPARTEMENTS");
  Table(departements, "STATION");
  // Properties 2 and 3 are listed in the same record order, so cles[k] and codes[k] belong to the
  // same link line. The size check below guards that pairing before the loop indexes both.
  const std::vector<std::string> cles = Champs(Liste(departements, 2, "|"), "|");
  const std::vector<std::string> codes = Champs(Liste(departements, 3, "|"), "|");
  ASSERT_EQ(cles.size(), codes.size());
  ASSERT_FALSE(codes.empty());

  // Dovrane's own store opens the stations catalogue by the name it spells.
  CLS_Bib_ouverture stations(Catalogue("DEPARTEMENTS").bibliotheque.dialecte);
  // The name is spelled in mixed case while the folder holds STATIONS_STD.CAT, so the opening
  // works only if the path is resolved without regard to case.
  std::string fichier = Parametrage() + "STATIONS_std.cat";
  ASSERT_TRUE(stations.Fichier_base_ouvre(fichier, "", true));
  Table(stations, "STATIONS_METEO");
  for (std::size_t k = 0; k < codes.size(); ++k) {
    const std::string departement = Liste(stations, 7, "|", 2, codes[k], Operateur_Egal);
    ASSERT_FALSE(departement.empty()) << codes[k];
    // The list ends with its separator, which substr removes: "4|" becomes "4". A code carried by
    // two stations would leave "4|4" and fail here, so the comparison also proves that one station
    // answers to the code.
    EXPECT_EQ(cles[k], departement.substr(0, departement.size() - 1)) << codes[k];  // "4", never "04"
  }
  // The missing third-party boxes matter here: the second store must open and answer without
  // showing a message.
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ShippedCatalogueTest, StationsNameTheirDepartementsInTheListOfNumbers) {
  CLS_Bib_ouverture& stations = Ouvrir("STATIONS");
  EXPECT_EQ(Champs(stations.QCM_charge("DEPARTEMENTS", 0, ";"), ";").size(), 95u);
  // Looks for the row whose column 0 holds the given number and returns its column 1. This list
  // knows Corsica as the single number 20, whereas the DEPARTEMENTS catalogue has a code 201 for
  // Corse-du-Sud, so the two numberings can't be swapped freely.
  EXPECT_EQ(CStr(stations.QCM_Valeur("DEPARTEMENTS", 0, std::int16_t{1}, 1)), "AIN");
  EXPECT_EQ(CStr(stations.QCM_Valeur("DEPARTEMENTS", 0, std::int16_t{20}, 1)), "CORSE");
  EXPECT_EQ(stations.Propriete_designation(7), "Département");
  EXPECT_EQ(stations.Propriete_affichage_format(7), "DEPARTEMENTS");
  EXPECT_EQ(stations.Propriete_formule(2), "UNIQUE");
  EXPECT_EQ(stations.Propriete_position_largeur(2), 4);
  // Every station must point at a number that the list of 95 can name; a département code such as
  // 201 would fall outside it.
  for (const std::string& departement : Champs(Liste(stations, 7, ";"), ";")) {
    EXPECT_TRUE(std::stoi(departement) >= 1 && std::stoi(departement) <= 95) << departement;
  }
}

TEST_F(ShippedCatalogueTest, EachStationHasFrequencyLinesInTheGridsAndOneLinePerMonthAndSeries) {
  CLS_Bib_ouverture& stations = Ouvrir("STATIONS");
  const std::vector<std::string> numeros = Champs(Liste(stations, 1, ";"), ";");
  ASSERT_EQ(numeros.size(), 63u);
  // With an empty name the table is chosen by its number, here the second, whose lines belong to
  // the stations. The station numbers had to be listed before this call, while the main table was
  // still loaded.
  Table(stations, "", 2);
  EXPECT_EQ(stations.Propriete_position_largeur(0), 12);
  for (const std::string& numero : numeros) {
    const Variant station = std::int32_t{std::stoi(numero)};
    // Lists property p of the lines that meet two conditions together: property 2 equals the
    // station and property 1 equals the series type.
    const auto lignes = [&](std::int16_t p, std::int16_t type) {
      return Champs(stations.Element_Liste_Retourne(p, "|", 2, station, Operateur_Egal, 1, type, Operateur_Egal), "|");
    };
    const std::vector<std::string> temperatures = lignes(3, 1);
    EXPECT_FALSE(temperatures.empty()) << numero;
    // Type 1 lines carry a temperature in property 3, while types 2 to 4 carry a month there,
    // hence the separate checks.
    for (const std::string& t : temperatures) EXPECT_TRUE(std::stoi(t) >= -25 && std::stoi(t) <= 18) << numero;
    for (std::int16_t serie = 2; serie <= 4; ++serie) {
      const std::vector<std::string> mois = lignes(3, serie);
      // Both counts are needed. Twelve lines with a month repeated pass the size check but give 11
      // distinct values, and thirteen lines covering all months pass the distinct check but not
      // the size.
      EXPECT_EQ(std::set<std::string>(mois.begin(), mois.end()).size(), 12u) << numero << " série " << serie;
      EXPECT_EQ(mois.size(), 12u) << numero << " série " << serie;
    }
  }
}

TEST_F(ShippedCatalogueTest, HeatPumpsLinkTheirFamilyOnTwoBytesAndWaterPumpsHaveNoFirstPoint) {
  CLS_Bib_ouverture& pac = Ouvrir("PAC");
  EXPECT_EQ(pac.QCM_charge("TYPE", 0, ";"), "0;1;2;");
  EXPECT_EQ(pac.QCM_charge("TYPE", 1, ";"), "Eau/Eau;Air/Eau;Air/Air;");
  EXPECT_EQ(pac.Propriete_Nombre(), 12);
  EXPECT_EQ(pac.Propriete_type(11), Type_Lien_Famille);
  EXPECT_EQ(pac.Propriete_position_largeur(11), 2);
  EXPECT_EQ(pac.Propriete_affichage_format(11), "FAMILLE");
  // The pumps' family links are read now because the Table call further down changes the table
  // that Liste reads.
  const std::vector<std::string> familles_des_pompes = Champs(Liste(pac, 11, ";"), ";");
  EXPECT_EQ(familles_des_pompes.size(), 39u);
  // Picks the pumps whose property 4 is 0, the value that the TYPE list pairs with "Eau/Eau", and
  // expects zeros in their properties 5, 7 and 9.
  for (const std::string& eau : Champs(Liste(pac, 1, ";", 4, std::int16_t{0}, Operateur_Egal), ";")) {
    std::int32_t n = 0;
    for (std::int16_t p : {5, 7, 9}) {
      n = 0;
      EXPECT_EQ(pac.Element_Charge(p, std::int16_t(std::stoi(eau)), n).NumberValue(), 0) << eau << " " << p;
    }
  }
  Table(pac, "FAMILLE");
  EXPECT_EQ(pac.Propriete_Nombre(), 4);
  EXPECT_EQ(pac.Propriete_type(4), Type_Entier_Long);
  const std::vector<std::string> familles = Champs(Liste(pac, 1, ";"), ";");
  // Each link must match a code of the FAMILLE table as text; a pump naming a family that doesn't
  // exist is reported with that family's code.
  for (const std::string& famille : familles_des_pompes) {
    EXPECT_NE(std::find(familles.begin(), familles.end(), famille), familles.end()) << famille;
  }
  Table(pac, "", 3);
  EXPECT_FALSE(Liste(pac, 1, ";").empty());
}

}  // namespace
