#pragma once
// Field strings and path names: texts of fields, each followed by a one-character
// separator (";" as a rule, "|" inside catalogue properties, TAB in container comments).
// Fields are numbered from 1; a missing field is "" and a missing position 0.

#include <cstdint>
#include <string>

namespace GESTDDE {

std::string Champ_Extrait(const std::string& texte, std::int16_t k, const std::string& separateur);
std::int16_t Champ_Nombre(const std::string& texte, const std::string& separateur);
std::string Champ_Debut(const std::string& texte, std::int16_t k, const std::string& separateur);
std::string Champ_Suite(const std::string& texte, std::int16_t k, const std::string& separateur);
std::int16_t Champ_Position(const std::string& liste, const std::string& valeur,
                            const std::string& separateur);
std::string Liste_Retire(const std::string& liste, const std::string& valeur,
                         const std::string& separateur);

std::string Fichier_Nom(const std::string& chemin);
std::string Fichier_Repertoire(const std::string& chemin);
bool Repertoire_Creer(const std::string& dossier);

}  // namespace GESTDDE

namespace GESTDDE {

// The last item of a list, with its separator: "A;B;C" and "A;B;C;" give "C;", an empty
// list the separator alone.
std::string Liste_dernier_element(const std::string& liste, const std::string& separateur);

}  // namespace GESTDDE
