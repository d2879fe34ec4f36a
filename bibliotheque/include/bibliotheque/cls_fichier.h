#pragma once
// A file descriptor of the library object: standard, working and storage folder and name,
// whether it is saved back, its designation and the date of its standard file.

#include <cstdint>
#include <string>

class CLS_Fichier {
 public:
  // Folders are those of the running program: storage and working in the temporary
  // folder, standard in the settings folder.
  CLS_Fichier();

  void Designation(const std::string& v) { designation_ = v; }
  const std::string& Designation() const { return designation_; }
  void Date_Modification(double v) { date_modification_ = v; }
  double Date_Modification() const { return date_modification_; }
  // A name that is not empty takes the date of the standard file when that file exists.
  void Nom_Standard(const std::string& v);
  const std::string& Nom_Standard() const { return nom_standard_; }
  void Chemin_Standard(const std::string& v) { chemin_standard_ = v; }
  const std::string& Chemin_Standard() const { return chemin_standard_; }
  void Enregistrable(bool v) { enregistrable_ = v; }
  bool Enregistrable() const { return enregistrable_; }
  void Nom_Travail(const std::string& v) { nom_travail_ = v; }
  const std::string& Nom_Travail() const { return nom_travail_; }
  void Chemin_Travail(const std::string& v) { chemin_travail_ = v; }
  const std::string& Chemin_Travail() const { return chemin_travail_; }
  void Type_Donnees(std::int32_t v) { type_donnees_ = v; }
  std::int32_t Type_Donnees() const { return type_donnees_; }
  void Nom_Stockage(const std::string& v) { nom_stockage_ = v; }
  void chemin_stockage(const std::string& v) { chemin_stockage_ = v; }
  const std::string& chemin_stockage() const { return chemin_stockage_; }
  const std::string& Nom_Stockage() const { return nom_stockage_; }

 private:
  std::string chemin_stockage_;
  std::string nom_stockage_;
  std::int32_t type_donnees_ = 2;
  std::string chemin_travail_;
  std::string nom_travail_;
  bool enregistrable_ = false;
  std::string chemin_standard_;
  std::string nom_standard_;
  double date_modification_;
  std::string designation_;
};
