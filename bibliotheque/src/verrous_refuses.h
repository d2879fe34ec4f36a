#pragma once
// The boxes of the library object when the shared temporary folder refuses it a working
// letter or the lock of its catalogue: each names the file and says what cannot be done.

#include "catalogue/verrou_prefixe.h"

#include <string>

namespace platform::vb {
class Error;
}

// The letters that could not be taken, by what kept each.
class Lettres_Refusees {
 public:
  void Noter(Verrou_Prefixe::Obstacle obstacle, const std::string& verrou);
  // The text of the box once all 26 are refused, in the temporary folder `dossier`.
  std::string Texte(const std::string& dossier) const;

 private:
  int tenues_ = 0;
  int restes_ = 0;
  int bloquees_ = 0;
  std::string premiere_bloquee_;
};

// The lock file `verrou` of the catalogue `catalogue` stands, nobody holds it and this user
// can neither take nor remove it.
void Verrou_Catalogue_Bloque(const std::string& catalogue, const std::string& verrou, const std::string& titre);
// The lock file `verrou` could not be made in the temporary folder `dossier`.
void Verrou_Impossible(const std::string& verrou, const std::string& dossier, const platform::vb::Error& erreur,
                       const std::string& titre);
