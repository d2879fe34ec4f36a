/*
 * Builds the names of further copies and finds those present in the link folder. NamesOfCopies
 * scans the folder, lets CopyNumber pick out the names that fit, and returns them by number. The
 * plain link name comes first, whether or not the folder holds it.
 */
#include "copies.h"

#include "platform/process/local_link.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace platform::dde {

namespace {

const std::string kCopyMark = "%%";

// The number of a copy's name of `link_name`, 0 for any other name.
int CopyNumber(const std::string& name, const std::string& link_name) {
  const std::string head = link_name + kCopyMark;
  // At most two digits may follow the mark, which also keeps the number from overflowing.
  if (name.size() <= head.size() || name.size() > head.size() + 2 || name.compare(0, head.size(), head) != 0) {
    return 0;
  }
  int number = 0;
  for (std::size_t at = head.size(); at < name.size(); ++at) {
    if (name[at] < '0' || name[at] > '9') return 0;
    number = number * 10 + (name[at] - '0');
  }
  // Rebuilding the name rejects leading zeros: "%%02" parses as 2, but CopyName writes "%%2".
  return number >= 2 && number <= kMaxCopies && name == CopyName(link_name, number) ? number : 0;
}

}  // namespace

std::string CopyName(const std::string& link_name, int copy) { return link_name + kCopyMark + std::to_string(copy); }

std::vector<std::string> NamesOfCopies(const std::string& link_name) {
  std::vector<std::pair<int, std::string>> copies;
  if (const auto folder = platform::process::LinkFolder()) {
    std::error_code error;
    // An error ends the scan without throwing; names already found are kept.
    for (std::filesystem::directory_iterator it(*folder, error), end; !error && it != end; it.increment(error)) {
      std::string name = it->path().filename().string();
      if (const int number = CopyNumber(name, link_name); number != 0) copies.emplace_back(number, std::move(name));
    }
  }
  // Folder order is unspecified, and sorting by number puts copy 10 after copy 2, which text order
  // would not.
  std::sort(copies.begin(), copies.end());
  std::vector<std::string> names{link_name};
  for (auto& [number, name] : copies) names.push_back(std::move(name));
  return names;
}

}  // namespace platform::dde
