// The reader of the station import file on lines written by the tests: where each value of a
// block goes, the two ways of reading a number, and where the reading stops.
#include "stations/fichier_import_stations.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Arret = Lecteur_Stations::Arret;

// What the reader gave for the lines, the last one of them cut short when asked.
struct Lecture {
  std::vector<Station_Importee> stations;
  Arret arret = Arret::Fin;
  std::size_t ligne = 0;
  std::string texte;
};

Lecture Lire_Lignes(const std::vector<std::string>& lignes, std::size_t coupee = 0) {
  std::size_t suivante = 0;
  Lecteur_Stations lecteur([&]() -> std::optional<Ligne_Import> {
    if (suivante == lignes.size()) return std::nullopt;
    ++suivante;
    return Ligne_Import{lignes[suivante - 1], suivante == coupee};
  });
  Lecture lu;
  while (std::optional<Station_Importee> station = lecteur.Suivante()) lu.stations.push_back(*station);
  lu.arret = lecteur.arret();
  lu.ligne = lecteur.ligne();
  lu.texte = lecteur.texte();
  return lu;
}

// A block whose line k (from 1) holds k, but for the name on line 2.
std::vector<std::string> Bloc_Numerote(const std::string& nom = "  LA HAGUE ") {
  std::vector<std::string> lignes;
  for (std::size_t k = 1; k <= Lignes_Par_Station; ++k) lignes.push_back(k == 2 ? nom : std::to_string(k));
  return lignes;
}

std::vector<std::string> Blocs(std::vector<std::vector<std::string>> blocs) {
  std::vector<std::string> lignes;
  for (const auto& bloc : blocs) lignes.insert(lignes.end(), bloc.begin(), bloc.end());
  return lignes;
}

TEST(FichierImportStations, EachLineOfTwoBlocksGoesToItsValueInFileOrder) {
  std::vector<std::string> second = Bloc_Numerote("PARIS");
  second[0] = "7150";
  const Lecture lu = Lire_Lignes(Blocs({Bloc_Numerote(), second}));
  ASSERT_EQ(lu.arret, Arret::Fin);
  ASSERT_EQ(lu.stations.size(), 2u);
  const Station_Importee& s = lu.stations[0];
  EXPECT_EQ(s.numero, 1);
  EXPECT_EQ(s.nom, "  LA HAGUE ");
  EXPECT_EQ(s.departement, 3);
  EXPECT_EQ(s.altitude, 4);
  EXPECT_EQ(s.latitude, 5);
  EXPECT_EQ(s.temperature_base, 6);
  EXPECT_EQ(s.dju, 7);
  // -25 °C on line 8, 18 °C on line 51.
  EXPECT_EQ(s.frequences.front(), 8);
  EXPECT_EQ(s.frequences.back(), 51);
  // March of type 4 on line 52 + 6 + 2.
  EXPECT_EQ(s.mensuelles[3 * (3 - 1) + (4 - 2)], 60);
  EXPECT_EQ(s.mensuelles.back(), 87);
  EXPECT_EQ(s.constantes, (std::array<double, 3>{88, 89, 90}));
  EXPECT_EQ(lu.stations[1].numero, 7150);
  EXPECT_EQ(lu.stations[1].nom, "PARIS");
}

struct Cas_Nombre {
  const char* nom;
  std::size_t ligne;  // in the block, from 1
  const char* texte;
  double attendu;
};

class NombresLus : public ::testing::TestWithParam<Cas_Nombre> {};

