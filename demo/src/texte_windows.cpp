/*
 * Opens the file for output through the file service, prints the lines in order and closes it; a
 * file number of 0 ends the call with nothing written.
 */
#include "texte_windows.h"

#include "framework/gestfich.h"
#include "platform/files/file_table.h"
#include "platform/files/sequential.h"

namespace demo {

bool Texte_Ecrire(const std::string& fichier, const std::vector<std::string>& lignes) {
  const std::int16_t numero = GESTFICH::Fichier_Ouvre(fichier, GESTFICH::Sortie, 0, false);
  if (numero == 0) return false;
  for (const std::string& ligne : lignes) platform::files::Print(numero, {ligne});
  platform::files::Close(numero);
  return true;
}

}  // namespace demo
