// The save of a changed field or combo of a station, without a message: the département
// combo stores the département's number, a list combo its chosen value's code, a field its
// text. The store keeps the code unique itself.
#include "stations/fiche_mistrel.h"

#include "framework/gestdde.h"

namespace {

using platform::vb::Variant;

constexpr std::int16_t Propriete_Departement = 7;
constexpr std::int16_t Colonne_Numero = 0;
constexpr std::int16_t Colonne_Nom = 1;

}  // namespace

bool Fiche_Mistrel::Saisie_enregistre(CLS_Bib_ouverture& bib, platform::ui::Control& controle, std::int16_t& element) {
  const std::int16_t n = Tag_Numero(controle.Tag());
  if (!Propriete_Existe(bib, n)) return false;
  auto* combo = dynamic_cast<platform::ui::ComboBox*>(&controle);
  // A combo without a chosen entry has nothing to store.
  if (combo != nullptr && combo->ListIndex() < 0) return false;
  if (n == Propriete_Departement && combo != nullptr) {
    const std::string liste = bib.Propriete_affichage_format(n);
    const std::int16_t position =
        GESTDDE::Champ_Position(bib.QCM_Liste(Colonne_Nom, liste, ";"), combo->Text(), ";");
    const std::string numero =
        position > 0 ? GESTDDE::Champ_Extrait(bib.QCM_Liste(Colonne_Numero, liste, ";"), position, ";") : "";
    return Enregistrer(bib, element, n, Variant(numero), false);
  }
  const std::optional<Variant> valeur = Valeur_Controle(bib, controle, n);
  return valeur.has_value() && Champ_Enregistrer(bib, controle, element, n, *valeur);
}
