#pragma once
// The study whose report is printed, as the suite's other programs hand it to a job. The
// editors themselves never pass one.

#include <cstdint>
#include <optional>
#include <string>

class Objet_Etude {
 public:
  virtual ~Objet_Etude() = default;

  virtual std::string titre() const = 0;
  virtual std::string nom() const = 0;
  // `Administratives.Get_valeur` with one or two numbers.
  virtual std::string Administratives_Get_valeur(std::int32_t premier,
                                                 std::optional<std::int32_t> second = std::nullopt) const = 0;
};
