/*
 * Builds a standard catalogue in three store sessions: an empty file is created from the
 * definition, opened again and filled from the source folder, then reopened and saved once more. A
 * study's catalogue is afterwards initialised from a finished standard one and marked with the
 * study's name. Both paths first change the process-wide program identity, so two catalogues
 * cannot be built at the same time. The filling helpers throw on bad sources, and
 * Catalogue_Construire turns those exceptions into entries of `erreurs`.
 */
#include "construction_catalogue.h"

#include "catalogue/cls_bib_ouverture.h"
#include "tables_nombreuses.h"
#include "catalogue/parametre_catalogue.h"
#include "catalogue/type_propriete.h"
#include "framework/gestfich.h"
#include "framework/gestfich_conteneur.h"
#include "platform/app/program_identity.h"
#include "platform/files/file_system.h"
#include "platform/files/paths.h"
#include "platform/vb/dates.h"
#include "platform/vb/strings.h"
#include "sources_demo.h"
#include "texte_windows.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace demo {
namespace {

namespace fs = std::filesystem;
using platform::vb::Variant;

// The program that edits the catalogue is the one running while it is built.
void Programme_Choisir(const Catalogue_Demo& catalogue) {
  // Starts from the current identity so that the folders set by the caller survive; only the
  // title, file name and product word change. Nothing is restored here: the caller must put the
  // former identity back.
  platform::app::ProgramIdentity identite = platform::app::Identity();
  identite.title = catalogue.programme.titre;
  identite.file_name = catalogue.programme.nom_fichier;
  identite.product_word = catalogue.programme.mot_produit;
  platform::app::SetIdentity(std::move(identite));
  GESTFICH::Conteneur_Avec_Archive(catalogue.programme.conteneur_avec_archive);
}

// The name is appended as it stands, so temp_folder must already end with its separator.
std::string Temporaire(const std::string& nom) { return platform::app::Identity().temp_folder + nom; }

// The value handed to the store for a source text: a date of a property shown as a date
// goes as a date, anything else as its text, which the store converts to the property.
Variant Valeur_Source(const CLS_Bib_ouverture& magasin, std::int16_t p, const std::string& texte) {
  // A cell that ParseDate rejects is no error here: it goes on to the store as plain text.
  if (magasin.Propriete_affichage_format(p) == "dd/mm/yyyy") {
    if (const std::optional<double> date = platform::vb::ParseDate(texte)) return Variant::Date(*date);
  }
  return texte;
}

// Property numbers of the columns, found by their designations in the table's definition.
std::vector<std::int16_t> Colonnes(const CLS_Bib_ouverture& magasin, const std::vector<std::string>& entete,
                                   const fs::path& source) {
  // Designations serve as keys, so two properties sharing one would make a column ambiguous; that
  // is refused even when the source does not use the column. The result runs parallel to `entete`:
  // if Code is property 1 and Nom property 2, the header "Nom;Code" gives {2, 1}.
  std::map<std::string, std::int16_t> numeros;
  for (std::int16_t p = 1; p <= magasin.Propriete_Nombre(); ++p) {
    if (!numeros.emplace(magasin.Propriete_designation(p), p).second) {
      throw std::runtime_error(source.string() + " : désignation en double \"" + magasin.Propriete_designation(p) + "\"");
    }
  }
  std::vector<std::int16_t> colonnes;
  for (const std::string& nom : entete) {
    const auto trouve = numeros.find(nom);
    if (trouve == numeros.end()) throw std::runtime_error(source.string() + " : propriété inconnue \"" + nom + "\"");
    colonnes.push_back(trouve->second);
  }
  return colonnes;
}

// The size asked of the main table of a catalogue, and what its copied rows change; none
// for the other tables.
struct Table_Agrandie {
  // `nombre` is a pointer to a member: it selects which count of Sources_Suite applies to the
  // table. `colonnes` only binds a reference, so this array does not depend on the referred
  // objects being initialised first.
  const char* table;
  std::int32_t Sources_Suite::*nombre;
  const Colonnes_Copie& colonnes;
};
const Table_Agrandie kTables_Agrandies[] = {{"DEPARTEMENT", &Sources_Suite::departements, kCopie_Departements},
                                            {"PAC", &Sources_Suite::pac, kCopie_Pac},
                                            {"STATIONS_METEO", &Sources_Suite::stations, kCopie_Stations}};

// The file's stem names the table: "pac.csv" fills PAC. The store must load that table's
// properties first, because Colonnes reads their designations and the records then go into the
// loaded table. Any enlargement happens in memory before the first record is created, so copied
// rows follow the same path as source rows.
void Table_Remplir(CLS_Bib_ouverture& magasin, const fs::path& source, const Sources_Suite& sources) {
  const std::string nom = platform::vb::UCase(source.stem().string());
  std::int16_t numero = 0;
  if (!magasin.Fichier_Propriete_charge(nom, numero)) throw std::runtime_error(source.string() + " : pas de table " + nom);
  Tableau_Source tableau = Tableau_Lire(source);
  for (const Table_Agrandie& agrandie : kTables_Agrandies) {
    if (nom == agrandie.table) tableau = Table_Etendue(std::move(tableau), sources.*agrandie.nombre, agrandie.colonnes);
  }
  const std::vector<std::int16_t> colonnes = Colonnes(magasin, tableau.entete, source);
  // Property 1 supplies the base value of a new element, wherever its column stands in the source.
  // A table without that column passes "0" instead.
  const auto code_colonne = std::find(colonnes.begin(), colonnes.end(), std::int16_t{1});
  for (const std::vector<std::string>& ligne : tableau.lignes) {
    const Variant base = code_colonne == colonnes.end() ? std::string("0") : ligne[code_colonne - colonnes.begin()];
    platform::ui::Node* sans_noeud = nullptr;
    std::int32_t enregistrement = 0;
    magasin.Element_nouveau(base, nullptr, sans_noeud, enregistrement);
    // The number starts at 0 and the store sets it on success, so a value below 1 means that no
    // record exists to receive the fields.
    if (enregistrement < 1) throw std::runtime_error(source.string() + " : enregistrement refusé");
    // Property 1 too: in a table of detail lines it is no element code and repeats.
    for (std::size_t c = 0; c < colonnes.size(); ++c) {
      Variant valeur = Valeur_Source(magasin, colonnes[c], ligne[c]);
      magasin.Element_Sauve(std::int16_t{0}, colonnes[c], valeur, nullptr, enregistrement);
    }
  }
  std::int16_t premiere = 0;
  magasin.Fichier_Propriete_charge("", premiere);
}

// Through the store, which then knows them for its own: its release deletes them, and no
// copy stays in the suite's temporary folder.
void Icones_Poser(CLS_Bib_ouverture& magasin, const Sources_Suite& sources, const fs::path& dossier) {
  // A row "3;12" puts icones/12.png on node kind 3. The drawing is looked for first, so that a
  // missing file and a refusal by the store give different messages.
  for (const std::vector<std::string>& ligne : Tableau_Lire(dossier / "icones.csv").lignes) {
    const fs::path dessin = sources.icones / (ligne[1] + ".png");
    if (!fs::exists(dessin)) throw std::runtime_error("icône non dessinée : " + dessin.string());
    if (!magasin.Icone_Remplace(std::stoi(ligne[0]), platform::files::WindowsPath(dessin))) {
      throw std::runtime_error("icône non posée : " + dessin.string());
    }
  }
}

// Tableau_Lire has taken the first line as column names, so each row here is a parameter number
// and its value. This must run before Catalogue_Construire calls Parametrage_Enregistre.
void Parametres_Poser(CLS_Bib_ouverture& magasin, const fs::path& dossier) {
  for (const std::vector<std::string>& ligne : Tableau_Lire(dossier / "parametres.csv").lignes) {
    magasin.Parametrage_Set(static_cast<std::int16_t>(std::stoi(ligne[0])), ligne[1], 0);
  }
}

// The catalogue made empty by the store from its definition.
bool Catalogue_Creer(const Catalogue_Demo& catalogue, const fs::path& dossier, const std::string& fichier) {
  // The store takes the definition as a file, so its lines go through a temporary one, named after
  // the catalogue's code and deleted whether or not the creation succeeded. The store is local: it
  // is gone before the caller opens the new catalogue.
  const std::string definition = Temporaire(catalogue.code + "_DEF.DAT");
  if (!Texte_Ecrire(definition, Lignes_Lire(dossier / "definition.txt"))) return false;
  CLS_Bib_ouverture magasin(catalogue.bibliotheque.dialecte);
  const bool cree = magasin.Fichier_base_Creer(fichier, catalogue.code, definition);
  platform::files::Kill(definition);
  return cree;
}

// A store that has created no element saves its code counters as 0 (parameters 24 and
// 25): the catalogue is shipped as any later opening and saving leaves it.
bool Catalogue_Reenregistrer(const Catalogue_Demo& catalogue, const std::string& fichier,
                             std::vector<std::string>& erreurs) {
  CLS_Bib_ouverture magasin(catalogue.bibliotheque.dialecte);
  std::string ouvert = fichier;
  // The save is tried only if the opening succeeded; either failure gives the same message.
  if (!magasin.Fichier_base_ouvre(ouvert, catalogue.code, false) || !magasin.Fichier_base_enregistre("")) {
    erreurs.push_back(catalogue.code + " : le catalogue construit ne se réenregistre pas");
    return false;
  }
  return true;
}

}  // namespace