// Line 1 is read up to its first character that is no part of a number, "." its only decimal
// point; line 8 (days at -25 °C) takes "," or "." and holds a single.
TEST_P(NombresLus, ReadsTheLineAsItsPlaceAsks) {
  const Cas_Nombre& cas = GetParam();
  std::vector<std::string> bloc = Bloc_Numerote();
  bloc[cas.ligne - 1] = cas.texte;
  const Lecture lu = Lire_Lignes(bloc);
  ASSERT_EQ(lu.arret, Arret::Fin);
  ASSERT_EQ(lu.stations.size(), 1u);
  EXPECT_EQ(cas.ligne == 1 ? lu.stations[0].numero : static_cast<double>(lu.stations[0].frequences[0]),
            cas.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, NombresLus,
    ::testing::Values(Cas_Nombre{"NumberWithACommaStopsAtIt", 1, "12,5", 12},
                      Cas_Nombre{"NumberWithAPoint", 1, "12.5", 12.5},
                      Cas_Nombre{"NumberWithBlanksAndText", 1, "  7 005 km", 7005},
                      Cas_Nombre{"BlankNumber", 1, "   ", 0},
                      Cas_Nombre{"DaysWithAComma", 8, " 12,5 ", 12.5},
                      Cas_Nombre{"DaysWithAPoint", 8, "12.5", 12.5},
                      Cas_Nombre{"DaysNegative", 8, "-0,25", -0.25},
                      Cas_Nombre{"DaysHeldAsASingle", 8, "0.1", static_cast<double>(0.1f)},
                      Cas_Nombre{"BlankDays", 8, "", 0}),
    [](const auto& cas) { return std::string(cas.param.nom); });

struct Cas_Arret {
  const char* nom;
  std::size_t ligne;  // in the second block, from 1
  std::string texte;
};

class LigneRefusee : public ::testing::TestWithParam<Cas_Arret> {};

// The first block is kept; the reading stops at the second, naming the line of the file.
TEST_P(LigneRefusee, StopsAtItsBlockAndNamesIt) {
  const Cas_Arret& cas = GetParam();
  std::vector<std::string> second = Bloc_Numerote();
  second[cas.ligne - 1] = cas.texte;
  const Lecture lu = Lire_Lignes(Blocs({Bloc_Numerote(), second, Bloc_Numerote()}));
  EXPECT_EQ(lu.arret, Arret::Non_Nombre);
  ASSERT_EQ(lu.stations.size(), 1u);
  EXPECT_EQ(lu.ligne, Lignes_Par_Station + cas.ligne);
  EXPECT_EQ(lu.texte, cas.texte);
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, LigneRefusee,
    ::testing::Values(Cas_Arret{"WordForTheNumber", 1, "sept"}, Cas_Arret{"SignAlone", 3, "-"},
                      Cas_Arret{"WordForTheAltitude", 4, "haut"}, Cas_Arret{"NumberFollowedByText", 5, "48,5 N"},
                      Cas_Arret{"TwoSeparators", 6, "1,2.3"}, Cas_Arret{"DaysBeyondASingle", 30, "1e40"},
                      Cas_Arret{"InfiniteDays", 8, "inf"}, Cas_Arret{"WordForAMonth", 87, "n/a"},
                      Cas_Arret{"WordForTheLastConstant", 90, "x"}, Cas_Arret{"NumberBeyondADouble", 1, "1e309"},
                      Cas_Arret{"FourHundredDigits", 3, std::string(400, '9')},
                      Cas_Arret{"DegreeDaysBeyondADouble", 7, "-2e400"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// A line the file service cut short holds more than a number: a plain reading takes its
// beginning, a decimal one refuses it.
TEST(FichierImportStations, ALineCutShortIsReadFromItsBeginningOrRefused) {
  const Lecture numero = Lire_Lignes(Bloc_Numerote(), 1);
  ASSERT_EQ(numero.stations.size(), 1u);
  EXPECT_EQ(numero.stations[0].numero, 1);
  const Lecture altitude = Lire_Lignes(Blocs({Bloc_Numerote(), Bloc_Numerote()}), 94);
  EXPECT_EQ(altitude.arret, Arret::Non_Nombre);
  EXPECT_EQ(altitude.stations.size(), 1u);
  EXPECT_EQ(altitude.ligne, 94u);
}

TEST(FichierImportStations, AShortLastBlockIsLeftOutAndAnEmptyFileHoldsNothing) {
  std::vector<std::string> lignes = Blocs({Bloc_Numerote(), Bloc_Numerote()});
  lignes.resize(Lignes_Par_Station + 89);
  const Lecture court = Lire_Lignes(lignes);
  EXPECT_EQ(court.arret, Arret::Bloc_Court);
  EXPECT_EQ(court.stations.size(), 1u);
  EXPECT_EQ(court.ligne, Lignes_Par_Station + 1);

  const Lecture vide = Lire_Lignes({});
  EXPECT_EQ(vide.arret, Arret::Fin);
  EXPECT_TRUE(vide.stations.empty());
}

}  // namespace
