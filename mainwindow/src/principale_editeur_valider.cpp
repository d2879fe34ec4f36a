// What the in-place editor does with a value: its echo in the table and the tree while it
// is typed, the commit into the catalogue, the moves to the previous and next rows, and
// the drag of the panel.
#include "mainwindow/principale.h"
#include "framework/numero_texte.h"

#include "catalogue/type_propriete.h"
#include "framework/drapeaux_programme.h"
#include "framework/gestdde.h"
#include "framework/gestwin_texte_affiche.h"
#include "framework/gestwin_barre_etat.h"
#include "mainwindow/familles_commandes.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "recordsheet/fiche.h"
#include "recordsheet/saisie_nombre.h"

namespace {

using platform::vb::Variant;

// Whether the text is the code of an element of the table that the link property names, as
// the record sheet's list of that link offers them.
bool Lien_Tenu(CLS_Bib_ouverture& bib, std::int16_t p, const std::string& texte) {
  std::int16_t table = 0;
  std::string codes;
  if (bib.Fichier_Propriete_charge(bib.Propriete_affichage_format(p), table)) {
    codes = bib.Element_Liste_Retourne(1, ";", 1, Variant(std::int16_t{0}), 1, 0, Variant(), 0);
  }
  std::int16_t premiere = 0;
  bib.Fichier_Propriete_charge("", premiere);
  const std::string code = platform::vb::Trim(texte);
  if (code.empty() || code.find_first_not_of("0123456789") != std::string::npos) return false;
  const double numero = platform::vb::Val(code);
  for (std::int16_t k = 1; k <= GESTDDE::Champ_Nombre(codes, ";"); ++k) {
    if (platform::vb::Val(GESTDDE::Champ_Extrait(codes, k, ";")) == numero) return true;
  }
  return false;
}

// A link column takes only a code that its table holds.
bool Lien_Refuse(principale& fenetre, CLS_Bib_ouverture& bib, std::int16_t p, const std::string& texte) {
  const std::int32_t type = bib.Propriete_type(p);
  if ((type != Type_Lien_Detail && type != Type_Lien_Famille) || Lien_Tenu(bib, p, texte)) return false;
  GESTWIN::Barre_Etat_Message(fenetre, GESTWIN::Alerte,
                              "Le code saisi n'est celui d'aucun élément de la table liée : il n'est pas enregistré.");
  return true;
}

}  // namespace

void principale::Cellule_Ecrire(std::int16_t colonne, std::int16_t ligne, const std::string& texte) {
  platform::ui::ListView& vue = ListView1(0);
  if (colonne < 1 || ligne < 1 || ligne > vue.ListItems().Count()) return;
  platform::ui::ListItem& rangee = vue.ListItems()(ligne);
  if (colonne == 1) {
    rangee.Text(texte);
  } else {
    rangee.SubItems(static_cast<std::int16_t>(colonne - 1), texte);
  }
}

// The cell shows what is typed, and the element's selected node the label its tree gives it
// with the typed value.
void principale::Saisie_texte_Change() {
  CLS_Bib_ouverture* magasin = Bib_Ouverte[0].get();
  if (Chargement_Fiche != 0 || magasin == nullptr) return;
  const std::int16_t colonne = Numero(saisie_titre.Tag());
  const std::int16_t ligne = Numero(Saisie_texte.Tag());
  const std::string texte = Saisie_texte.Text();
  Cellule_Ecrire(colonne, ligne, texte);
  platform::ui::ListView& vue = ListView1(0);
  if (colonne < 1 || colonne > vue.ColumnHeaders().Count() || ligne < 1 || ligne > vue.ListItems().Count()) return;
  const std::int16_t code = Numero(vue.ListItems()(ligne).Tag());
  const std::int16_t p = Numero(vue.ColumnHeaders()(colonne).Tag());
  platform::ui::TreeView& arbre = TreeView1(0);
  bool change = false;
  for (std::int32_t k = 1; k <= arbre.Nodes().Count(); ++k) {
    platform::ui::Node& noeud = arbre.Nodes()(k);
    if (!noeud.Selected() || Numero(noeud.Tag()) != code || noeud.Key().find('T') != std::string::npos) continue;
    const std::string libelle =
        magasin->Libelle_Element_Tape(code, noeud.Parent() != nullptr ? noeud.Parent()->Tag() : "", p, texte);
    if (libelle == noeud.Text()) continue;
    noeud.Text(libelle);
    change = true;
  }
  if (change) arbre.Refresh();
}

