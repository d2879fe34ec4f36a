#pragma once
// A sequential settings file: numbered named values kept in one text file.

#include "framework/cls_propriete.h"
#include "platform/files/file_system.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CLS_Fichier_Sequentiel {
 public:
  ~CLS_Fichier_Sequentiel();

  void nom_fichier(const std::string& nom) { nom_fichier_ = nom; }
  void design_fichier(const std::string& designation) { design_fichier_ = designation; }
  const std::string& design_fichier() const { return design_fichier_; }
  const std::string& nom_fichier() const { return nom_fichier_; }

  bool Initialiser();
  void Propriete_Add(std::shared_ptr<CLS_Propriete> propriete);
  void Set_valeur(std::int16_t index, const CLS_Propriete& propriete);
  // The file's own object at that index (callers write through it); none beyond the last
  // index; index 0 gives a value that belongs to no line of the file.
  std::shared_ptr<CLS_Propriete> Get_valeur(std::int16_t index);
  // A working file that a later save packs elsewhere may be written without waiting for the
  // disk (Durability::Working).
  bool Enregistrer(const std::string& nom = "",
                   platform::files::Durability durabilite = platform::files::Durability::Durable);
  bool Charger(bool types_depuis_fichier, const std::string& nom = "");

 private:
  std::string nom_fichier_;
  std::string design_fichier_;
  std::vector<std::shared_ptr<CLS_Propriete>> valeurs_;  // index 1 is valeurs_[0]
};
