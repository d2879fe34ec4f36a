#pragma once
// The catalogue store: one instance per open catalogue. Opening unpacks the .CAT container
// into working files of the temporary folder under a prefix unique to the instance; every
// operation reads and writes those files; saving packs them back; the release deletes them.
// The class is spread over several source files, one per concern (store_*.cpp).
//
// Raw records (Ligne_Element_*, Element_Complet_*) are the bytes of the record as they are
// on disk, not UTF-8 text.

#include "catalogue/dialecte_catalogue.h"
#include "catalogue/type_propriete.h"
#include "platform/vb/variant.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CLS_Fichier_Sequentiel;
class CLS_Imprime;
class Index_Valeurs;
class Libelles_Differes;
class Cellules_Differees;
class Instantanes_Connus;
class Table_Donnees;
class Verrou_Prefixe;

namespace platform::ui {
class Button;
class ListView;
class Node;
class TreeView;
}  // namespace platform::ui

// What a caller follows of a transfer: `avant` runs once before the first write into either
// store (none when the questions leave nothing to copy), `copies` counts the elements copied,
// `refuses` those the user's answers left out.
struct Suivi_Transfert {
  std::function<void()> avant;
  std::int32_t* copies;
  std::int32_t* refuses = nullptr;
};

class CLS_Bib_ouverture {
 public:
  explicit CLS_Bib_ouverture(Dialecte_Catalogue dialecte = Dialecte_Dovrane());
  ~CLS_Bib_ouverture();  // Fichier_base_ferme
  CLS_Bib_ouverture(const CLS_Bib_ouverture&) = delete;
  CLS_Bib_ouverture& operator=(const CLS_Bib_ouverture&) = delete;

  // Working files and lifecycle.
  // The prefix of the working files. A table read from the catalogue may still wait in
  // memory: whoever reads its file by its path asks fichier_donnees() first.
  std::string Fichier_Nom_temporaire() const;
  std::string nom_fichier() const { return chemin_stockage_; }
  std::int16_t quel_numero_table() const;
  std::int16_t Propriete_Nombre() const { return nombre_proprietes_; }
  std::int16_t num_fichier() const;
  // 0 closes the table file; another number is only recorded.
  void num_fichier(std::int16_t numero);
  // An empty `fichier` (or one holding "*") opens the standard catalogue "<code>_STD.CAT" of
  // the settings folder, whose path the caller's variable then receives.
  bool Fichier_base_ouvre(std::string& fichier, const std::string& code, bool demander);
  bool Fichier_base_Initialise(const std::string& standard, const std::string& nouveau,
                               const std::string& titre, bool garder_chemises,
                               std::int16_t masque_tables, const std::string& proprietes_cachees);
  // The second argument has no effect.
  bool Fichier_base_enregistre(const std::string& fichier, std::int16_t sans_effet = 0);
  bool Fichier_base_Creer(const std::string& fichier, const std::string& code,
                          const std::string& fichier_definition = "");
  bool Fichier_base_definition_init(const std::string& source);

  // Element records.
  std::string Ligne_Element_charge(std::int16_t n);
  void Ligne_Element_sauve(std::int16_t n, const std::string& ligne);
  platform::vb::Variant Conversion_binary_donnee(std::int32_t n, std::int16_t p);
  std::int16_t table_numero(const std::string& nom);
  std::string Element_Complet_Charge(std::int16_t code);
  bool Element_Complet_Sauve(std::int16_t code, const std::string& ligne);
  // p = 0 gives the record number. With n = 0 the record is found by its code and n
  // receives its number.
  platform::vb::Variant Element_Charge(std::int16_t p, const platform::vb::Variant& code,
                                       std::int32_t& n);

  // Element creation and saving.
  std::string Element_nouveau_code_unique(std::int16_t p, const std::string& base);
  std::int32_t Prochain_Numero(std::int16_t base, std::int16_t fichier, bool compteurs);
  // The tree and its family node may be absent. With a tree, the new element gets its node
  // under the family node (the first built-in family when none is given), and a copy where
  // it also belongs.
  platform::vb::Variant Element_nouveau(const platform::vb::Variant& base, platform::ui::TreeView* arbre,
                                        platform::ui::Node*& noeud_famille, std::int32_t& enregistrement);
  // `valeur` receives the value stored when a UNIQUE rule replaced it. n = 0: the element
  // is found by its code. With a tree, a new "STANDARD" value moves the element's node to
  // the family of that value, and the texts of its nodes follow their properties.
  bool Element_Sauve(const platform::vb::Variant& code, std::int16_t p, platform::vb::Variant& valeur,
                     platform::ui::TreeView* arbre, std::int32_t n);
  // Whether field p of record n of the current table already holds `valeur` as Element_Sauve
  // would write it ("04" for a 4 held): false for a picture, a date or a type without storage.
  bool Valeur_Tenue(std::int32_t n, std::int16_t p, const platform::vb::Variant& valeur);

