// Mistrel's station text import, the click of Command1: the stations of a chosen file
// appended to pane 0's catalogue with their detail lines, under one undo snapshot, the name of
// each on the status bar and the gauge following them; the window paints meanwhile and takes
// no input.
#include "stations/principale_mistrel.h"

#include "catalogue/cls_bib_ouverture.h"
#include "catalogue/table_choisie.h"
#include "framework/drapeaux_programme.h"
#include "framework/gestfich.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/app/program_identity.h"
#include "platform/vb/conversion.h"
#include "platform/vb/events.h"
#include "platform/vb/strings.h"
#include "stations/import_stations.h"

#include <string>

namespace {

// The window takes no input while the guard lives.
class Fenetre_Occupee {
 public:
  explicit Fenetre_Occupee(platform::ui::Form& fenetre) : fenetre_(fenetre) { fenetre_.Enabled(false); }
  ~Fenetre_Occupee() { fenetre_.Enabled(true); }
  Fenetre_Occupee(const Fenetre_Occupee&) = delete;
  Fenetre_Occupee& operator=(const Fenetre_Occupee&) = delete;

 private:
  platform::ui::Form& fenetre_;
};

void Non_Nombre_Signaler(const Lecture_Stations& lecture) {
  platform::app::MsgBox("La ligne " + std::to_string(lecture.ligne) + " du fichier n'est pas un nombre :\r" +
                            lecture.texte +
                            "\rL'importation s'arrête à la station de cette ligne ; les stations qui la précèdent "
                            "sont importées.",
                        platform::app::Buttons::OK, platform::app::Icon::Exclamation,
                        platform::app::Identity().title);
}

}  // namespace

void principale_mistrel::Command1_Click() {
  if (Bib_Ouverte[0] == nullptr || import_en_cours_) return;
  platform::app::Procedure([&] {
    {
      CLS_Bib_ouverture& magasin = *Bib_Ouverte[0];
      const Table_Choisie detail(magasin, 2, 1);
    }
    CommonDialog1.ShowOpen();
    const std::string chemin = CommonDialog1.FileName;
    if (chemin.empty() || GESTFICH::Fichier_Existe(chemin).empty()) return;
    const std::optional<std::vector<std::string>> lignes = Fichier_import_stations_Lignes(chemin);
    if (!lignes) return;
    const Lecture_Stations lecture = Fichier_import_stations_Lire(*lignes);
    if (!lecture.stations.empty()) Stations_Importer(lecture.stations);
    if (lecture.arret == Lecture_Stations::Arret::Non_Nombre) {
      Non_Nombre_Signaler(lecture);
    } else if (lecture.arret == Lecture_Stations::Arret::Bloc_Court) {
      GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte,
                                  "La dernière station du fichier, ligne " + std::to_string(lecture.ligne) +
                                      ", est incomplète : elle n'est pas importée.");
    }
  });
}

void principale_mistrel::Stations_Importer(const std::vector<Station_Importee>& stations) {
  const Drapeau_Garde en_cours(import_en_cours_);
  const Fenetre_Occupee occupee(*this);
  CLS_Bib_ouverture* const magasin = Bib_Ouverte[0].get();
  Memo_Prendre(0, "Importation de stations");
  std::string renumerotees;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const Station_Importee& station = stations[i];
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Progression, std::to_string(1 + i * 99 / stations.size()));
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information, station.nom);
    const Station_Ecrite ecrite = Station_Importee_Ecrire(*magasin, station);
    if (!ecrite.numero_garde) {
      renumerotees += (renumerotees.empty() ? "" : ", ") + platform::vb::Trim(platform::vb::CStr(station.numero)) +
                      " devient " + std::to_string(ecrite.code);
    }
    platform::vb::DoEvents();
    // The catalogue was closed meanwhile.
    if (Bib_Ouverte[0].get() != magasin) break;
  }
  GESTWIN::Barre_Etat_Message(*this, GESTWIN::Progression, "0");
  if (!renumerotees.empty()) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte,
                                "Numéro de station déjà pris ou impossible, la station garde le code du catalogue : " +
                                    renumerotees);
  }
}
