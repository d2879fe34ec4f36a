// Element records of the current table: fields read by type, whole records, and the record
// of an element code.

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/champs_lus.h"
#include "catalogue/type_propriete.h"
#include "champ_stockage.h"
#include "definition_texte.h"
#include "framework/gestfich.h"
#include "platform/ansi/windows1252.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "table_donnees.h"
#include "valeurs.h"

#include <exception>
#include <limits>

namespace {

using platform::vb::Variant;

// The code a variant names, when it can be one: records hold codes as 16-bit integers.
bool Code_Valide(const Variant& code, std::int16_t& valeur) {
  // Rounded before the range test, halves going to the even number: 0.5 becomes 0 and is refused,
  // 1.5 becomes 2, 32767.5 becomes 32768 and is refused.
  const double nombre = platform::vb::RoundHalfEven(valeurs::Nombre(code));
  // Written as a negation so that a NaN, which fails both comparisons, is refused too.
  if (!(nombre >= 1 && nombre <= std::numeric_limits<std::int16_t>::max())) return false;
  valeur = static_cast<std::int16_t>(nombre);
  return true;
}

// One counter for all stores of the process, raised by each Champ_Lire, including reads of fields
// that are not stored.
std::int64_t champs_lus = 0;

// The variant's type follows the size of the number: 32767 comes back as a 16-bit integer, 32768
// as a 32-bit one.
Variant Numero_Enregistrement(std::int32_t n) {
  if (n >= std::numeric_limits<std::int16_t>::min() && n <= std::numeric_limits<std::int16_t>::max()) {
    return static_cast<std::int16_t>(n);
  }
  return n;
}

}  // namespace

std::int64_t Champs_Lus() { return champs_lus; }

bool CLS_Bib_ouverture::Table_Ouvrir() {
  // Opening makes a missing table file: never once the working files have gone.
  if (!table_->Prete() && !Fichiers_Presents()) return false;
  return table_->Ouvrir();
}

void CLS_Bib_ouverture::Table_Oublier() {
  table_->Fermer();
  table_->Oublier();
}

std::int32_t CLS_Bib_ouverture::Nombre_Enregistrements() { return table_->Nombre(); }

// debuts_ is indexed by the property number itself, unlike proprietes_, which goes through Indice.
// A number out of range gives 0.
std::int32_t CLS_Bib_ouverture::Debut_Champ(std::int16_t p) const {
  return p >= 1 && p <= nombre_proprietes_ ? debuts_[static_cast<std::size_t>(p)] : 0;
}

std::string CLS_Bib_ouverture::Image_Chemin(const std::string& identifiant) const {
  return Chemin_Travail(identifiant + "BMP.CNC");
}

std::int64_t CLS_Bib_ouverture::Position_Champ(std::int32_t n, std::int16_t p) const {
  // Records count from 1 and are widened to 64 bits before the product. With records of 40 bytes
  // and a field starting at 6, record 3 gives 2 * 40 + 6 = 86.
  return static_cast<std::int64_t>(n - 1) * longueur_ + Debut_Champ(p);
}

Variant CLS_Bib_ouverture::Champ_Lire(std::int32_t n, std::int16_t p, bool& stocke) {
  ++champs_lus;
  const Propriete_Definition& d = proprietes_[Indice(p)];
  // Dates and types without a size have no bytes in the record. The flag lets callers tell such a
  // field from a stored value that happens to be empty.
  stocke = d.type != Type_Date && champ_stockage::Octets_Type(d.type, d.largeur_position, dialecte_) > 0;
  if (!stocke) return {};
  const auto octets = static_cast<std::size_t>(champ_stockage::Octets_Champ(d.type, d.largeur_position, dialecte_));
  const std::int64_t position = Position_Champ(n, p);
  if (d.type != Type_Image) {
    const std::string_view en_place = table_->Vue(position, octets);
    // A view shorter than the field means the bytes are not all available in place; they are then
    // read through Lire.
    return champ_stockage::Decoder(d.type, en_place.size() == octets ? en_place : table_->Lire(position, octets), dialecte_);
  }
  const std::string identifiant = platform::vb::Trim(platform::ansi::ToUtf8(table_->Lire(position, octets)));
  // The value of a picture is the name of its working file, without the folder, and only while
  // that file exists; otherwise it is an empty text.
  if (GESTFICH::Fichier_Existe(Image_Chemin(identifiant)).empty()) return "";
  return prefixe_ + identifiant + "BMP.CNC";
}

