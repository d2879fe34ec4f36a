#pragma once
// The records of a job's document as the composer goes down them: held in memory, or read
// from the queue file a block at a time (`File_Impression`), so that a page needs only the
// records it shows.

#include "spooler/travail_impression.h"

#include <cstddef>
#include <functional>

namespace spooler {

// A record met while looking ahead: its numbers at once, its texts when asked for.
class Enregistrement_Vu {
 public:
  virtual ~Enregistrement_Vu() = default;
  // The record's numbers; its texts may be left empty.
  virtual const Enregistrement_Impression& Nombres() const = 0;
  virtual Enregistrement_Impression Entier() const = 0;
};

// The document's records in order.
class Document_Impression {
 public:
  virtual ~Document_Impression() = default;
  // The record at the cursor, valid until the cursor moves; nullptr past the last one.
  virtual const Enregistrement_Impression* Courant() = 0;
  virtual void Suivant() = 0;
  // Shows `voir` the records from the cursor on, without moving it, until it answers false
  // or the records end.
  virtual void Parcourir(const std::function<bool(const Enregistrement_Vu&)>& voir) = 0;
  // For the progress: the records passed, and the records in all.
  virtual std::size_t Passes() const = 0;
  virtual std::size_t Nombre() const = 0;
};

// Records held in memory, which must outlive it.
class Document_En_Memoire final : public Document_Impression {
 public:
  explicit Document_En_Memoire(const Enregistrements& enregistrements) : enregistrements_(enregistrements) {}

  const Enregistrement_Impression* Courant() override;
  void Suivant() override;
  void Parcourir(const std::function<bool(const Enregistrement_Vu&)>& voir) override;
  std::size_t Passes() const override { return suivant_; }
  std::size_t Nombre() const override { return enregistrements_.size(); }

 private:
  const Enregistrements& enregistrements_;
  std::size_t suivant_ = 0;
};

}  // namespace spooler
