#pragma once
// The print document: every record it builds is appended to a temporary file of print
// records (the print data file); sending the job joins the filled-in layout and these
// records for the suite's spooler. Optional arguments default to their keep value, which
// leaves the field as the style (or stored cell) has it: -1 for X, attributes and fill,
// 0 for mode, "" for the font, any size not above 0.

#include "platform/vb/variant.h"
#include "printing/enregistrement_impression.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Objet_Etude;

namespace impression {
class Ecrivain_Enregistrements;
}

class CLS_Imprime {
 public:
  // Reads the printer's page and creates the print data file.
  CLS_Imprime();
  // Closes the print data file and deletes it and the layout's working copy.
  ~CLS_Imprime();
  CLS_Imprime(const CLS_Imprime&) = delete;
  CLS_Imprime& operator=(const CLS_Imprime&) = delete;

  // Lines, zones and breaks.
  void Ligne_Texte(const std::string& texte, std::int32_t style, std::int32_t x = -1, bool meme_ligne = false,
                   std::int16_t attributs = -1, std::int16_t mode = 0, std::int16_t remplissage = -1,
                   const std::string& police = "", float taille = 0);
  void Zone_texte(const std::string& texte, std::int16_t sous_nature, std::int32_t code_position, std::int32_t x,
                  std::int32_t y, std::int32_t style, std::int16_t attributs = -1, std::int16_t mode = 0,
                  std::int16_t remplissage = -1, const std::string& police = "", float taille = 0,
                  std::int32_t couleur = 0, std::int32_t valeur1 = 0, std::int32_t valeur2 = -1);
  void Saut_ligne(std::int32_t hauteur);
  void Saut_page(bool saut, std::int32_t mode_saut);
  void Saut_conditionnel(std::int32_t seuil);

  // Tables: cells are buffered and written by Tableau_Fin (or by the next writer that
  // closes the table).
  void Tableau_Creation(std::int32_t style, std::int16_t colonnes, std::int32_t x = -1, std::int32_t largeur = 0,
                        std::int16_t mode = 0, bool encadre = false, std::int16_t remplissage = -1);
  void Tableau_titre(std::int16_t ligne, std::int16_t colonne, const std::string& texte, std::int32_t x = -1,
                     std::int32_t style = 1, std::int16_t remplissage = -1, std::int16_t attributs = -1,
                     std::int16_t mode = 0, const std::string& police = "", float taille = 0);
  // Style -1 starts from the cell already stored there; any negative fill keeps.
  void Tableau_Donnee(std::int16_t ligne, std::int16_t colonne, const std::string& texte, std::int32_t style = -1,
                      std::int16_t remplissage = -1, std::int16_t attributs = -1, std::int16_t mode = 0,
                      const std::string& police = "", float taille = 0, std::int32_t x = -1);
  void Tableau_Fin();

  bool opt_Recherche_dimenions_maxi() const { return opt_recherche_dimensions_maxi_; }
  void opt_Recherche_dimenions_maxi(bool valeur) { opt_recherche_dimensions_maxi_ = valeur; }

  // Layout and styles. An empty name starts on the standard layout.
  bool Document_Debut(const std::string& mise_en_forme);
  void Style_initialise(std::int32_t masque);
  void Style_definir(std::int32_t masque, std::int32_t x = -1, std::int16_t mode = 0, std::int16_t attributs = -1,
                     const std::string& police = "", float taille = 0, std::int16_t remplissage = -1,
                     std::int16_t indicateur = 0, std::int32_t couleur = 0);
  // 1 mode, 2 attributes, 3 fill (16-bit), 4 font (the 50-character field); Empty otherwise.
  platform::vb::Variant Style_Get_Propriete(std::int16_t propriete, std::int32_t style) const;

  // Printer and page.
  std::int16_t Imprimante_Orientation() const { return orientation_; }
  std::int32_t Imprimante_Largeur() const { return largeur_page_; }
  std::int32_t Imprimante_Hauteur() const { return hauteur_page_; }
  void Dimensions_Page_utile_lecture(std::int32_t& hauteur, std::int32_t& largeur);
  void Marge_lecture(std::int32_t& marge1, std::int32_t& marge2, std::int32_t& marge3, std::int32_t& marge4);
  void Largeur_texte(const std::string& texte, std::int32_t style, std::int32_t& largeur) const;
  std::int16_t Police_Installe(std::int16_t taille, const std::string& nom) const;
  void Imprimante_Gest_Err(bool& reessayer) const;
  bool Imprimante_Orientation_Interrogation() const;
  void Imprimante_Orientation_Modifie(std::int32_t orientation, std::int32_t& resultat) const;

