#pragma once
// The catalogue container file (.CAT): the bytes of its member files back to back, then a
// text trailer read from the end of the file:
//   ;<name>;<length>;...<name>;<length>;<count>;<comment>;<version>
// (";;0;" for the member part of a container without members; no comment field below
// version 1.1). From version 3.0 a member "ZOLTW.ZIP" may hold a zip archive.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GESTFICH {

// Whether the program handles the archive member: Dovrane does (the default); Hexolar and
// Mistrel read "ZOLTW.ZIP" as an ordinary member and leave the temporary one alone.
void Conteneur_Avec_Archive(bool avec_archive);
bool Conteneur_Avec_Archive();

// Packs the files of `membres` (full paths, each followed by `separateur`; a last one
// without it counts) into `cible`, which is replaced only by a complete new container.
// Every ";" of `commentaire` becomes "," in the caller's variable. A version of 0 writes
// 1.1. Returns the number of members, minus the position of the first member that cannot
// be found (after its box), 0 after any other failure.
std::int16_t Fichier_Conteneur_Ecrit(const std::string& membres, const std::string& cible,
                                     std::string& commentaire, float version,
                                     const std::string& separateur);

// A member to pack: its file, and the name the trailer gives it.
struct Membre_Conteneur {
  std::string chemin;
  std::string nom;
};

// As above, with each member's name given beside its file rather than taken from the
// file's name: a store packs its working files where they are, without copies of them
// named after the library code in the shared folder, where other programs open and save.
std::int16_t Fichier_Conteneur_Ecrit(const std::vector<Membre_Conteneur>& membres, const std::string& cible,
                                     std::string& commentaire, float version);

// Writes every member of the container `fichier` into `dossier` (final "\" optional) under
// its trailer name, asking before it replaces a file; a link standing under a member's
// name is replaced, never written through. A trailer whose version, count, names or
// lengths cannot be trusted is refused with the reader's box before anything is written,
// and so is a container of which a member or an archive entry bears a name that is no plain
// file name or that `nom_interdit` turns down (names without folder, as the trailer or the
// archive gives them), with the box that names it. The archive may unpack to a bounded size
// only.
bool Fichier_Conteneur_Lit(const std::string& fichier, std::string dossier,
                           const std::function<bool(const std::string&)>& nom_interdit = {});

// A container opened once (through Fichier_Ouvre, whose box tells why it cannot be) and
// its trailer read once: the version, the comment and the members of one opening without
// opening or reading it again.
class Conteneur_Lu {
 public:
  explicit Conteneur_Lu(const std::string& fichier);
  ~Conteneur_Lu();
  Conteneur_Lu(const Conteneur_Lu&) = delete;
  Conteneur_Lu& operator=(const Conteneur_Lu&) = delete;

  // As Fichier_Version and Fichier_Commentaire give them.
  float Version() const;
  std::string Commentaire() const;
  // The bytes of a member read, under its trailer name, before its file is written in a
  // folder that holds no file of its name: a callee that takes them (moves them out) and
  // answers true writes that file itself, when it needs it; false lets the reader write it.
  using Membre_Pris = std::function<bool(const std::string& nom, std::string& octets)>;

  // The name under which a member (named as the trailer names it) is written into the
  // folder, "" to leave it out; without it, the trailer's name.
  using Nom_Fichier = std::function<std::string(const std::string& membre)>;

  // As Fichier_Conteneur_Lit, once per object; `pris` is offered every member first. An
  // archive's files are given their names by `nom_archive` (by their names in it), and then
  // only those at its top level that it names are written; without it, by `nom_fichier`.
  bool Lit(std::string dossier, const std::function<bool(const std::string&)>& nom_interdit = {},
           const Membre_Pris& pris = {}, const Nom_Fichier& nom_fichier = {}, const Nom_Fichier& nom_archive = {});

 private:
  struct Etat;
  std::unique_ptr<Etat> etat_;
};

// The reader's box, for a container that cannot be read by this program.
void Conteneur_Refus_Afficher();

// The reader's box for a container that holds a file (a member or an archive entry) whose
// name cannot be given to a file there: it names the file.
void Conteneur_Nom_Refus_Afficher(const std::string& nom);

// True when `fichier` is a container of a version the catalogue store opens (1.1 or
// more); otherwise shows the reader's box: a file that is no catalogue is refused before
// anything is copied from it.
bool Conteneur_Catalogue_Verifie(const std::string& fichier);

// The comment field of a container of version 1.1 or more, "" otherwise. Shows nothing.
std::string Fichier_Commentaire(const std::string& fichier);

// The version of the trailer, 0 when there is none. Shows nothing.
float Fichier_Version(const std::string& fichier);

// The text of the zip layer's error report ("" for none).
std::string Chaine_Depuis_Pointeur(const char* texte);

}  // namespace GESTFICH
