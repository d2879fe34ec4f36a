/*
 * Plays the catalogue chooser's part by leaving a reply in window 1's entry and activating the
 * main window, then reads back the catalogue and the displayed element to check the outcome.
 */
#include "echange_fixture.h"

#include "framework/cls_programme.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

using platform::vb::Variant;

// Val skips the leading blank and stops at the semicolon, so " 29;" gives 29.
std::int16_t Code_De(const std::string& texte) { return static_cast<std::int16_t>(platform::vb::Val(texte)); }

CLS_Fenetre& EchangeTest::Entree(std::int16_t numero) { return *Programme().fenetre(numero); }

std::string EchangeTest::Commande(std::int16_t numero) { return platform::vb::CStr(Entree(numero).Commande()); }

void EchangeTest::Repondre(const std::string& reponse) {
  Entree(1).Commande(Variant(reponse));
  fenetre->Form_Activate();
}

std::string EchangeTest::Propriete(std::int16_t code, std::int16_t p) {
  std::int32_t enregistrement = 0;
  return platform::vb::Trim(platform::vb::CStr(Magasin().Element_Charge(p, Variant(code), enregistrement)));
}

void EchangeTest::Inchange(const std::vector<std::int16_t>& codes, const std::string& element) {
  EXPECT_EQ(Codes(), codes);
  EXPECT_EQ(Famille_Stockee("Bretagne"), kBretagne);
  EXPECT_EQ(fenetre->Element_Courant[0], element);
}