bool Catalogue_Construire(const Catalogue_Demo& catalogue, const Sources_Suite& sources, const std::string& fichier,
                          std::vector<std::string>& erreurs) {
  // The identity comes first, before any store is constructed.
  Programme_Choisir(catalogue);
  const fs::path dossier = sources.catalogues / catalogue.dossier_source;
  try {
    // False covers both a definition that could not be written and a creation the store refused.
    if (!Catalogue_Creer(catalogue, dossier, fichier)) {
      erreurs.push_back(catalogue.code + " : création refusée par le catalogue");
      return false;
    }
    CLS_Bib_ouverture magasin(catalogue.bibliotheque.dialecte);
    std::string ouvert = fichier;
    if (!magasin.Fichier_base_ouvre(ouvert, catalogue.code, false)) {
      erreurs.push_back(catalogue.code + " : le catalogue créé ne s'ouvre pas");
      return false;
    }
    // The families file takes its name from the opened store's temporary name, so this cannot move
    // above Fichier_base_ouvre.
    if (!Texte_Ecrire(Temporaire(magasin.Fichier_Nom_temporaire() + "CHE.CNC"), Lignes_Lire(dossier / "chemises.txt"))) {
      erreurs.push_back(catalogue.code + " : familles non écrites");
      return false;
    }
    Icones_Poser(magasin, sources, dossier);
    Parametres_Poser(magasin, dossier);
    std::vector<fs::path> tables;
    for (const fs::directory_entry& entree : fs::directory_iterator(dossier)) {
      const fs::path& chemin = entree.path();
      // These two files have loaders of their own; any other ".csv" is taken for a table, and an
      // unknown name makes Table_Remplir throw. The extension is compared with its case, so
      // "X.CSV" is passed over.
      if (chemin.extension() == ".csv" && chemin.stem() != "parametres" && chemin.stem() != "icones") {
        tables.push_back(chemin);
      }
    }
    // A directory is listed in no guaranteed order. Sorting makes the tables, and so their
    // records, go in the same way on each machine.
    std::sort(tables.begin(), tables.end());
    for (const fs::path& table : tables) Table_Remplir(magasin, table, sources);
    // Parameters are saved before the catalogue itself, and a failure there skips the second save.
    if (!magasin.Parametrage_Enregistre() || !magasin.Fichier_base_enregistre("")) {
      erreurs.push_back(catalogue.code + " : enregistrement du catalogue impossible");
      return false;
    }
  } catch (const std::exception& erreur) {
    erreurs.push_back(catalogue.code + " : " + erreur.what());
    return false;
  }
  // The filling store was destroyed at the end of the try block, so the file is reopened here by a
  // new one.
  return Catalogue_Reenregistrer(catalogue, fichier, erreurs);
}

