#pragma once
// The record file of the current table: records of a fixed length, without header. Reads
// are served from an image of the file kept in memory, and writes go to the file and the
// image at once, so finding a record by its code is a look-up in an index of the first two
// bytes of every record, kept true by every write, as are the indexes of property values.
// The file itself stays the reference: whoever changes it other than through Ecrire (a copy
// over it, a rewrite) calls Oublier(), and a file found changed when it is opened again
// (another path wrote it meanwhile) is read again, its indexes dropped.
// Writes made while a Groupe lives go to the image at once and to the file together, in one
// write of the span they cover (the bytes between them are the image's, which are the
// file's), when the group ends or the file closes. When one of them fails, every file the
// group wrote to is cut back, at its end, to its length before the group: the records it
// appended all go, and the error is raised when the group ends.
// A table read from its catalogue waits in memory before its file is written: its image is
// then the reference, writes go to it alone, and the file is written whole when another
// table becomes the current one, when its number is asked, or when Attendus_Ecrire() is
// called by whoever is about to reach the working files by their paths.

#include "index_valeurs.h"
#include "platform/files/file_system.h"

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Table_Donnees {
 public:
  class Groupe {
   public:
    explicit Groupe(Table_Donnees& table);
    Groupe(const Groupe&) = delete;
    Groupe& operator=(const Groupe&) = delete;
    // A group left without Terminer() (an error on its way) ends as Terminer() ends it, its
    // own error dropped.
    ~Groupe();
    // The bytes written since the group began reach the file, the outermost group's end
    // writing those of every group within it; an error, met now or by a write of the group
    // that could not raise it, is raised once the records the group appended are taken back.
    void Terminer();
    // The same, an error shown in its box: false then.
    bool Terminer_Signale();

   private:
    Table_Donnees* table_;
  };

  ~Table_Donnees();

  // A new file: the open one is closed and its image set aside, and the new file's image
  // taken from the bytes handed over for it, or from what was set aside for it. `disposition`
  // names the fields' layout: indexes of values set aside under another layout are dropped.
  void Chemin(const std::string& chemin, const std::string& disposition = "");
  // The bytes of the file `chemin`, not written yet: its image once it becomes the current
  // file. Kept until it is taken or Recues_Ecrire() is called.
  void Image_Recue(const std::string& chemin, std::string octets);
  // The bytes received and not taken reach their files, or are dropped.
  void Recues_Ecrire();
  void Recues_Oublier() { recues_.clear(); }
  // Every file whose bytes wait in memory is written: the current one and those received.
  void Attendus_Ecrire();
  const std::string& Chemin() const { return chemin_; }
  void Longueur_Enregistrement(std::int32_t longueur);
  std::int32_t Longueur_Enregistrement() const { return longueur_; }

  // The number of the open file, 0 when closed; a file still waiting is written first,
  // since its number lets anyone read it. Setting a number only records it.
  std::int16_t Numero();
  void Numero(std::int16_t numero) {
    numero_ = numero;
    ouverte_ = numero >= 1;
  }
  // Opens the file when it is closed (binary access, created when missing); false after
  // the box "Ouverture du Catalogue impossible.". A table waiting in memory opens as it is.
  bool Ouvrir();
  // Whether Ouvrir() has nothing to open: the file open with its image, or the table in memory.
  bool Prete() const { return attendue_ || (numero_ >= 1 && image_chargee_); }
  void Fermer();
  // The image forgotten, and every image set aside with it; a table waiting in memory is
  // written first (nothing can have changed a file that was not there).
  void Oublier();

  // Only whole records count. The file must have been opened once since it was forgotten.
  std::int64_t Taille() const { return static_cast<std::int64_t>(image_.size()); }
  std::int32_t Nombre() const;
  // The first record whose first two bytes hold the code, 0 when none.
  std::int32_t Enregistrement_Du_Code(std::int16_t code);
  // The code of record n (first two bytes), 1 to Nombre().
  std::int16_t Code(std::int32_t n) const;
  // The values of property p, built from `valeur_du` when the index is missing. It lasts
  // while the image does and follows every write that may change them: `lus` are the bytes
  // of a record they are read from (none: any).
  const Index_Valeurs& Index(std::int16_t p, const Index_Valeurs::Valeur_Du& valeur_du,
                             const std::vector<Index_Valeurs::Plage>& lus);
  // The index of property p when it is there.
  const Index_Valeurs* Index_Present(std::int16_t p) const;

  // Bytes from an offset counted from 0; zeros beyond the end, as a read past the end gives.
  std::string Lire(std::int64_t position, std::size_t nombre) const;
  // The same bytes seen in place when they all lie inside the file, nothing otherwise. The
  // view lasts until the next write.
  std::string_view Vue(std::int64_t position, std::size_t nombre) const;
  // Writes through to the open file (error 52 when it is closed).
  void Ecrire(std::int64_t position, const std::string& octets);
  // The whole content replaced, and the file closed: written in place when the length does
  // not change (a working file needs no crash-safe rewrite), else rewritten whole. The image
  // is released only once the file holds the new content: a failure leaves the table as it was.
  void Remplacer(const std::string& contenu);
  // The same, the new content already written whole in the working file `fichier`, which
  // takes the table file's place; when it cannot, it is removed and the table stays as it was.
  // The content replaced is handed back, not copied.
  std::string Remplacer_Par(const std::string& fichier, std::string contenu);

 private:
  void Image_Charger();
  void Courante_Oublier();
  // The current image and every image set aside, its file written or not.
  void Images_Oublier();
  // The current file's image (with its indexes) kept while another file is the current one;
  // taken back when its file becomes the current one again. Ouvrir() still reads the file
  // when something wrote it meanwhile.
  void Image_Garder();
  void Image_Reprendre();
  void Index_Construire();
  std::int32_t Premier_Depuis(std::int16_t code, std::int32_t depuis) const;
  void Attente_Ecrire();
  // The end of the outermost group: its last bytes written, or every file it wrote to cut
  // back when a write failed.
  void Groupe_Finir();
  void Groupe_Defaire();
  // The waiting table's file written from its image, and opened when the table is.
  void Attendue_Ecrire();

  std::string chemin_;
  std::int32_t longueur_ = 0;
  std::int16_t numero_ = 0;
  bool ouverte_ = false;  // opened, its file written or not yet
  bool image_chargee_ = false;
  bool attendue_ = false;  // the image is the file's content, not written yet
  std::string image_;
  std::vector<std::int32_t> premier_;  // by code + 32768: first record holding it, 0 none
  struct Recue {
    std::string chemin;  // as the store named it: names are matched, not written, without case
    std::string octets;
  };
  std::map<std::string, Recue> recues_;  // by upper-cased path
  std::map<std::int16_t, Index_Valeurs> index_;  // by property
  std::string disposition_;
  struct Image_Gardee {
    std::string image;
    std::vector<std::int32_t> premier;
    std::map<std::int16_t, Index_Valeurs> index;
    std::int32_t longueur = 0;
    std::string disposition;
    platform::files::FileStamp empreinte;
  };
  std::map<std::string, Image_Gardee> gardees_;  // by upper-cased path
  // The file as the image last knew it, taken when the image was received or the file closed.
  std::optional<platform::files::FileStamp> empreinte_;
  int groupes_ = 0;
  // While a group lives: each file it wrote to with its length before the group's first write
  // to it, and the failure of a write of the group made where it could not be raised.
  struct Longueur_Avant {
    std::string chemin;
    std::int64_t longueur = 0;
  };
  std::map<std::string, Longueur_Avant> longueurs_groupe_;  // by upper-cased path
  std::exception_ptr echec_groupe_;
  // Bytes of the image not yet in the file, from attente_debut_ to attente_fin_.
  std::int64_t attente_debut_ = 0;
  std::int64_t attente_fin_ = 0;
};