  // Property p of the listed elements (codes each followed by ";") rewritten in one pass,
  // as `nouvelle` makes it from the stored value; no value, or the one the field already
  // holds, leaves the element as it is, and an element the table does not hold is skipped.
  // `avant` runs once before the first write, none when nothing changes. The writes reach
  // the table file together. The number of elements written: none when the writes failed
  // (after their box).
  using Nouvelle_Valeur = std::function<std::optional<platform::vb::Variant>(const platform::vb::Variant&)>;
  std::int32_t Elements_Modifier(const std::string& liste, std::int16_t p, const Nouvelle_Valeur& nouvelle,
                                 const std::function<void()>& avant = {});

  // A new element of the current table, without a tree, whose properties take the values given
  // (property number, value) as Element_Sauve writes them: its record number, 0 when the store
  // gave it no code. `unique_refuse`, when given, tells whether a UNIQUE value had no free form
  // left (after its box); the element then stays without it.
  std::int32_t Element_Ajoute(const std::vector<std::pair<std::int16_t, platform::vb::Variant>>& valeurs,
                              bool* unique_refuse = nullptr);
  // Elements appended as Element_Ajoute appends each: `valeurs` holds their values back to
  // back, `par_element` pairs each. The records reach the table file in one write. The number
  // of elements made, which stops at the first the store gives no code.
  std::int32_t Elements_Ajoute(const std::vector<std::pair<std::int16_t, platform::vb::Variant>>& valeurs,
                               std::size_t par_element);
  // The number of element codes (1 to 32000) that no record of the current table holds.
  std::int32_t Codes_Libres();
  // While one lives, the writes into the tables reach each file together: a table's when
  // another table becomes the current one, the last one's when the guard ends. When one of
  // them fails, every record appended under the guard, in every table, is taken back.
  class Ecritures_Groupees {
   public:
    explicit Ecritures_Groupees(CLS_Bib_ouverture& magasin);
    ~Ecritures_Groupees();
    // Ends the guard: "" when every write reached its file, the error's text otherwise.
    std::string Terminer();
    Ecritures_Groupees(const Ecritures_Groupees&) = delete;
    Ecritures_Groupees& operator=(const Ecritures_Groupees&) = delete;

   private:
    struct Groupe;
    std::unique_ptr<Groupe> groupe_;
  };

  // Definition of the current table and value lists.
  bool Fichier_Propriete_charge(const std::string& nom, std::int16_t& numero);
  std::string QCM_charge(const std::string& nom, std::int16_t colonne, const std::string& separateur);
  std::string QCM_Liste(std::int16_t colonne, const std::string& nom, const std::string& separateur);
  platform::vb::Variant QCM_Valeur(const std::string& nom, std::int16_t colonne_cle,
                                   const platform::vb::Variant& cle, std::int16_t colonne_resultat);
  bool QCM_Sauve(const std::string& nom, std::int16_t code, std::int16_t colonne,
                 const std::string& texte);
  bool QCM_Supprime_Propriete(const std::string& nom, std::int16_t code);
  std::int16_t QCM_Ajout_Propriete(const std::string& nom);
  void Propriete_Parametrage_Sauve();
  std::int32_t Propriete_type(std::int16_t p) const { return proprietes_[Indice(p)].type; }
  std::int16_t Propriete_unite(std::int16_t p) const { return proprietes_[Indice(p)].unite; }
  // Whether p is a type-200 link without owner property: its lines hang on the element's
  // number (property 2), not on its code, and its own value holds nothing.
  bool Propriete_Lien_Par_Numero(std::int16_t p) const {
    return Propriete_type(p) == Type_Lien_Detail && Propriete_unite(p) < 1;
  }
  std::int16_t Propriete_saisie(std::int16_t p) const { return proprietes_[Indice(p)].saisie; }
  std::string Propriete_affichage_format(std::int16_t p) const { return proprietes_[Indice(p)].format; }
  // p = 0 gives the record length.
  std::int32_t Propriete_position_largeur(std::int16_t p) const;
  std::int32_t Propriete_affichage_largeur(std::int16_t p) const {
    return proprietes_[Indice(p)].largeur_affichage;
  }
  void Propriete_affichage_largeur(std::int16_t p, std::int32_t largeur) {
    proprietes_[Indice(p)].largeur_affichage = largeur;
  }
  std::string Propriete_designation(std::int16_t p) const { return proprietes_[Indice(p)].designation; }
  std::string Propriete_designation_longue(std::int16_t p) const {
    return proprietes_[Indice(p)].designation_longue;
  }
  std::string Propriete_formule(std::int16_t p) const { return proprietes_[Indice(p)].formule; }
  bool Propriete_visible(std::int16_t p) const { return proprietes_[Indice(p)].visible; }
  // Part 1: rank (double), 2 and 3: column title lines (text), 4: codes flag (boolean).
  platform::vb::Variant Propriete_Impression(std::int16_t p, std::int16_t partie) const;
  bool Propriete_Option_general_test(std::int16_t p, std::int32_t masque) const;
  bool Fichier_modifie() const { return modifie_; }
  // Whether the working files are still in the temporary folder. Found gone (a cleaner or
  // another user emptied it), the box says so once, with what was lost, and from then on the
  // store reads, writes and saves nothing, so that nothing is written over the catalogue.
  bool Fichiers_Presents();
  std::string Code_bibliotheqUE() const { return code_bibliotheque_; }
  void Code_bibliotheqUE(const std::string& code) { code_bibliotheque_ = code; }

