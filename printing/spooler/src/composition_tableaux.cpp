// Tables: their columns, their rows down the pages and the rules of their cells.
#include "compositeur.h"
#include "platform/print/measure.h"
#include "platform/vb/strings.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace spooler::detail {
namespace {

constexpr double kLargeur_Defaut = 1500;
constexpr double kMarge_Cellule = 60;
constexpr double kMarge_Verticale = 40;
constexpr double kTrait = 10;
// A table whose words cannot all stand whole across the page is printed smaller, fonts and
// margins, down to this share of its sizes, with this much room kept for the rounding of
// smaller fonts.
constexpr double kEchelle_Minimum = 0.4;
constexpr double kEchelle_Reserve = 0.98;
constexpr std::int16_t kColonnes_Maximum = 255;
constexpr std::int16_t kEncadre = 999;
constexpr std::int16_t kTrait_Haut = 1;
constexpr std::int16_t kTraits_Cotes = 2;
constexpr std::int16_t kTrait_Bas = 4;

struct Rangee {
  bool titre = false;
  std::vector<Enregistrement_Impression> cellules;
};

// The inner margin a cell asks for: a title cell's X is its column's width, a data cell's
// its inner margin.
double Marge_Voulue(const Enregistrement_Impression& c, bool titre) {
  return titre || c.X <= 0 ? kMarge_Cellule : Coordonnee(c.X);
}

bool Cellule(const Enregistrement_Impression& e) {
  return (e.Nature == Nature_Titre && e.Sous_Nature > 0) || e.Nature == Nature_Donnee;
}

// A cell out of the columns' range is no part of any row.
bool Dans_Les_Colonnes(const Enregistrement_Impression& e) {
  return e.Sous_Nature >= 1 && e.Sous_Nature <= kColonnes_Maximum;
}

// What a column's cells need so that each of their words prints whole between its margins.
struct Besoin {
  bool texte = false;  // some cell of the column holds a text
  double largeur = 0;
};

// What a table's widths are made of, found by a look down its cells before its first row
// is placed: its number of columns, its title rows and what each column's cells need.
struct Releve {
  std::int16_t colonnes = 1;
  std::vector<Rangee> titres;
  std::vector<Besoin> besoins;
  bool rangees = false;

  void Mesurer(const Enregistrement_Impression& c, bool titre) {
    constexpr const char* kBlancs = " \t\n\v\f\r";
    const std::string_view texte = c.Texte;
    std::size_t debut = texte.find_first_not_of(kBlancs);
    if (debut == std::string_view::npos) return;
    if (besoins.size() < static_cast<std::size_t>(c.Sous_Nature)) besoins.resize(static_cast<std::size_t>(c.Sous_Nature));
    Besoin& besoin = besoins[static_cast<std::size_t>(c.Sous_Nature - 1)];
    besoin.texte = true;
    const double marges = 2 * Marge_Voulue(c, titre);
    const print::Font police = Police(c);
    for (; debut != std::string_view::npos; debut = texte.find_first_not_of(kBlancs, debut)) {
      const std::size_t fin = std::min(texte.find_first_of(kBlancs, debut), texte.size());
      const std::string mot(texte.substr(debut, fin - debut));
      if (!Tient(police, mot, besoin.largeur - marges)) besoin.largeur = std::max(besoin.largeur, Largeur(police, mot) + marges);
      debut = fin;
    }
  }

 private:
  // Most words of a long table fit the width found so far, and many come back: a word of
  // printable ASCII characters is told without being measured, any other is measured once.
  bool Tient(const print::Font& police, const std::string& mot, double largeur) {
    const bool ascii = std::all_of(mot.begin(), mot.end(), [](char c) { return c >= ' ' && c <= '~'; });
    return ascii ? print::FitsWidth(police, mot, largeur) : Largeur(police, mot) <= largeur;
  }
  double Largeur(const print::Font& police, const std::string& mot) {
    const std::string cle = police.family + '|' + std::to_string(police.points) + (police.bold ? "b" : "") +
                            (police.italic ? "i" : "") + '|' + mot;
    const auto [place, nouveau] = mesures_.try_emplace(cle, 0.0);
    if (nouveau) place->second = print::TextWidth(police, mot);
    return place->second;
  }

