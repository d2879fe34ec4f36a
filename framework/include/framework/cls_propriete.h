/*
 * Keeps a designation, a type code, a Variant and a shared CLS_Entreprise side by side. Each
 * inline setter stores its own field only, so a new type code neither converts the value nor drops
 * the object.
 */
#pragma once
// One named typed value with its ";"-separated text form.

#include "framework/cls_entreprise.h"
#include "platform/vb/variant.h"

#include <cstdint>
#include <memory>
#include <string>

// Type codes of a named value.
enum Type_Donnee_Propriete : std::int16_t {
  Donnee_Nombre = 1,
  Donnee_Decimal = 2,
  Donnee_Decimal_Positif = 3,
  Donnee_Oui_Non = 4,
  Donnee_Entreprise = 5,
  Donnee_Quelconque = 6,
  Donnee_Date = 7,
  Donnee_Texte = 8,
  Donnee_Entier_Long = 9,
  Donnee_Octet = 10,
};

class CLS_Propriete {
 public:
  ~CLS_Propriete();

  void Chaine_Commande_Affectation(const std::string& texte, const std::string& separateur);
  std::string Chaine_Commande_Creation(const std::string& separateur);
  void Value(const platform::vb::Variant& valeur) { value_ = valeur; }
  // The reference shows later assignments too; copy it to keep the present value.
  const platform::vb::Variant& Value() const { return value_; }
  const std::shared_ptr<CLS_Entreprise>& donnee() const { return donnee_; }
  // Shares ownership with the caller; a null pointer releases the object held.
  void donnee(std::shared_ptr<CLS_Entreprise> objet) { donnee_ = std::move(objet); }
  void type_donnee(std::int16_t type) { type_donnee_ = type; }
  std::int16_t type_donnee() const { return type_donnee_; }
  void Designation(const std::string& designation) { designation_ = designation; }
  const std::string& Designation() const { return designation_; }

 private:
  std::string designation_;
  // 0 is none of the enum's codes (1 to 10): no type chosen yet.
  std::int16_t type_donnee_ = 0;
  // Before any assignment, reads as a 16-bit 0, not an empty Variant.
  platform::vb::Variant value_{std::int16_t{0}};
  std::shared_ptr<CLS_Entreprise> donnee_;
};