Variant CLS_Bib_ouverture::Conversion_binary_donnee(std::int32_t n, std::int16_t p) {
  return platform::app::Procedure(Variant{}, [&]() -> Variant {
    if (p < 0) {
      platform::app::MsgBox("Err : Cls_bib_ouverture / Conversion_binary_donnee / Cp 01");
      return {};
    }
    // The record number needs no table, so it is answered before opening one, and n is not checked
    // against the number of records.
    if (p == 0) return Numero_Enregistrement(n);
    if (!Table_Ouvrir()) return {};
    bool stocke = false;
    Variant valeur = Champ_Lire(n, p, stocke);
    if (!stocke) platform::app::MsgBox("Err : Cls_bib_ouverture / Conversion_binary_donnee / Cp 02");
    return valeur;
  });
}

// n works both ways. At 0 the record is looked up from the code and its number handed back, so
// that a caller can read further properties without a new search; any other n is used directly and
// the code is ignored.
Variant CLS_Bib_ouverture::Element_Charge(std::int16_t p, const Variant& code, std::int32_t& n) {
  // The fallback keeps to the kind of the property: empty text for texts and pictures, 16-bit zero
  // for other stored types. A type that is not stored gives the message box and an empty variant.
  const auto defaut = [&]() -> Variant {
    if (p == 0) return std::int16_t{0};
    const std::int32_t type = proprietes_[Indice(p)].type;
    if (type == Type_Texte || type == Type_Image) return "";
    if (type != Type_Date && champ_stockage::Octets_Type(type, 0, dialecte_) > 0) return std::int16_t{0};
    platform::app::MsgBox("Err : cls_bib_ouverture / Element_charge / Cp 03");
    return {};
  };
  return platform::app::Procedure(Variant{}, [&]() -> Variant {
    if (!Table_Ouvrir()) return defaut();
    if (n == 0) {
      std::int16_t valeur = 0;
      if (valeurs::Nombre(code) <= 0) return defaut();
      // A code that cannot exist, such as 40000, leaves n at 0, and the range test below then
      // returns the default.
      if (Code_Valide(code, valeur)) n = table_->Enregistrement_Du_Code(valeur);
    }
    if (n < 1 || n > Nombre_Enregistrements()) return defaut();
    if (p == 0) return n;
    bool stocke = false;
    Variant valeur = Champ_Lire(n, p, stocke);
    if (stocke) return valeur;
    platform::app::MsgBox("Err : cls_bib_ouverture / Element_charge / Cp 03");
    return defaut();
  });
}

std::string CLS_Bib_ouverture::Ligne_Element_charge(std::int16_t n) {
  // The answer here is the text form of False, not an empty string.
  if (n <= 0) return platform::vb::CStr(false);
  return platform::app::Procedure("", [&]() -> std::string {
    if (!Table_Ouvrir()) return "";
    // n is a position in the file, not an element code; Element_Complet_Charge is the one that
    // searches by code.
    std::string ligne = table_->Lire(static_cast<std::int64_t>(n - 1) * longueur_, static_cast<std::size_t>(longueur_));
    table_->Fermer();
    return ligne;
  });
}

