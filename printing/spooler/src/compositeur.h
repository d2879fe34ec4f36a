#pragma once
// The composer's state while it goes down the pages of a job.

#include "platform/print/page.h"
#include "spooler/travail_impression.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace spooler::detail {

namespace print = platform::print;

print::Font Police(const Enregistrement_Impression& e);
print::Alignment Alignement(std::int16_t mode);
// Words set on lines no wider than `largeur`; a word wider than that stands alone. An
// empty text is one empty line.
std::vector<std::string> Lignes_Coupees(const print::Font& police, const std::string& texte, double largeur);
// A number of a record made a coordinate: 0 when it is no finite number, and kept within
// a few metres of the page.
double Coordonnee(double valeur);
// The number a record's text holds (decimal point, no blank before it, as the print
// document writes it), made a coordinate; 0 when it holds none.
double Nombre(const std::string& texte);

class Compositeur {
 public:
  Compositeur(const Travail_Impression& travail, const print::PageSize& taille);

  std::vector<print::Page> Composer();

 private:
  // Flow.
  void Page_Nouvelle();
  void Ligne_Fermer();
  // Room for `hauteur` more twips on this page, a new page otherwise.
  void Place_Prendre(double hauteur);
  bool Page_Entamee() const { return y_ > haut_corps_ || ligne_.has_value(); }
  // Records from `i` on of `enregistrements`; the index of the record after the last used.
  std::size_t Enregistrement_Placer(const Enregistrements& enregistrements, std::size_t i);
  void Texte_Placer(const Enregistrement_Impression& e);
  void Zone_Placer(const Enregistrement_Impression& e);
  std::size_t Tableau_Placer(const Enregistrements& enregistrements, std::size_t i);
  void Dessin_Placer(const Enregistrement_Impression& e);
  // A section's lines from `haut`; their height.
  double Section_Placer(const Enregistrements& section, double haut, bool mesurer_seulement);

  void Ajouter(print::Drawing dessin);
  double Gauche() const { return marges_.gauche; }
  double Largeur_Corps() const { return taille_.width - marges_.gauche - marges_.droite; }

  const Travail_Impression& travail_;
  print::PageSize taille_;
  Marges marges_;
  double haut_corps_ = 0;
  double bas_corps_ = 0;
  std::vector<print::Page> pages_;
  double y_ = 0;  // top of the current line
  struct Ligne {
    std::int32_t numero;
    double hauteur;
  };
  std::optional<Ligne> ligne_;  // the line being filled
};

}  // namespace spooler::detail