// Needs the finished standard catalogue on disk. There is no try block here: an exception from the
// store goes up to the caller, while refusals are reported in `erreurs`.
bool Catalogue_Etude_Construire(const Catalogue_Demo& catalogue, const std::string& standard,
                                const std::string& copie, const std::string& etude, std::vector<std::string>& erreurs) {
  Programme_Choisir(catalogue);
  CLS_Bib_ouverture initialisation(catalogue.bibliotheque.dialecte);
  if (!initialisation.Fichier_base_Initialise(standard, copie, "RIEN", true, 0, "")) {
    erreurs.push_back(catalogue.code + " : copie de l'étude impossible");
    return false;
  }
  CLS_Bib_ouverture magasin(catalogue.bibliotheque.dialecte);
  std::string ouvert = copie;
  if (!magasin.Fichier_base_ouvre(ouvert, catalogue.code, false)) {
    erreurs.push_back(catalogue.code + " : la copie de l'étude ne s'ouvre pas");
    return false;
  }
  // For the study "DEMO", the second parameter becomes "Catalogue de l'étude DEMO". Both stay in
  // the open store until the two saves below.
  magasin.Parametrage_Set(Parametre_Etude, etude, 0);
  magasin.Parametrage_Set(Parametre_Genre, "Catalogue de l'étude " + etude, 0);
  if (!magasin.Parametrage_Enregistre() || !magasin.Fichier_base_enregistre("")) {
    erreurs.push_back(catalogue.code + " : enregistrement de la copie de l'étude impossible");
    return false;
  }
  return true;
}

}  // namespace demo
