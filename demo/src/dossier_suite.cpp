/*
 * Lays out a complete suite folder: the target is checked and emptied, then the catalogues,
 * settings and print layout are built, and the programs are copied last. Results and reasons
 * gather in one Rapport_Suite, and the first failed build step ends the work with `reussi` still
 * false. During the build the process-wide identity points at the new folder, which is where the
 * catalogue code finds its temporary files. When an existing suite is kept, all of this is
 * bypassed except the copying of programs.
 */
#include "dossier_suite.h"

#include "boites_rapportees.h"
#include "mise_en_forme_demo.h"
#include "platform/app/program_identity.h"
#include "platform/files/paths.h"
#include "platform/vb/strings.h"
#include "sources_demo.h"
#include "texte_windows.h"

namespace demo {
namespace {

namespace fs = std::filesystem;

// The suite's folders as the programs name them, for the time of the build.
class Identite_Suite {
 public:
  // The former identity is saved whole before the change, so the destructor also undoes what the
  // catalogue builders set later, on an early return or an exception too. Each folder ends with a
  // backslash because file names are appended directly.
  explicit Identite_Suite(const fs::path& principal) : precedente_(platform::app::Identity()) {
    platform::app::ProgramIdentity identite = precedente_;
    identite.main_folder = platform::files::WindowsPath(principal) + "\\";
    identite.temp_folder = identite.main_folder + "TMP\\";
    identite.settings_folder = identite.main_folder + "PARAMETR\\";
    platform::app::SetIdentity(std::move(identite));
  }
  ~Identite_Suite() { platform::app::SetIdentity(precedente_); }
  // A copy would restore the former identity a second time, when its own life ends.
  Identite_Suite(const Identite_Suite&) = delete;
  Identite_Suite& operator=(const Identite_Suite&) = delete;