  // Catalogue parameters.
  platform::vb::Variant Parametrage_get(std::int16_t numero, std::int16_t indice);
  void Parametrage_Set(std::int16_t numero, const platform::vb::Variant& valeur, std::int16_t indice);
  bool Parametrage_Enregistre();
  // The current table's working file, written first when its bytes still wait in memory.
  std::string fichier_donnees() const;
  std::string fichier_stockage() const { return chemin_stockage_; }

  // Query and sort of the current table.
  std::string Element_Liste_Retourne(std::int16_t propriete, const std::string& separateur,
                                     std::int16_t propriete_1, const platform::vb::Variant& valeur_1,
                                     std::int16_t operateur_1, std::int16_t propriete_2,
                                     const platform::vb::Variant& valeur_2, std::int16_t operateur_2);
  // The code and property p of every element of the current table handed to `voir` in record
  // order, in one pass: the values whose texts Element_Liste_Retourne lists when no condition
  // is given.
  void Element_Valeurs(std::int16_t propriete,
                       const std::function<void(const platform::vb::Variant& code, const platform::vb::Variant& valeur)>& voir);
  // Ascending for p > 0, descending for p < 0; 0 does nothing.
  void Fichier_tri(std::int16_t p);

  // One step of undo and redo; either toolbar button may be absent. Fichier_Memo tells
  // whether the snapshot was taken: one that cannot be, after its box, leaves none.
  bool Fichier_Memo(const std::string& libelle, platform::ui::Button* annule, platform::ui::Button* retablie);
  bool fichier_undo(platform::ui::Button* annule, platform::ui::Button* retablie);
  bool fichier_redo(platform::ui::Button* annule, platform::ui::Button* retablie);
  // Puts the undo snapshot back and keeps nothing to redo: a change given up, not undone.
  // The buttons given are disabled.
  bool Fichier_Memo_Abandonner(platform::ui::Button* annule, platform::ui::Button* retablie);
  // Whether an undo or a redo snapshot is kept.
  bool Annulation_Possible() const;
  bool Retablissement_Possible() const;

  // ---- Families, family tree, element nodes, table view, deletion and insertion ----
  // Trees and nodes may be absent (nullptr); callers give both or neither.

  // Families file "CHE.CNC" and the built-in families ("##1##", "##F<v>##", "##CAT...").
  void Chemise_Tri(const std::string& nom, std::int16_t& propriete);
  // By name, or with an empty name the block after `position` at `niveau`; "" when none.
  std::string Chemise_suivante(std::int16_t& position, std::string& titre, std::string& liste,
                               const std::string& nom, std::int16_t niveau);
  // "EXISTANT" keeps a field; a level below 1 keeps the level.
  bool Chemise_Modifie(const std::string& nom, std::string nouveau_nom, std::int16_t niveau,
                       std::string nouveau_titre, std::string nouvelle_liste, platform::ui::TreeView* arbre,
                       platform::ui::Node* noeud);
  std::int16_t Chemise_donnee_suivante(std::int16_t famille, std::int16_t& position, std::int16_t rang);
  // `nom` is trimmed in place.
  bool Chemise_Supprime(std::string& nom, std::int16_t niveau, platform::ui::TreeView* arbre,
                        platform::ui::Node* noeud);
  // The name given to the family, "" on failure.
  std::string Chemise_Nouvelle(std::string nom, std::string titre, std::int16_t niveau, std::string liste,
                               platform::ui::TreeView* arbre, platform::ui::Node* noeud);

