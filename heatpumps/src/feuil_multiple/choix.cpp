// The property and operation choices: the property combo offers the properties with the help
// option whose type the multiple edit can apply; its choice fills the operation combo with
// the operations of that type, or with the texts of a list property's value list.
#include "heatpumps/feuil_multiple.h"

#include "catalogue/type_propriete.h"
#include "framework/gestdde.h"
#include "platform/app/interaction.h"
#include "platform/vb/conversion.h"
#include "recordsheet/fiche.h"

#include <exception>

namespace {

using platform::vb::Variant;

constexpr std::int32_t kOption_Aide = 1;

bool Numerique(std::int32_t type) { return type == Type_Entier || type == Type_Reel || type == Type_Reel_Positif; }

// Dates (9) and the other stored types are not offered: no operation applies to them.
bool Applicable(std::int32_t type) { return Numerique(type) || type == Type_Texte || type == Type_Code_Liste; }

const char* const kOperations_Nombre[] = {"Egale à", "Diminuer en pourcentage de", "Augmenter en pourcentage de",
                                          "Modifier uniquement les valeurs non-nulles",
                                          "Modifier uniquement les valeurs nulles"};
const char* const kOperations_Texte[] = {"Egale à", "Modifier uniquement les valeurs non-nulles",
                                         "Modifier uniquement les valeurs nulles"};

}  // namespace

std::vector<std::int16_t> Feuil_multiple::Proprietes_Offertes() const {
  std::vector<std::int16_t> offertes;
  // Property 1 is the element's code, which no two elements share: it is never offered.
  for (std::int16_t p = 2; p <= Bib_Multiple->Propriete_Nombre(); ++p) {
    if (Bib_Multiple->Propriete_Option_general_test(p, kOption_Aide) && Applicable(Bib_Multiple->Propriete_type(p))) {
      offertes.push_back(p);
    }
  }
  return offertes;
}

void Feuil_multiple::Focus(platform::ui::Control& controle) {
  // A control that cannot take the focus yet (the dialog not shown) is left.
  try {
    if (controle.CanTakeFocus()) controle.SetFocus();
  } catch (const std::exception&) {
  }
}

void Feuil_multiple::rech_Combo_Change(std::int16_t Index) {
  if (Index == 0) {
    Propriete_Choisie();
  } else {
    Operation_Choisie();
  }
}

void Feuil_multiple::rech_Combo_Click(std::int16_t Index) { rech_Combo_Change(Index); }

void Feuil_multiple::Propriete_Choisie() {
  platform::ui::ComboBox& proprietes = rech_Combo(0);
  platform::ui::ComboBox& operations = rech_Combo(1);
  const std::vector<std::int16_t> offertes = Proprietes_Offertes();
  const std::int16_t k = proprietes.ListIndex();
  if (k >= 0 && static_cast<std::size_t>(k) < offertes.size()) {
    proprietes.Tag(platform::vb::Str(Variant(offertes[static_cast<std::size_t>(k)])));
  }
  operations.Clear();
  rech_ss(1).Intitule("et véfirie le critère ");
  const std::int16_t p = Tag_Numero(proprietes.Tag());
  const std::int32_t type = Bib_Multiple->Propriete_type(p);
  if (Numerique(type)) {
    for (const char* operation : kOperations_Nombre) operations.AddItem(operation);
    rech_ss(2).Visible(true);
  } else if (type == Type_Texte) {
    for (const char* operation : kOperations_Texte) operations.AddItem(operation);
    rech_ss(2).Visible(true);
  } else if (type == Type_Code_Liste) {
    for (std::string textes = Bib_Multiple->QCM_charge(Bib_Multiple->Propriete_affichage_format(p), 1, ";");
         !textes.empty(); textes = GESTDDE::Champ_Suite(textes, 2, ";")) {
      operations.AddItem(GESTDDE::Champ_Extrait(textes, 1, ";"));
    }
    rech_ss(1).Intitule("dont la propriété à la valeur ");
    rech_ss(2).Visible(false);
  } else {
    platform::app::MsgBox("Err : Principale / Rech_combo / CP01");
  }
  if (operations.ListCount() > 0) operations.ListIndex(0);
  if (operations.Visible()) Focus(operations);
}

void Feuil_multiple::Operation_Choisie() {
  platform::ui::ComboBox& operations = rech_Combo(1);
  platform::ui::Saisie& valeur = rech_ss(2);
  if (valeur.Visible()) valeur.Enabled(true);
  const std::int32_t type = Bib_Multiple->Propriete_type(Tag_Numero(rech_Combo(0).Tag()));
  const std::int16_t k = operations.ListIndex();
  if (Numerique(type) || type == Type_Texte) {
    if (Numerique(type) && (k < 0 || k > 7)) {
      platform::app::MsgBox("Err : Principale / Rech_combo / CP02");
    } else if (type == Type_Texte && (k < 0 || k > 2)) {
      platform::app::MsgBox("Err : Principale / Rech_combo / CP03");
    } else {
      operations.Tag(platform::vb::Str(Variant(k)));
    }
  } else if (type != Type_Code_Liste) {
    platform::app::MsgBox("Err : Principale / Rech_combo / CP01");
  }
  if (valeur.Visible()) Focus(valeur);
}
