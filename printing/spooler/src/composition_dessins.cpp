// Drawings: lines, rectangles, circles and pie slices.
#include "compositeur.h"
#include "platform/vb/strings.h"

#include <cmath>
#include <numbers>

namespace spooler::detail {
namespace {

// Turns one drawing record into a line or a shape, placed from the left and top margins without
// moving the text flow. Sous_Nature picks the form, and Texte and Police carry numbers as text:
// the opposite end or corner for lines and rectangles, a size and an end angle for round forms.
// Other values of Sous_Nature draw nothing.
constexpr double kTwips_Par_Trait = 15;  // a pen width of 1
constexpr double kTour = 2 * std::numbers::pi;
constexpr double kTour_Arrondi = 6.28;  // how a slice that starts at 0 writes its start

print::Fill Remplissage(std::int16_t style) {
  if (style < 0 || style > static_cast<std::int16_t>(print::Fill::kDiagonalCross)) return print::Fill::kNone;
  return static_cast<print::Fill>(style);
}

print::Colour Couleur(float valeur) {
  // The range is checked first because converting a float the integer type cannot hold is
  // undefined.
  if (!std::isfinite(valeur) || valeur < 0 || valeur > 16777215.0f) return 0;
  return static_cast<print::Colour>(valeur);
}

double Trait(float taille) {
  return (std::isfinite(taille) && taille > 0 && taille < 100 ? taille : 1.0) * kTwips_Par_Trait;
}

// Slice angles are written negative; their size gives the angle.
double Angle(double valeur) { return std::isfinite(valeur) ? std::fabs(valeur) : 0; }

}  // namespace

void Compositeur::Dessin_Placer(const Enregistrement_Impression& e) {
  const double x0 = Gauche();
  const double y0 = marges_.haut;
  const double x = x0 + Coordonnee(e.X);
  const double y = y0 + Coordonnee(e.Y);
  if (e.Sous_Nature == 1) {
    Ajouter(print::Line{x, y, x0 + Nombre(e.Texte), y0 + Nombre(e.Police), Trait(e.Taille), e.Couleur});
    return;
  }
  print::Shape forme;
  forme.pen = e.Couleur;
  forme.pen_width = Trait(e.Taille);
  forme.fill = Remplissage(e.Remplissage);
  forme.fill_colour = Couleur(e.Valeur1);
  if (e.Sous_Nature == 3) {
    const double x2 = x0 + Nombre(e.Texte);
    const double y2 = y0 + Nombre(e.Police);
    // The corners may come in either order: x 500 and x2 200 give a left edge of 200 and a width
    // of 300.
    forme.box = {std::min(x, x2), std::min(y, y2), std::fabs(x2 - x), std::fabs(y2 - y)};
    Ajouter(forme);
    return;
  }
  if (e.Sous_Nature != 4) return;
  if (platform::vb::Trim(e.Police).empty()) {
    // Texte is a diameter here but a radius for slices: 600 gives a circle 600 wide, or a slice
    // from one 1200 wide.
    const double rayon = std::fabs(Nombre(e.Texte)) / 2;
    forme.kind = print::Shape::Kind::kEllipse;
    forme.box = {x - rayon, y - rayon, 2 * rayon, 2 * rayon};
    Ajouter(forme);
    return;
  }
  const double rayon = std::fabs(Nombre(e.Texte));
  double debut = Angle(e.Valeur2);
  if (debut >= kTour_Arrondi) debut = 0;
  double etendue = Angle(Nombre(e.Police)) - debut;
  // A slice may run through angle 0: start 5 and end 1 give -4, then about 2.28 after adding a
  // turn.
  if (etendue < 0) etendue += kTour;
  forme.kind = print::Shape::Kind::kPie;
  forme.box = {x - rayon, y - rayon, 2 * rayon, 2 * rayon};
  forme.start_angle = debut;
  forme.span_angle = std::min(etendue, kTour);
  Ajouter(forme);
}

}  // namespace spooler::detail
