/*
 * Saves a picture of the screen once two captures taken 100 ms apart are byte for byte the same
 * and hold more than one colour. The first capture goes to a scratch file beside the target and
 * the second to the target itself, with the event loop run before each so that windows can go on
 * drawing.
 */
#include "test_support/settled_screen.h"

#include "platform/ui/screenshot.h"
#include "platform/vb/events.h"
#include "test_support/patience.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

namespace test_support {

namespace {

std::string Bytes(const std::string& host_path) {
  std::ifstream file(host_path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

bool SaveSettledScreen(const std::string& host_path) {
  namespace screenshot = platform::ui::screenshot;
  const std::string before = host_path + ".before";
  const auto deadline = std::chrono::steady_clock::now() + kNeverHappened;
  while (std::chrono::steady_clock::now() < deadline) {
    platform::vb::DoEvents();
    if (!screenshot::SaveScreen(before)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    platform::vb::DoEvents();
    if (!screenshot::SaveScreen(host_path)) return false;
    const auto facts = screenshot::ReadImageFacts(host_path);
    // A blank screen is just as stable as a finished one, so equal bytes alone would accept a
    // window that has not been painted yet.
    if (facts && facts->distinct_colors > 1 && Bytes(before) == Bytes(host_path)) {
      std::remove(before.c_str());
      return true;
    }
  }
  // When time runs out, the last capture stays at host_path although the result is false.
  std::remove(before.c_str());
  return false;
}

}  // namespace test_support
