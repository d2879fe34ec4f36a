/*
 * Serves a print document from records already held in memory. One forward cursor gives the
 * current record, or null once past the end, and a walk shows the records from that cursor on
 * without moving it.
 */
#include "spooler/document_impression.h"

namespace spooler {
namespace {

class Vu_En_Memoire final : public Enregistrement_Vu {
 public:
  explicit Vu_En_Memoire(const Enregistrement_Impression& e) : e_(e) {}
  const Enregistrement_Impression& Nombres() const override { return e_; }
  Enregistrement_Impression Entier() const override { return e_; }

 private:
  // Held by reference, so a view must not outlive its record.
  const Enregistrement_Impression& e_;
};

}  // namespace

const Enregistrement_Impression* Document_En_Memoire::Courant() {
  return suivant_ < enregistrements_.size() ? &enregistrements_[suivant_] : nullptr;
}

void Document_En_Memoire::Suivant() {
  if (suivant_ < enregistrements_.size()) ++suivant_;
}

void Document_En_Memoire::Parcourir(const std::function<bool(const Enregistrement_Vu&)>& voir) {
  for (std::size_t i = suivant_; i < enregistrements_.size(); ++i) {
    if (!voir(Vu_En_Memoire(enregistrements_[i]))) return;
  }
}

}  // namespace spooler