  // Family tree ("Cle_Noeud_Arbre") and the image indexes of its five kinds of node.
  std::string Icone_Retourne(std::int32_t& numero) const;
  bool Icone_Remplace(std::int32_t numero, const std::string& source);
  void Icone_Num_image(std::int32_t genre, std::int16_t index);
  std::int16_t Icone_Num_image(std::int32_t genre) const;
  // The older build (Hexolar, Mistrel) has no catalogue tag: `etiquette_catalogue` is ignored.
  void Arbre_Chemise_affiche(platform::ui::TreeView& arbre, std::string nom, platform::ui::Node* parent,
                             std::int16_t niveau, bool sans_racine, bool& en_une_fois,
                             std::string& etiquette_catalogue);
  // Fills an expanded node that still holds its placeholder.
  void Arbre_Chemise_MAJ(platform::ui::TreeView& arbre, platform::ui::Node* noeud);
  void Arbre_Liste_affiche(platform::ui::TreeView& arbre, platform::ui::Node* noeud);
  std::int16_t Arbre_active_ligne(platform::ui::TreeView& arbre, std::int16_t& code, std::string& etiquette_famille);
  // The text that the tree gives the node of element `code` under a family of that tag,
  // with `tape` in place of property p's stored value: what its node shows while p is typed.
  std::string Libelle_Element_Tape(std::int16_t code, const std::string& tag_famille, std::int16_t p,
                                   const std::string& tape);

  // Table view: one column per property from 2, one row per element.
  void Tableau_Creation(platform::ui::ListView& vue);
  void Tableau_Affiche(platform::ui::ListView& vue, std::string liste);
  // The listed codes of the table's elements in record order, so that a sort of the table
  // file shows in a family's table as in the complete list.
  std::string Liste_Ordre_Fichier(const std::string& liste);
  std::int16_t Tableau_active_ligne(platform::ui::ListView& vue, const std::string& liste);
  void Tableau_Parametrage_Sauve(platform::ui::ListView& vue);

  // Deletion and insertion of elements of the current table.
  bool Element_insere(std::int32_t& code);
  // The record of element `code` moved to just before that of `suivant`; false when either is missing.
  bool Element_Place_Avant(std::int16_t code, std::int16_t suivant);
  bool Element_supprime(const std::string& liste, platform::ui::Node* noeud, platform::ui::TreeView* arbre,
                        const std::string& filtre, std::int16_t& propriete_filtre);

  // ---- Clipboard and transfer between catalogues ----
  // This store is the source. The listed elements (every element of `famille` when the list
  // is empty) are written into `cible` as new elements with their detail records, and grouped
  // in `famille_cible` ("" makes a new name; "##F..." and "##1##" group them in no family).
  // The source tree and node are accepted and not used. `noeud_cible` may be set to the
  // target's first top-level node when a new family needs a parent. False when the transfer
  // did not run to its end; the elements copied until then stay, each whole.
  using Transfert_Suivi = Suivi_Transfert;
  bool Element_deplace(const std::string& famille, std::string liste, CLS_Bib_ouverture& cible,
                       std::string famille_cible, platform::ui::TreeView* arbre_source, platform::ui::Node* noeud_source,
                       platform::ui::TreeView* arbre_cible, platform::ui::Node*& noeud_cible, bool& controle,
                       bool& questions, std::string& valeur_unique, const Transfert_Suivi& suivi = {});
  // The form of the older build: with checks on, the questions its dialect asks.
  bool Element_deplace(const std::string& famille, std::string liste, CLS_Bib_ouverture& cible,
                       std::string famille_cible, platform::ui::TreeView* arbre_source, platform::ui::Node* noeud_source,
                       platform::ui::TreeView* arbre_cible, platform::ui::Node*& noeud_cible, bool& controle);
  // The clipboard catalogue of the temporary folder: the copy replaces it, the paste copies all
  // its elements into this store and gives back their clipboard codes ("" on failure).
  bool Element_Copie(std::string& famille, std::string& liste);
  std::string Element_Colle(platform::ui::TreeView* arbre, platform::ui::Node*& noeud, std::int16_t code,
                            const std::string& famille, const Transfert_Suivi& suivi = {});
  std::string Presse_Papiers_Chemin() const;
  // True when the clipboard holds elements that this store can paste.
  bool Presse_Papiers_Rempli() const;
  // Tables 1 to 8 of `cible` named by the mask (bit 0 table 1) replaced by this store's,
  // codes kept, and the families file with them.
  bool Table_deplace(CLS_Bib_ouverture& cible, std::int16_t sans_effet, std::int16_t& masque);
  void Fichier_Donnees_Ferme();
  void Fichier_Designation_interne(std::string& designation) const;
  // A table whose lines belong to an element by holding its code in one of their properties,
  // with no link property in the element's table: a copy of the element, a paste or a
  // transfer, carries its lines whole, that property given the copy's code.
  struct Lignes_Rattachees {
    std::string table;
    std::int16_t proprietaire = 0;
  };
  void Lignes_Rattachees_Definir(std::vector<Lignes_Rattachees> lignes) { lignes_rattachees_ = std::move(lignes); }

