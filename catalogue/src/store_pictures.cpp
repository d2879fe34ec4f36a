// Pictures of elements: a picture property holds an 8-character id, and the picture itself
// is the working file named by the prefix, the trimmed id and "BMP.CNC".

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/type_propriete.h"
#include "champ_stockage.h"
#include "framework/gestdde.h"
#include "framework/gestfich.h"
#include "platform/ansi/windows1252.h"
#include "platform/files/file_system.h"
#include "platform/vb/strings.h"
#include "table_donnees.h"
#include "valeurs.h"

#include <cstdint>

namespace {

constexpr std::size_t kLongueur_Identifiant = 8;

std::string Majuscules(const std::string& texte) { return platform::vb::UCase(texte); }

std::string Identifiant_Complet(const std::string& texte) {
  // Cut first, so the subtraction below cannot go under zero. "LOGO" gets four spaces; a name of
  // ten characters keeps its first eight.
  std::string identifiant = platform::vb::Left(texte, kLongueur_Identifiant);
  return identifiant + std::string(kLongueur_Identifiant - platform::vb::Len(identifiant), ' ');
}

}  // namespace

std::string CLS_Bib_ouverture::Image_Identifiant_Lu(std::int32_t n, std::int16_t p) const {
  const Propriete_Definition& d = proprietes_[Indice(p)];
  const auto octets = static_cast<std::size_t>(champ_stockage::Octets_Champ(Type_Image, d.largeur_position, dialecte_));
  return platform::vb::Trim(platform::ansi::ToUtf8(table_->Lire(Position_Champ(n, p), octets)));
}

// Ignores case and passes over only the pair (n, p) itself: the same id in another picture
// property of record n counts as held. Each call may read every picture field of the table.
bool CLS_Bib_ouverture::Image_Tenue_Ailleurs(const std::string& identifiant, std::int32_t n, std::int16_t p) const {
  const std::string cherche = Majuscules(identifiant);
  const std::int32_t nombre = table_->Nombre();
  for (std::int32_t i = 1; i <= nombre_proprietes_; ++i) {
    const auto q = static_cast<std::int16_t>(i);
    if (Propriete_type(q) != Type_Image) continue;
    for (std::int32_t r = 1; r <= nombre; ++r) {
      if ((r != n || q != p) && Majuscules(Image_Identifiant_Lu(r, q)) == cherche) return true;
    }
  }
  return false;
}

std::string CLS_Bib_ouverture::Image_Identifiant_Libre(const std::string& identifiant, std::int32_t n,
                                                       std::int16_t p) {
  // Read once, before Image_Ecrire replaces the field, so that the element's present picture file
  // is not counted as a conflict and its name can be used again.
  const std::string actuel = Majuscules(Image_Identifiant_Lu(n, p));
  // Taken: held by another element, or a picture file of the catalogue that is not this
  // element's own (pictures of every table share the working folder).
  const auto pris = [&](const std::string& candidat) {
    const std::string nom = platform::vb::Trim(candidat);
    if (Image_Tenue_Ailleurs(nom, n, p)) return true;
    return Majuscules(nom) != actuel && !GESTFICH::Fichier_Existe(Image_Chemin(nom)).empty();
  };
  // A free id is returned as received, padding included.
  if (!pris(identifiant)) return identifiant;
  const std::string racine = platform::vb::Trim(identifiant);
  for (std::int32_t compteur = 0;; ++compteur) {
    std::string suffixe = std::to_string(compteur);
    // At least two digits, and the root is shortened to make room for them: "PICTURES" gives
    // "PICTUR00", then "PICTUR01", and from 100 on "PICTU100". The length stays at eight
    // characters.
    if (suffixe.size() < 2) suffixe = "0" + suffixe;
    const std::string candidat =
        Identifiant_Complet(platform::vb::Left(racine, kLongueur_Identifiant - suffixe.size()) + suffixe);
    if (!pris(candidat)) return candidat;
  }
}

// The value is the path of a source file. A blank path or one that names no existing file clears
// the field instead, and in both cases the former picture file is deleted once nothing uses it.
void CLS_Bib_ouverture::Image_Ecrire(std::int32_t n, std::int16_t p, const platform::vb::Variant& valeur) {
  const Propriete_Definition& d = proprietes_[Indice(p)];
  // Has to be read before the field is overwritten: it is the only trace of the file to delete at
  // the end.
  const std::string ancien = Image_Identifiant_Lu(n, p);
  const std::string source = valeurs::Texte(valeur);
  std::string nouveau;
  if (!platform::vb::Trim(source).empty() && !GESTFICH::Fichier_Existe(source).empty()) {
    const std::string nom = GESTDDE::Fichier_Nom(source);
    // The first dot ends the id, so "plan.v2.bmp" gives "plan"; a name without a dot is used
    // whole.
    const std::size_t point = platform::vb::InStr(nom, ".");
    const std::string identifiant =
        Image_Identifiant_Libre(Identifiant_Complet(point > 0 ? platform::vb::Left(nom, point - 1) : nom), n, p);
    nouveau = platform::vb::Trim(identifiant);
    const std::string cible = Image_Chemin(nouveau);
    // The new picture is in place before the old one goes.
    if (Majuscules(cible) != Majuscules(source)) platform::files::FileCopy(source, cible, platform::files::Durability::Working);
    table_->Ecrire(Position_Champ(n, p), champ_stockage::Encoder(Type_Image, d.largeur_position, identifiant, dialecte_));
  } else {
    table_->Ecrire(Position_Champ(n, p), champ_stockage::Encoder(Type_Image, d.largeur_position, "", dialecte_));
  }
  // The old file stays when another field still names it. It also stays when the id is unchanged,
  // because the file under that name is then the new picture.
  if (ancien.empty() || Majuscules(ancien) == Majuscules(nouveau) || Image_Tenue_Ailleurs(ancien, n, p)) return;
  const std::string fichier_ancien = Image_Chemin(ancien);
  if (!GESTFICH::Fichier_Existe(fichier_ancien).empty()) platform::files::Kill(fichier_ancien);
}
