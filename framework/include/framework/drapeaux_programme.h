#pragma once
// The program-wide flags shared by the windows, the record sheet and the catalogue store.

#include <cstdint>

// Set (-1) around every filling of controls by the program; change handlers do nothing
// while it is set.
extern std::int16_t Chargement_Fiche;

// Sets Chargement_Fiche for its lifetime and puts back the value it found on every way out,
// so that a fill inside another fill leaves the outer one flagged.
class Chargement_Fiche_Garde {
 public:
  Chargement_Fiche_Garde() : avant_(Chargement_Fiche) { Chargement_Fiche = -1; }
  ~Chargement_Fiche_Garde() { Chargement_Fiche = avant_; }
  Chargement_Fiche_Garde(const Chargement_Fiche_Garde&) = delete;
  Chargement_Fiche_Garde& operator=(const Chargement_Fiche_Garde&) = delete;

 private:
  std::int16_t avant_;
};

// Sets a flag of a window for its lifetime and puts back the value it found.
class Drapeau_Garde {
 public:
  explicit Drapeau_Garde(bool& drapeau) : drapeau_(drapeau), avant_(drapeau) { drapeau_ = true; }
  ~Drapeau_Garde() { drapeau_ = avant_; }
  Drapeau_Garde(const Drapeau_Garde&) = delete;
  Drapeau_Garde& operator=(const Drapeau_Garde&) = delete;

 private:
  bool& drapeau_;
  bool avant_;
};

// The key code a key-down handler lets through, 0 for a key it used itself; the matching
// key-press handler drops the character while it is 0.
extern std::int32_t Touche_Acceptee;