  // ---- Printed table of elements ----
  // Appends the listed elements (codes each followed by ";") as one table to a document that
  // the caller has started and sends. False when the table file could not be opened.
  void Imprime_tableau(CLS_Imprime& document, std::string liste, bool& resultat);
  // The older build's form: a title other than "" stands in for the catalogue's title.
  void Imprime_tableau(CLS_Imprime& document, std::string liste, const std::string& titre, bool& resultat);

 private:
  struct Propriete_Definition {  // one "[PROPRIETE]" block of the current table
    std::int32_t type = 0;
    std::int16_t unite = 0;
    std::int16_t saisie = 0;
    std::string format;
    std::int32_t largeur_position = 0;
    std::int32_t largeur_affichage = 0;
    std::string designation;
    std::string designation_longue;
    std::string formule;
    std::string impression;
    std::int32_t options = 0;
    bool visible = false;  // a number without block of its own is hidden
  };

  // Index of a property in the definition; a number outside 1 to the count reads the
  // empty definition of index 0.
  std::size_t Indice(std::int16_t p) const;

  // Working files.
  // The path of a working file; the store remembers the name as one of its own.
  std::string Chemin_Travail(const std::string& suffixe) const;
  std::string Definition_Chemin() const { return Chemin_Travail("DEF.CNC"); }
  // The lines of the definition and of the families file; none, without a box of their own,
  // once the working files are gone.
  std::shared_ptr<const std::vector<std::string>> Definition_Lignes();
  std::shared_ptr<const std::vector<std::string>> Familles_Lignes();
  std::string Table_Chemin() const;
  // The first letter whose lock no running process holds; its left-overs are then cleaned,
  // with the files named after the library code.
  bool Prefixe_Choisir(const std::string& base, const std::string& procedure);
  bool Prefixe_Nettoyer(const std::string& procedure);
  // Among `noms`, the names of the temporary folder.
  void Fichiers_Code_Supprimer(const std::vector<std::string>& noms) const;
  bool Fichiers_Code_Renommer(const std::string& procedure);
  // The working file's name (without folder) of a ".CNC" member named after the library
  // code; the archive member keeps its name, and any other member has none: it is left out.
  // A file of the archive has one only when it is a working file the store uses.
  std::string Nom_Travail_Du_Membre(const std::string& membre, bool de_l_archive) const;
  // A member read under the library code: the bytes of a table file become the image of
  // its working file, written when something needs it; true when they were taken so.
  bool Table_Recue(const std::string& membre, std::string& octets);
  // Names (without folder) of this store's own working files that match prefix + motif:
  // only names it made, so that the files of a live prefix that begins with its own, or
  // that its own begins, are never taken for its own.
  std::vector<std::string> Fichiers_Travail(const std::string& motif) const;
  // The working files that make the catalogue ("*.CNC"), without the temporary copy that
  // a rewrite goes through: what a save packs and a snapshot holds.
  std::vector<std::string> Fichiers_Catalogue() const;
  // Files of the prefix left by a store that ended, those that may be another live
  // store's excepted: among `noms`, the names of the temporary folder.
  void Restes_Supprimer(const std::vector<std::string>& noms) const;
  // False when a file that the pattern lists could not be deleted.
  bool Fichiers_Travail_Supprimer(const std::string& motif) const;
  void Fichier_base_ferme();
  bool Parametrage_Charger();
  void Parametrage_Initialize();
  bool Table_Convertir(CLS_Bib_ouverture& autre, std::int16_t t);

  // The code counters of tables 1 and 2 into their catalogue parameters.
  void Compteurs_Enregistrer();

  // Records.
  bool Table_Ouvrir();
  void Table_Oublier();
  std::int32_t Nombre_Enregistrements();
  std::int32_t Debut_Champ(std::int16_t p) const;
  std::int64_t Position_Champ(std::int32_t n, std::int16_t p) const;
  // The value of a field by its type; `stocke` false for a type without storage.
  platform::vb::Variant Champ_Lire(std::int32_t n, std::int16_t p, bool& stocke);
  std::int32_t Enregistrement_Complet(std::int16_t code);
  void Disposition_Appliquer();
  // Fichier_Propriete_charge, the box of a table that is not found shown or not.
  bool Definition_Charger(const std::string& nom, std::int16_t& numero, bool signaler_manquante);