  // The page-layout utility and the spooler.
  void pagination_demande(std::string& fichier, const std::string& rapport);
  // Mode 0 preview, 1 print, 2 export. True when the spooler was started on the job.
  bool Document_Envoi(std::int16_t mode, bool sections, std::int16_t numero2, const std::string& titre, bool saut,
                      std::int16_t mode_saut, const Objet_Etude* etude = nullptr);

  // Drawings.
  void Dessin_trait(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t couleur);
  void Dessin_rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t couleur,
                        float couleur_fond, std::int16_t style_fond);
  void Dessin_cercle(float x, float y, float taille, std::int16_t epaisseur, std::int32_t inutilise1,
                     const std::string& inutilise2, std::int32_t couleur, std::int32_t couleur_fond,
                     std::int16_t attributs);
  void CamenBR_cercle(std::int32_t x, std::int32_t y, std::int32_t rayon, std::int32_t couleur, float debut,
                      float fin, float couleur_fond, std::int16_t style_fond);
  // Replaces X, Y and, for ten values or more, the mode (1 colours).
  void CamenBR_Creation(std::int32_t& x, std::int32_t& y, std::int32_t rayon, const std::string& valeurs,
                        const std::string& libelles, std::int16_t& mode);
  void Baton_creation(std::int32_t largeur, std::int32_t hauteur, const platform::vb::Variant& inutilise1 = {},
                      const platform::vb::Variant& inutilise2 = {}, const platform::vb::Variant& inutilise3 = {},
                      const platform::vb::Variant& inutilise4 = {});
  bool Dessin_image(const platform::vb::Variant& = {}, const platform::vb::Variant& = {},
                    const platform::vb::Variant& = {}, const platform::vb::Variant& = {},
                    const platform::vb::Variant& = {}, const platform::vb::Variant& = {}) const {
    return false;
  }
  bool Zone_Creation(const platform::vb::Variant& = {}, const platform::vb::Variant& = {},
                     const platform::vb::Variant& = {}, const platform::vb::Variant& = {},
                     const platform::vb::Variant& = {}, const platform::vb::Variant& = {},
                     const platform::vb::Variant& = {});

  // The temporary files of the document. The print data file's records held back are
  // written first, so that the file is whole for whoever reads it.
  const std::string& Fichier_Impression() const;
  const std::string& Fichier_Mise_en_Forme() const { return mise_en_forme_; }

 private:
  struct Surcharges {
    std::int32_t x = -1;
    std::int16_t mode = 0;
    std::int16_t attributs = -1;
    std::int16_t remplissage = -1;
    std::string police;
    float taille = 0;
  };
  static void Appliquer(Enregistrement_Impression& e, const Surcharges& s);

  void Ajouter();
  // The five style records after the layout's third separator; none when the working copy
  // is missing or empty.
  const std::vector<Enregistrement_Impression>& Styles_Mise_en_Forme();
  static std::int16_t Style_indice(std::int32_t style);
  Enregistrement_Impression Style_lecture(std::int32_t style) const;
  bool Style_ecriture(std::int32_t style, const Enregistrement_Impression& e);
  // A table's cells; a deque, so that a table of many rows grows without moving its cells.
  using Cellules = std::deque<Enregistrement_Impression>;
  void Cellule_Ranger(Cellules& tampon, std::int16_t ligne, std::int16_t colonne);
  void Rangees_Ecrire(Cellules& tampon, std::int16_t nature);
  std::string Champ_valeur(std::int32_t numero, const Objet_Etude* etude) const;
  std::string Texte_Rempli(const std::string& texte, const Objet_Etude* etude) const;
  std::int32_t Mise_en_Forme_prepare(std::int16_t fichier, bool sections, const Objet_Etude* etude);
  std::optional<Enregistrement_Impression> Marges_Lire();
  void Fichier_Impression_Fermer();
  // Writes the records held back; false when the print data file is missing or a write failed.
  bool Impression_Vider() const;

  std::int32_t largeur_page_ = 0;
  std::int32_t hauteur_page_ = 0;
  std::int16_t orientation_ = 0;
  std::int32_t prochain_ = 1;
  std::int32_t compteur_lignes_ = 0;
  Enregistrement_Impression courant_;
  std::array<std::optional<Enregistrement_Impression>, 6> styles_;
  std::int16_t colonnes_ = 0;
  Cellules titres_;
  Cellules donnees_;
  std::string fichier_impression_;
  std::string mise_en_forme_;
  std::optional<std::vector<Enregistrement_Impression>> styles_mise_en_forme_;
  std::int16_t numero_impression_ = 0;
  std::unique_ptr<impression::Ecrivain_Enregistrements> ecrivain_;
  bool opt_recherche_dimensions_maxi_ = false;
};
