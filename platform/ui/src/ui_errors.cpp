/*
 * Raises the controls' run-time errors as exceptions, each pairing a fixed number with a French
 * description, so that callers need only name the failure. None of these functions returns.
 */
#include "ui_errors.h"

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/vb/error.h"

namespace platform::ui {
namespace detail {

// The only one that leaves the description to vb::Raise.
void RaiseInvalidCall() { vb::Raise(vb::kInvalidCall); }
void RaiseInvalidPropertyValue() { throw vb::Error(380, "Valeur de propriété non valide"); }
void RaiseIndexOutOfBounds() { throw vb::Error(35600, "Index hors limites"); }
void RaiseElementNotFound() { throw vb::Error(35601, "Élément introuvable"); }
void RaiseKeyNotUnique() { throw vb::Error(35602, "La clé n'est pas unique dans la collection"); }
void RaiseImageListNotEmpty() {
  throw vb::Error(35611, "Propriété en lecture seule tant que la liste contient des images");
}

// For name "Saisie1" and index 3 the text reads "L'élément 3 du groupe de contrôles 'Saisie1'
// n'existe pas".
void RaiseNoSuchArrayElement(const std::string& name, std::int16_t index) {
  throw vb::Error(340, "L'élément " + std::to_string(index) + " du groupe de contrôles '" +
                           name + "' n'existe pas");
}

void RaiseArrayElementExists(const std::string& name, std::int16_t index) {
  throw vb::Error(360, "L'élément " + std::to_string(index) + " du groupe de contrôles '" +
                           name + "' est déjà chargé");
}

}  // namespace detail

void Form::RaiseNotFound(const std::string& name) {
  throw vb::Error(730, "Le contrôle '" + name + "' est introuvable");
}

}  // namespace platform::ui
