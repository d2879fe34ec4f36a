#pragma once
// Small stand-ins for the editors' windows, doing with their window-table entries what the
// real windows do: the main window makes the program object in its load and closes the
// program in its unload; the other windows mark their entries loaded and not loaded.

#include "framework/feuille_initialisable.h"
#include "platform/ui/form.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"

#include <cstdint>
#include <string>
#include <vector>

class CLS_Fenetre;

namespace programme_essai {

// Entry k of the program's table, none when there is no program object.
CLS_Fenetre* Entree(std::int16_t numero);

class Principale_Essai : public platform::ui::Form {
 public:
  Principale_Essai();

  platform::ui::StatusBar StatusBar1{*this, "StatusBar1"};
  platform::ui::ProgressBar gauge{*this, "gauge"};
  platform::ui::TextBox Support_Link{*this, "Support_Link"};

  // The replies found in entry 1 at its activations, each emptied once read.
  std::vector<std::string> reponses;
  // The unload closes the program, as the editors' main window does.
  bool fermer_au_dechargement = true;
};

class Feuille_Essai : public platform::ui::Form, public Feuille_Initialisable {
 public:
  Feuille_Essai(std::string nom, std::int16_t numero);

  void Fenetre_init(const std::string& liste_onglets) override { listes.push_back(liste_onglets); }
  // A dialog's answer: the reply in its own entry, then its closing.
  void Terminer(const std::string& reponse);
  // The chooser's answer: the reply in the entry it was opened from, its closing, and the
  // opening of that entry again.
  void Repondre(const std::string& reponse);

  std::vector<std::string> listes;    // each Fenetre_init
  std::vector<std::string> demandes;  // its entry's Commande at each load

 private:
  std::int16_t numero_;
};

}  // namespace programme_essai
