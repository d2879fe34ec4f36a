// Mistrel's station text import, the click of Command1: the stations of a chosen file
// appended to pane 0's catalogue with their detail lines, under one undo snapshot, the name of
// the last station written on the status bar and the gauge following the file; the window
// paints meanwhile and takes no input.
#include "stations/principale_mistrel.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/table_choisie.h"
#include "framework/drapeaux_programme.h"
#include "framework/gestfich.h"
#include "framework/gestfich_lignes.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/app/program_identity.h"
#include "platform/files/line_reader.h"
#include "platform/vb/events.h"
#include "platform/vb/strings.h"
#include "stations/import_stations.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The characters of a refused line that its box shows.
constexpr std::size_t Longueur_Ligne_Montree = 60;

// The window takes no input while the guard lives.
class Fenetre_Occupee {
 public:
  // The guard keeps a reference, so the form must outlive it. Leaving the scope sets Enabled to
  // true by whatever way the scope ends, even through an exception, and without regard to the
  // state found at the start.
  explicit Fenetre_Occupee(platform::ui::Form& fenetre) : fenetre_(fenetre) { fenetre_.Enabled(false); }
  ~Fenetre_Occupee() { fenetre_.Enabled(true); }
  // A copy's destructor would enable the window while the first guard still lives.
  Fenetre_Occupee(const Fenetre_Occupee&) = delete;
  Fenetre_Occupee& operator=(const Fenetre_Occupee&) = delete;

 private:
  platform::ui::Form& fenetre_;
};

void Import_Signaler(const std::string& texte) {
  platform::app::MsgBox(texte, platform::app::Buttons::OK, platform::app::Icon::Exclamation,
                        platform::app::Identity().title);
}

// A text of exactly 60 characters comes back whole; one of 61 comes back as its first 60 and the
// ellipsis.
std::string Ligne_Montree(const std::string& texte) {
  if (platform::vb::Len(texte) <= Longueur_Ligne_Montree) return texte;
  return platform::vb::Left(texte, Longueur_Ligne_Montree) + "…";
}

}  // namespace

// The flag refuses a second click while an import runs, since the import lets pending events
// through between stations.
void principale_mistrel::Command1_Click() {
  if (Bib_Ouverte[0] == nullptr || import_en_cours_) return;
  platform::app::Procedure([&] {
    {
      // The inner block destroys this object before the file dialog opens.
      CLS_Bib_ouverture& magasin = *Bib_Ouverte[0];
      const Table_Choisie detail(magasin, 2, 1);
    }
    CommonDialog1.ShowOpen();
    const std::string chemin = CommonDialog1.FileName();
    // No name chosen, or a path that the existence check answers with empty text, ends the click
    // without a message.
    if (chemin.empty() || GESTFICH::Fichier_Existe(chemin).empty()) return;
    const std::unique_ptr<platform::files::LineReader> fichier = GESTFICH::Fichier_Lignes_Ouvre(chemin);
    if (fichier) Stations_Importer(*fichier);
  });
}

// The import runs inside the block and its outcome is told after it, once both guards are gone, so
// the boxes open over a window that takes input again.
void principale_mistrel::Stations_Importer(platform::files::LineReader& fichier) {
  // Declared outside the block because the reports at the end still ask the reader where and why
  // it stopped.
  Lecteur_Stations lecteur(Fichier_import_stations_Lignes(fichier));
  Bilan_Import bilan;
  {
    // Declared before the window's guard and so destroyed after it: the window is enabled again
    // before this guard ends.
    const Drapeau_Garde en_cours(import_en_cours_);
    const Fenetre_Occupee occupee(*this);
    // Kept only to recognise the catalogue: after each run of events it is compared with the one
    // pane 0 then holds.
    CLS_Bib_ouverture* const magasin = Bib_Ouverte[0].get();
    Suivi_Import suivi;
    // The snapshot is handed over as a callback, so the import decides when to take it.
    suivi.avant_premiere = [&] { Memo_Prendre(0, "Importation de stations"); };
    suivi.apres_groupe = [&](const Station_Importee& derniere) {
      // At least 1, so that an empty file does not divide by zero.
      const std::int64_t taille = std::max<std::int64_t>(fichier.Size(), 1);
      // The gauge goes from 1 to 100. At position 500 of 1000, 500 * 99 / 1000 gives 49, and the
      // gauge shows 50; multiplying first keeps the integer division from giving 0 until the end.
      GESTWIN::Barre_Etat_Message(*this, GESTWIN::Progression, std::to_string(1 + fichier.Position() * 99 / taille));
      GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information, derniere.nom);
      platform::vb::DoEvents();
      // The catalogue was closed meanwhile.
      return Bib_Ouverte[0].get() == magasin;
    };
    // The leading :: is needed: without it the member of the same name would hide the free
    // function.
    bilan = ::Stations_Importer(*magasin, lecteur, suivi);
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Progression, "0");
  }
  // The families unfolded, and the table, show the stations imported into them.
  if (bilan.importees > 0 && Bib_Ouverte[0] != nullptr) {
    std::int16_t pane = 0;
    affiche_bibli(pane);
    if (Mode_Affichage_Lu(0) == Affichage_Tableau) Affiche_donnee(pane);
  }
  // Told apart from the chain below, because stations can be renumbered in an import that later
  // stops.
  if (!bilan.renumerotees.empty()) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte,
                                "Numéro de station déjà pris ou impossible, la station garde le code du catalogue : " +
                                    bilan.renumerotees);
  }
  // At most one branch speaks. The line in refusee is also used by the first two, so they are
  // tested before the branch that looks at refusee alone, which would otherwise blame the record
  // limit for their stops.
  if (!bilan.erreur.empty()) {
    Import_Signaler(bilan.erreur + " : l'importation s'arrête à la station de la ligne " + std::to_string(bilan.refusee) +
                    " du fichier.\rStations importées : " + std::to_string(bilan.importees) + ".");
  } else if (bilan.sans_code) {
    Import_Signaler("Aucune valeur libre ne peut être donnée à la propriété 'Code' de la station de la ligne " +
                    std::to_string(bilan.refusee) + " du fichier : l'importation s'arrête à cette station.\rStations importées : " +
                    std::to_string(bilan.importees) + ".");
  } else if (bilan.refusee != 0) {
    Import_Signaler("La base contient maintenant plus de 32000 enregistrements : l'importation s'arrête à la "
                    "station de la ligne " +
                    std::to_string(bilan.refusee) + " du fichier.\rStations importées : " +
                    std::to_string(bilan.importees) + ".");
  } else if (lecteur.arret() == Lecteur_Stations::Arret::Non_Nombre) {
    // The reader's own stops come last, when the import itself has refused no station.
    Import_Signaler("La ligne " + std::to_string(lecteur.ligne()) + " du fichier n'est pas un nombre :\r" +
                    Ligne_Montree(lecteur.texte()) +
                    "\rL'importation s'arrête à la station de cette ligne ; les stations qui la précèdent sont "
                    "importées.");
  } else if (lecteur.arret() == Lecteur_Stations::Arret::Bloc_Court) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte,
                                "La dernière station du fichier, ligne " + std::to_string(lecteur.ligne()) +
                                    ", est incomplète : elle n'est pas importée.");
  }
}
