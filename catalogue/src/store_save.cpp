// Saving a catalogue into its container, and making a catalogue from another one.

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/parametre_catalogue.h"
#include "framework/cls_fichier_sequentiel.h"
#include "framework/gestfich.h"
#include "framework/gestfich_conteneur.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/files/file_system.h"
#include "platform/files/listing.h"
#include "platform/vb/strings.h"
#include "table_donnees.h"
#include "valeurs.h"

#include <exception>

bool CLS_Bib_ouverture::Fichier_base_enregistre(const std::string& fichier, std::int16_t) {
  // Working files gone would save a catalogue that lost its changes, or some of its tables.
  if (!Fichiers_Presents()) return false;
  const Tenus_Lus_Une_Fois tenus(*this);
  try {
    const std::string cible = fichier.empty() ? chemin_stockage_ : fichier;
    // The counters go into the parameters, and the current table's moves on as a search for
    // the next code moves it; a full table has no code to give, and is not asked for one.
    Compteurs_Enregistrer();
    if (Codes_Libres() > 0) Prochain_Numero(0, 0, false);
    if (parametres_) {
      if (dialecte_.parametre_8_a_l_enregistrement != 0) {
        Parametrage_Set(Parametre_Libelle_Detail, dialecte_.parametre_8_a_l_enregistrement, 0);
      }
      if (!parametres_->Enregistrer()) return false;
    }
    table_->Fermer();
    // A container without its definition could never be opened again.
    if (!Fichiers_Presents()) return false;

    // The working files are packed where they stand, each under the name the library
    // code gives it: nothing is staged in the shared folder.
    std::vector<GESTFICH::Membre_Conteneur> membres;
    const std::size_t longueur_prefixe = platform::vb::Len(prefixe_);
    for (const std::string& nom : Fichiers_Catalogue()) {
      const std::string suffixe = platform::vb::Mid(nom, longueur_prefixe + 1);
      membres.push_back({chemin_tempo_ + nom,
                         code_bibliotheque_ + platform::vb::Left(suffixe, platform::vb::Len(suffixe) - 3) + "CNC"});
    }
    std::string commentaire = code_bibliotheque_ + "\t" +
                              (parametres_ ? valeurs::Texte(Parametrage_get(Parametre_Titre, 0)) : "") + "\t";
    return GESTFICH::Fichier_Conteneur_Ecrit(membres, cible, commentaire, 1.1f) > 0;
  } catch (const std::exception& erreur) {
    platform::app::MsgBox(erreur.what());
    return false;
  }
}

bool CLS_Bib_ouverture::Fichier_base_Initialise(const std::string& standard, const std::string& nouveau,
                                                const std::string& titre, bool garder_chemises,
                                                std::int16_t masque_tables,
                                                const std::string& proprietes_cachees) {
  return platform::app::Procedure(false, [&]() -> bool {
    if (!code_bibliotheque_.empty()) {
      platform::app::MsgBox("Err : Cls_bib_ouverture / Fichier_base_Initialise / CP 01 : Base déjà ouverte");
      return false;
    }
    if (!GESTFICH::Fichier_Existe(standard).empty()) platform::files::FileCopy(standard, nouveau);
    std::string fichier = nouveau;
    if (!Fichier_base_ouvre(fichier, "", false)) return false;

    table_->Fermer();
    table_->Oublier();
    const std::size_t longueur_prefixe = platform::vb::Len(prefixe_);
    for (const std::string& nom : Fichiers_Travail("DON?.CNC")) {
      const std::string chiffre = platform::vb::Mid(nom, longueur_prefixe + 4, 1);
      if (chiffre < "0" || chiffre > "7") continue;
      if ((masque_tables & (1 << (chiffre[0] - '0'))) != 0) platform::files::Kill(chemin_tempo_ + nom);
    }
    if (!garder_chemises) {
      const std::string chemises = Chemin_Travail("CHE.CNC");
      if (!GESTFICH::Fichier_Existe(chemises).empty()) platform::files::Kill(chemises);
    }
    if (titre != "RIEN") Parametrage_Set(Parametre_Titre, titre, 0);
    Parametrage_Set(Parametre_Proprietes_Cachees, proprietes_cachees, 0);

    const bool enregistre = Fichier_base_enregistre("");
    Fichier_base_ferme();
    return enregistre;
  });
}
