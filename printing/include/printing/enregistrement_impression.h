#pragma once
// The print record: 341 bytes, the unit of print data files, layout files, job files and
// the spooler's queue files. Texts are held here as UTF-8 and written in Windows-1252,
// cut or padded with blanks to their width.

#include <cstdint>
#include <string>
#include <string_view>

// Record kinds (`Nature`).
enum Nature_Impression : std::int16_t {
  Nature_Vide = 0,      // blank record left in a job in place of a layout record
  Nature_Ligne = 1,     // text line
  Nature_Titre = 2,     // table header (sub-kind 0) and title cells
  Nature_Donnee = 3,    // data cell of a table
  Nature_Saut = 5,      // page break / section separator (0), line skip (1), conditional break (2)
  Nature_Zone = 6,      // text zone
  Nature_Dessin = 7,    // line (1), rectangle (3), circle or pie slice (4)
};

struct Enregistrement_Impression {
  static constexpr std::size_t kLongueur = 341;
  static constexpr std::size_t kLargeur_Texte = 255;
  static constexpr std::size_t kLargeur_Police = 50;

  std::int16_t Nature = 0;
  std::string Texte;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::string Police;
  std::int16_t Mode = 0;
  std::int16_t Attributs = 0;
  std::int16_t Remplissage = 0;
  float Taille = 0;
  std::int16_t Sous_Nature = 0;
  std::int16_t Indicateur = 0;
  std::int32_t Couleur = 0;
  float Valeur1 = 0;
  float Valeur2 = 0;

  // The 341 bytes on disk.
  std::string Octets() const;
  // A record from its bytes; missing bytes read as zeros. `sans_blancs` leaves out the
  // blanks that pad the texts to their width (the spooler, which reads many records and
  // trims every text it shows).
  static Enregistrement_Impression Depuis_Octets(std::string_view octets, bool sans_blancs = false);
  // Its numbers only, its texts left empty: a look at many records at little cost.
  static Enregistrement_Impression Nombres_Depuis_Octets(std::string_view octets);

  // The separator that closes a section of a layout (and a page break of a document).
  bool Separateur() const { return Nature == Nature_Saut && Sous_Nature == 0; }
};

// A text cut to `largeur` characters and padded with blanks to it.
std::string Texte_Largeur_Fixe(const std::string& texte, std::size_t largeur);
