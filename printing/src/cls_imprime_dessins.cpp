// Drawing records: lines, rectangles, circles and pie slices, and the charts built on them.

#include "printing/cls_imprime.h"

#include "framework/gestdde.h"
#include "framework/gestwin.h"
#include "platform/app/interaction.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

#include <string>

namespace {

constexpr std::int16_t kDessin_Trait = 1;
constexpr std::int16_t kDessin_Rectangle = 3;
constexpr std::int16_t kDessin_Cercle = 4;
constexpr std::int16_t kMode_Dessin = 13;
constexpr std::int32_t kJaune = 65535;
// A full turn in radians, negative, as the slice angles are.
constexpr double kTour = -6.283185308;

// A number as the records hold it: "." as decimal point, no blank, ".5" for a half.
std::string Nombre_Texte(const platform::vb::Variant& nombre) { return platform::vb::Trim(platform::vb::Str(nombre)); }

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t Arrondi(double valeur) { return static_cast<std::int32_t>(platform::vb::RoundHalfEven(valeur)); }

// Turns a share of the circle into an angle rounded to two decimals: 0.25 gives -1.5708, then
// -1.57, and a full turn gives -6.28.
float Angle(double fraction) {
  return static_cast<float>(platform::vb::RoundHalfEven(kTour * fraction * 100) / 100);
}

// A line or a rectangle from (x1, y1) to (x2, y2): the second corner is written as text.
void Segment(Enregistrement_Impression& e, std::int16_t sous_nature, std::int32_t x1, std::int32_t y1,
             std::int32_t x2, std::int32_t y2, std::int32_t couleur) {
  e.X = x1;
  e.Y = y1;
  e.Nature = Nature_Dessin;
  e.Sous_Nature = sous_nature;
  e.Texte = std::to_string(x2);
  e.Police = std::to_string(y2);
  e.Mode = kMode_Dessin;
  e.Taille = 1.0F;
  e.Couleur = couleur;
}

}  // namespace

void CLS_Imprime::Dessin_trait(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                               std::int32_t couleur) {
  Tableau_Fin();
  // courant_ is reused from one record to the next: a field that neither Segment nor this method
  // sets keeps its previous value.
  Segment(courant_, kDessin_Trait, x1, y1, x2, y2, couleur);
  courant_.Remplissage = 0;
  Ajouter();
  ++compteur_lignes_;
}

void CLS_Imprime::Dessin_rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                   std::int32_t couleur, float couleur_fond, std::int16_t style_fond) {
  Tableau_Fin();
  Segment(courant_, kDessin_Rectangle, x1, y1, x2, y2, couleur);
  courant_.Attributs = 0;
  courant_.Remplissage = style_fond;
  // The background colour travels in Valeur1, as Couleur already holds that of the outline.
  courant_.Valeur1 = couleur_fond;
  Ajouter();
  ++compteur_lignes_;
}

// Drawn only when it reaches the page; an open table stays open and the line counter is
// left as it is.
void CLS_Imprime::Dessin_cercle(float x, float y, float taille, std::int16_t epaisseur, std::int32_t,
                                const std::string&, std::int32_t couleur, std::int32_t couleur_fond,
                                std::int16_t attributs) {
  const float demi = taille / 2;
  // x and y are the centre and taille the diameter. On a page 12000 wide, a circle of 300 at x
  // 12100 starts at 11950 and is kept; at 12200 it starts at 12050 and is dropped.
  if (x + demi < 0 || x - demi > static_cast<float>(largeur_page_) || y + demi < 0 ||
      y - demi > static_cast<float>(hauteur_page_)) {
    return;
  }
  // Crossing the left or top edge only shows a box; the circle is still recorded.
  if (x - demi < 0) platform::app::MsgBox("Err : CLS_bib_ouverture / DEssin_cercle / arc de cercle 1");
  if (y - demi < 0) platform::app::MsgBox("Err : CLS_bib_ouverture / DEssin_cercle / arc de cercle 1");
  courant_.Remplissage = 1;
  courant_.Mode = kMode_Dessin;
  courant_.Attributs = attributs;
  courant_.Nature = Nature_Dessin;
  courant_.Sous_Nature = kDessin_Cercle;
  courant_.Taille = epaisseur;
  courant_.X = Arrondi(x);
  courant_.Y = Arrondi(y);
  courant_.Texte = Nombre_Texte(taille);
  // Police holds the end angle of a pie slice, so a full circle must not keep one from an earlier
  // record.
  courant_.Police.clear();
  courant_.Couleur = couleur;
  courant_.Valeur1 = static_cast<float>(couleur_fond);
  Ajouter();
}

// A slice is a circle record with two angles: the start goes in Valeur2 and the end, as text, in
// Police. Texte holds the radius here, whereas Dessin_cercle writes the size it was given.
void CLS_Imprime::CamenBR_cercle(std::int32_t x, std::int32_t y, std::int32_t rayon, std::int32_t couleur,
                                 float debut, float fin, float couleur_fond, std::int16_t style_fond) {
  Tableau_Fin();
  courant_.X = x;
  courant_.Y = y;
  courant_.Nature = Nature_Dessin;
  courant_.Sous_Nature = kDessin_Cercle;
  courant_.Texte = Nombre_Texte(rayon);
  courant_.Police = Nombre_Texte(fin);
  courant_.Couleur = couleur;
  courant_.Valeur2 = debut;
  courant_.Valeur1 = couleur_fond;
  courant_.Remplissage = style_fond;
  courant_.Mode = kMode_Dessin;
  courant_.Attributs = 0;
  courant_.Taille = 1.0F;
  Ajouter();
  ++compteur_lignes_;
}

