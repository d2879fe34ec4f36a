// Hexolar's supplier catalogues made and deleted: an empty one from the personal library, a
// copy of the chosen catalogue, the chosen one deleted. A supplier's name goes into a file
// name: one that would name another folder or a pattern is refused.
#include "catalogue/parametre_catalogue.h"
#include "heatpumps/principale_hexolar.h"

#include "framework/gestfich.h"
#include "platform/ansi/windows1252.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/files/file_system.h"
#include "platform/vb/strings.h"

#include <string_view>
#include <memory>
#include <string>

namespace {

using platform::app::Answer;
using platform::app::Buttons;
using platform::app::Icon;
using platform::app::MsgBox;

constexpr const char* kCreation_Impossible = "Impossible de créer un nouveau Fournisseur";
constexpr const char* kSuppression_Impossible = "Impossible de supprimer ce Fournisseur";

// No folder separator, drive mark, wildcard or other character that a file name cannot hold.
bool Nom_Fichier_Possible(const std::string& nom) {
  for (const char c : nom) {
    if (static_cast<unsigned char>(c) < 32 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// A new supplier's name also keeps out ";", at which the store cuts its lists of names, and
// whatever the code page of the suite's files cannot write: the file would not bear it.
bool Nom_Fournisseur_Possible(const std::string& nom) {
  return Nom_Fichier_Possible(nom) && nom.find(';') == std::string::npos &&
         platform::ansi::ToUtf8(platform::ansi::FromUtf8(nom)) == nom;
}

}  // namespace

std::string principale_hexolar::Fournisseur_Demander() const {
  const std::string nom = platform::app::InputBox("Nom du nouveau Fournisseur");
  if (platform::vb::Trim(nom).empty()) return "";
  if (!Nom_Fournisseur_Possible(nom)) {
    MsgBox(kCreation_Impossible);
    return "";
  }
  return nom;
}

// The entry of a supplier that the chooser lists already is chosen again rather than doubled;
// when it is the chosen one, its catalogue is opened again all the same.
void principale_hexolar::Fournisseur_Creer(const std::string& source, bool vider) {
  platform::app::Procedure([&] {
    const std::string nom = Fournisseur_Demander();
    if (nom.empty()) return;
    if (GESTFICH::Fichier_Existe(source).empty()) {
      MsgBox(kCreation_Impossible);
      return;
    }
    const std::string fichier =
        Bibliotheque_Courante->Fichier_Etude(1)->Chemin_Standard() + "Rad_" + platform::vb::UCase(nom) + "_STD.CAT";
    if (!GESTFICH::Fichier_Existe(fichier).empty() &&
        MsgBox("Le Fournisseur '" + nom + "' existe déjà.\rVoulez-vous remplacer sa liste ?", Buttons::YesNo,
               Icon::Question) == Answer::No) {
      return;
    }
    platform::files::FileCopy(source, fichier);
    std::int16_t entree = 1;
    while (entree < Combo1->ListCount() && platform::vb::UCase(Combo1->List(entree)) != platform::vb::UCase(nom)) {
      ++entree;
    }
    if (entree == Combo1->ListCount()) Combo1->AddItem(nom);
    if (!Fournisseur_Preparer(nom, vider)) return;
    if (Combo1->ListIndex() == entree) return Combo1_Click();
    Combo1->ListIndex(entree);
  });
}

// An emptied catalogue keeps its families: only the data files of tables 1 to 3 go, table 1's
// made again empty by its loading.
bool principale_hexolar::Fournisseur_Preparer(const std::string& nom, bool vider) {
  std::string fichier = Fournisseur_Chemin(nom);
  std::unique_ptr<CLS_Bib_ouverture> magasin = Magasin_Nouveau();
  if (!magasin->Fichier_base_ouvre(fichier, "", true)) return false;
  magasin->Parametrage_Set(Parametre_Nature, platform::vb::Variant("Radiateurs " + platform::vb::Trim(nom)), 0);
  if (vider) {
    const std::string travail = Bibliotheque_Courante->Fichier_Etude(1)->Chemin_Travail() + magasin->Fichier_Nom_temporaire();
    const auto supprimer = [&travail](const char* donnees) {
      if (!GESTFICH::Fichier_Existe(travail + donnees).empty()) platform::files::Kill(travail + donnees);
    };
    std::int16_t table = 2;
    magasin->Fichier_Propriete_charge("", table);
    supprimer("DON1.CNC");
    table = 1;
    magasin->Fichier_Propriete_charge("", table);
    supprimer("DON2.CNC");
    supprimer("DON3.CNC");
  }
  return magasin->Fichier_base_enregistre("");
}

void principale_hexolar::Command2_Click() { Fournisseur_Creer(Personnelle_Chemin(), true); }

// The copy is made from the chosen catalogue's file as last saved.
void principale_hexolar::Command3_Click() {
  Fournisseur_Creer(Combo1->ListIndex() > 0 ? Fournisseur_Chemin(Combo1->Text()) : Personnelle_Chemin(), false);
}

// The personal library is no supplier's: it is never deleted.
void principale_hexolar::Command4_Click() {
  platform::app::Procedure([&] {
    if (MsgBox("Supprimer " + Combo1->Text() + " ?", Buttons::YesNo) == Answer::No) return;
    const std::int16_t entree = Combo1->ListIndex();
    const std::string fichier = Fournisseur_Chemin(Combo1->Text());
    if (entree <= 0 || !Nom_Fichier_Possible(Combo1->Text()) || GESTFICH::Fichier_Existe(fichier).empty()) {
      MsgBox(kSuppression_Impossible);
      return;
    }
    platform::files::Kill(fichier);
    Combo1->RemoveItem(entree);
    if (fournisseur_ouvert_ > entree) --fournisseur_ouvert_;
    else if (fournisseur_ouvert_ == entree) fournisseur_ouvert_ = -1;
    if (Combo1->ListCount() > 0) Combo1->ListIndex(0);
  });
}
