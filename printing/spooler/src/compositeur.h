#pragma once
// The composer's state while it goes down the pages of a job.

#include "platform/print/page.h"
#include "spooler/document_impression.h"
#include "spooler/travail_impression.h"

#include <cstdint>
#include <memory>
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

struct Tableau_En_Cours;

// Goes down the job a step at a time (a record, or a row of a table), so that the pages
// already whole may be shown or sent while the rest is made.
class Compositeur {
 public:
  // The document's records come from `document`, the rest of the job from `travail`.
  Compositeur(const Travail_Impression& travail, Document_Impression& document, const print::PageSize& taille);

  // Places the job until one more page is whole; false once the whole job is placed.
  bool Avancer();
  // The pages whole so far: every page once the job is placed.
  std::size_t Pages_Entieres() const { return fini_ ? pages_.size() : pages_.size() - 1; }
  const std::vector<print::Page>& Pages() const { return pages_; }
  std::vector<print::Page> Pages_Prendre() { return std::move(pages_); }
  // The drawings of the whole pages before `nombre` let go: they are left empty.
  void Pages_Liberer(std::size_t nombre);
  // The share of the job's records placed.
  double Avancement() const;

 private:
  // One record, or one row of the table being placed; false when the job is all placed.
  bool Pas();
  // Flow.
  void Page_Nouvelle();
  void Ligne_Fermer();
  // Room for `hauteur` more twips on this page, a new page otherwise.
  void Place_Prendre(double hauteur);
  bool Page_Entamee() const { return y_ > haut_corps_ || ligne_.has_value(); }
  // The record at the cursor of `lecteur_`, which then moves past what it used.
  void Enregistrement_Placer(const Enregistrement_Impression& e);
  void Texte_Placer(const Enregistrement_Impression& e);
  void Zone_Placer(const Enregistrement_Impression& e);
  // Starts the table at the cursor; its rows are read and placed by the steps that follow.
  void Tableau_Placer(const Enregistrement_Impression& e);
  void Rangee_Placer();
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
  std::size_t liberees_ = 0;  // pages let go, from the first
  double y_ = 0;  // top of the current line
  struct Ligne {
    std::int32_t numero;
    double hauteur;
  };
  std::optional<Ligne> ligne_;  // the line being filled
  // Where the steps are: the records being placed (the document, then the closing section)
  // and the table whose rows are being placed.
  Document_Impression& document_;
  Document_En_Memoire fin_de_rapport_;
  Document_Impression* lecteur_;
  std::shared_ptr<Tableau_En_Cours> tableau_;  // shared: its type is the tables' file's own
  bool fini_ = false;
};

}  // namespace spooler::detail
