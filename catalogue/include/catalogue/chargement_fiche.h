#pragma once
// The global flag that the main window, the record sheet and the catalogue store share:
// true (-1) while the program itself fills controls, so that the change and tree handlers
// ignore the events this raises.

#include <cstdint>

extern std::int16_t Chargement_Fiche;

// Sets the flag for its lifetime and puts back the value it found on every way out, so
// that a fill inside another fill leaves the outer one flagged.
class Chargement_Fiche_Garde {
 public:
  Chargement_Fiche_Garde() : avant_(Chargement_Fiche) { Chargement_Fiche = -1; }
  ~Chargement_Fiche_Garde() { Chargement_Fiche = avant_; }
  Chargement_Fiche_Garde(const Chargement_Fiche_Garde&) = delete;
  Chargement_Fiche_Garde& operator=(const Chargement_Fiche_Garde&) = delete;

 private:
  std::int16_t avant_;
};
