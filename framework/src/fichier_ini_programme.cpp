// The program settings file "<settings folder><program file name>.INI": the option bits,
// the geometry of every window of the table and the program parameters.

#include "framework/cls_programme.h"
#include "framework/declaration.h"
#include "framework/gestdde.h"
#include "framework/gestfich.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_system.h"
#include "platform/files/file_table.h"
#include "platform/files/sequential.h"
#include "platform/vb/conversion.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

#include <exception>
#include <limits>

namespace {

using platform::files::Eof;
using platform::files::Input;
using platform::vb::Variant;

constexpr char kSeparateur[] = ";";

// Makes the comparison blind to case and outer spaces; the name it is compared with must already
// be in capitals.
std::string Section(const std::string& item) { return platform::vb::UCase(platform::vb::Trim(item)); }

// Reads items until one names the section; false at the end of the file.
bool Section_Trouver(std::int16_t numero, const std::string& section) {
  // The reading only moves forward, so sections must be looked for in the order in which they are
  // written. A failed search leaves the file at its end.
  while (!Eof(numero)) {
    if (Section(Input(numero)) == section) return true;
  }
  return false;
}

// A number where one is expected: anything else is an error of the reading.
std::int32_t Nombre_Lu(std::int16_t numero) {
  const std::string item = Input(numero);
  // An empty item is taken as 0 because CLng refuses an empty text. Other text that is not a
  // number raises an error, which ends the reading in Fichier_INI_Lit.
  return item.empty() ? 0 : platform::vb::CLng(Variant(item));
}

// The field of a parameter number; 0, which names no field, outside the fields a list holds.
std::int16_t Numero_Champ(std::int32_t numero) {
  // The largest 16-bit number is refused too, because Parametre_Set also needs the next one: 32766
  // + 1 still fits.
  if (numero < 1 || numero >= std::numeric_limits<std::int16_t>::max()) return 0;
  return static_cast<std::int16_t>(numero);
}

}  // namespace

std::string CLS_Programme::Fichier_INI() const {
  return chemin_parametrage_ + platform::app::Identity().file_name + ".INI";
}

// Without a settings folder nothing is saved and nothing is said. The sections are written in the
// order that Fichier_INI_Lit searches for them.
void CLS_Programme::FichierINISauve() {
  if (chemin_parametrage_.empty() || !GESTFICH::Repertoire_Existe(chemin_parametrage_)) return;
  const std::string fichier = Fichier_INI();
  try {
    if (!GESTFICH::Fichier_Existe(fichier).empty()) platform::files::Kill(fichier);
  } catch (const std::exception&) {
    // The opening below tells what keeps the file from being written.
  }
  const std::int16_t numero = Fichier_INI_Ouvrir(fichier);
  if (numero == 0) return;
  try {
    platform::files::Write(numero, {Variant("[CONFIG]")});
    platform::files::Write(numero, {Variant(option_general_)});
    platform::files::Write(numero, {Variant(valeur_conservee_)});
    platform::files::Write(numero, {Variant("[FENETRE]")});
    // The windows carry no number in the file, so the reading relies on the same table order and
    // on five values for each.
    for (std::int32_t k = 1; k <= Nombre_fenetres(); ++k) {
      const CLS_Fenetre& f = *fenetre(k);
      platform::files::Write(numero, {Variant(f.X()), Variant(f.Y()), Variant(f.Largeur()),
                                      Variant(f.Hauteur()), Variant(f.etat())});
    }
    platform::files::Write(numero, {Variant("[PARAMETRE]")});
    // Each field becomes one item, empty ones included, so the numbers hold: "a;;b;" writes three
    // items and is read back as "a;;b;".
    const std::int16_t nombre = GESTDDE::Champ_Nombre(parametres_, kSeparateur);
    for (std::int16_t i = 1; i <= nombre; ++i) {
      platform::files::Write(numero, {Variant(GESTDDE::Champ_Extrait(parametres_, i, kSeparateur))});
    }
    if (nombre == 0 && Declaration::Profil().parametre_par_defaut) {
      platform::files::Write(numero, {Variant("1")});
      // The default goes into memory as well, so that it matches the file.
      parametres_ = "1;";
    }
  } catch (const std::exception&) {
    // The file keeps what was written; the values stay in memory.
  }
  // Reached after a failed write too, since the handler above lets the error go no further.
  platform::files::Close(numero);
}

