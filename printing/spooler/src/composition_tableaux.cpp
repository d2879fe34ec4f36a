// Tables: their columns, their rows down the pages and the rules of their cells.
#include "compositeur.h"
#include "platform/print/measure.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <numeric>
#include <sstream>

namespace spooler::detail {
namespace {

constexpr double kLargeur_Defaut = 1500;
constexpr double kMarge_Cellule = 60;
constexpr double kMarge_Verticale = 40;
constexpr double kTrait = 10;
constexpr std::int16_t kColonnes_Maximum = 255;
constexpr std::int16_t kEncadre = 999;
constexpr std::int16_t kTrait_Haut = 1;
constexpr std::int16_t kTraits_Cotes = 2;
constexpr std::int16_t kTrait_Bas = 4;

struct Rangee {
  bool titre = false;
  std::vector<const Enregistrement_Impression*> cellules;
};

double Mot_Le_Plus_Long(const Enregistrement_Impression& e) {
  const print::Font police = Police(e);
  std::istringstream mots(e.Texte);
  double largeur = 0;
  for (std::string mot; mots >> mot;) largeur = std::max(largeur, print::TextWidth(police, mot));
  return largeur;
}

bool Cellule(const Enregistrement_Impression& e) {
  return (e.Nature == Nature_Titre && e.Sous_Nature > 0) || e.Nature == Nature_Donnee;
}

// Cells of one row follow each other with the same kind and line number.
std::vector<Rangee> Rangees(const Enregistrements& enregistrements, std::size_t debut, std::size_t fin) {
  std::vector<Rangee> rangees;
  for (std::size_t i = debut; i < fin; ++i) {
    const Enregistrement_Impression& e = enregistrements[i];
    if (e.Sous_Nature < 1 || e.Sous_Nature > kColonnes_Maximum) continue;
    const bool titre = e.Nature == Nature_Titre;
    if (rangees.empty() || rangees.back().titre != titre || rangees.back().cellules.front()->Y != e.Y) {
      rangees.push_back({titre, {}});
    }
    rangees.back().cellules.push_back(&e);
  }
  return rangees;
}

class Tableau {
 public:
  Tableau(const Enregistrement_Impression& entete, const std::vector<Rangee>& rangees, double gauche_corps,
          double largeur_corps)
      : encadre_(entete.Attributs == kEncadre) {
    std::int16_t colonnes = 1;
    for (const Rangee& rangee : rangees) {
      for (const Enregistrement_Impression* c : rangee.cellules) colonnes = std::max(colonnes, c->Sous_Nature);
    }
    largeurs_.assign(static_cast<std::size_t>(colonnes), kLargeur_Defaut);
    const auto titres = std::find_if(rangees.begin(), rangees.end(), [](const Rangee& r) { return r.titre; });
    if (titres != rangees.end()) {
      for (const Enregistrement_Impression* c : titres->cellules) {
        if (c->X > 0) largeurs_[static_cast<std::size_t>(c->Sous_Nature - 1)] = Coordonnee(c->X);
      }
    }
    // A column is at least as wide as the longest word of its titles.
    for (const Rangee& rangee : rangees) {
      if (!rangee.titre) continue;
      for (const Enregistrement_Impression* c : rangee.cellules) {
        double& largeur = largeurs_[static_cast<std::size_t>(c->Sous_Nature - 1)];
        largeur = std::max(largeur, Mot_Le_Plus_Long(*c) + 2 * kMarge_Cellule);
      }
    }
    double total = std::accumulate(largeurs_.begin(), largeurs_.end(), 0.0);
    if (total > largeur_corps) {
      for (double& largeur : largeurs_) largeur *= largeur_corps / total;
      total = largeur_corps;
    }
    gauche_ = gauche_corps + (Alignement(entete.Mode) == print::Alignment::kCentre ? (largeur_corps - total) / 2
                                                     : std::clamp<double>(entete.X, 0, largeur_corps - total));
  }

  // The lines of each cell of the row, and the row's height.
  struct Rangee_Coupee {
    std::vector<std::vector<std::string>> lignes;
    double hauteur = 0;
  };
  Rangee_Coupee Couper(const Rangee& rangee) const {
    Rangee_Coupee coupee;
    double hauteur = print::LineHeight(print::Font{});
    for (const Enregistrement_Impression* c : rangee.cellules) {
      coupee.lignes.push_back(Lignes(*c, rangee.titre));
      hauteur = std::max(hauteur, static_cast<double>(coupee.lignes.back().size()) * print::LineHeight(Police(*c)));
    }
    coupee.hauteur = hauteur + 2 * kMarge_Verticale;
    return coupee;
  }

