#pragma once
// What the container routines share: files opened through Fichier_Ouvre and the trailer
// read backwards.

#include <cstdint>
#include <optional>
#include <string>

namespace GESTFICH::conteneur {

// A file opened by Fichier_Ouvre (no question), closed when this goes out of scope.
class OpenedFile {
 public:
  OpenedFile(const std::string& chemin, std::int16_t mode);
  ~OpenedFile();
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  // 0 when the file could not be opened (Fichier_Ouvre has told why).
  std::int16_t number() const { return number_; }

 private:
  std::int16_t number_;
};

// Reads an open binary file one byte at a time from its last byte towards its first
// (through a buffer, not a call per byte).
class BackwardReader {
 public:
  explicit BackwardReader(std::int16_t number);

  // The bytes (Windows-1252) that follow the next ";" met going back; that ";" is read
  // too. Reaching the start of the file first, or more than `maximum` bytes without a
  // ";", throws.
  std::string Field(std::size_t maximum);

  // How many bytes of the file lie before the next byte to read.
  std::int64_t Position() const { return position_; }

 private:
  char Previous();

  std::int16_t number_;
  std::int64_t position_;
  std::int64_t block_start_;  // bytes before the buffered block
  std::string block_;
};

// A version field of the trailer as the single-precision number it holds (either decimal
// separator); nothing when it holds none that fits.
std::optional<float> VersionValue(const std::string& field);

// The longest version field Fichier_Version and Fichier_Commentaire take.
inline constexpr std::size_t kVersionFieldMaximum = 9;

// The longest fields the reader goes back over: a trailer is read within a bounded
// distance from the end, so that a file that is no container is refused at once.
inline constexpr std::size_t kVersionFieldLimit = 64;
inline constexpr std::size_t kCommentFieldLimit = std::size_t{1} << 20;
inline constexpr std::size_t kNumberFieldLimit = 32;
// The most members a container holds: the writer's count is a 16-bit number. No catalogue
// uses more files, in its members or in its archive.
inline constexpr std::int64_t kMaximumMembers = 32767;
inline constexpr std::size_t kNameFieldLimit = 1024;

}  // namespace GESTFICH::conteneur
