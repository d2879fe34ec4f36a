/*
 * Builds the test catalogue in memory and writes it out in the store's own container format. Rows
 * makes the elements from a fixed seed, so each call with the same count yields the same data.
 * Write_Container then packs them into fixed-width records, puts the text definition of the
 * properties beside them and hands the named members to the container writer. The field widths are
 * held twice, in kFields for the definition and in Record for the bytes, and the two must agree.
 */
#include "bench_data.h"

#include "bench_common/catalogue_banc.h"

#include <bit>
#include <cstdio>
#include <random>

namespace bench_store {
namespace {

struct Field {
  int type;
  int width;
};
// Properties 1 to 15: their types and storage widths.
constexpr Field kFields[] = {{1, 2},  {8, 30}, {20, 2}, {2, 4},   {3, 4}, {9, 4}, {1, 2}, {8, 12},
                             {2, 4},  {300, 2}, {8, 20}, {9, 4}, {2, 4}, {1, 2}, {8, 8}};

// Lowest byte first: Little(0x1234, 2) gives 34 12. Bytes of the value beyond the asked count are
// dropped.
std::string Little(std::uint64_t value, int bytes) {
  std::string out(static_cast<std::size_t>(bytes), '\0');
  for (int i = 0; i < bytes; ++i, value >>= 8) out[static_cast<std::size_t>(i)] = static_cast<char>(value & 0xFF);
  return out;
}

// Cuts or pads with spaces to exactly width bytes, which keeps the fields after it at fixed
// offsets.
std::string Text(const std::string& s, int width) {
  std::string out = s.substr(0, static_cast<std::size_t>(width));
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

std::string I16(std::int16_t v) { return Little(static_cast<std::uint16_t>(v), 2); }
std::string I32(std::int32_t v) { return Little(static_cast<std::uint32_t>(v), 4); }
std::string F32(float v) { return Little(std::bit_cast<std::uint32_t>(v), 4); }

// Fields follow kFields in order and width; their sum is the 104 bytes that Write_Container
// reserves per row.
std::string Record(const Row& r) {
  return I16(r.code) + Text(r.nom, 30) + I16(r.zone) + F32(r.altitude) + F32(r.surface) + I32(r.habitants) +
         I16(r.rang) + Text(r.region, 12) + F32(r.temperature) + I16(r.classe) + Text(r.prefecture, 20) +
         I32(r.code_insee) + F32(r.pluie) + I16(r.vent) + Text(r.sigle, 8);
}

// The value list holds codes 0 to 9, the same range as the zone that Rows draws. The type 20
// property points to it by the name ZONE.
std::string Definition() {
  std::string text = "[QCM]\r\nZONE\r\nZones\r\nPARAMETRABLE\r\n";
  for (int code = 0; code < 10; ++code) text += "[PROPRIETE]\r\n" + std::to_string(code) + "\r\nZ" + std::to_string(code) + "\r\n";
  text += "[TABLE]\r\n1\r\nBENCH\r\n";
  int number = 1;
  for (const Field& f : kFields) {
    text += "[PROPRIETE]\r\n" + std::to_string(number++) + "\r\n" + std::to_string(f.type) + "\r\n0\r\n0\r\n" +
            (f.type == 20 ? "ZONE" : "") + "\r\n" + std::to_string(f.width) + "\r\n100\r\nP\r\n\r\n\r\n0|||\r\n0\r\n";
  }
  return text;
}

}  // namespace

// Codes are stored in 16 bits, so count must stay within 32767. They are distinct as long as count
// is not a multiple of the prime 7919: with 32000 rows they start 1, 7920, 15839, 23758, 31677,
// 7596.
std::vector<Row> Rows(int count) {
  std::mt19937 random(20240501);
  std::uniform_int_distribution<int> letter('A', 'Z');
  const auto word = [&](int length) {
    std::string w;
    for (int i = 0; i < length; ++i) w += static_cast<char>(letter(random));
    return w;
  };
  std::uniform_real_distribution<float> real(-50.0F, 3000.0F);
  std::vector<Row> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Codes in a shuffled-looking order, as a catalogue edited for years has them.
    const auto code = static_cast<std::int16_t>((i * 7919) % count + 1);
    // A braced list is evaluated left to right, so the draws have a fixed order. Adding or moving
    // a field changes the values of everything drawn after it.
    rows.push_back({code, word(12) + " " + std::to_string(code), static_cast<std::int16_t>(random() % 10), real(random),
                    std::abs(real(random)), static_cast<std::int32_t>(random() % 2000000), static_cast<std::int16_t>(random() % 500),
                    word(10), real(random) / 100.0F, static_cast<std::int16_t>(random() % 30), word(16),
                    static_cast<std::int32_t>(random() % 100000), real(random), static_cast<std::int16_t>(random() % 200), word(6)});
  }
  return rows;
}

void Write_Container(const std::vector<Row>& rows, const std::string& host_path, int pictures) {
  std::string table;
  table.reserve(rows.size() * 104);
  for (const Row& r : rows) table += Record(r);
  std::vector<std::pair<std::string, std::string>> members = {
      {"BENCHCHE.CNC", ""}, {"BENCHDEF.CNC", Definition()}, {"BENCHDON1.CNC", table}};
  for (int i = 0; i < pictures; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "BENCHP%05dBMP.CNC", i);
    members.emplace_back(name, std::string(256, static_cast<char>(i)));
  }
  bench::Conteneur_Ecrire(host_path, members, "BENCH\tBanc d'essai\t");
}

}  // namespace bench_store
