#pragma once
// One entry of the program's window table: every window is opened, closed and placed
// through its entry, and windows hand requests and replies to each other through the
// entry's Commande. An entry without a form stands for a sibling catalogue editor, whose
// library number is the entry's title read as a number.

#include "platform/vb/variant.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::ui {
class Form;
}

// Use codes of an entry.
enum Utilisation_Fenetre : std::int32_t {
  Fenetre_Principale = 1,  // a window with a remembered place
  Fenetre_Supplementaire = 2,
  Fenetre_Selection = 3,   // the modeless catalogue chooser
  Fenetre_Dialogue = 4,    // centred over the window it was opened from
  Fenetre_Permanente = 5,  // kept loaded, always modeless
};

class CLS_Fenetre : public std::enable_shared_from_this<CLS_Fenetre> {
 public:
  CLS_Fenetre() = default;

  std::int16_t indiceMDI() const { return indice_mdi_; }
  void indiceMDI(std::int16_t v) { indice_mdi_ = v; }
  std::int32_t utilisation() const { return utilisation_; }
  void utilisation(std::int32_t v) { utilisation_ = v; }

  // A request or a reply: a value is copied; an object is kept by reference.
  void Commande(const platform::vb::Variant& valeur);
  void Commande(std::shared_ptr<void> objet);
  // The value; Empty while an object is held.
  const platform::vb::Variant& Commande() const { return commande_; }
  const std::shared_ptr<void>& Commande_Objet() const { return commande_objet_; }

  std::int32_t Fichier_lie() const { return fichier_lie_; }
  void Fichier_lie(std::int32_t v) { fichier_lie_ = v; }
  // 1 while the stored number is below 1.
  std::int16_t Fenetre_Precedente() const { return precedente_ < 1 ? 1 : precedente_; }
  void Fenetre_Precedente(std::int16_t v) { precedente_ = v; }
  bool Ouverture_Modale() const { return modale_; }
  void Ouverture_Modale(bool v) { modale_ = v; }

  // Applies the remembered geometry to the form.
  void Dimensionne();
  // Records the form's geometry; a maximised or minimised form's is the place it takes back
  // in the normal state. False when the entry has no loaded form, or when the geometry had
  // to be corrected (it is then applied back to the form).
  bool MaJ_Dimensions();
  // Closes the window; a modeless one is unloaded only when forced. Always true.
  bool Fermer(bool force);
  // Copies every field of another entry.
  void Init_Classe(const CLS_Fenetre& autre);
  // Opens the window (or starts the sibling editor of an entry without a form). True when
  // it was opened or activated.
  bool Ouvrir(bool fermer_active);

  // The entry's form, made by its maker at the first call when it has one.
  platform::ui::Form* FeuilleVB() const;
  void FeuilleVB(platform::ui::Form* feuille);
  // A form made only when the entry is first opened or asked for its form.
  void FeuilleVB(std::function<platform::ui::Form*()> fabrique);
  const std::string& Designation() const { return designation_; }
  // Also the caption of a loaded window.
  void Designation(const std::string& titre);
  std::int16_t id() const { return id_; }
  void id(std::int16_t v) { id_ = v; }
  std::int32_t miniHauteur() const { return mini_hauteur_; }
  void miniHauteur(std::int32_t v) { mini_hauteur_ = v; }
  std::int32_t minilargeur() const { return mini_largeur_; }
  void minilargeur(std::int32_t v) { mini_largeur_ = v; }
  bool chargee() const { return chargee_; }
  // Marking the entry loaded places its window; marking it unloaded records its place.
  void chargee(bool v);
  std::int16_t etat() const { return etat_; }
  void etat(std::int16_t v) { etat_ = v; }
  std::int32_t Hauteur() const { return hauteur_; }
  void Hauteur(std::int32_t v) { hauteur_ = v; }
  std::int32_t Largeur() const { return largeur_; }
  void Largeur(std::int32_t v) { largeur_ = v; }
  std::int32_t Y() const { return y_; }
  void Y(std::int32_t v) { y_ = v; }
  std::int32_t Bibliotheque() const { return bibliotheque_; }
  void Bibliotheque(std::int32_t v) { bibliotheque_ = v; }
  std::int32_t X() const { return x_; }
  void X(std::int32_t v) { x_ = v; }

 private:
  void Centre_Dialogue(platform::ui::Form& feuille) const;
  bool Ouvrir_Sans_Feuille();
  bool Ouvrir_Modale(platform::ui::Form& feuille);
  bool Ouvrir_Non_Modale(platform::ui::Form& feuille);
  std::string Legende() const;

  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  std::int32_t largeur_ = 0;
  std::int32_t hauteur_ = 0;
  std::int16_t etat_ = 0;
  bool chargee_ = false;
  std::string designation_;
  // Until its maker has run, an entry has no form: nothing of it is loaded or placed.
  mutable platform::ui::Form* feuille_ = nullptr;
  mutable std::function<platform::ui::Form*()> fabrique_;
  std::int16_t id_ = 0;
  bool modale_ = false;
  std::int16_t precedente_ = 0;
  std::int32_t fichier_lie_ = 0;
  platform::vb::Variant commande_;
  std::shared_ptr<void> commande_objet_;
  std::int32_t utilisation_ = 0;
  std::int32_t mini_largeur_ = 5000;
  std::int32_t mini_hauteur_ = 5000;
  std::int32_t bibliotheque_ = 0;
  std::int16_t indice_mdi_ = 0;
  bool occupee_ = false;  // Dimensionne is moving the form: its resize reports are ignored
};
