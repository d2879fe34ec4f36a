// Making an empty catalogue from a definition file, and converting the table files of the
// open catalogue to the definition of another one.

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/parametre_catalogue.h"
#include "catalogue/type_propriete.h"
#include "champ_stockage.h"
#include "framework/gestdde.h"
#include "framework/gestfich.h"
#include "framework/gestfich_conteneur.h"
#include "framework/gestwin.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_system.h"
#include "platform/ui/screen.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "table_donnees.h"
#include "valeurs.h"

#include <exception>

namespace {

using platform::app::Answer;
using platform::app::Buttons;
using platform::app::Icon;
using platform::app::MsgBox;
using platform::vb::Variant;

}  // namespace

// Builds the working files under the temporary folder first (the definition and an empty
// "CHE.CNC"), loads them as an opened catalogue would be, then saves that into `fichier` and
// closes. The result is that of the save; any refusal before it returns false.
bool CLS_Bib_ouverture::Fichier_base_Creer(const std::string& fichier, const std::string& code,
                                           const std::string& fichier_definition) {
  return platform::app::Procedure(false, [&]() -> bool {
    const platform::app::ProgramIdentity& programme = platform::app::Identity();
    // The code names files of the shared folder, as at the opening.
    if (code.empty() || !Code_Bibliotheque_Sur(code)) {
      GESTFICH::Conteneur_Refus_Afficher();
      return false;
    }
    code_bibliotheque_ = code;
    if (!GESTFICH::Fichier_Existe(fichier).empty()) platform::files::Kill(fichier);
    chemin_stockage_ = fichier;
    chemin_tempo_ = programme.temp_folder;
    const std::string nom = GESTDDE::Fichier_Nom(fichier);
    // InStr counts from 1 and gives 0 when there is no point: "ESSAI.BIB" gives 6, so the base is
    // "~ESSAI". The name is cut at its first point, not its last.
    const std::size_t point = platform::vb::InStr(nom, ".");
    const std::string base = "~" + (point > 0 ? platform::vb::Left(nom, point - 1) : nom);
    if (code_bibliotheque_ == base) {
      MsgBox("Err : Cls_bib_ouverture / Fichier_base_Creer / CP01");
      return false;
    }
    if (!Prefixe_Choisir(base, "Fichier_base_Creer")) return false;
    if (!Prefixe_Nettoyer("Fichier_base_Creer")) return false;

    const std::string definition = chemin_tempo_ + code_bibliotheque_ + "DEF.CNC";
    // A definition already at that place is used as it is; only a missing one is copied, from the
    // given file or, when none is given, from the settings folder.
    if (GESTFICH::Fichier_Existe(definition).empty()) {
      const std::string source =
          fichier_definition.empty() ? programme.settings_folder + code_bibliotheque_ + "_DEF.DAT" : fichier_definition;
      if (GESTFICH::Fichier_Existe(source).empty()) {
        MsgBox("Err : CLS_Bib_ouverture / fichier_base_Creer / CP02 / Définition base manquante");
        return false;
      }
      platform::files::FileCopy(source, definition);
    }
    {
      // Committed with nothing written: the file exists but is empty.
      platform::files::WholeFileWriter chemises(chemin_tempo_ + code_bibliotheque_ + "CHE.CNC");
      chemises.Commit();
    }
    if (!Fichiers_Code_Renommer("Fichier_base_Creer")) return false;

    Parametrage_Charger();
    // An empty name with number 0 asks Definition_Charger for the first table that has both a
    // number and a name, and `table` receives its number.
    std::int16_t table = 0;
    Fichier_Propriete_charge("", table);
    const auto nul = [&](std::int16_t numero) { return valeurs::Nombre(Parametrage_get(numero, 0)) == 0; };
    // The defaults are set only when all four are 0. A single non-zero value means the definition
    // has chosen its labels, and then the zeros among the others are kept too.
    if (nul(Parametre_Libelle_Liste) && nul(Parametre_Libelle_1) && nul(Parametre_Libelle_2) &&
        nul(Parametre_Libelle_Detail)) {
      Parametrage_Set(Parametre_Libelle_Liste, std::int16_t{0}, 0);
      Parametrage_Set(Parametre_Libelle_1, std::int16_t{2}, 0);
      Parametrage_Set(Parametre_Libelle_2, std::int16_t{3}, 0);
      Parametrage_Set(Parametre_Libelle_Detail, std::int16_t{2}, 0);
    }
    const bool enregistre = Fichier_base_enregistre("");
    Fichier_base_ferme();
    return enregistre;
  });
}

