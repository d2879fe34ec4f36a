#pragma once
// Run-time errors of the language, with their numbers and French descriptions.
// Conversions and file operations throw Error; each procedure of the editors catches it
// and turns it into its own result and box.

#include <stdexcept>
#include <string>

namespace platform::vb {

// Error numbers the editors test for.
enum ErrorNumber : int {
  kInvalidCall = 5,
  kOverflow = 6,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kInvalidUseOfNull = 94,
  kBadFileNameOrNumber = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kFileAlreadyOpen = 55,
  kDeviceIoError = 57,
  kFileAlreadyExists = 58,
  kDiskFull = 61,
  kInputPastEndOfFile = 62,
  kBadRecordNumber = 63,
  kBadFileName = 64,
  kTooManyFiles = 67,
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,
  kDiskNotReady = 71,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
};

// The standard French description of an error number ("Fichier introuvable" for 53);
// "Erreur définie par l'application ou par l'objet" for a number without one.
std::string ErrorDescription(int number);

class Error : public std::runtime_error {
 public:
  explicit Error(int number);
  Error(int number, const std::string& description);
  int number() const { return number_; }

 private:
  int number_;
};

[[noreturn]] void Raise(int number);

}  // namespace platform::vb