  std::unordered_map<std::string, double> mesures_;
};

// Cells of one row follow each other with the same kind and line number.
Releve Tableau_Relever(Document_Impression& lecteur) {
  Releve releve;
  bool apres_titre = false;
  lecteur.Parcourir([&](const Enregistrement_Vu& vu) {
    const Enregistrement_Impression& e = vu.Nombres();
    if (!Cellule(e)) return false;
    if (!Dans_Les_Colonnes(e)) return true;
    releve.rangees = true;
    releve.colonnes = std::max(releve.colonnes, e.Sous_Nature);
    const bool titre = e.Nature == Nature_Titre;
    if (titre && (!apres_titre || releve.titres.back().cellules.front().Y != e.Y)) releve.titres.push_back({true, {}});
    const Enregistrement_Impression cellule = vu.Entier();
    releve.Mesurer(cellule, titre);
    if (titre) releve.titres.back().cellules.push_back(cellule);
    apres_titre = titre;
    return true;
  });
  releve.besoins.resize(static_cast<std::size_t>(releve.colonnes));
  return releve;
}

// The next row of the table at the cursor, read past; no cells once the table ends.
Rangee Rangee_Lire(Document_Impression& lecteur) {
  Rangee rangee;
  for (const Enregistrement_Impression* e; (e = lecteur.Courant()) != nullptr && Cellule(*e); lecteur.Suivant()) {
    if (!Dans_Les_Colonnes(*e)) continue;
    const bool titre = e->Nature == Nature_Titre;
    if (!rangee.cellules.empty() && (rangee.titre != titre || rangee.cellules.front().Y != e->Y)) break;
    rangee.titre = titre;
    rangee.cellules.push_back(*e);
  }
  return rangee;
}

class Tableau {
 public:
  Tableau(const Enregistrement_Impression& entete, const Releve& releve, double gauche_corps, double largeur_corps)
      : encadre_(entete.Attributs == kEncadre) {
    Largeurs_Donner(releve);
    const double total = std::accumulate(largeurs_.begin(), largeurs_.end(), 0.0);
    if (total > largeur_corps) Largeurs_Reduire(releve.besoins, largeur_corps);
    const double prise = std::accumulate(largeurs_.begin(), largeurs_.end(), 0.0);
    gauche_ = gauche_corps + (Alignement(entete.Mode) == print::Alignment::kCentre ? (largeur_corps - prise) / 2
                                                     : std::clamp<double>(entete.X, 0, largeur_corps - prise));
  }

  // The lines of each cell of the row, and the row's height.
  struct Rangee_Coupee {
    std::vector<std::vector<std::string>> lignes;
    double hauteur = 0;
  };
  Rangee_Coupee Couper(const Rangee& rangee) const {
    Rangee_Coupee coupee;
    double hauteur = print::LineHeight(print::Font{});
    for (const Enregistrement_Impression& c : rangee.cellules) {
      coupee.lignes.push_back(Lignes(c, rangee.titre));
      hauteur = std::max(hauteur, static_cast<double>(coupee.lignes.back().size()) * print::LineHeight(Police_Cellule(c)));
    }
    coupee.hauteur = hauteur + 2 * kMarge_Verticale;
    return coupee;
  }