// The edited value into the catalogue, after the undo snapshot. The cell shows what the
// store kept: a choice by its label, a text replaced by the store's unique value. A value
// left as it was writes nothing and takes no snapshot, so that the last change stays
// undoable.
void principale::Saisie_Enregistrer() {
  CLS_Bib_ouverture* magasin = Bib_Ouverte[0].get();
  const std::int16_t colonne = Numero(saisie_titre.Tag());
  const std::int16_t ligne = Numero(Saisie_texte.Tag());
  platform::ui::ListView& vue = ListView1(0);
  if (magasin == nullptr || colonne < 1 || colonne > vue.ColumnHeaders().Count() || ligne < 1 ||
      ligne > vue.ListItems().Count()) {
    return;
  }
  const std::int16_t p = Numero(vue.ColumnHeaders()(colonne).Tag());
  const std::int16_t numero = Numero(vue.ListItems()(ligne).Tag());
  const Variant code(numero);
  std::int32_t enregistrement = 0;
  const Variant stockee = magasin->Element_Charge(p, code, enregistrement);
  const std::string automatique = Famille_Automatique_De(*magasin, *magasin, numero);
  const auto instantane = [&] {
    std::int32_t enregistrement_code = 0;
    const std::string nom =
        platform::vb::Trim(platform::vb::CStr(magasin->Element_Charge(2, code, enregistrement_code)));
    Memo_Prendre(0, "Modification de l'élément de code '" + nom + "'");
  };
  if (magasin->Propriete_type(p) != Type_Code_Liste) {
    const std::string texte = Saisie_texte.Text();
    if (texte == saisie_ouverte_ || platform::vb::Trim(texte) == platform::vb::Trim(platform::vb::CStr(stockee))) return;
    // A value that the record sheet refuses is refused here too: the cell and the editor show
    // the stored one again.
    if (Fiche_Services->Saisie_Refusee(*magasin, p, texte) || Lien_Refuse(*this, *magasin, p, texte) ||
        !Saisie_Nombre_Valide(*magasin, p, Variant(texte))) {
      Saisie_texte.Text(saisie_ouverte_);  // its echo puts the cell and the node back
      Cellule_Ecrire(colonne, ligne, saisie_ouverte_);
      return;
    }
    Variant valeur(texte);
    Cellule_Ecrire(colonne, ligne, texte);
    instantane();
    if (!magasin->Element_Sauve(code, p, valeur, &TreeView1(0), 0)) return;
    // The cell and the node show the value kept, which the store may have made unique.
    Saisie_texte.Text(GESTWIN::Texte_Affiche(valeur));
    Cellule_Ecrire(colonne, ligne, GESTWIN::Texte_Affiche(valeur));
    Fiche_Services->Valeur_Remplacee_Signaler(*magasin, p, texte, platform::vb::CStr(valeur));
    Editeur_Deplacement_Suivre(numero, automatique);
    return;
  }
  const std::int16_t k = Saisie_List.ListIndex();
  if (k < 0) return;
  const std::string codes = magasin->QCM_charge(magasin->Propriete_affichage_format(p), 0, ";");
  Variant valeur(Numero(GESTDDE::Champ_Extrait(codes, static_cast<std::int16_t>(k + 1), ";")));
  if (valeur.NumberValue() == platform::vb::Val(platform::vb::CStr(stockee))) return;
  instantane();
  if (!magasin->Element_Sauve(code, p, valeur, &TreeView1(0), 0)) return;
  Cellule_Ecrire(colonne, ligne, Saisie_List.List(k));
  Editeur_Deplacement_Suivre(numero, automatique);
}

// A value that has taken the element out of the automatic family shown makes it the current
// element and takes the tree and the table to the family that now holds it, as a change on the
// record sheet does.
void principale::Editeur_Deplacement_Suivre(std::int16_t code, const std::string& automatique) {
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[0];
  if (Famille_Courante[0].rfind("##F", 0) != 0 || Famille_Automatique_De(magasin, magasin, code) == automatique) return;
  Element_Courant[0] = platform::vb::Str(Variant(code)) + ";";
  std::int16_t pane = 0;
  affiche_bibli(pane);
  Affiche_donnee(pane);
}

void principale::Check1_Click() {
  if (Chargement_Fiche != 0) return;
  fond_saisie.Visible(false);
  {
    const Chargement_Fiche_Garde chargement;
    Check1.Value(platform::ui::vbChecked);
  }
  Saisie_Enregistrer();
}

void principale::c_saisie_Click(std::int16_t Index) {
  Saisie_Enregistrer();
  platform::ui::ListView& vue = ListView1(0);
  const std::int32_t nombre = vue.ListItems().Count();
  std::int32_t cible = Numero(Saisie_texte.Tag()) + (Index == 0 ? -1 : 1);
  if (cible < 1) cible = nombre;
  if (cible > nombre) cible = 1;
  std::int16_t rangee = 0;
  if (cible >= 1 && Bib_Ouverte[0] != nullptr) {
    const std::string code = vue.ListItems()(cible).Tag();
    std::int16_t numero = Numero(code);
    if (Bib_Ouverte[0]->Arbre_active_ligne(TreeView1(0), numero, Famille_Courante[0]) > 0) {
      rangee = Bib_Ouverte[0]->Tableau_active_ligne(vue, " " + code + ";");
    }
  }
  if (rangee > 0) {
    Saisie_init(0, Numero(saisie_titre.Tag()), rangee);
  } else {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte, "Activez un élément avant de le modifier...");
  }
}

void principale::fond_saisie_MouseMove(std::int16_t Button, std::int16_t, float x, float y) {
  if (Button != 0) {
    fond_saisie.Left(static_cast<std::int32_t>(static_cast<float>(fond_saisie.Left()) + x - Position_Souris[0]));
    fond_saisie.Top(static_cast<std::int32_t>(static_cast<float>(fond_saisie.Top()) + y - Position_Souris[1]));
  } else {
    Position_Souris[0] = x;
    Position_Souris[1] = y;
  }
}
