// The flow of a job down its pages: sections, text lines, skips and breaks, text zones.
#include "spooler/composition.h"

#include "compositeur.h"
#include "platform/print/measure.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace spooler {

namespace detail {
namespace {

// Turns a job's records into pages of drawings at fixed places. Avancer repeats Pas until a page
// is whole; Pas places one table row or one record, and passes from the document to the closing
// section when the first runs out. Text, skips and tables share y_, the top of the current line,
// and ligne_, whose height joins y_ only when Ligne_Fermer is called, so the line is closed before
// the flow moves on. The last page in pages_ is still being filled until fini_ is set.
constexpr double kPoints_Defaut = 10;
constexpr std::int16_t kGras = 1;
constexpr std::int16_t kItalique = 2;
constexpr std::int16_t kCentre = 2;
constexpr std::int16_t kDroite = 6;
constexpr std::int16_t kDrapeau_Saut = 1;
constexpr std::int32_t kPosition_Libre = -999;
constexpr double kEcart_Section = 200;   // between a section and the body
constexpr double kCorps_Minimum = 1440;  // below this, the layout's margins are not kept
constexpr std::int32_t kMarge_Defaut = 1134;
constexpr double kCoordonnee_Maximum = 1e7;

}  // namespace

print::Font Police(const Enregistrement_Impression& e) {
  print::Font police;
  police.family = platform::vb::Trim(e.Police);
  police.points = std::isfinite(e.Taille) && e.Taille > 0 && e.Taille < 1000 ? e.Taille : kPoints_Defaut;
  police.bold = (e.Attributs & kGras) != 0;
  police.italic = (e.Attributs & kItalique) != 0;
  return police;
}

print::Alignment Alignement(std::int16_t mode) {
  if (mode == kCentre) return print::Alignment::kCentre;
  if (mode == kDroite) return print::Alignment::kRight;
  return print::Alignment::kLeft;
}

double Coordonnee(double valeur) {
  // Tested before the clamp, which would let a NaN through because its comparisons with a NaN are
  // all false.
  if (!std::isfinite(valeur)) return 0;
  return std::clamp(valeur, -kCoordonnee_Maximum, kCoordonnee_Maximum);
}

double Nombre(const std::string& texte) {
  const std::string nombre = platform::vb::Trim(texte);
  double valeur = 0;
  // Reading stops at the first character that is no part of the number, so "12.5abc" gives 12.5; a
  // leading plus sign is refused and gives 0.
  const auto [fin, erreur] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), valeur);
  return erreur == std::errc() ? Coordonnee(valeur) : 0;
}

std::vector<std::string> Lignes_Coupees(const print::Font& police, const std::string& texte, double largeur) {
  // Most texts are one line of single-spaced words: measured once.
  const bool simple = !texte.empty() && texte.front() != ' ' && texte.back() != ' ' &&
                      texte.find("  ") == std::string::npos && texte.find_first_of("\t\n\v\f\r") == std::string::npos;
  if (simple && print::FitsWidth(police, texte, largeur)) return {texte};
  std::vector<std::string> lignes;
  std::istringstream mots(texte);
  std::string mot;
  std::string ligne;
  while (mots >> mot) {
    const std::string essai = ligne.empty() ? mot : ligne + " " + mot;
    // The first word of a line is never measured, so an overlong word cannot loop or leave an
    // empty line. With room for "aa bb" only, "aa bb cc" gives "aa bb" and "cc".
    if (!ligne.empty() && !print::FitsWidth(police, essai, largeur)) {
      lignes.push_back(ligne);
      ligne = mot;
    } else {
      ligne = essai;
    }
  }
  if (!ligne.empty() || lignes.empty()) lignes.push_back(ligne);
  return lignes;
}

