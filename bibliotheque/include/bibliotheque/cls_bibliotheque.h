#pragma once
// The library object: the catalogue an editor works on. It knows the library code and
// title, owns the descriptors of the catalogue (1) and of its print settings (2), opens the
// catalogue through a store, records the study in the catalogue's parameters, copies the
// edited working copy back to its storage file, and deletes the working copies when it is
// released.

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/dialecte_catalogue.h"
#include "bibliotheque/cls_fichier.h"
#include "bibliotheque/code_bibliotheque.h"
#include "platform/vb/variant.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// What the programs change in the library object.
struct Profil_Bibliotheque {
  Dialecte_Catalogue dialecte = Dialecte_Dovrane();
  const Table_Codes_Bibliotheque* codes = &Codes_Bibliotheque_Dovrane();
  // Code words compared as they are written (case counts), and the catalogue's folder
  // tested by listing it.
  bool codes_exacts = false;
};

Profil_Bibliotheque Profil_Bibliotheque_Dovrane();
Profil_Bibliotheque Profil_Bibliotheque_Hexolar();
Profil_Bibliotheque Profil_Bibliotheque_Mistrel();

class Verrou_Prefixe;

class CLS_Bibliotheque {
 public:
  explicit CLS_Bibliotheque(Profil_Bibliotheque profil = Profil_Bibliotheque_Dovrane());
  ~CLS_Bibliotheque();  // deletes the working copies
  CLS_Bibliotheque(const CLS_Bibliotheque&) = delete;
  CLS_Bibliotheque& operator=(const CLS_Bibliotheque&) = delete;

  const std::string& Code_bibli() const { return code_bibli_; }
  const std::string& titre() const { return titre_; }
  bool Element_Proteger(const platform::vb::Variant& code);
  // Descriptors 1 and 2; another index gives none.
  void Fichier_Etude(std::int32_t index, std::shared_ptr<CLS_Fichier> fichier);
  std::shared_ptr<CLS_Fichier> Fichier_Etude(std::int32_t index) const;
  // A library type of 0 is found from the catalogue's comment and written back.
  bool creation(std::int32_t& type, std::unique_ptr<CLS_Bib_ouverture>& magasin, const std::string& fichier,
                const std::string& etude, const std::string& fichier_protection);
  bool Ouvrir(std::unique_ptr<CLS_Bib_ouverture>& magasin, const std::string& fichier, const std::string& etude,
              const std::string& fichier_protection);
  // The flag is not consulted. A storage folder that is not blank and exists becomes the
  // catalogue's.
  bool Enregistrer(bool drapeau, const std::string& dossier_stockage);

 private:
  bool Code_Egal(const std::string& a, const std::string& b) const;
  void Copies_Supprimer();
  // The first working letter of `racine` that can be taken in the temporary folder; false
  // after the box that says why none could.
  bool Lettre_Prendre(const std::string& dossier, const std::string& racine);
  // The lock of the catalogue edited; false after the box that says why it is refused.
  bool Catalogue_Verrouiller(const std::string& catalogue);

  Profil_Bibliotheque profil_;
  std::string titre_;
  std::array<std::shared_ptr<CLS_Fichier>, 2> fichiers_;
  char lettre_ = 'A';
  std::string code_bibli_;
  std::string fichier_protection_;
  std::string catalogue_ecrit_;  // the file a save writes: the storage file, its links followed
  std::unique_ptr<Verrou_Prefixe> verrou_;  // the working letter, while the object lives
  std::unique_ptr<Verrou_Prefixe> verrou_catalogue_;  // the catalogue edited, while it is open
};
