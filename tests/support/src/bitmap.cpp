/*
 * Builds in memory a blank 24-bit BMP of a given size: the 54 bytes of headers, field by field,
 * then pixels all zero, which is black.
 */
#include "test_support/bitmap.h"

#include <cstdint>

namespace test_support {
namespace {

void Mot(std::string &octets, std::uint32_t valeur, int taille) {
  for (int k = 0; k < taille; ++k)
    octets += static_cast<char>((valeur >> (8 * k)) & 0xFF);
}

} // namespace

std::string Bitmap(int width, int height) {
  // Each row is padded to a multiple of 4 bytes: width 5 takes 15 bytes and is stored in 16.
  const auto ligne = static_cast<std::uint32_t>((width * 3 + 3) / 4 * 4);
  const std::uint32_t pixels = ligne * static_cast<std::uint32_t>(height);
  std::string octets = "BM";
  Mot(octets, 54 + pixels, 4);
  Mot(octets, 0, 4);
  Mot(octets, 54, 4);
  Mot(octets, 40, 4);
  Mot(octets, static_cast<std::uint32_t>(width), 4);
  Mot(octets, static_cast<std::uint32_t>(height), 4);
  Mot(octets, 1, 2);
  Mot(octets, 24, 2);
  Mot(octets, 0, 4);
  Mot(octets, pixels, 4);
  Mot(octets, 2835, 4);
  Mot(octets, 2835, 4);
  Mot(octets, 0, 4);
  Mot(octets, 0, 4);
  octets.append(pixels, '\0');
  return octets;
}

} // namespace test_support
