#pragma once
// The program object: the folders of the installation, the window table, the program
// settings file and parameters, the exit command and the orderly exit. There is one, made
// at its first use (while the main window loads), whose creation runs the editor's start.

#include "framework/cls_fenetre.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
class Form;
}

class CLS_Programme {
 public:
  // The values of a new object; Class_Initialize runs the start.
  CLS_Programme() = default;
  CLS_Programme(const CLS_Programme&) = delete;
  CLS_Programme& operator=(const CLS_Programme&) = delete;

  // Closes every window, writes the settings file, runs the exit command and ends the
  // process.
  void Fermer();
  std::int32_t type_execution() const { return type_execution_; }
  void type_execution(std::int32_t v) { type_execution_ = v; }
  // Command-line field 4: the calling program's DDE topic, also the exit command.
  const std::string& Application_sortie() const { return application_sortie_; }
  void Application_sortie(const std::string& v) { application_sortie_ = v; }
  // The exit command names an existing file that is no program of the suite (a ".EXE" in
  // the main folder): the exit never starts it.
  bool Sortie_Refusee() const;
  std::int32_t Option_general() const { return option_general_; }
  void Option_general(std::int32_t v) { option_general_ = v; }
  // The program settings file "<settings folder><program file name>.INI".
  void FichierINISauve();
  void FichierINICharge();
  // Starts the suite's about-box program when it is installed; `suite_version` follows the
  // version text (the main window adds the catalogue's base version there).
  void appel_intro(const std::string& suite_version = "");
  // The about-box program's command line: its path, four empty fields, the program's title,
  // version (followed by `suite_version`), file date ("Création" without the file) and file name.
  std::string Ligne_Commande_Apropos(const std::string& suite_version = "") const;
  std::int32_t Fenetre_Active() const { return fenetre_active_; }
  void Fenetre_Active(std::int32_t v) { fenetre_active_ = v; }
  std::int16_t Nombre_fenetres() const {
    return static_cast<std::int16_t>(fenetres_.empty() ? 0 : fenetres_.size() - 1);
  }
  // Resizes the table; each new entry is numbered by its index.
  void Nombre_fenetres(std::int16_t n);
  const std::string& chemin_principal() const { return chemin_principal_; }
  void chemin_principal(const std::string& v) { chemin_principal_ = v; }
  const std::string& Chemin_parametrage() const { return chemin_parametrage_; }
  void Chemin_parametrage(const std::string& v) { chemin_parametrage_ = v; }
  const std::string& Chemin_tempo() const { return chemin_tempo_; }
  void Chemin_tempo(const std::string& v) { chemin_tempo_ = v; }
  const std::string& Chemin_courant() const { return chemin_courant_; }
  // Keeps the folder part of a path, with its final "\" ("" for a bare name).
  void Chemin_courant(const std::string& chemin);
  // The program parameters, fields of one ";"-separated list.
  void Parametre_Set(std::int32_t numero, const std::string& valeur);
  std::string Parametre_Get(std::int32_t numero) const;
  std::int16_t Nouvelle_etude() const { return nouvelle_etude_; }
  void Nouvelle_etude(std::int16_t v) { nouvelle_etude_ = v; }
  // Entry k of the window table; none for 0 or outside the table.
  CLS_Fenetre* fenetre(std::int32_t numero) const;
  void fenetre(std::int32_t numero, std::shared_ptr<CLS_Fenetre> entree);
  const std::string& Numero() const { return numero_; }
  void Numero(const std::string& v) { numero_ = v; }
  const std::string& extension() const { return extension_; }
  void extension(const std::string& v) { extension_ = v; }
  // The start of the editor: folders, window table, settings file, main window, about box.
  void Class_Initialize();

 private:
  bool Dossier_Temporaire_Pret();
  void Dossiers_Publier() const;
  bool Fichier_INI_Lit(std::int16_t numero_fichier);
  std::string Fichier_INI() const;
  // The settings file opened for writing; 0 when it cannot be, after a box the first time.
  std::int16_t Fichier_INI_Ouvrir(const std::string& fichier);

  std::int32_t type_execution_ = 0;
  std::string application_sortie_;
  std::int32_t option_general_ = 0;
  std::int32_t fenetre_active_ = 0;
  std::string chemin_principal_;
  std::string chemin_parametrage_;
  std::string chemin_tempo_;
  std::string chemin_courant_;
  std::string parametres_;
  std::string valeur_conservee_;  // second value of "[CONFIG]", written back unchanged
  std::int16_t nouvelle_etude_ = 0;
  std::vector<std::shared_ptr<CLS_Fenetre>> fenetres_;  // index 0 stays empty
  std::string numero_;
  std::string extension_;
  bool termine_ = false;
  bool ini_refus_dit_ = false;  // the settings file could not be written, and the user was told
};

// The program object, made and started at its first use.
CLS_Programme& Programme();
// The program object when it exists, without making it.
CLS_Programme* Programme_Existant();
// The main window's form (window 1) when the program object exists and has it, else nullptr.
platform::ui::Form* Feuille_Principale_Existante();
// Lets go of the program object, as the exit does; a test starts afresh with it.
void Programme_Liberer();