  // Creation and saving.
  void Champ_Ecrire(std::int32_t n, std::int16_t p, const platform::vb::Variant& valeur);
  // The bytes Champ_Ecrire writes for a property that is not a picture; none, after its box,
  // for a type it cannot write.
  std::optional<std::string> Champ_Octets(std::int16_t p, const platform::vb::Variant& valeur);
  // Whether field p of record n holds the bytes Champ_Octets makes of the value.
  bool Champ_Tient(std::int32_t n, std::int16_t p, const platform::vb::Variant& valeur);
  // Element_nouveau, the record taking at once the values given. A UNIQUE property given a
  // value takes it through its save, which keeps it unique, in place of a blank made unique;
  // `unique_refuse`, when given, tells whether such a save was refused (after its box).
  // Pictures are the caller's to write once the record exists.
  platform::vb::Variant Element_Nouveau_Avec(const platform::vb::Variant& base, platform::ui::TreeView* arbre,
                                             platform::ui::Node*& noeud_famille, std::int32_t& enregistrement,
                                             const std::vector<std::pair<std::int16_t, platform::vb::Variant>>& valeurs,
                                             bool* unique_refuse = nullptr);
  // Whether Element_Nouveau_Avec leaves p out of the record's first bytes: a UNIQUE value
  // goes through its save, a picture to the caller.
  bool Ecrit_Apres_Creation(std::int16_t p) const;
  // A new record's bytes: its code (the value returned, of the code's type), and the values
  // given that the record takes at once.
  platform::vb::Variant Code_Placer(std::string& octets, std::int32_t type_code, std::int32_t code);
  void Valeurs_Placer(std::string& octets, std::span<const std::pair<std::int16_t, platform::vb::Variant>> valeurs);
  // The properties after the code whose formula is "UNIQUE".
  std::vector<std::int16_t> Proprietes_Uniques() const;
  // The bytes of p's default value; none, after its box, for a type without storage.
  std::string Defaut_Octets(std::int16_t p);
  // Blanks and the defaults of every property but the code and the UNIQUE ones.
  std::string Octets_Vierges();
  std::string Texte_Unique_Coupe(std::int16_t p, const std::string& texte) const;
  // The Windows-1252 texts of property p of the elements, kept as they are written; none when
  // the table file cannot be opened.
  const Index_Valeurs* Valeurs_Tenues(std::int16_t p);
  // The code of the first element whose property p holds the value, 0 when none.
  double Premier_Detenteur(std::int16_t p, const platform::vb::Variant& valeur);
  std::string Image_Chemin(const std::string& identifiant) const;
  std::string Image_Identifiant_Lu(std::int32_t n, std::int16_t p) const;
  bool Image_Tenue_Ailleurs(const std::string& identifiant, std::int32_t n, std::int16_t p) const;
  std::string Image_Identifiant_Libre(const std::string& identifiant, std::int32_t n, std::int16_t p);
  void Image_Ecrire(std::int32_t n, std::int16_t p, const platform::vb::Variant& valeur);

  // Value lists.
  bool QCM_Rangee_Reecrire(const std::string& nom, std::int16_t code,
                           const std::function<void(std::vector<std::string>&)>& changer);

  // Query.
  bool Condition_Tenue(std::int32_t n, std::int16_t p, const platform::vb::Variant& valeur,
                       std::int16_t operateur, const std::string& point_controle);

  // The names of the shared temporary folder that belong to other live stores.
  // A library code that can stand in a file name, matched literally.
  static bool Code_Bibliotheque_Sur(const std::string& code);
  // The prefixes of the other live stores and library objects, in upper case.
  std::vector<std::string> Prefixes_D_Autres() const;
  // The prefixes that live processes hold under a lock extension, in upper case. Opening,
  // saving and releasing read each kind of lock once (again once the store has taken its
  // own) rather than at every listing: a live store never takes a prefix that nests with
  // a held one.
  std::vector<std::string> Tenus(const char* extension) const;
  class Tenus_Lus_Une_Fois {
   public:
    explicit Tenus_Lus_Une_Fois(const CLS_Bib_ouverture& magasin) : magasin_(magasin), actif_(!magasin.tenus_) {
      if (actif_) magasin_.tenus_.emplace();
    }
    ~Tenus_Lus_Une_Fois() {
      if (actif_) magasin_.tenus_.reset();
    }
    Tenus_Lus_Une_Fois(const Tenus_Lus_Une_Fois&) = delete;
    Tenus_Lus_Une_Fois& operator=(const Tenus_Lus_Une_Fois&) = delete;

   private:
    const CLS_Bib_ouverture& magasin_;
    bool actif_;
  };

