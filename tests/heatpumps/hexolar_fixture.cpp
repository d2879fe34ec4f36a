/*
 * Puts a test in a suite folder of Hexolar's own and starts the window there on copies of the demo
 * heat pumps. The constructor swaps the base fixture's suite for Hexolar's, which must be in place
 * before Demarrer_Hexolar, and Propriete then reads from the started window's store.
 */
#include "hexolar_fixture.h"

#include "framework/declaration.h"
#include "platform/app/program_identity.h"
#include "platform/files/paths.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "profiles/profils.h"
#include "suite_fixture.h"

#include <filesystem>

HexolarTest::HexolarTest() {
  // Dovrane's suite puts back what it installed before Hexolar's is made.
  suite_.reset();
  programme_essai::Options_Suite options;
  options.nom_fichier = "HEXOLAR";
  suite_ = std::make_unique<programme_essai::Suite_Essai>(Profil_Hexolar(), options);
  std::filesystem::create_directories(suite_->Hote("TMP"));
}

void HexolarTest::Demarrer_Hexolar(const std::string& ligne_commande) {
  const std::filesystem::path demo = Suite_Demo() / "PARAMETR" / "PAC_STD.CAT";
  // Overwriting is allowed so that a catalogue already present at either place does not make the
  // copy fail.
  for (const std::string& copie : {Standard_Pac(), Etude()}) {
    std::filesystem::copy_file(demo, platform::files::HostPath(copie), std::filesystem::copy_options::overwrite_existing);
  }
  Lancer(ligne_commande, Profil_Hexolar(), [] { return std::make_unique<Principale_Hexolar_Essai>(); });
}

std::string HexolarTest::Propriete(std::int16_t code, std::int16_t p) {
  std::int32_t enregistrement = 0;
  return platform::vb::Trim(
      platform::vb::CStr(Magasin().Element_Charge(p, platform::vb::Variant(code), enregistrement)));
}
