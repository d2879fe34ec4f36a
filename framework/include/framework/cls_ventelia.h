#pragma once
// The suite-settings object: the folders and options that the programs of the suite share,
// read from "ZOLTWIN.PAR" in the settings folder (never written), and the launcher of the
// sibling catalogue editors. There is one, made at the first opening of a window and never
// released while the program runs.

#include <cstdint>
#include <string>

class CLS_Ventelia {
 public:
  // Sets the creation values and reads the suite settings file; in a program that checks
  // its installation, a main folder outside the suite ends the program instead.
  CLS_Ventelia();
  CLS_Ventelia(const CLS_Ventelia&) = delete;
  CLS_Ventelia& operator=(const CLS_Ventelia&) = delete;

  // Starts the editor of a library type (0: of the code word) and returns its task id, 0
  // when nothing started; action 3 returns -1. Action: 0 the standard library, 1 a study's
  // catalogue (turned into 0 when the file is empty), 2 and 3 do nothing.
  double Appel_bibliotheque(std::int32_t type, const std::string& etude, const std::string& fichier,
                            bool montrer, std::int32_t& action, const std::string& code,
                            const std::string& inutilise);
  const std::string& Chemin_Dernier() const { return chemin_dernier_; }
  void Chemin_Dernier(const std::string& v) { chemin_dernier_ = v; }
  const std::string& chemin_stockage() const { return chemin_stockage_; }
  void chemin_stockage(const std::string& v) { chemin_stockage_ = v; }
  std::int16_t Bulle_aide_delai() const { return bulle_aide_delai_; }
  void Bulle_aide_delai(std::int16_t v) { bulle_aide_delai_ = v; }
  std::int16_t Bulle_aide() const { return bulle_aide_; }
  void Bulle_aide(std::int16_t v) { bulle_aide_ = v; }
  const std::string& Nom_Stockage() const { return nom_stockage_; }
  void Nom_Stockage(const std::string& v) { nom_stockage_ = v; }
  // The suite's own writer of the file; the editors never write it.
  void parametrage_sauve(bool appliquer, const std::string& chemin_etude);
  void parametrage_charge();
  std::int16_t Opt_mode_enregistrement() const { return opt_mode_enregistrement_; }
  void Opt_mode_enregistrement(std::int16_t v) { opt_mode_enregistrement_ = v; }
  std::int16_t Opt_fenetre_dimensionnable() const { return opt_fenetre_dimensionnable_; }
  void Opt_fenetre_dimensionnable(std::int16_t v) { opt_fenetre_dimensionnable_ = v; }
  // Always 0: the editors never alternate windows, whatever is stored.
  std::int16_t Opt_fenetre_alternee() const { return 0; }
  void Opt_fenetre_alternee(std::int16_t v) { opt_fenetre_alternee_ = v; }
  std::int16_t Opt_Retour_menu() const { return opt_retour_menu_; }
  void Opt_Retour_menu(std::int16_t v) { opt_retour_menu_ = v; }
  const std::string& Chemin_Modele() const { return chemin_modele_; }
  void Chemin_Modele(const std::string& v) { chemin_modele_ = v; }
  const std::string& Chemin_Dossier() const { return chemin_dossier_; }
  void Chemin_Dossier(const std::string& v) { chemin_dossier_ = v; }

 private:
  bool Installation_Correcte() const;
  void Valeurs_Lire(std::int16_t numero_fichier);
  void Dossiers_Verifier();
  void Dossiers_Reparer();

  std::string nom_stockage_;
  std::string chemin_stockage_;
  std::int16_t bulle_aide_ = 0;
  std::int16_t bulle_aide_delai_ = 0;
  std::string chemin_dossier_;
  std::string chemin_modele_;
  std::int16_t opt_retour_menu_ = 0;
  std::int16_t opt_fenetre_alternee_ = 0;
  std::int16_t opt_fenetre_dimensionnable_ = 0;
  std::int16_t opt_mode_enregistrement_ = 0;
  std::string chemin_dernier_;
};

// The suite-settings object, made at its first use.
CLS_Ventelia& Ventelia();
// Lets go of it; the program never does, a test starts afresh with it.
void Ventelia_Liberer();
