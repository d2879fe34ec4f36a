/*
 * Turns a company's eight text fields into one delimited record and back, and gives numbered
 * access to six of them. Reading and writing walk the same member table, which keeps their order
 * identical. The numbered access has an order of its own.
 */
#include "framework/cls_entreprise.h"

#include "framework/gestdde.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <exception>

namespace {

// A ";" inside a field would shift every later field when the record is read back.
std::string Champ_Ecrit(const std::string& champ) { return platform::vb::Replace(champ, ";", ","); }

}  // namespace

// Position here is position in the record: entry 0 is field 1. Moving an entry would load existing
// records into the wrong members.
const std::array<std::string CLS_Entreprise::*, 8> CLS_Entreprise::kChamps_Texte = {
    &CLS_Entreprise::intitule_, &CLS_Entreprise::designation_, &CLS_Entreprise::adresse_,
    &CLS_Entreprise::code_postal_, &CLS_Entreprise::libre_1_, &CLS_Entreprise::libre_2_,
    &CLS_Entreprise::telephone_, &CLS_Entreprise::fax_};

void CLS_Entreprise::Chaine_Commande_Affectation(const std::string& texte, const std::string&) {
  for (std::size_t i = 0; i < kChamps_Texte.size(); ++i) {
    this->*kChamps_Texte[i] = GESTDDE::Champ_Extrait(texte, static_cast<std::int16_t>(i + 1), ";");
  }
}

std::string CLS_Entreprise::Chaine_Commande_Creation(const std::string& separateur) const {
  std::string texte;
  // The separator follows the last field too, so even empty fields give eight separators.
  for (const auto champ : kChamps_Texte) texte += Champ_Ecrit(this->*champ) + separateur;
  return texte;
}

// Index 1 is adresse_, the record's third field; libre_1_ and libre_2_ have no index.
platform::vb::Variant CLS_Entreprise::Get_valeur(std::int32_t index) const {
  switch (index) {
    case 1: return adresse_;
    case 2: return code_postal_;
    case 3: return designation_;
    case 4: return telephone_;
    case 5: return fax_;
    case 6: return intitule_;
    default: return {};
  }
}

void CLS_Entreprise::Set_valeur(std::int32_t index, const platform::vb::Variant& valeur) {
  std::string texte;
  try {
    texte = platform::vb::CStr(valeur);
  } catch (const std::exception&) {
    // Null has no text: the field is emptied.
  }
  switch (index) {
    case 1: adresse_ = texte; break;
    case 2: code_postal_ = texte; break;
    case 3: designation_ = texte; break;
    case 4: telephone_ = texte; break;
    case 5: fax_ = texte; break;
    case 6: intitule_ = texte; break;
    default: break;
  }
}
