/*
 * Takes over the sheet's controls and supplies the tag-to-number conversion and the range check on
 * property numbers.
 */
#include "recordsheet/fiche.h"

#include "framework/numero_texte.h"
#include "platform/vb/conversion.h"

#include <utility>

Fiche::Fiche(Fiche_Controles controles) : c_(std::move(controles)) {}

Fiche::~Fiche() = default;

std::int16_t Tag_Numero(const std::string& tag) { return Numero(tag); }

bool Propriete_Existe(CLS_Bib_ouverture& bib, std::int16_t n) { return n >= 1 && n <= bib.Propriete_Nombre(); }