  // Families, tree, table view, deletion.
  std::string Familles_Chemin() const { return Chemin_Travail("CHE.CNC"); }
  // Whether the current table is the one whose elements the user families list: the first.
  bool Table_Des_Familles();
  // The fields that `retire` takes (never a sub-family's name) out of every user family's list.
  bool Familles_Retirer(const std::function<bool(std::string_view)>& retire);
  bool Chemise_Existe(const std::string& nom, std::int16_t niveau);
  std::int16_t Propriete_Standard() const;
  // Codes and labels of a value list, read once.
  std::map<double, std::string> QCM_Libelles(const std::string& nom);
  std::int16_t Chemise_Numero_libre(platform::ui::TreeView& arbre, platform::ui::Node* noeud, const std::string& prefixe);
  void Arbre_Catalogue_affiche(platform::ui::TreeView& arbre, platform::ui::Node*& catalogue, platform::ui::Node* parent,
                               bool sans_racine, bool en_une_fois, const std::string& etiquette_catalogue);
  void Arbre_Familles_affiche(platform::ui::TreeView& arbre, const std::string& nom, const std::string& cle_catalogue,
                              std::int16_t niveau, bool en_une_fois);
  void Arbre_Element_affiche(platform::ui::TreeView& arbre, std::string& liste, platform::ui::Node& noeud);
  // `tape`, when `p_tape` is one of the two, in place of that property's stored value.
  std::string Texte_Element(std::int32_t n, std::int16_t p1, std::int16_t p2,
                            const std::map<double, std::string>* libelles, std::int16_t p_tape = 0,
                            const std::string& tape = {});
  std::int16_t Image_Element() const;
  // The label of an element's node under a family of that tag, wherever the node is made.
  void Libelle_Proprietes(const std::string& tag_famille, std::int16_t& p1, std::int16_t& p2);
  std::string Libelle_Element(std::int32_t n, const std::string& tag_famille);
  platform::ui::Node& Arbre_Noeud_Element(platform::ui::TreeView& arbre, platform::ui::Node& famille, double code,
                                          const std::string& texte, std::int16_t image, bool avec_attente);
  // The element nodes of the records that `tenu` takes, under the family, in record order.
  void Arbre_Elements_Remplir(platform::ui::TreeView& arbre, platform::ui::Node& famille,
                              const std::function<bool(std::int32_t n, double code)>& tenu);
  // nullptr when a labelled field is not kept as bytes (a picture, a date).
  std::shared_ptr<Libelles_Differes> Libelles_Preparer(std::int16_t p1, std::int16_t p2,
                                                       const std::map<double, std::string>& libelles);
  std::int32_t Libelle_Garder(Libelles_Differes& differes, std::int32_t n, std::int16_t p1, std::int16_t p2);
  void Arbre_Element_Deplace(platform::ui::TreeView& arbre, std::int32_t n, std::int32_t code);
  void Arbre_Textes_Rafraichir(platform::ui::TreeView& arbre, std::int32_t n, std::int32_t code, std::int16_t p);
  void Arbre_Element_Nouveau(platform::ui::TreeView& arbre, platform::ui::Node*& famille, std::int32_t n,
                             std::int32_t code, const std::string& libelle);
  // A node that still holds its placeholder filled, before a node of a new element or, when
  // `ligne`, of a new detail line of the current table goes under it.
  void Arbre_Parent_Remplir(platform::ui::TreeView& arbre, platform::ui::Node& parent, bool ligne);
  std::string Cellule_Tableau(std::int32_t n, std::int16_t p, std::map<std::string, std::map<double, std::string>>& listes);
  // The source of the table's cells of those properties, and which of them it makes: the
  // others (pictures, dates) are made as their row is added.
  std::shared_ptr<Cellules_Differees> Cellules_Preparer(const std::vector<std::int16_t>& proprietes,
                                                        std::map<std::string, std::map<double, std::string>>& listes,
                                                        std::vector<bool>& differees);
  bool Element_supprime_definitif(const std::string& liste, const std::string& filtre, std::int16_t propriete_filtre,
                                  platform::ui::TreeView* arbre, bool sans_effet);
  // A definitive deletion under way: what it rewrote, to be put back when it cannot end.
  struct Suppression;
  // The listed records (with a filter: the others) gone from the current table, and the
  // records of the tables that depend on them; false, after its box, when a table could not
  // be rewritten.
  bool Table_Reecrire_Sans(const std::string& liste, const std::string& filtre, std::int16_t propriete_filtre,
                           Suppression& suppression);
  // The records that `supprime` takes gone from the current table, the records that depend on
  // them with them when `cascade`; `premier` is the code the next search of a code starts at.
  bool Enregistrements_Supprimer(const std::function<bool(std::int32_t n)>& supprime, double premier, bool cascade,
                                 Suppression& suppression);
  // The numbers (property 2) of the records a deletion takes and of those it keeps.
  struct Numeros {
    std::vector<std::string> supprimes;
    std::vector<std::string> gardes;
  };
  // Whether a type-200 link of the current table has no owner property: its lines hang on
  // the element's number.
  bool Liens_Par_Numero() const;
  // The dependent records of the deleted codes: those of the type-200 links when
  // `liens_detail`, and always the lines that hang on the codes, and those that hang on a
  // number no kept record holds.
  bool Cascade_Supprimer(const std::string& liste, const Numeros& numeros, bool liens_detail, Suppression& suppression);
  // The codes deleted from the first table out of the user families.
  bool Familles_Mettre_A_Jour(const Suppression& suppression);
  // Every table rewritten as it was, with the code counters and the modified flag.
  void Suppression_Annuler(const Suppression& suppression);

