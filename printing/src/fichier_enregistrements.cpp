#include "fichier_enregistrements.h"

#include "framework/gestfich.h"
#include "platform/files/binary_access.h"
#include "platform/files/file_table.h"

namespace impression {

namespace {
constexpr auto kLongueur = static_cast<std::int64_t>(Enregistrement_Impression::kLongueur);
}

std::int32_t Nombre_Enregistrements(std::int16_t fichier) {
  return static_cast<std::int32_t>(platform::files::LOF(fichier) / kLongueur);
}

Enregistrement_Impression Enregistrement_Lire(std::int16_t fichier, std::int32_t numero) {
  if (numero < 1 || numero > Nombre_Enregistrements(fichier)) return {};
  return Enregistrement_Impression::Depuis_Octets(
      platform::files::GetBytes(fichier, numero, Enregistrement_Impression::kLongueur));
}

void Enregistrement_Ecrire(std::int16_t fichier, std::int32_t numero, const Enregistrement_Impression& e) {
  platform::files::PutBytes(fichier, numero, e.Octets());
}

std::int16_t Fichier_Enregistrements_Ouvrir(const std::string& chemin) {
  return GESTFICH::Fichier_Ouvre(chemin, GESTFICH::Aleatoire, Enregistrement_Impression::kLongueur, false);
}

}  // namespace impression