Compositeur::Compositeur(const Travail_Impression& travail, Document_Impression& document, const print::PageSize& taille)
    : travail_(travail),
      taille_(taille),
      marges_(travail.marges),
      document_(document),
      fin_de_rapport_(travail.fin_de_rapport),
      lecteur_(&document) {
  const auto corps_trop_petit = [this] {
    return Largeur_Corps() < kCorps_Minimum || taille_.height - marges_.haut - marges_.bas < kCorps_Minimum ||
           std::min({marges_.gauche, marges_.droite, marges_.haut, marges_.bas}) < 0;
  };
  // All four margins are replaced together: a width of 12000 with side margins of 5500 leaves
  // 1000, under 1440, so even good top and bottom margins become 1134.
  if (corps_trop_petit()) marges_ = {kMarge_Defaut, kMarge_Defaut, kMarge_Defaut, kMarge_Defaut};
  // Only measured here: there is no page yet, and Ajouter needs one in pages_.
  const double haut = Section_Placer(travail_.haut_de_page, 0, true);
  const double bas = Section_Placer(travail_.bas_de_page, 0, true);
  // With a top margin of 1134 and a section 300 high, the body starts at 1134 + 300 + 200 = 1634;
  // without a section it starts at the margin itself.
  haut_corps_ = marges_.haut + haut + (haut > 0 ? kEcart_Section : 0);
  bas_corps_ = taille_.height - marges_.bas - bas - (bas > 0 ? kEcart_Section : 0);
  if (bas_corps_ - haut_corps_ < kCorps_Minimum) {
    haut_corps_ = marges_.haut;
    bas_corps_ = taille_.height - marges_.bas;
  }
  // Must come after the body's limits are set, since y_ starts from haut_corps_. It also keeps
  // pages_ from being empty, which the subtraction in Pages_Entieres relies on.
  Page_Nouvelle();
}

bool Compositeur::Avancer() {
  const std::size_t entieres = Pages_Entieres();
  // A single step may open several pages, for instance a long wrapped text, so the count can grow
  // by more than one per call.
  while (!fini_ && Pages_Entieres() == entieres) {
    if (!Pas()) {
      Ligne_Fermer();
      fini_ = true;
    }
  }
  return !fini_;
}

bool Compositeur::Pas() {
  // A table under way goes first: the cursor stands on its cells, which would otherwise be taken
  // as the start of another table.
  if (tableau_) {
    Rangee_Placer();
    return true;
  }
  if (const Enregistrement_Impression* e = lecteur_->Courant()) {
    Enregistrement_Placer(*e);
    return true;
  }
  if (lecteur_ == &document_ && fin_de_rapport_.Nombre() > 0) {
    lecteur_ = &fin_de_rapport_;
    return true;
  }
  return false;
}

void Compositeur::Pages_Liberer(std::size_t nombre) {
  // Pages are emptied in place, not erased, so the indexes of later pages hold; the page being
  // filled is out of reach until the job ends.
  for (; liberees_ < std::min(nombre, Pages_Entieres()); ++liberees_) pages_[liberees_] = {};
}

void Compositeur::Ajouter(print::Drawing dessin) { pages_.back().drawings.push_back(std::move(dessin)); }

void Compositeur::Page_Nouvelle() {
  pages_.emplace_back();
  ligne_.reset();
  y_ = haut_corps_;
  Section_Placer(travail_.haut_de_page, marges_.haut, false);
  // Measured first so that the section's last line ends on the bottom margin: height 16838, margin
  // 1134 and section 400 give a top of 15304.
  const double bas = Section_Placer(travail_.bas_de_page, 0, true);
  Section_Placer(travail_.bas_de_page, taille_.height - marges_.bas - bas, false);
}

void Compositeur::Ligne_Fermer() {
  if (ligne_) y_ += ligne_->hauteur;
  ligne_.reset();
}

void Compositeur::Place_Prendre(double hauteur) {
  // On an untouched page, something taller than the body is placed anyway; another page would give
  // it no more room.
  if (y_ + hauteur > bas_corps_ && Page_Entamee()) Page_Nouvelle();
}

double Compositeur::Section_Placer(const Enregistrements& section, double haut, bool mesurer_seulement) {
  // Lines by their number, in the order they first appear.
  std::vector<std::int32_t> ordre;
  std::map<std::int32_t, double> hauteurs;
  for (const Enregistrement_Impression& e : section) {
    if (e.Nature != Nature_Ligne) continue;
    const auto [place, nouvelle] = hauteurs.emplace(e.Y, 0.0);
    if (nouvelle) ordre.push_back(e.Y);
    place->second = std::max(place->second, print::LineHeight(Police(e)));
  }
  std::map<std::int32_t, double> hauts;
  double total = 0;
  for (const std::int32_t numero : ordre) {
    hauts[numero] = haut + total;
    total += hauteurs[numero];
  }
  if (mesurer_seulement) return total;
  for (const Enregistrement_Impression& e : section) {
    if (e.Nature != Nature_Ligne) continue;
    const print::Alignment alignement = Alignement(e.Mode);
    const double x = alignement == print::Alignment::kLeft ? std::max<double>(0, e.X) : 0;
    Ajouter(print::Text{{Gauche() + x, hauts[e.Y], Largeur_Corps() - x, hauteurs[e.Y]},
                        platform::vb::RTrim(e.Texte), Police(e), alignement, e.Couleur});
  }
  return total;
}