 private:
  platform::app::ProgramIdentity precedente_;
};

// The main folder ready and empty; false with the reason otherwise.
bool Dossier_Preparer(const Options_Suite& options, Rapport_Suite& rapport) {
  const fs::path& dossier = options.dossier;
  // This test stands before any deletion, so a path that does not name the suite is never emptied.
  // Case does not matter and the word may be anywhere in the path: "/tmp/zoltwin_essai" passes.
  if (platform::vb::UCase(dossier.string()).find("ZOLTWIN") == std::string::npos) {
    rapport.erreurs.push_back(dossier.string() + " : le chemin du dossier principal doit contenir \"ZOLTWIN\"");
    return false;
  }
  if (fs::exists(dossier) && !fs::is_directory(dossier)) {
    rapport.erreurs.push_back(dossier.string() + " n'est pas un dossier");
    return false;
  }
  if (fs::exists(dossier) && !fs::is_empty(dossier)) {
    if (!options.remplacer) {
      rapport.erreurs.push_back(dossier.string() + " n'est pas vide (--remplacer pour le vider)");
      return false;
    }
    // Removes the contents but keeps the folder itself.
    for (const fs::directory_entry& entree : fs::directory_iterator(dossier)) fs::remove_all(entree.path());
  }
  // Missing parents are created too, so this also makes the main folder when it does not exist
  // yet.
  for (const char* sous_dossier : {"TMP", "PARAMETR", "DOSSIERS/DEMO"}) fs::create_directories(dossier / sous_dossier);
  return true;
}

// The step has already run when its result arrives as `reussie`, so Relever is called after it. A
// message box makes the step fail even if it returned true: its text joins the errors and
// `construit` is not listed.
bool Etape(bool reussie, const std::string& construit, Boites_Rapportees& boites, Rapport_Suite& rapport) {
  const std::vector<std::string> montrees = boites.Relever();
  rapport.erreurs.insert(rapport.erreurs.end(), montrees.begin(), montrees.end());
  if (reussie && montrees.empty()) rapport.construit.push_back(construit);
  return reussie && montrees.empty();
}

// The folders come from the current identity, so an Identite_Suite must be alive. Each standard
// catalogue is built before its study copy, which is made from it: DEPARTEMENTS_STD.CAT, then
// DEPARTEMENTS.CAT in the study's folder.
bool Catalogues_Construire(const Options_Suite& options, Boites_Rapportees& boites, Rapport_Suite& rapport) {
  const std::string parametrage = platform::app::Identity().settings_folder;
  const std::string etude = platform::app::Identity().main_folder + kDossier_Etude_Demo;
  for (const Catalogue_Demo& catalogue : Catalogues_Demo()) {
    const std::string standard = parametrage + catalogue.Nom_Standard();
    if (!Etape(Catalogue_Construire(catalogue, options.sources, standard, rapport.erreurs),
               "PARAMETR\\" + catalogue.Nom_Standard(), boites, rapport)) {
      return false;
    }
    if (!Etape(Catalogue_Etude_Construire(catalogue, standard, etude + catalogue.Nom_Etude(), kEtude_Demo,
                                          rapport.erreurs),
               kDossier_Etude_Demo + catalogue.Nom_Etude(), boites, rapport)) {
      return false;
    }
  }
  // Suite_Presente looks for this file, so it must not be written before the catalogues are
  // complete.
  const bool ecrit =
      Texte_Ecrire(parametrage + "ZOLTWIN.PAR", Lignes_Lire(options.parametrage_suite));
  if (!Etape(ecrit, "PARAMETR\\ZOLTWIN.PAR", boites, rapport)) return false;
  return Etape(Mise_en_Forme_Construire(options.mise_en_forme, parametrage + "IMP_STD.DAT", rapport.erreurs),
               "PARAMETR\\IMP_STD.DAT", boites, rapport);
}

// A program without a binary goes to `ignore` and does not make the build fail. An existing copy
// is overwritten, which lets a kept suite receive new programs.
void Programmes_Installer(const Options_Suite& options, Rapport_Suite& rapport) {
  for (const std::string& nom : Programmes_Suite()) {
    const auto programme = options.programmes.find(nom);
    if (programme == options.programmes.end() || !fs::is_regular_file(programme->second)) {
      rapport.ignore.push_back(nom + " : programme pas encore construit");
      continue;
    }
    const fs::path cible = options.dossier / nom;
    fs::copy_file(programme->second, cible, fs::copy_options::overwrite_existing);
    // Adds the execute bits to those the copy already has, since the source file may lack them.
    fs::permissions(cible, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add);
    rapport.construit.push_back(nom);
  }
}

// A suite laid out before: its settings file is written once its catalogues are built.
bool Suite_Presente(const fs::path& dossier) { return fs::is_regular_file(dossier / "PARAMETR" / "ZOLTWIN.PAR"); }

}  // namespace

Rapport_Suite Suite_Construire(const Options_Suite& options) {
  Rapport_Suite rapport;
  try {
    // `remplacer` wins over `conserver`: with both set, the folder is emptied and built anew.
    if (options.conserver && !options.remplacer && Suite_Presente(options.dossier)) {
      rapport.ignore.push_back("catalogues, paramètres et études : conservés tels qu'ils sont");
      Programmes_Installer(options, rapport);
      rapport.reussi = true;
      return rapport;
    }
    if (!Dossier_Preparer(options, rapport)) return rapport;
    // Both objects must live until the catalogues are built. They are destroyed in reverse order,
    // so the boxes go first and the identity is restored last.
    const Identite_Suite identite(options.dossier);
    Boites_Installees boites;
    rapport.construit.push_back("TMP\\");
    if (!Catalogues_Construire(options, boites.boites(), rapport)) return rapport;
    Programmes_Installer(options, rapport);
    rapport.reussi = true;
  } catch (const std::exception& erreur) {
    // File system errors and source errors that no step caught end here; `reussi` was not reached
    // and stays false.
    rapport.erreurs.push_back(erreur.what());
  }
  return rapport;
}

}  // namespace demo