  void Dessiner(const Rangee& rangee, const Rangee_Coupee& coupee, double haut,
                std::vector<print::Drawing>& dessins) const {
    const double hauteur = coupee.hauteur;
    for (std::size_t i = 0; i < rangee.cellules.size(); ++i) {
      const Enregistrement_Impression* c = rangee.cellules[i];
      const std::size_t colonne = static_cast<std::size_t>(c->Sous_Nature - 1);
      const double gauche = gauche_ + std::accumulate(largeurs_.begin(), largeurs_.begin() + static_cast<std::ptrdiff_t>(colonne), 0.0);
      const double largeur = largeurs_[colonne];
      const double marge = Marge(*c, rangee.titre);
      const print::Font police = Police(*c);
      const double interligne = print::LineHeight(police);
      const std::vector<std::string>& lignes = coupee.lignes[i];
      for (std::size_t k = 0; k < lignes.size(); ++k) {
        dessins.push_back(print::Text{{gauche + marge, haut + kMarge_Verticale + static_cast<double>(k) * interligne,
                                       largeur - 2 * marge, interligne},
                                      lignes[k], police, Alignement(c->Mode), c->Couleur});
      }
      const std::int16_t traits = encadre_ ? kTrait_Haut | kTraits_Cotes | kTrait_Bas : c->Remplissage;
      const double droite = gauche + largeur;
      const double bas = haut + hauteur;
      const auto trait = [&](double x1, double y1, double x2, double y2) {
        dessins.push_back(print::Line{x1, y1, x2, y2, kTrait, 0});
      };
      if (traits & kTrait_Haut) trait(gauche, haut, droite, haut);
      if (traits & kTrait_Bas) trait(gauche, bas, droite, bas);
      if (traits & kTraits_Cotes) {
        trait(gauche, haut, gauche, bas);
        trait(droite, haut, droite, bas);
      }
    }
  }

 private:
  // A title cell's X is its column's width, a data cell's its inner margin.
  double Marge(const Enregistrement_Impression& c, bool titre) const {
    const double largeur = largeurs_[static_cast<std::size_t>(c.Sous_Nature - 1)];
    return std::min(titre || c.X <= 0 ? kMarge_Cellule : Coordonnee(c.X), largeur / 4);
  }
  std::vector<std::string> Lignes(const Enregistrement_Impression& c, bool titre) const {
    const double largeur = largeurs_[static_cast<std::size_t>(c.Sous_Nature - 1)];
    return Lignes_Coupees(Police(c), platform::vb::Trim(c.Texte), largeur - 2 * Marge(c, titre));
  }

  bool encadre_;
  std::vector<double> largeurs_;
  double gauche_ = 0;
};

}  // namespace

struct Tableau_En_Cours {
  std::vector<Rangee> rangees;
  Tableau tableau;
  std::size_t enregistrements;  // the table's records, for the progress
  std::size_t suivante = 0;
  std::vector<const Rangee*> titres;
};

std::size_t Compositeur::Tableau_Placer(const Enregistrements& enregistrements, std::size_t i) {
  static const Enregistrement_Impression kSans_Entete{};
  const bool entete = enregistrements[i].Nature == Nature_Titre && enregistrements[i].Sous_Nature == 0;
  std::size_t fin = entete ? i + 1 : i;
  while (fin < enregistrements.size() && Cellule(enregistrements[fin])) ++fin;
  std::vector<Rangee> rangees = Rangees(enregistrements, entete ? i + 1 : i, fin);
  Tableau tableau(entete ? enregistrements[i] : kSans_Entete, rangees, Gauche(), Largeur_Corps());
  Ligne_Fermer();
  const std::size_t suivant = std::max(fin, i + 1);
  if (!rangees.empty()) {
    tableau_ = std::make_shared<Tableau_En_Cours>(
        Tableau_En_Cours{std::move(rangees), std::move(tableau), suivant - i});
  }
  return suivant;
}

void Compositeur::Rangee_Placer() {
  Tableau_En_Cours& t = *tableau_;
  const Rangee& rangee = t.rangees[t.suivante];
  if (rangee.titre) t.titres.push_back(&rangee);
  const Tableau::Rangee_Coupee coupee = t.tableau.Couper(rangee);
  if (y_ + coupee.hauteur > bas_corps_ && Page_Entamee()) {
    Page_Nouvelle();
    if (!rangee.titre) {
      for (const Rangee* titre : t.titres) {
        const Tableau::Rangee_Coupee titre_coupe = t.tableau.Couper(*titre);
        t.tableau.Dessiner(*titre, titre_coupe, y_, pages_.back().drawings);
        y_ += titre_coupe.hauteur;
      }
    }
  }
  t.tableau.Dessiner(rangee, coupee, y_, pages_.back().drawings);
  y_ += coupee.hauteur;
  if (++t.suivante == t.rangees.size()) tableau_.reset();
}

double Compositeur::Avancement() const {
  const std::size_t total = travail_.document.size() + travail_.fin_de_rapport.size();
  if (fini_ || total == 0) return 1;
  double places = static_cast<double>(suivant_ + (enregistrements_ == &travail_.document ? 0 : travail_.document.size()));
  if (tableau_) {
    const double reste = 1.0 - static_cast<double>(tableau_->suivante) / static_cast<double>(tableau_->rangees.size());
    places -= reste * static_cast<double>(tableau_->enregistrements);
  }
  return std::clamp(places / static_cast<double>(total), 0.0, 1.0);
}

}  // namespace spooler::detail
