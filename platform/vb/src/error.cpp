/*
 * Gives error numbers their French messages and throws them as Error, the exception by which the
 * conversions and date functions report failure.
 */
#include "platform/vb/error.h"

#include <map>

namespace platform::vb {

std::string ErrorDescription(int number) {
  // Built on the first call and shared by later ones. A number missing from the table is still
  // valid and gets the general message below.
  static const std::map<int, std::string> descriptions = {
      {5, "Argument ou appel de procédure incorrect"},
      {6, "Dépassement de capacité"},
      {7, "Mémoire insuffisante"},
      {9, "L'indice n'appartient pas à la sélection"},
      {11, "Division par zéro"},
      {13, "Type incompatible"},
      {52, "Nom ou numéro de fichier incorrect"},
      {53, "Fichier introuvable"},
      {54, "Mode d'accès au fichier incorrect"},
      {55, "Fichier déjà ouvert"},
      {57, "Erreur d'entrée/sortie sur périphérique"},
      {58, "Ce fichier existe déjà"},
      {61, "Disque plein"},
      {62, "L'entrée dépasse la fin de fichier"},
      {63, "Numéro d'enregistrement incorrect"},
      {64, "Nom de fichier incorrect"},
      {67, "Trop de fichiers"},
      {68, "Périphérique non disponible"},
      {70, "Permission refusée"},
      {71, "Disque non prêt"},
      {75, "Erreur d'accès au chemin/fichier"},
      {76, "Chemin d'accès introuvable"},
      {94, "Utilisation incorrecte de Null"},
  };
  const auto found = descriptions.find(number);
  return found != descriptions.end() ? found->second
                                     : "Erreur définie par l'application ou par l'objet";
}

Error::Error(int number) : Error(number, ErrorDescription(number)) {}

// Takes the caller's own text in place of the table's; the constructor above comes through here as
// well.
Error::Error(int number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

// Does not return, and callers rely on it: NumberOf reads its optional right after the check that
// raises.
void Raise(int number) { throw Error(number); }

}  // namespace platform::vb
