// The working prefix of a store and the files named after the library code that carry the
// members of a container between the .CAT and the working files.

#include "catalogue/cls_bib_ouverture.h"

#include "framework/cls_programme.h"
#include "framework/gestfich.h"
#include "framework/gestfich_conteneur.h"
#include "platform/app/interaction.h"
#include "platform/files/file_system.h"
#include "platform/files/listing.h"
#include "platform/vb/strings.h"
#include "catalogue/verrou_prefixe.h"
#include "table_donnees.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string_view>

namespace {

bool Meme_Chemin(const std::string& a, const std::string& b) {
  return platform::vb::UCase(a) == platform::vb::UCase(b);
}

// Among the names of a folder, the ".CNC" files whose name begins with the code, matched
// literally: a code is text, not a pattern.
std::vector<std::string> Fichiers_Du_Code(std::vector<std::string> noms, const std::string& code) {
  const std::string debut = platform::vb::UCase(code);
  std::erase_if(noms, [&](const std::string& nom) {
    const std::string majuscules = platform::vb::UCase(nom);
    return majuscules.rfind(debut, 0) != 0 || platform::vb::Right(majuscules, 4) != ".CNC";
  });
  return noms;
}

// True for the suffix (upper case) of a working file the store reads: the definition, the
// families, the parameters, a table, an icon or a picture.
bool Suffixe_Utilise(const std::string& suffixe) {
  if (suffixe == "DEF.CNC" || suffixe == "CHE.CNC" || suffixe == "PAR.CNC") return true;
  const auto chiffres = [](std::string_view texte) {
    return !texte.empty() && texte.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::string_view nom = std::string_view(suffixe).substr(0, suffixe.size() - 4);
  if (nom.size() == 4 && nom.substr(0, 3) == "DON") return chiffres(nom.substr(3));
  if (nom.size() > 3 && nom.substr(0, 3) == "ICO") return chiffres(nom.substr(3));
  constexpr std::size_t kIdentifiant_Image = 8;
  return nom.size() > 3 && nom.size() <= 3 + kIdentifiant_Image && nom.substr(nom.size() - 3) == "BMP";
}

}  // namespace

bool CLS_Bib_ouverture::Prefixe_Choisir(const std::string& base, const std::string& procedure) {
  const std::vector<std::string> tenus = Tenus(Verrou_Prefixe::kMagasin);
  for (char lettre = 'A'; lettre <= 'Z'; ++lettre) {
    const std::string candidat = base + lettre;
    if (std::find(tenus.begin(), tenus.end(), platform::vb::UCase(candidat)) != tenus.end()) continue;
    // A prefix nobody holds is taken unless its files changed today or yesterday; the
    // cleaning that follows deletes older ones.
    verrou_ = Verrou_Prefixe::Prendre(chemin_tempo_, candidat);
    if (verrou_) {
      prefixe_ = candidat;
      // Read the locks again: another program may have taken one before ours stood.
      if (tenus_) tenus_->clear();
      if (CLS_Programme* programme = Programme_Existant()) programme->extension(std::string(1, lettre));
      return true;
    }
  }
  prefixe_.clear();
  platform::app::MsgBox("Err : Cls_bib_ouverture / " + procedure + " / CP02");
  return false;
}

bool CLS_Bib_ouverture::Prefixe_Nettoyer(const std::string& procedure) {
  // One listing of the folder for the check and both cleanings.
  const std::vector<std::string> noms = platform::files::DirList(chemin_tempo_ + "*");
  for (const std::string& nom : noms) {
    if (platform::files::NameMatches(nom, prefixe_ + "*.CNC") && Meme_Chemin(chemin_tempo_ + nom, chemin_stockage_)) {
      platform::app::MsgBox("Err : Cls_bib_ouverture / " + procedure + " / CP04");
      return false;
    }
  }
  Restes_Supprimer(noms);
  Fichiers_Code_Supprimer(noms);
  return true;
}

void CLS_Bib_ouverture::Fichiers_Code_Supprimer(const std::vector<std::string>& noms) const {
  const std::vector<std::string> autres = Prefixes_D_Autres();
  for (const std::string& nom : Fichiers_Du_Code(noms, code_bibliotheque_)) {
    if (Meme_Chemin(chemin_tempo_ + nom, chemin_stockage_) || Commence_Par_Un(nom, autres)) continue;
    try {
      platform::files::Kill(chemin_tempo_ + nom);
    } catch (const std::exception&) {
      // Gone meanwhile.
    }
  }
}

bool CLS_Bib_ouverture::Fichiers_Code_Renommer(const std::string& procedure) {
  const std::vector<std::string> fichiers =
      Fichiers_Du_Code(platform::files::DirList(chemin_tempo_ + "*.CNC"), code_bibliotheque_);
  if (fichiers.empty()) return true;
  const std::size_t longueur_code = platform::vb::Len(code_bibliotheque_);
  // One listing of the working files, kept true as they are renamed: asking the folder
  // again for each file would make opening quadratic in the number of members.
  std::set<std::string> presents;
  for (const std::string& nom : Fichiers_Travail("*.CNC")) presents.insert(platform::vb::UCase(nom));
  const std::vector<std::string> autres = Prefixes_D_Autres();
  for (const std::string& nom : fichiers) {
    if (Commence_Par_Un(nom, autres)) continue;
    const std::string suffixe = platform::vb::Mid(nom, longueur_code + 1);
    const std::string cible = Chemin_Travail(suffixe);
    if (Meme_Chemin(cible, chemin_stockage_)) {
      platform::app::MsgBox("Err : Cls_bib_ouverture / " + procedure + " / CP03");
      return false;
    }
    if (presents.count(platform::vb::UCase(prefixe_ + suffixe)) > 0) platform::files::Kill(cible);
    platform::files::Name(chemin_tempo_ + nom, cible);
    presents.insert(platform::vb::UCase(prefixe_ + suffixe));
  }
  return true;
}

std::string CLS_Bib_ouverture::Nom_Travail_Du_Membre(const std::string& membre, bool de_l_archive) const {
  const std::size_t longueur_code = platform::vb::Len(code_bibliotheque_);
  const std::string majuscules = platform::vb::UCase(membre);
  if (GESTFICH::Conteneur_Avec_Archive() && majuscules == "ZOLTW.ZIP") return membre;
  // Only the working files come out of a catalogue: a member of another code or name, or
  // one no save would pack again, would stay in the shared folder.
  if (platform::vb::Left(majuscules, longueur_code) != platform::vb::UCase(code_bibliotheque_) ||
      platform::vb::Right(majuscules, 4) != ".CNC") {
    return "";
  }
  const std::string suffixe = platform::vb::Mid(membre, longueur_code + 1);
  // An archive holds any number of files: only those the store reads are taken out of it,
  // so that an archive of thousands neither fills the shared folder nor is packed again.
  if (de_l_archive && !Suffixe_Utilise(platform::vb::UCase(suffixe))) return "";
  Chemin_Travail(suffixe);
  return prefixe_ + suffixe;
}

bool CLS_Bib_ouverture::Table_Recue(const std::string& membre, std::string& octets) {
  if (platform::vb::UCase(membre).rfind(platform::vb::UCase(code_bibliotheque_), 0) != 0) return false;
  // The name Fichiers_Code_Renommer gives the file.
  const std::string suffixe = platform::vb::Mid(membre, platform::vb::Len(code_bibliotheque_) + 1);
  const std::string majuscules = platform::vb::UCase(suffixe);
  if (majuscules.size() != 8 || majuscules.rfind("DON", 0) != 0 || platform::vb::Right(majuscules, 4) != ".CNC") {
    return false;
  }
  table_->Image_Recue(Chemin_Travail(suffixe), std::move(octets));
  return true;
}

bool CLS_Bib_ouverture::Code_Bibliotheque_Sur(const std::string& code) {
  return std::none_of(code.begin(), code.end(), [](char c) {
    return std::string_view("*?[#\\/:").find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 32;
  });
}

std::vector<std::string> CLS_Bib_ouverture::Prefixes_D_Autres() const {
  std::vector<std::string> autres;
  const std::string mien = platform::vb::UCase(prefixe_);
  for (const char* extension : {Verrou_Prefixe::kMagasin, Verrou_Prefixe::kBibliotheque}) {
    for (std::string tenu : Tenus(extension)) {
      if (tenu != mien) autres.push_back(std::move(tenu));
    }
  }
  return autres;
}

std::vector<std::string> CLS_Bib_ouverture::Tenus(const char* extension) const {
  if (!tenus_) return Verrou_Prefixe::Tenus(chemin_tempo_, extension);
  if (tenus_->find(extension) == tenus_->end()) {
    // Both kinds from one listing: the other is asked for next.
    std::vector<std::string> sortes{Verrou_Prefixe::kMagasin, Verrou_Prefixe::kBibliotheque};
    if (std::find(sortes.begin(), sortes.end(), extension) == sortes.end()) sortes.emplace_back(extension);
    for (auto& [sorte, prefixes] : Verrou_Prefixe::Tenus_Par_Extension(chemin_tempo_, sortes)) {
      tenus_->insert_or_assign(sorte, std::move(prefixes));
    }
  }
  return tenus_->at(extension);
}