// Returns 0 when the file cannot be opened for writing. Only a vb::Error is handled this way;
// another exception passes to the caller.
std::int16_t CLS_Programme::Fichier_INI_Ouvrir(const std::string& fichier) {
  std::int16_t numero = 0;
  try {
    numero = platform::files::FreeFile();
    platform::files::Open(fichier, platform::files::OpenMode::Output, numero);
    return numero;
  } catch (const platform::vb::Error& erreur) {
    // Said once: the exit would only say it again.
    if (!ini_refus_dit_) {
      ini_refus_dit_ = true;
      platform::app::MsgBox("Les réglages du programme (la place de ses fenêtres et vos derniers choix) ne peuvent "
                            "pas être enregistrés : le fichier '" +
                                fichier + "' ne peut pas être écrit (" +
                                platform::vb::ErrorDescription(erreur.number()) + ").",
                            platform::app::Buttons::OK, platform::app::Icon::Exclamation);
    }
  }
  return 0;
}

// A missing file and one that cannot be opened are treated alike: the present values are saved.
void CLS_Programme::FichierINICharge() {
  const std::string fichier = Fichier_INI();
  const std::int16_t numero = GESTFICH::Fichier_Existe(fichier).empty()
                                  ? 0
                                  : GESTFICH::Fichier_Ouvre(fichier, GESTFICH::Entree, 0, false);
  if (numero == 0) {
    FichierINISauve();
    return;
  }
  const bool lu = Fichier_INI_Lit(numero);
  // The file must be closed before it is saved again, because the save deletes and reopens it.
  platform::files::Close(numero);
  if (!lu) FichierINISauve();
}

// False when an item could not be read as expected.
bool CLS_Programme::Fichier_INI_Lit(std::int16_t numero) {
  try {
    // The result is not needed: without the section the file is at its end, and the Eof tests
    // below leave the options and windows as they were.
    Section_Trouver(numero, "[CONFIG]");
    std::string dernier;
    if (!Eof(numero)) {
      dernier = Input(numero);
      option_general_ = dernier.empty() ? 0 : platform::vb::CLng(Variant(dernier));
    }
    if (!Eof(numero)) {
      dernier = Input(numero);
      valeur_conservee_ = dernier;
    }
    // If the section held only the option number, the second read has already taken the [FENETRE]
    // line, and a new search would run past the windows.
    if (Section(dernier) != "[FENETRE]") Section_Trouver(numero, "[FENETRE]");
    // If the file holds three windows and the table four, the fourth reads "[PARAMETRE]" as a
    // number. That raises an error, and the caller then rewrites the file at the new size.
    for (std::int32_t k = 1; k <= Nombre_fenetres() && !Eof(numero); ++k) {
      CLS_Fenetre& f = *fenetre(k);
      f.X(Nombre_Lu(numero));
      f.Y(Nombre_Lu(numero));
      f.Largeur(Nombre_Lu(numero));
      f.Hauteur(Nombre_Lu(numero));
      // CInt raises an error for a state beyond 16 bits, which also ends the reading.
      f.etat(platform::vb::CInt(Variant(Nombre_Lu(numero))));
    }
    Section_Trouver(numero, "[PARAMETRE]");
    // Emptied only at this point, so an error in an earlier section keeps the parameters in memory
    // for the save that follows.
    parametres_.clear();
    while (!Eof(numero)) {
      const std::string item = Input(numero);
      // The start of another section ends the list, so a parameter beginning with "[" would end it
      // as well.
      if (!item.empty() && item.front() == '[') break;
      parametres_ += item + kSeparateur;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// A number out of range becomes 0, for which Champ_Extrait returns an empty text.
std::string CLS_Programme::Parametre_Get(std::int32_t numero) const {
  return GESTDDE::Champ_Extrait(parametres_, Numero_Champ(numero), kSeparateur);
}

// Replaces one field and keeps its neighbours: with "a;b;c;", number 2 and "x", the parts "a;",
// "x;" and "c;" are joined. A short list is first lengthened with empty fields, so number 3 in an
// empty list gives ";;x;". A separator inside the value would create further fields.
void CLS_Programme::Parametre_Set(std::int32_t numero, const std::string& valeur) {
  const std::int16_t k = Numero_Champ(numero);
  if (k < 1) return;
  while (GESTDDE::Champ_Nombre(parametres_, kSeparateur) < k) parametres_ += kSeparateur;
  parametres_ = GESTDDE::Champ_Debut(parametres_, static_cast<std::int16_t>(k - 1), kSeparateur) + valeur +
                kSeparateur +
                GESTDDE::Champ_Suite(parametres_, static_cast<std::int16_t>(k + 1), kSeparateur);
}
