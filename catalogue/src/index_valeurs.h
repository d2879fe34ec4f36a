#pragma once
// The values one property holds in the records of a table file, kept as the records are
// written, so that finding who holds a value costs a look-up rather than a scan.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Index_Valeurs {
 public:
  // The value record n holds, or nothing when the record holds no element.
  using Valeur_Du = std::function<std::optional<std::string>(std::int32_t n)>;
  // Bytes of a record, from debut (counted from 0) up to fin excluded.
  struct Plage {
    std::size_t debut = 0;
    std::size_t fin = 0;
  };

  // `lus`: the bytes of a record that its value is read from; none when it may be any.
  Index_Valeurs(Valeur_Du valeur_du, std::int32_t nombre, std::vector<Plage> lus = {});

  // Whether a write of these bytes of a record may change the value it holds.
  bool Touche(const Plage& ecrite) const;

  // Around a write of records premier to dernier: Retirer before, Mettre after, each for
  // the records whole at that moment.
  void Retirer(std::int32_t premier, std::int32_t dernier);
  void Mettre(std::int32_t premier, std::int32_t dernier);

  bool Tient(const std::string& valeur) const { return par_valeur_.count(valeur) != 0; }
  // The first record holding the value, 0 when none.
  std::int32_t Premier(const std::string& valeur) const;
  // The records holding the value in record order, nullptr when none does.
  const std::set<std::int32_t>* Detenteurs(const std::string& valeur) const;

 private:
  Valeur_Du valeur_du_;
  std::vector<Plage> lus_;
  std::vector<std::optional<std::string>> valeurs_;  // by record, from 1 (index 0 unused)
  std::map<std::string, std::set<std::int32_t>> par_valeur_;
};
