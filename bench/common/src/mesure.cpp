/*
 * Times an operation and its baseline alternately, reduces each series to its median and prints
 * the ratio against a goal. Entrelacer wraps untimed preparation and timing into functions that
 * Entrelacer_Durees calls in turn, while Entrelacer_Couples does its own rounds. Alternating
 * spreads a change in machine load over both sides.
 */
#include "bench_common/mesure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

namespace {

double Millisecondes(const std::function<void()>& travail) {
  const auto debut = std::chrono::steady_clock::now();
  travail();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
}

// Taken by value because sorting reorders it. An even count averages the two middle values: 1, 2,
// 4, 9 gives 3. It needs at least one duration, so callers pass at least one round.
double Mediane(std::vector<double> durees) {
  std::sort(durees.begin(), durees.end());
  const std::size_t milieu = durees.size() / 2;
  return durees.size() % 2 == 1 ? durees[milieu] : (durees[milieu - 1] + durees[milieu]) / 2;
}

}  // namespace

int Taille(int defaut) {
  const char* texte = std::getenv("CATALOGUE_BENCH_ELEMENTS");
  if (texte == nullptr || *texte == '\0') return defaut;
  // Text that does not start with a number gives 0, which the range check below rejects.
  const int taille = std::atoi(texte);
  if (taille < 4 || taille > 32000) {
    std::fprintf(stderr, "CATALOGUE_BENCH_ELEMENTS must lie between 4 and 32000\n");
    std::exit(2);
  }
  return taille;
}

double Charge() {
  double charge = 0;
  // The first field is the one-minute average; the result stays 0 when the file cannot be read.
  std::ifstream("/proc/loadavg") >> charge;
  return charge;
}

Mesure Entrelacer_Durees(int tours, const std::function<double()>& notre, const std::function<double()>& reference) {
  std::vector<double> notres;
  std::vector<double> references;
  for (int tour = 0; tour < tours; ++tour) {
    notres.push_back(notre());
    references.push_back(reference());
  }
  return {Mediane(notres), Mediane(references), Charge()};
}

Mesure Entrelacer(int tours, const std::function<void()>& notre, const std::function<void()>& reference,
                  const std::function<void()>& avant_notre, const std::function<void()>& avant_reference) {
  const auto chronometre = [](const std::function<void()>& avant, const std::function<void()>& travail) {
    // The clock starts after the preparation. References suffice here, since Entrelacer_Durees
    // finishes before the functions they refer to go away.
    return [&avant, &travail] {
      if (avant) avant();
      return Millisecondes(travail);
    };
  };
  return Entrelacer_Durees(tours, chronometre(avant_notre, notre), chronometre(avant_reference, reference));
}

std::vector<Mesure> Entrelacer_Couples(int tours, const std::vector<Couple>& couples) {
  std::vector<std::vector<double>> notres(couples.size());
  std::vector<std::vector<double>> references(couples.size());
  for (int tour = 0; tour < tours; ++tour) {
    // Each round runs every couple once, instead of finishing one couple before the next.
    for (std::size_t k = 0; k < couples.size(); ++k) {
      notres[k].push_back(Millisecondes(couples[k].notre));
      references[k].push_back(Millisecondes(couples[k].reference));
    }
  }
  std::vector<Mesure> mesures;
  for (std::size_t k = 0; k < couples.size(); ++k) {
    mesures.push_back({Mediane(notres[k]), Mediane(references[k]), Charge()});
  }
  return mesures;
}

void Figure(const std::string& nom, int taille, const Mesure& mesure, const std::string& reference, double but) {
  // Lower is better: 30 ms against 12 gives 2.50, which meets a goal of 3 and misses 2. A zero
  // baseline gives 0 instead of a division.
  const double rapport = mesure.reference > 0 ? mesure.notre / mesure.reference : 0;
  std::printf("%-30s %10.2f ms %10.2f ms %-14s %7.2f (goal %.2f, %s) load %.1f\n", nom.c_str(), mesure.notre,
              mesure.reference, reference.c_str(), rapport, but, rapport <= but ? "met" : "MISSED", mesure.charge);
  std::printf("FIGURE\t%s\t%d\t%.2f\t%.2f\t%s\t%.2f\t%.2f\t%.1f\n", nom.c_str(), taille, mesure.notre, mesure.reference,
              reference.c_str(), rapport, but, mesure.charge);
  // Piped output is buffered in blocks, so flushing hands the figure over even if a later step
  // crashes.
  std::fflush(stdout);
}

}  // namespace bench