// Draws one slice and one legend line for each value. x, y and mode are changed for the caller: x
// is set from the radius alone, y is moved to the centre used for the slices, and mode may be
// forced to 1.
void CLS_Imprime::CamenBR_Creation(std::int32_t& x, std::int32_t& y, std::int32_t rayon, const std::string& valeurs,
                                   const std::string& libelles, std::int16_t& mode) {
  static const std::string kCouleurs =
      "6547990;15283410;1801456;16711680;8490719;3806172;11662080;65535;8219053;8986885";
  constexpr std::int16_t kMotifs[] = {2, 6, 4, 7, 3, 5, 1, 0, 0};

  x = rayon + 600;
  const std::int16_t n = GESTDDE::Champ_Nombre(valeurs, ";");
  const auto valeur = [&](std::int16_t i) {
    return static_cast<float>(GESTWIN::Valeur_Numerique(GESTDDE::Champ_Extrait(valeurs, i, ";")).NumberValue());
  };
  float total = 0;
  for (std::int16_t i = 1; i <= n; ++i) total += valeur(i);
  Saut_ligne(1100);
  // The pattern table has nine entries, so from ten values on the slices are told apart by colour.
  if (n >= 10) mode = 1;

  // Must be worked out before y changes on the lines below. With y 8000, a radius of 1500 and 4
  // values, legende starts at 5600, legende_x is 3800 and the centre moves to 7145.
  float legende = static_cast<float>(y - rayon - 900);
  const std::int32_t legende_x = x + rayon + 200;
  // 169 is half the legend step of mode 1, so the centre goes down half a step for each value.
  y = y - rayon - 200 + 169 * (n + 1);
  float cumul = 0;
  for (std::int16_t i = 1; i <= n; ++i) {
    // A zero total gives empty slices rather than a division by zero.
    const float fraction = total == 0 ? 0.0F : valeur(i) / total;
    // Values 1;1;2 give shares of 0.25, 0.25 and 0.5: the slices run from -6.28 to -1.57, from
    // -1.57 to -3.14, and from -3.14 to -6.28.
    float debut = Angle(cumul);
    // A start that rounds to zero is written as a full turn, the same place on the circle but with
    // a negative angle.
    if (debut == 0) debut = -6.28F;
    const float fin = Angle(static_cast<double>(cumul) + fraction);
    std::int32_t couleur_case = 0;
    float fond = 0;
    std::int16_t motif = 0;
    // Mode 1 fills each slice with a colour of the list. Mode 0 uses patterns, except for the
    // eighth slice, which is plain yellow. Any other mode draws neither slice nor legend.
    if (mode == 1) {
      fond = static_cast<float>(platform::vb::Val(GESTDDE::Champ_Extrait(kCouleurs, i, ";")));
      CamenBR_cercle(x, y, rayon, 0, debut, fin, fond, 0);
      legende += 338;
      couleur_case = Arrondi(fond);
    } else if (mode == 0 && i == 8) {
      fond = static_cast<float>(kJaune);
      CamenBR_cercle(x, y, rayon, 0, debut, fin, fond, 0);
      legende += 400;
      couleur_case = kJaune;
    } else if (mode == 0) {
      motif = i <= 9 ? kMotifs[i - 1] : 0;
      CamenBR_cercle(x, y, rayon, 0, debut, fin, 0, motif);
      legende += 400;
    } else {
      cumul += fraction;
      continue;
    }
    // The sample box takes the slice's own fill. In the example above, in mode 0, the first one
    // goes from (4400, 6500) to (4700, 6700), with its label at x 5000.
    Dessin_rectangle(legende_x + 600, Arrondi(legende + 500), legende_x + 900, Arrondi(legende + 700),
                     couleur_case, fond, motif);
    Zone_texte(GESTDDE::Champ_Extrait(libelles, i, ";"), 2000, 0, legende_x + 1200, Arrondi(legende + 500), 1, 0,
               1, 0);
    cumul += fraction;
  }
}

// Draws two axes that meet at (2000, hauteur + 5000). For a width of 6000 and a height of 4000,
// one runs right to (8000, 9000) and the other up to (2000, 5000).
void CLS_Imprime::Baton_creation(std::int32_t largeur, std::int32_t hauteur, const platform::vb::Variant&,
                                 const platform::vb::Variant&, const platform::vb::Variant&,
                                 const platform::vb::Variant&) {
  Dessin_trait(2000, hauteur + 5000, largeur + 2000, hauteur + 5000, 0);
  Dessin_trait(2000, hauteur + 5000, 2000, 5000, 0);
}

bool CLS_Imprime::Zone_Creation(const platform::vb::Variant&, const platform::vb::Variant&,
                                const platform::vb::Variant&, const platform::vb::Variant&,
                                const platform::vb::Variant&, const platform::vb::Variant&,
                                const platform::vb::Variant&) {
  Tableau_Fin();
  return false;
}
