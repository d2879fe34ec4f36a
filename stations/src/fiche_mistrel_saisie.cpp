// The save of a changed field or combo of a station: the département combo stores the
// département's number, a list combo its chosen value's code, a field its text. The store
// keeps the code unique itself; a value it gave another one is told on the status bar.
#include "stations/fiche_mistrel.h"

#include "framework/gestdde.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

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
  if (!valeur.has_value() || !Champ_Enregistrer(bib, controle, element, n, *valeur)) return false;
  // The store gives a value in use another one: the field shows it, the status bar says why.
  if (auto* champ = dynamic_cast<platform::ui::Saisie*>(&controle)) {
    Valeur_Remplacee_Signaler(bib, n, platform::vb::CStr(*valeur), champ->Text());
  }
  return true;
}

void Fiche_Mistrel::Valeur_Remplacee_Signaler(CLS_Bib_ouverture& bib, std::int16_t propriete, const std::string& tape,
                                              const std::string& enregistree) {
  const std::string tapee = platform::vb::Trim(tape);
  const std::string gardee = platform::vb::Trim(enregistree);
  if (bib.Propriete_formule(propriete) != "UNIQUE" || gardee == tapee) return;
  GESTWIN::Barre_Etat_Message(c_.fenetre, GESTWIN::Alerte,
                              "La valeur '" + tapee + "' de la propriété '" + bib.Propriete_designation(propriete) +
                                  "' est déjà utilisée : la valeur '" + gardee + "' a été enregistrée.");
}