// Opens the source as a second store and goes through the tables by number, each loaded in both
// stores so that the old and new layouts can be read side by side. Table_Convertir rewrites the
// records, and the source's definition replaces this one at the end.
bool CLS_Bib_ouverture::Fichier_base_definition_init(const std::string& source) {
  return platform::app::Procedure(false, [&]() -> bool {
    if (GESTFICH::Fichier_Existe(source).empty()) {
      MsgBox("La base source qui contient le nouveau paramètrage est inacessible...\rL'initialisation est annulée.",
             Buttons::OK, Icon::Stop);
      return false;
    }
    CLS_Bib_ouverture autre(dialecte_);
    std::string fichier_source = source;
    if (!autre.Fichier_base_ouvre(fichier_source, code_bibliotheque_, false)) return false;

    const platform::ui::Screen::HourglassPointer sablier;
    bool complete = true;
    table_->Attendus_Ecrire();  // the tables are found by their files
    // Tables are numbered without gaps from 1: with "DON1" and "DON2" alone, the loop ends at 3
    // and `complete` stays true.
    for (std::int16_t t = 1; t <= 9 && complete; ++t) {
      if (GESTFICH::Fichier_Existe(Chemin_Travail("DON" + std::to_string(t) + ".CNC")).empty()) break;
      std::int16_t numero = t;
      std::int16_t numero_source = t;
      if (!Fichier_Propriete_charge("", numero) || !autre.Fichier_Propriete_charge("", numero_source)) break;
      // Tested before this table is rewritten: the first two properties must keep their types.
      if (Propriete_type(1) != autre.Propriete_type(1) || Propriete_type(2) != autre.Propriete_type(2)) {
        MsgBox("La base à mettre à jour est incompatible avec celle précisée.\rL'initialisation est annulée.");
        complete = false;
        break;
      }
      // Only a loss of properties is asked about: going from 12 to 9 announces 3, while gaining
      // some goes on without a question.
      if (nombre_proprietes_ > autre.Propriete_Nombre() &&
          MsgBox("La mise à jour de la base supprimera" + std::to_string(nombre_proprietes_ - autre.Propriete_Nombre()) +
                     " champ(s)...\rVoulez-vous continuer la mise à jour ?",
                 Buttons::YesNo, Icon::Question) == Answer::No) {
        complete = false;
        break;
      }
      if (!Table_Convertir(autre, t)) {
        complete = false;
        break;
      }
    }
    // Last, because each turn of the loop loads this store's old layout from its definition file
    // to read the old records. A stopped conversion leaves that file as it was.
    if (complete) platform::files::FileCopy(autre.Definition_Chemin(), Definition_Chemin());
    // Loads the first named table again, so that the layout in memory follows the definition file
    // now in place.
    std::int16_t premiere = 0;
    Fichier_Propriete_charge("", premiere);
    GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Progression, "0");
    return complete;
  });
}

// Rewrites the records of table t (loaded in both stores) in the layout of the other store.
bool CLS_Bib_ouverture::Table_Convertir(CLS_Bib_ouverture& autre, std::int16_t t) {
  // Properties are matched by number alone, not by name: old property 4 fills new property 4
  // whatever either is called. The new table is put together whole in memory before its file is
  // touched, since the old records are read from it up to the last one.
  if (!Table_Ouvrir()) return false;
  const std::string nouveau = Chemin_Travail("DON" + std::to_string(t) + ".000");
  const std::int32_t nombre = Nombre_Enregistrements();
  // Property 0 stands for the whole record, so this is the length of a new record.
  const std::int32_t longueur_nouvelle = autre.Propriete_position_largeur(0);
  std::string contenu;
  contenu.reserve(static_cast<std::size_t>(nombre) * static_cast<std::size_t>(std::max(longueur_nouvelle, 0)));
  bool stocke = false;
  for (std::int32_t n = 1; n <= nombre; ++n) {
    // Starting from spaces leaves blank any byte that no field fills.
    std::string enregistrement(static_cast<std::size_t>(std::max(longueur_nouvelle, 0)), ' ');
    for (std::int32_t i = 1; i <= autre.Propriete_Nombre(); ++i) {
      const auto p = static_cast<std::int16_t>(i);
      const std::int32_t type = autre.Propriete_type(p);
      const std::int32_t largeur = autre.Propriete_position_largeur(p);
      // A property the old table does not have starts from an empty value.
      const Variant ancienne = p <= nombre_proprietes_ ? Champ_Lire(n, p, stocke) : Variant();
      std::string octets;
      if (type == Type_Texte || type == Type_Image) {
        octets = champ_stockage::Encoder(type, largeur, valeurs::Texte(ancienne), dialecte_);
      } else if (type == Type_Date) {
        const bool date = p <= nombre_proprietes_ && Propriete_type(p) == Type_Date;
        // A date that was already one keeps its stored bytes without being decoded, 10 at most: a
        // new width of 12 leaves two spaces after them. Any other old type gives date 0.
        octets = date ? table_->Lire(Position_Champ(n, p), static_cast<std::size_t>(std::min(largeur, 10)))
                      : champ_stockage::Encoder(type, largeur, Variant::Date(0), dialecte_);
      } else if (champ_stockage::Octets_Type(type, largeur, dialecte_) > 0) {
        // Brings the numeric types down to three conversions: the two real types keep their own,
        // long integers and family links go through the long integer, and every other sized type
        // through the short one.
        std::int32_t conversion = type == Type_Reel || type == Type_Reel_Positif ? type
                                  : type == Type_Entier_Long || type == Type_Lien_Famille ? Type_Entier_Long
                                                                                          : Type_Entier;
        octets = champ_stockage::Encoder(type, largeur, GESTWIN::Type_Conversion_valide(ancienne, conversion), dialecte_);
      } else {
        MsgBox("Err : Cls_bib_ouverture / Element_sauve / CP01");
      }
      // Takes out as many bytes as it puts in, so a field that lies inside the record leaves its
      // length unchanged.
      enregistrement.replace(static_cast<std::size_t>(autre.Debut_Champ(p)), octets.size(), octets);
    }
    contenu += enregistrement;
    // Whole percent: record 3 of 8 shows 37. The loop does not run for an empty table, so `nombre`
    // is not 0 here.
    GESTWIN::Barre_Etat_Message(nullptr, GESTWIN::Progression,
                                std::to_string(100 * n / nombre));
  }
  // The last old record has been read, so the table can be closed before its file is overwritten.
  // The new content is first committed to "DON" + t + ".000", then copied over the table, and only
  // then is that file deleted.
  table_->Fermer();
  {
    platform::files::WholeFileWriter fichier(nouveau);
    fichier.Write(contenu);
    fichier.Commit();
  }
  platform::files::FileCopy(nouveau, table_->Chemin());
  platform::files::Kill(nouveau);
  table_->Oublier();
  return true;
}