  // Clipboard and transfer.
  struct Regles_Transfert;
  struct Element_Transfere;
  struct Lien_Transfert;
  bool Transfert(const std::string& famille, std::string liste, CLS_Bib_ouverture& cible, std::string famille_cible,
                 platform::ui::TreeView* arbre_cible, platform::ui::Node*& noeud_cible, const Regles_Transfert& regles);
  std::string Famille_Libre(const std::string& base);
  bool Tables_Compatibles(const CLS_Bib_ouverture& cible, std::int16_t& n) const;
  platform::vb::Variant Valeur_Transferable(std::int32_t n, std::int16_t p);
  // The detail tables whose lines travel with the elements of the current table.
  std::vector<Lien_Transfert> Liens_Transfert(CLS_Bib_ouverture& cible, std::int16_t n);
  // False when an element had to go because its detail records could not all be written;
  // the elements from it on leave `copies` and the target.
  bool Details_Transferer(CLS_Bib_ouverture& cible, std::int16_t table, std::int16_t n,
                          std::vector<Element_Transfere>& copies, platform::ui::TreeView* arbre_cible,
                          platform::ui::Node* noeud_cible);
  // On the target: the elements of these codes and their detail records removed, the table
  // `table` current again.
  void Copies_Retirer(const std::vector<Lien_Transfert>& liens, std::int16_t table, const std::set<double>& codes,
                      platform::ui::TreeView* arbre);
  void Enregistrements_Retirer(std::int16_t propriete, const std::set<double>& valeurs);
  void Enregistrements_Retirer_Si(const std::function<bool(std::int32_t n)>& retire);

  // Printed table of elements.
  struct Colonne_Imprimee;
  std::vector<Colonne_Imprimee> Colonnes_Imprimees() const;
  void Entetes_Imprimer(CLS_Imprime& document, const std::vector<Colonne_Imprimee>& colonnes);
  // The rows of the listed elements; their number.
  std::int16_t Rangees_Imprimer(CLS_Imprime& document, const std::string& liste,
                                std::vector<Colonne_Imprimee>& colonnes);
  void Legende_Imprimer(CLS_Imprime& document, const std::vector<Colonne_Imprimee>& colonnes);

  // Undo and redo.
  // The state held in memory written to its files, and the names of those files.
  std::vector<std::string> Etat_Ecrire();
  void Instantane_Prendre(const std::string& extension);
  // The files of the snapshot `rendu` become the catalogue's, whose own become the snapshot
  // `garde`; false when there is no such snapshot. An error leaves both as they were.
  bool Instantane_Echanger(const std::string& rendu, const std::string& garde);
  // The same, an error told in the box `impossible`: false then.
  bool Instantane_Rendre(const std::string& rendu, const std::string& garde, const char* impossible);
  void Etat_Recharger();

  Dialecte_Catalogue dialecte_;
  std::vector<Lignes_Rattachees> lignes_rattachees_;
  std::string code_bibliotheque_;
  std::string table_courante_ = "0";
  std::string nom_table_courante_;
  std::string chemin_tempo_;
  std::string prefixe_;
  std::string chemin_stockage_;
  bool modifie_ = false;
  bool perdus_ = false;  // the working files were found gone
  std::vector<Propriete_Definition> proprietes_ = std::vector<Propriete_Definition>(1);
  std::int16_t nombre_proprietes_ = 0;
  std::vector<std::int32_t> debuts_ = std::vector<std::int32_t>(1);  // offset of each field in a record
  std::int32_t longueur_ = 0;                                         // record length
  // A new record of the current table before its code and UNIQUE values, kept while the
  // definition stays, and the day too when the record holds a date.
  struct Enregistrement_Vierge {
    std::string octets;
    bool date = false;
    double jour = 0;
  };
  std::optional<Enregistrement_Vierge> vierge_;
  std::unique_ptr<CLS_Fichier_Sequentiel> parametres_;
  std::array<std::int16_t, 2> compteurs_{0, 0};
  std::array<std::int16_t, 5> images_noeuds_{0, 0, 0, 0, 0};  // image index of each kind of node
  int remplissages_ = 0;  // nested fills of Arbre_Chemise_affiche under way
  std::unique_ptr<Table_Donnees> table_;
  std::unique_ptr<Instantanes_Connus> instantanes_;
  std::unique_ptr<Verrou_Prefixe> verrou_;
  mutable std::set<std::string> noms_propres_;  // suffixes of the working files, in upper case
  // By lock extension, while an opening, saving or release runs.
  mutable std::optional<std::map<std::string, std::vector<std::string>>> tenus_;
};
