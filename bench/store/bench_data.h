#pragma once
// The benchmark's catalogue: elements of 15 properties (texts, whole and real numbers, a
// value-list code), the same rows for both engines.

#include <cstdint>
#include <string>
#include <vector>

namespace bench_store {

struct Row {
  std::int16_t code;
  std::string nom;        // 2: text 30
  std::int16_t zone;      // 3: value-list code
  float altitude;         // 4: real
  float surface;          // 5: positive real
  std::int32_t habitants; // 6: long
  std::int16_t rang;      // 7: whole
  std::string region;     // 8: text 12
  float temperature;      // 9: real
  std::int16_t classe;    // 10: whole (type 300)
  std::string prefecture; // 11: text 20
  std::int32_t code_insee;// 12: long
  float pluie;            // 13: real
  std::int16_t vent;      // 14: whole
  std::string sigle;      // 15: text 8
};

// `count` rows, codes 1 to count in a shuffled-looking order.
std::vector<Row> Rows(int count);

// Property numbers of the operations.
constexpr std::int16_t kNom = 2;
constexpr std::int16_t kZone = 3;
constexpr std::int16_t kAltitude = 4;

// Writes the catalogue container (code "BENCH") at a host path.
// With `pictures` picture members of 256 bytes besides the tables.
void Write_Container(const std::vector<Row>& rows, const std::string& host_path, int pictures = 0);

}  // namespace bench_store