void CLS_Bib_ouverture::Ligne_Element_sauve(std::int16_t n, const std::string& ligne) {
  if (n <= 0) return;
  platform::app::Procedure([&] {
    if (!Table_Ouvrir()) return;
    const std::int64_t position = static_cast<std::int64_t>(n - 1) * longueur_;
    table_->Ecrire(position, ligne);
    // Has to follow the whole line: it overwrites the first two bytes, so record n ends up with
    // code n whatever code the line carried.
    table_->Ecrire(position, champ_stockage::Encoder(Type_Entier, 2, n, dialecte_));
    table_->Fermer();
  });
}

// Scans from record 1 and stops at the first match, reading the code field each time; 0 means not
// found. The callers open the table first.
std::int32_t CLS_Bib_ouverture::Enregistrement_Complet(std::int16_t code) {
  const std::int32_t nombre = Nombre_Enregistrements();
  for (std::int32_t n = 1; n <= nombre; ++n) {
    bool stocke = false;
    if (valeurs::Nombre(Champ_Lire(n, 1, stocke)) == code) return n;
  }
  return 0;
}

std::string CLS_Bib_ouverture::Element_Complet_Charge(std::int16_t code) {
  if (code <= 0) {
    platform::app::MsgBox("Err : Cls_bib_ouverture / Element_Complet_Charge / CP 1");
    return "";
  }
  return platform::app::Procedure("", [&]() -> std::string {
    if (!Table_Ouvrir()) return "";
    const std::int32_t n = Enregistrement_Complet(code);
    if (n == 0) return "";
    return table_->Lire(static_cast<std::int64_t>(n - 1) * longueur_, static_cast<std::size_t>(longueur_));
  });
}

bool CLS_Bib_ouverture::Element_Complet_Sauve(std::int16_t code, const std::string& ligne) {
  if (code <= 0) {
    platform::app::MsgBox("Err : Cls_bib_ouverture / Element_Complet_Sauve / CP 1");
    return false;
  }
  // The exact length keeps the write inside one record, so the next one is not touched and no old
  // bytes remain at the end.
  if (static_cast<std::int64_t>(ligne.size()) != longueur_) {
    platform::app::MsgBox("Err : Cls_bib_ouverture / Element_Complet_Sauve / CP 2");
    return false;
  }
  return platform::app::Procedure(false, [&]() -> bool {
    if (!Table_Ouvrir()) return false;
    const std::int32_t n = Enregistrement_Complet(code);
    // Only an existing element is replaced; an unknown code adds no record.
    if (n == 0) return false;
    const std::int64_t position = static_cast<std::int64_t>(n - 1) * longueur_;
    table_->Ecrire(position, ligne);
    // The code is written last, so a line copied from another element takes this one's: a line of
    // element 5 saved under 12 holds 12.
    table_->Ecrire(position, champ_stockage::Encoder(Type_Entier, 2, code, dialecte_));
    return true;
  });
}

std::int16_t CLS_Bib_ouverture::table_numero(const std::string& nom) {
  if (platform::vb::Trim(nom).empty()) return 0;
  return platform::app::Procedure(0, [&]() -> std::int16_t {
    const auto lignes = Definition_Lignes();
    if (!lignes) return 0;
    for (std::size_t i = 0; i < lignes->size(); ++i) {
      if (!definition_texte::Est((*lignes)[i], "[TABLE]")) continue;
      // A table block is the marker, a line with its number, then a line with its name: "[TABLE]",
      // "3", "Doors" gives 3 for "Doors". A block cut short by the end of the text or by another
      // section is passed over. The size is tested first, which keeps both reads in range.
      if (i + 2 >= lignes->size() || definition_texte::Section((*lignes)[i + 1]) ||
          definition_texte::Section((*lignes)[i + 2])) {
        continue;
      }
      // Case counts in the comparison, and the first table of that name wins; 0 stands for no
      // match.
      if (platform::vb::Trim((*lignes)[i + 2]) == nom) return definition_texte::Entier((*lignes)[i + 1]);
    }
    return 0;
  });
}
