// Whole tables of another store replaced by this store's, element codes kept.

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/operateur_liste.h"
#include "catalogue/type_propriete.h"
#include "framework/gestfich.h"
#include "framework/gestwin_barre_etat.h"
#include "catalogue/liste_codes.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/files/file_system.h"
#include "platform/ui/screen.h"
#include "platform/vb/conversion.h"
#include "table_donnees.h"
#include "valeurs.h"

#include <algorithm>
#include <optional>

namespace {

// Replaces the tables picked by a bit mask, one table per round. This store loads the properties
// and element codes of a table, the target loads the table of the same number, and the two must
// prove compatible. The target's data file is then closed and deleted, and its elements are
// created afresh and filled property by property. Each store has one current table that the later
// calls of the round work on, so both loads must come first. The family file is copied once, after
// the loop.
void Progression(const std::string& texte) { GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Progression, texte); }

// Lets a detail link fill a family link and the reverse, although their type numbers differ.
bool Liens(std::int32_t a, std::int32_t b) {
  return (a == Type_Lien_Detail && b == Type_Lien_Famille) || (a == Type_Lien_Famille && b == Type_Lien_Detail);
}

}  // namespace

void CLS_Bib_ouverture::Fichier_Donnees_Ferme() { table_->Fermer(); }

void CLS_Bib_ouverture::Fichier_Designation_interne(std::string& designation) const {
  designation = chemin_tempo_ + prefixe_;
}

bool CLS_Bib_ouverture::Table_deplace(CLS_Bib_ouverture& cible, std::int16_t, std::int16_t& masque) {
  return platform::app::Procedure(false, [&]() -> bool {
    std::optional<platform::ui::Screen::HourglassPointer> sablier(std::in_place);
    for (std::int16_t t = 1; t <= 8; ++t) {
      // Bit t - 1 stands for table t: a mask of 5, binary 101, takes tables 1 and 3.
      if ((masque & (1 << (t - 1))) == 0) continue;
      std::int16_t numero = t;
      if (!Fichier_Propriete_charge("", numero)) continue;
      const std::string liste = Element_Liste_Retourne(1, ";", 1, std::int16_t{0}, Operateur_Superieur, 0, {}, 0);
      std::int16_t numero_cible = t;
      std::int16_t n = 0;
      if (!cible.Fichier_Propriete_charge("", numero_cible) || !Tables_Compatibles(cible, n)) {
        // The hourglass is let go while the message waits for an answer, then taken again. The
        // target's file has not been touched yet, so a refused table keeps its contents.
        sablier.reset();
        platform::app::MsgBox("Les éléments d'une table à échanger sont incompatibles.");
        sablier.emplace();
        continue;
      }
      // Must stay ahead of the deletion: an empty source table leaves the target's one as it was.
      if (liste.empty()) continue;
      Progression("1 Transfert Table" + platform::vb::Str(t));
      cible.Fichier_Donnees_Ferme();
      // A table still waiting in memory would be written back over the file deleted below.
      cible.table_->Attendus_Ecrire();
      std::string designation;
      cible.Fichier_Designation_interne(designation);
      const std::string donnees = designation + "DON" + std::to_string(t) + ".CNC";
      if (!GESTFICH::Fichier_Existe(donnees).empty()) platform::files::Kill(donnees);
      cible.Table_Oublier();
      const std::vector<std::string> codes = liste_codes::Champs(liste);
      for (std::size_t k = 0; k < codes.size(); ++k) {
        // The loop covers 0 to 90 percent: with 4 codes, the second shows 22 and the last 67.
        if (k > 0) Progression(std::to_string(90 * k / codes.size()));
        std::int32_t enregistrement = 0;
        Element_Charge(0, platform::vb::Val(codes[k]), enregistrement);
        if (enregistrement == 0) continue;
        std::int32_t nouveau = 0;
        platform::ui::Node* aucun = nullptr;
        Table_Donnees::Groupe groupe(*cible.table_);
        const double code = valeurs::Nombre(cible.Element_nouveau(std::int16_t{0}, nullptr, aucun, nouveau));
        if (code <= 0) continue;
        for (std::int16_t p = 1; p <= n; ++p) {
          if (Propriete_type(p) != cible.Propriete_type(p) && !Liens(Propriete_type(p), cible.Propriete_type(p))) continue;
          platform::vb::Variant valeur = Valeur_Transferable(enregistrement, p);
          cible.Element_Sauve(code, p, valeur, nullptr, nouveau);
        }
        // Reached once the element's properties have gone through; the group spans one element,
        // not the table.
        groupe.Terminer();
      }
      Progression("100");
    }
    // Outside the loop, so even a mask of 0 replaces the target's family file.
    platform::files::FileCopy(Familles_Chemin(), cible.Familles_Chemin(), platform::files::Durability::Working);
    Progression("");
    return true;
  });
}
