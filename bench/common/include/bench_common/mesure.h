#pragma once
// What every benchmark shares: the catalogue size of the run, taken from the environment,
// our operation and its baseline timed in turn within one run, the machine's load beside
// them, and one line per figure that bench/croissance.sh gathers into a table.

#include <functional>
#include <string>
#include <vector>

namespace bench {

// The number of elements of the run: CATALOGUE_BENCH_ELEMENTS, or `defaut` when it is unset.
int Taille(int defaut = 32000);

// The machine's load average over the last minute.
double Charge();

struct Mesure {
  double notre = 0;      // median, milliseconds
  double reference = 0;  // median, milliseconds
  double charge = 0;     // load average when the last run ended
};

// Runs ours and the baseline one after the other, `tours` times each, and keeps the median
// of each; `avant_*` runs untimed before each timed run.
Mesure Entrelacer(int tours, const std::function<void()>& notre, const std::function<void()>& reference,
                  const std::function<void()>& avant_notre = {}, const std::function<void()>& avant_reference = {});

// The same with runs that time themselves and return their milliseconds.
Mesure Entrelacer_Durees(int tours, const std::function<double()>& notre, const std::function<double()>& reference);

// Several operations, each beside its baseline, in turn within each of the `tours` runs, so
// that figures compared with each other meet the same load too: one Mesure per couple.
struct Couple {
  std::function<void()> notre;
  std::function<void()> reference;
};
std::vector<Mesure> Entrelacer_Couples(int tours, const std::vector<Couple>& couples);

// Prints the figure as one line for people and one tab-separated "FIGURE" line for the table.
void Figure(const std::string& nom, int taille, const Mesure& mesure, const std::string& reference, double but);

}  // namespace bench
