// Reads a table file of 100,000 records of 512 bytes (51 MB) record by record through the
// random-access Get of the file layer, and whole with one read, and prints both times and
// their ratio. The goal is a scan at most 3 times as long as the whole read. Each time is
// the best of a few runs, on a file already in the system's cache.

#include "platform/files/binary_access.h"
#include "platform/files/file_table.h"
#include "platform/files/paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace files = platform::files;

constexpr std::int64_t kRecords = 100'000;
constexpr std::size_t kRecordLength = 512;
constexpr int kRuns = 5;

// Each record starts with its number as a 16-bit code, as the table files do.
void WriteTable(const fs::path& path) {
  std::ofstream out(path, std::ios::binary);
  std::string record(kRecordLength, '\0');
  for (std::int64_t r = 1; r <= kRecords; ++r) {
    for (std::size_t i = 2; i < kRecordLength; ++i) record[i] = static_cast<char>((r + i) % 251);
    record[0] = static_cast<char>(r & 0xFF);
    record[1] = static_cast<char>((r >> 8) & 0xFF);
    out.write(record.data(), static_cast<std::streamsize>(record.size()));
  }
}

std::int64_t CodeOf(const char* record) {
  return static_cast<unsigned char>(record[0]) | (static_cast<unsigned char>(record[1]) << 8);
}

// One read into a buffer made ready beforehand, so that only the read itself is timed.
std::int64_t ReadWhole(const fs::path& path, std::vector<char>& buffer) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (::read(descriptor, buffer.data(), buffer.size()) != static_cast<ssize_t>(buffer.size())) std::perror("read");
  ::close(descriptor);
  std::int64_t sum = 0;
  for (std::size_t offset = 0; offset < buffer.size(); offset += kRecordLength) sum += CodeOf(buffer.data() + offset);
  return sum;
}

std::int64_t ScanRecords(const std::string& path) {
  const std::int16_t number = files::FreeFile();
  files::Open(path, files::OpenMode::Random, number, kRecordLength);
  std::int64_t sum = 0;
  for (std::int64_t r = 1; r <= kRecords; ++r) sum += CodeOf(files::GetBytes(number, r, kRecordLength).data());
  files::Close(number);
  return sum;
}

// Best time of kRuns, in milliseconds; `sum` receives the checksum of the last run.
double BestTime(const std::function<std::int64_t()>& run, std::int64_t& sum) {
  double best = 1e300;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    sum = run();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / ("records-scan-" + std::to_string(::getpid()));
  fs::create_directory(folder);
  const fs::path table = folder / "DON1.CNC";
  WriteTable(table);

  std::int64_t whole_sum = 0;
  std::int64_t scan_sum = 0;
  std::vector<char> buffer(kRecords * kRecordLength);
  ReadWhole(table, buffer);  // brings the file into the system's cache
  const double whole = BestTime([&] { return ReadWhole(table, buffer); }, whole_sum);
  const double scan = BestTime([&] { return ScanRecords(files::WindowsPath(table)); }, scan_sum);
  fs::remove_all(folder);

  const double ratio = scan / whole;
  std::printf("file: %lld records of %zu bytes (%.1f MB)\n", static_cast<long long>(kRecords), kRecordLength,
              static_cast<double>(kRecords) * kRecordLength / 1e6);
  std::printf("whole read:  %8.2f ms\n", whole);
  std::printf("record scan: %8.2f ms\n", scan);
  std::printf("ratio:       %8.2f (goal: at most 3)\n", ratio);
  if (whole_sum != scan_sum) {
    std::printf("the two reads disagree\n");
    return 2;
  }
  return ratio <= 3 ? 0 : 1;
}
