#include "recordsheet/saisie_nombre.h"

#include "catalogue/type_propriete.h"
#include "framework/gestwin.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/vb/strings.h"
#include "recordsheet/fiche.h"

namespace {

using platform::vb::Variant;

// The key filter's input types for whole numbers and for reals.
constexpr std::int16_t Saisie_Entier = 4;
constexpr std::int16_t Saisie_Reel = 10;

enum class Genre_Nombre { Aucun, Entier, Reel };

Genre_Nombre Genre(CLS_Bib_ouverture& bib, std::int16_t propriete) {
  if (!Propriete_Existe(bib, propriete)) return Genre_Nombre::Aucun;
  switch (bib.Propriete_type(propriete)) {
    case Type_Entier: case Type_Entier_Bis: case Type_Entier_Long: case Type_Entier_Court: return Genre_Nombre::Entier;
    case Type_Reel: case Type_Reel_Positif: return Genre_Nombre::Reel;
    default: return Genre_Nombre::Aucun;
  }
}

}  // namespace

void Saisie_Nombre_Filtre(CLS_Bib_ouverture& bib, platform::ui::Saisie& champ, std::int16_t& caractere) {
  const Genre_Nombre genre = Genre(bib, Tag_Numero(champ.Tag()));
  if (genre == Genre_Nombre::Aucun || caractere < ' ') return;
  const std::string texte = champ.Text();
  const std::int32_t debut = champ.SelStart();
  const std::int32_t longueur = champ.SelLength();
  if (caractere == '-') {
    const std::string reste = platform::vb::Left(texte, debut) + platform::vb::Mid(texte, debut + longueur + 1);
    if (debut != 0 || reste.find('-') != std::string::npos) caractere = 0;
    return;
  }
  auto position = static_cast<std::int16_t>(debut);
  auto selection = static_cast<std::int16_t>(longueur);
  GESTWIN::Saisie_Touche_Filtre(Variant(texte), caractere, position, selection,
                                genre == Genre_Nombre::Entier ? Saisie_Entier : Saisie_Reel, true);
}

bool Saisie_Nombre_Valide(CLS_Bib_ouverture& bib, std::int16_t propriete, const Variant& valeur) {
  if (Genre(bib, propriete) == Genre_Nombre::Aucun || !valeur.IsString()) return true;
  if (platform::vb::Trim(valeur.StringValue()).empty()) return true;
  if (GESTWIN::Valeur_Numerique(valeur).type() == platform::vb::VarType::Double) return true;
  platform::app::MsgBox("La valeur saisie n'est pas un nombre.", platform::app::Buttons::OK,
                        platform::app::Icon::Exclamation, platform::app::Identity().title);
  return false;
}
