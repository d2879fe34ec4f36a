#pragma once
// A company record: the nested object of a named value of kind 5.

#include "platform/vb/variant.h"

#include <array>
#include <cstdint>
#include <string>

class CLS_Entreprise {
 public:
  void Intitule(const std::string& v) { intitule_ = v; }
  const std::string& Intitule() const { return intitule_; }
  // Fields 1 to 8 of the ";" text: Intitule, Designation, Adresse, Code_Postal, Libre_1,
  // Libre_2, Telephone, Fax. The separator argument is not consulted.
  void Chaine_Commande_Affectation(const std::string& texte, const std::string& separateur = ";");
  std::string Chaine_Commande_Creation(const std::string& separateur) const;
  void Fax(const std::string& v) { fax_ = v; }
  const std::string& Fax() const { return fax_; }
  void Telephone(const std::string& v) { telephone_ = v; }
  const std::string& Telephone() const { return telephone_; }
  void Designation(const std::string& v) { designation_ = v; }
  // 1 Adresse, 2 Code_Postal, 3 Designation, 4 Telephone, 5 Fax, 6 Intitule; Empty otherwise.
  platform::vb::Variant Get_valeur(std::int32_t index) const;
  void Set_valeur(std::int32_t index, const platform::vb::Variant& valeur);
  const std::string& Designation() const { return designation_; }
  void Code_Postal(const std::string& v) { code_postal_ = v; }
  const std::string& Code_Postal() const { return code_postal_; }
  void Adresse(const std::string& v) { adresse_ = v; }
  const std::string& Adresse() const { return adresse_; }

 private:
  // The fields in the order of the text form.
  static const std::array<std::string CLS_Entreprise::*, 8> kChamps_Texte;

  std::string adresse_, code_postal_, designation_, telephone_, fax_, intitule_, libre_1_, libre_2_;
};