void Compositeur::Enregistrement_Placer(const Enregistrement_Impression& e) {
  switch (e.Nature) {
    case Nature_Ligne:
      Texte_Placer(e);
      break;
    case Nature_Titre:
    case Nature_Donnee:
      Tableau_Placer(e);
      // Returns without the Suivant below, because Tableau_Placer moves the cursor itself.
      return;
    case Nature_Saut:
      Ligne_Fermer();
      if (e.Sous_Nature == 1) {
        y_ += Coordonnee(std::max<double>(0, e.X));
        // A skip past the bottom ends at the top of the next page; what is left of it is not
        // carried over.
        if (y_ > bas_corps_) Page_Nouvelle();
      } else if (e.Sous_Nature == 2) {
        // Moves nothing when the height in Texte still fits; it only keeps what follows from
        // starting too low on the page.
        Place_Prendre(Nombre(e.Texte));
      } else if (e.Sous_Nature == 0 && e.Attributs == kDrapeau_Saut && Page_Entamee()) {
        Page_Nouvelle();
      }
      break;
    case Nature_Zone:
      Zone_Placer(e);
      break;
    case Nature_Dessin:
      Dessin_Placer(e);
      break;
    default:
      break;
  }
  // Unknown kinds move on too; otherwise Pas would meet the same record forever.
  lecteur_->Suivant();
}

void Compositeur::Texte_Placer(const Enregistrement_Impression& e) {
  const print::Font police = Police(e);
  const double hauteur = print::LineHeight(police);
  const print::Alignment alignement = Alignement(e.Mode);
  const double x = alignement == print::Alignment::kLeft ? std::clamp<double>(e.X, 0, Largeur_Corps() / 2) : 0;
  const double largeur = Largeur_Corps() - x;
  const std::vector<std::string> lignes = Lignes_Coupees(police, platform::vb::RTrim(e.Texte), largeur);
  for (std::size_t k = 0; k < lignes.size(); ++k) {
    // Records with the same Y share a line. Wrapped pieces each open a new line under that same
    // number, so a following record with that Y joins the last piece.
    if (k > 0 || !ligne_ || ligne_->numero != e.Y) {
      Ligne_Fermer();
      Place_Prendre(hauteur);
      ligne_ = Ligne{e.Y, hauteur};
    }
    ligne_->hauteur = std::max(ligne_->hauteur, hauteur);
    Ajouter(print::Text{{Gauche() + x, y_, largeur, hauteur}, lignes[k], police, alignement, e.Couleur});
  }
}

void Compositeur::Zone_Placer(const Enregistrement_Impression& e) {
  const print::Font police = Police(e);
  const bool centree = e.X == kPosition_Libre;
  const double x = centree ? 0 : Coordonnee(e.X);
  // A given Y counts from the top margin, not from the body's top, and the zone leaves y_ and
  // ligne_ as they were.
  const double y = e.Y == kPosition_Libre ? y_ : marges_.haut + Coordonnee(e.Y);
  Ajouter(print::Text{{Gauche() + x, y, Largeur_Corps() - (centree ? 0 : x), print::LineHeight(police)},
                      platform::vb::RTrim(e.Texte), police,
                      centree ? print::Alignment::kCentre : print::Alignment::kLeft, e.Couleur});
}

}  // namespace detail

// The composer keeps references to travail and to the document, so travail must outlive this
// object.
Composition::Composition(const Travail_Impression& travail, const platform::print::PageSize& taille)
    : document_(std::make_unique<Document_En_Memoire>(travail.document)),
      compositeur_(std::make_unique<detail::Compositeur>(travail, *document_, taille)) {}

Composition::Composition(const Travail_Impression& travail, Document_Impression& document,
                         const platform::print::PageSize& taille)
    : compositeur_(std::make_unique<detail::Compositeur>(travail, document, taille)) {}

Composition::~Composition() = default;

bool Composition::MakeMore() { return compositeur_->Avancer(); }

std::size_t Composition::Made() const { return compositeur_->Pages_Entieres(); }

// An index not below the number of pages throws std::out_of_range; a released page comes back
// empty.
const platform::print::Page& Composition::At(std::size_t index) const { return compositeur_->Pages().at(index); }

double Composition::Progress() const { return compositeur_->Avancement(); }

void Composition::Release(std::size_t count) { compositeur_->Pages_Liberer(count); }

std::vector<platform::print::Page> Pages_Composer(const Travail_Impression& travail,
                                                  const platform::print::PageSize& taille) {
  Document_En_Memoire document(travail.document);
  detail::Compositeur compositeur(travail, document, taille);
  while (compositeur.Avancer()) {
  }
  return compositeur.Pages_Prendre();
}

}  // namespace spooler
