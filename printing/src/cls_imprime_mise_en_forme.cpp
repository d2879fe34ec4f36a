// The layout part of a job: placeholders "##<N>##" filled in, unused records blanked.

#include "printing/cls_imprime.h"

#include "fichier_enregistrements.h"
#include "platform/app/program_identity.h"
#include "platform/vb/strings.h"
#include "printing/objet_etude.h"

namespace {

std::string Marque(std::int32_t numero) { return "##" + std::to_string(numero) + "##"; }

// The number written right after "##": its digits among the next four characters.
std::int32_t Numero_Marque(const std::string& suite) {
  // Four characters at most are read, so the number stays within 9999 and cannot overflow. Reading
  // stops at the first non-digit: "20## " gives 20. With no digit at all the result is 0.
  std::int32_t numero = 0;
  for (const char c : platform::vb::Left(suite, 4)) {
    if (c < '0' || c > '9') break;
    numero = numero * 10 + (c - '0');
  }
  return numero;
}

}  // namespace

std::string CLS_Imprime::Champ_valeur(std::int32_t numero, const Objet_Etude* etude) const {
  const std::string& programme = platform::app::Identity().title;
  if (etude == nullptr) {
    if (numero == 20) return programme;
    if (numero == 23) return "STANDARD";
    return Marque(numero);
  }
  // With a study, the high numbers come out blank, whereas without one they keep their marker.
  if (numero >= 70) return "";
  // From 30 to 69 the tens choose the first argument and the units the field: 41 reads entry 4 + 2
  // = 6 with kChamps[1] = 1. Units above 3 have no field, so the marker stays visible.
  if (numero >= 30) {
    constexpr std::int32_t kChamps[] = {3, 1, 4, 5};
    const std::int32_t unites = numero % 10;
    if (unites > 3) return Marque(numero);
    return etude->Administratives_Get_valeur(numero / 10 + 2, kChamps[unites]);
  }
  switch (numero) {
    case 20: {
      const std::string titre = etude->titre();
      return titre.empty() ? programme : titre;
    }
    case 21:
      return etude->Administratives_Get_valeur(1);
    case 22:
      return etude->Administratives_Get_valeur(2);
    case 23:
      return etude->nom();
    default:
      return Marque(numero);
  }
}

std::string CLS_Imprime::Texte_Rempli(const std::string& texte, const Objet_Etude* etude) const {
  std::string reste = platform::vb::RTrim(texte);
  std::string resultat;
  // InStr counts from 1 and gives 0 when nothing is found. Values go to resultat and are not
  // searched again, so a "##" inside a value is not expanded.
  for (std::size_t debut = platform::vb::InStr(reste, "##"); debut != 0; debut = platform::vb::InStr(reste, "##")) {
    const std::int32_t numero = Numero_Marque(platform::vb::Mid(reste, debut + 2));
    resultat += platform::vb::Left(reste, debut - 1) + Champ_valeur(numero, etude);
    // In "Le ##20## ok" the marker starts at 4 and is 6 long, so the search resumes at 10. At
    // least five characters go each time, which ends the loop.
    reste = platform::vb::Mid(reste, debut + platform::vb::Len(Marque(numero)));
  }
  resultat += reste;
  return Texte_Largeur_Fixe(resultat, Enregistrement_Impression::kLargeur_Texte);
}

std::int32_t CLS_Imprime::Mise_en_Forme_prepare(std::int16_t fichier, bool sections, const Objet_Etude* etude) {
  const std::int32_t n = impression::Nombre_Enregistrements(fichier);
  // Without sections one separator counts as already met, so the filled part ends at the second
  // separator instead of the third.
  std::int32_t separateurs = sections ? 0 : 1;
  // Records 1 and 2 are neither filled nor blanked, and a file shorter than that returns its own
  // count.
  std::int32_t dernier = std::min<std::int32_t>(n, 2);
  for (std::int32_t numero = 3; separateurs < 3 && numero <= n; ++numero) {
    Enregistrement_Impression e = impression::Enregistrement_Lire(fichier, numero);
    if (e.Separateur()) {
      ++separateurs;
    } else if (e.Nature != Nature_Saut) {
      e.Texte = Texte_Rempli(e.Texte, etude);
      impression::Enregistrement_Ecrire(fichier, numero, e);
    }
    dernier = numero;
  }
  Enregistrement_Impression vide;
  vide.Texte = platform::vb::Space(Enregistrement_Impression::kLargeur_Texte);
  // The file keeps its length, so its record count no longer tells where the layout ends; the
  // returned number does, closing separator included.
  for (std::int32_t numero = dernier + 1; numero <= n; ++numero) impression::Enregistrement_Ecrire(fichier, numero, vide);
  return dernier;
}