  void Dessiner(const Rangee& rangee, const Rangee_Coupee& coupee, double haut,
                std::vector<print::Drawing>& dessins) const {
    const double hauteur = coupee.hauteur;
    for (std::size_t i = 0; i < rangee.cellules.size(); ++i) {
      const Enregistrement_Impression& c = rangee.cellules[i];
      const std::size_t colonne = static_cast<std::size_t>(c.Sous_Nature - 1);
      const double gauche = gauche_ + std::accumulate(largeurs_.begin(), largeurs_.begin() + static_cast<std::ptrdiff_t>(colonne), 0.0);
      const double largeur = largeurs_[colonne];
      if (largeur <= 0) continue;
      const double marge = Marge(c, rangee.titre);
      const print::Font police = Police_Cellule(c);
      const double interligne = print::LineHeight(police);
      const std::vector<std::string>& lignes = coupee.lignes[i];
      for (std::size_t k = 0; k < lignes.size(); ++k) {
        dessins.push_back(print::Text{{gauche + marge, haut + kMarge_Verticale + static_cast<double>(k) * interligne,
                                       largeur - 2 * marge, interligne},
                                      lignes[k], police, Alignement(c.Mode), c.Couleur});
      }
      const std::int16_t traits = encadre_ ? kTrait_Haut | kTraits_Cotes | kTrait_Bas : c.Remplissage;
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
  // The widths of the first title row, the default elsewhere, widened to what the cells'
  // words need; a column that no title gives a width and no cell writes in takes none.
  void Largeurs_Donner(const Releve& releve) {
    largeurs_.assign(static_cast<std::size_t>(releve.colonnes), kLargeur_Defaut);
    std::vector<bool> titree(largeurs_.size(), false);
    if (!releve.titres.empty()) {
      for (const Enregistrement_Impression& c : releve.titres.front().cellules) {
        if (c.X <= 0) continue;
        const auto colonne = static_cast<std::size_t>(c.Sous_Nature - 1);
        largeurs_[colonne] = Coordonnee(c.X);
        titree[colonne] = true;
      }
    }
    for (std::size_t colonne = 0; colonne < largeurs_.size(); ++colonne) {
      const Besoin& besoin = releve.besoins[colonne];
      if (!besoin.texte && !titree[colonne]) largeurs_[colonne] = 0;
      largeurs_[colonne] = std::max(largeurs_[colonne], besoin.largeur);
    }
  }

  // Narrows a table wider than the page: every column alike, none below what its words
  // need; when the words alone are too wide, the table prints smaller.
  void Largeurs_Reduire(const std::vector<Besoin>& besoins, double largeur_corps) {
    double minimum = 0;
    for (const Besoin& besoin : besoins) minimum += besoin.largeur;
    if (minimum <= largeur_corps) {
      Largeurs_Partager(besoins, largeur_corps);
      return;
    }
    echelle_ = std::clamp(largeur_corps / minimum * kEchelle_Reserve, kEchelle_Minimum, 1.0);
    double reduit = 0;
    for (std::size_t colonne = 0; colonne < largeurs_.size(); ++colonne) {
      largeurs_[colonne] = besoins[colonne].largeur * echelle_;
      reduit += largeurs_[colonne];
    }
    // Columns too many for any size: narrowed to the page all the same.
    if (reduit > largeur_corps) {
      for (double& largeur : largeurs_) largeur *= largeur_corps / reduit;
    }
  }

  // The columns narrowed by one share to the page, those it would take below their words'
  // need kept at that need, the share found again for the others.
  void Largeurs_Partager(const std::vector<Besoin>& besoins, double largeur_corps) {
    std::vector<bool> au_besoin(largeurs_.size(), false);
    double part = 1;
    for (bool encore = true; encore;) {
      double libres = 0;
      double place = largeur_corps;
      for (std::size_t colonne = 0; colonne < largeurs_.size(); ++colonne) {
        if (au_besoin[colonne]) {
          place -= besoins[colonne].largeur;
        } else {
          libres += largeurs_[colonne];
        }
      }
      part = libres > 0 ? place / libres : 1;
      encore = false;
      for (std::size_t colonne = 0; colonne < largeurs_.size(); ++colonne) {
        if (au_besoin[colonne] || largeurs_[colonne] * part >= besoins[colonne].largeur) continue;
        au_besoin[colonne] = true;
        encore = true;
      }
    }
    for (std::size_t colonne = 0; colonne < largeurs_.size(); ++colonne) {
      largeurs_[colonne] = au_besoin[colonne] ? besoins[colonne].largeur : largeurs_[colonne] * part;
    }
  }

  print::Font Police_Cellule(const Enregistrement_Impression& c) const {
    print::Font police = Police(c);
    police.points *= echelle_;
    return police;
  }
  double Marge(const Enregistrement_Impression& c, bool titre) const {
    const double largeur = largeurs_[static_cast<std::size_t>(c.Sous_Nature - 1)];
    return std::min(Marge_Voulue(c, titre) * echelle_, largeur / 4);
  }
  std::vector<std::string> Lignes(const Enregistrement_Impression& c, bool titre) const {
    const double largeur = largeurs_[static_cast<std::size_t>(c.Sous_Nature - 1)];
    return Lignes_Coupees(Police_Cellule(c), platform::vb::Trim(c.Texte), largeur - 2 * Marge(c, titre));
  }

  bool encadre_;
  std::vector<double> largeurs_;
  double echelle_ = 1;
  double gauche_ = 0;
};

}  // namespace

struct Tableau_En_Cours {
  Tableau tableau;
  std::vector<Rangee> titres;  // the title rows placed so far, repeated on each new page
};

void Compositeur::Tableau_Placer(const Enregistrement_Impression& e) {
  static const Enregistrement_Impression kSans_Entete{};
  const bool entete = e.Nature == Nature_Titre && e.Sous_Nature == 0;
  const Enregistrement_Impression tete = entete ? e : kSans_Entete;
  if (entete) lecteur_->Suivant();
  const Releve releve = Tableau_Relever(*lecteur_);
  Ligne_Fermer();
  if (releve.rangees) {
    tableau_ = std::make_shared<Tableau_En_Cours>(
        Tableau_En_Cours{Tableau(tete, releve, Gauche(), Largeur_Corps()), {}});
    return;
  }
  // A table without rows: its cells are passed, and at least the record that started it.
  bool passe = entete;
  for (const Enregistrement_Impression* c; (c = lecteur_->Courant()) != nullptr && Cellule(*c); passe = true) {
    lecteur_->Suivant();
  }
  if (!passe) lecteur_->Suivant();
}

void Compositeur::Rangee_Placer() {
  Tableau_En_Cours& t = *tableau_;
  Rangee rangee = Rangee_Lire(*lecteur_);
  if (rangee.cellules.empty()) {
    tableau_.reset();
    return;
  }
  const Tableau::Rangee_Coupee coupee = t.tableau.Couper(rangee);
  if (y_ + coupee.hauteur > bas_corps_ && Page_Entamee()) {
    Page_Nouvelle();
    if (!rangee.titre) {
      for (const Rangee& titre : t.titres) {
        const Tableau::Rangee_Coupee titre_coupe = t.tableau.Couper(titre);
        t.tableau.Dessiner(titre, titre_coupe, y_, pages_.back().drawings);
        y_ += titre_coupe.hauteur;
      }
    }
  }
  t.tableau.Dessiner(rangee, coupee, y_, pages_.back().drawings);
  y_ += coupee.hauteur;
  if (rangee.titre) t.titres.push_back(std::move(rangee));
}

double Compositeur::Avancement() const {
  const std::size_t total = document_.Nombre() + fin_de_rapport_.Nombre();
  if (fini_ || total == 0) return 1;
  const std::size_t passes =
      lecteur_ == &document_ ? document_.Passes() : document_.Nombre() + fin_de_rapport_.Passes();
  return std::clamp(static_cast<double>(passes) / static_cast<double>(total), 0.0, 1.0);
}

}  // namespace spooler::detail
