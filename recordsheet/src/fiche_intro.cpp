// The family page, the tab display and the value-list page of the record sheet.
#include "recordsheet/fiche.h"

#include "framework/drapeaux_programme.h"
#include "framework/gestdde.h"
#include "framework/gestwin.h"
#include "framework/gestwin_barre_etat.h"
#include "framework/numero_texte.h"
#include "platform/app/interaction.h"
#include "platform/vb/conversion.h"
#include "platform/vb/events.h"
#include "platform/vb/whole_part.h"

#include <algorithm>
#include <vector>

// The letter in the node's key decides the page: F for a family, C for the catalogue, and anything
// else hides the name fields and buttons. F is tested first, so a key with both letters counts as
// a family.
void Fiche::Intro_Affiche(std::int16_t pane, CLS_Bib_ouverture& bib) {
  c_.Fiche_intro.Visible(true);
  const Chargement_Fiche_Garde chargement;
  platform::ui::TreeView& arbre = c_.TreeView1(pane);
  platform::ui::Node* noeud = arbre.SelectedItem();
  // With no selection the first node stands in. An empty tree leaves key and tag empty and ends in
  // the last branch.
  if (noeud == nullptr && arbre.Nodes().Count() > 0) noeud = &arbre.Nodes()(1);
  const std::string cle = noeud != nullptr ? noeud->Key() : "";
  const std::string tag = noeud != nullptr ? noeud->Tag() : "";
  // One call returns the name and fills in the title, so titre can be read only after it. The
  // position and the list it also hands back are not used.
  const auto famille_lue = [&](std::string& titre) {
    std::int16_t position = 0;
    std::string liste;
    return bib.Chemise_suivante(position, titre, liste, tag, 0);
  };
  platform::ui::Label& entete = c_.aide_lbl(1);
  if (cle.find('F') != std::string::npos) {
    entete.Caption("Vous avez sélectionné la famille ");
    std::string titre;
    c_.aide_ss(0).Text(famille_lue(titre));
    // Two kinds of tag mark families the user can't rename: "##1##", the full list, and those
    // containing "##F", the blocked lists. Their fields show a fixed description and are disabled.
    const bool utilisateur = tag != "##1##" && tag.find("##F") == std::string::npos;
    if (utilisateur) {
      c_.aide_ss(1).Text(titre);
    } else {
      c_.aide_ss(1).Text(tag == "##1##" ? "Liste exhaustive des éléments présents dans le fichier"
                                        : "Liste bloquée des éléments par famille");
    }
    for (std::int16_t j = 0; j < 2; ++j) {
      c_.aide_ss(j).Visible(true);
      c_.aide_ss(j).Enabled(utilisateur);
    }
    entete.Visible(true);
    c_.c_aide(1).Visible(false);
    c_.c_aide(0).Visible(true);
  } else if (cle.find('C') != std::string::npos) {
    entete.Caption("Vous avez sélectionné le catalogue ");
    std::string titre;
    c_.aide_ss(0).Text(famille_lue(titre));
    c_.aide_ss(1).Text(titre);
    // The catalogue's name and title are edited here, whatever node was shown before.
    for (std::int16_t j = 0; j < 2; ++j) {
      c_.aide_ss(j).Visible(true);
      c_.aide_ss(j).Enabled(true);
    }
    entete.Visible(true);
    c_.c_aide(0).Visible(false);
    c_.c_aide(1).Visible(false);
  } else {
    entete.Visible(false);
    for (std::int16_t j = 0; j < 2; ++j) c_.aide_ss(j).Visible(false);
    c_.c_aide(0).Visible(false);
    c_.c_aide(1).Visible(false);
  }
}

// The clicked tab's key says which page it is: the set-up removes the tabs a catalogue has no
// use for, which moves the later ones forward.
void Fiche::Onglet_Affiche(std::int16_t position, CLS_Bib_ouverture& bib, std::int16_t& element,
                           const std::string& famille) {
  // The order gives the page numbers: the rank in this list plus one is what Page_Affiche expects.
  static const std::vector<std::string> cles_dessin = {"Techniques", "Graphique", "rechercher"};
  platform::ui::TabCollection& onglets = c_.onglet.Tabs();
  std::int16_t page = position;
  if (position >= 1 && position <= onglets.Count()) {
    const auto trouvee = std::find(cles_dessin.begin(), cles_dessin.end(), onglets(position).Key());
    // Once Graphique is removed, the search tab sits at position 2, but its key is third in the
    // list and page 3 is shown. A key that is not listed keeps the clicked position.
    if (trouvee != cles_dessin.end()) page = static_cast<std::int16_t>(trouvee - cles_dessin.begin() + 1);
  }
  Page_Affiche(page, bib, element, famille);
}

void Fiche::Page_Affiche(std::int16_t position, CLS_Bib_ouverture& bib, std::int16_t& element,
                         const std::string& famille) {
  const auto message = [this](const std::string& texte) {
    GESTWIN::Barre_Etat_Message(c_.fenetre, GESTWIN::Information, texte);
  };
  if (position > 3) {
    platform::app::MsgBox("Err : Complement / Onglet_Affiche / CP 1");
    return;
  }
  // Searching needs no selected element, so this page is handled before the test on Fiche_intro.
  if (position == 3) {
    Focus_Donner(c_.rech_Combo(0));
    message("Appuyez sur 'Entrée' pour effectuer la recherche...");
    return;
  }
  // Intro_Affiche shows this panel and Champs_Afficher hides it, so its visibility tells whether
  // an element is on the sheet.
  if (c_.Fiche_intro.Visible()) {
    Focus_Donner(c_.aide_ss(0));
    message("Aucun élément n'est sélectionné... Les noms des familles peuvent être modifiées...");
    return;
  }
  // Only the message changes here, since the picture is drawn whenever Element_Affiche runs.
  if (position == 2) {
    message("Schéma Graphique de l'élément...");
    return;
  }
  // The pane and the table are passed as 0 because Element_Affiche ignores both.
  Element_Affiche(0, element, famille, 0, bib);
  message("Propriétés générales de l'élément...");
  Champ_Principal_Focus(bib, famille);
}

// Finds the property that should get the focus, then the control whose tag carries it. Without a
// family, or in the full list, parameter 5 names it; within a family it is parameter 6, or 7 if 6
// is 0. If these give 0, property 2 is taken. When 6 holds 0 and 7 holds 4, the focus goes to
// property 4.
void Fiche::Champ_Principal_Focus(CLS_Bib_ouverture& bib, const std::string& famille) {
  const auto parametre = [&bib](std::int16_t numero) {
    return Numero(platform::vb::CStr(bib.Parametrage_get(numero, 0)));
  };
  std::int16_t numero = 0;
  if (famille.empty() || famille == "##1##") {
    numero = parametre(5);
  } else {
    numero = parametre(6);
    if (numero == 0) numero = parametre(7);
  }
  if (numero == 0) numero = 2;
  for (platform::ui::Saisie* champ : c_.Saisie1.Elements()) {
    if (Tag_Numero(champ->Tag()) != numero) continue;
    // A title field is not given the focus; a combo with the same property number may still take
    // it.
    if (champ->style_titre()) break;
    platform::vb::DoEvents();
    Focus_Donner(*champ);
    return;
  }
  for (platform::ui::ComboBox* combo : c_.fiche_combo.Elements()) {
    if (Tag_Numero(combo->Tag()) == numero) {
      Focus_Donner(*combo);
      return;
    }
  }
}

// A combo of 0 means that a list was chosen: its rights, columns and values are set up. Any other
// number means that a value was chosen, and its columns are copied to the fields.
void Fiche::Parametre_Liste_Affiche(std::int16_t combo, CLS_Bib_ouverture& bib) {
  // Both branches begin with these fields hidden, and the copying loop at the end stops at the
  // first visible one.
  for (std::int16_t j : {3, 4, 5}) c_.param_ss(j).Visible(false);
  c_.param_c(3).Visible(false);
  platform::ui::ComboBox& listes = c_.param_Combo(0);
  platform::ui::ComboBox& valeurs = c_.param_Combo(1);
  if (combo == 0) {
    const std::int16_t k = listes.ListIndex();
    // Index 0 is the entry for no list, and -1 means nothing is selected.
    if (k <= 0) {
      listes.Tag("");
      valeurs.Enabled(false);
      for (std::int16_t j = 0; j < 3; ++j) c_.param_c(j).Visible(false);
      return;
    }
    for (std::int16_t j = 0; j < 3; ++j) c_.param_c(j).Visible(true);
    const auto ligne = [&bib, k](std::int16_t numero) {
      // Each call returns one property for all lists together, and field k belongs to the chosen
      // one: from "a;b;c" and k = 2 comes "b".
      return GESTDDE::Champ_Extrait(bib.QCM_Liste(numero, "", ";"), k, ";");
    };
    const std::string nom = ligne(0);
    // The name is kept in the tag because the branch for a chosen value reads it there.
    listes.Tag(nom);
    const std::string droits = ligne(2);
    // PARAMETRABLE enables all three buttons, MODIFIABLE only the middle one, and any other text
    // none.
    const bool parametrable = droits == "PARAMETRABLE";
    const bool modifiable = parametrable || droits == "MODIFIABLE";
    c_.param_c(0).Enabled(parametrable);
    c_.param_c(1).Enabled(modifiable);
    c_.param_c(2).Enabled(parametrable);
    if (parametrable) {
      GESTWIN::Barre_Etat_Message(c_.fenetre, GESTWIN::Information,
                                  "Des propriétés de cette liste peuvent être modifiées, supprimées ou ajoutées...");
    } else if (modifiable) {
      GESTWIN::Barre_Etat_Message(c_.fenetre, GESTWIN::Information,
                                  "Les propriétés de cette liste peuvent uniquement être modifiées...");
    } else {
      GESTWIN::Barre_Etat_Message(c_.fenetre, GESTWIN::Alerte,
                                  "Aucune propriété de cette liste ne peut être modifiée, supprimée ou ajoutée...");
    }
    const auto colonnes = Numero(ligne(3));
    for (platform::ui::Saisie* champ : c_.param_ss.Elements()) {
      // The column fields start at index 4, so field 4 is column 0 and field 5 is column 1; lower
      // indexes are not columns.
      const std::int16_t c = static_cast<std::int16_t>(champ->Index() - 4);
      if (c < 0) continue;
      if (c >= colonnes) {
        champ->Enabled(false);
        continue;
      }
      // Each column has three entries in a row, caption, format and unit, starting at 4: column 0
      // uses 4 to 6 and column 1 uses 7 to 9.
      champ->Intitule(ligne(static_cast<std::int16_t>(3 * c + 4)));
      champ->Format(Numero(ligne(static_cast<std::int16_t>(3 * c + 5))));
      champ->unite(GESTWIN::Unite_lbl(
          platform::vb::WholePart<std::int32_t>(platform::vb::Val(ligne(static_cast<std::int16_t>(3 * c + 6)))).value_or(0)));
      champ->Enabled(true);
    }
    valeurs.Enabled(true);
    valeurs.Clear();
    const std::string libelles = bib.QCM_charge(nom, 1, ";");
    const std::int16_t nombre = GESTDDE::Champ_Nombre(libelles, ";");
    for (std::int16_t v = 1; v <= nombre; ++v) valeurs.AddItem(GESTDDE::Champ_Extrait(libelles, v, ";"));
    if (valeurs.ListCount() > 0) valeurs.ListIndex(0);
    Focus_Donner(valeurs);
    return;
  }
  c_.param_ss(0).Format_affichage("");
  // ListIndex counts from 0 and the fields of a text from 1, so index 2 reads field 3.
  const auto rang = static_cast<std::int16_t>(valeurs.ListIndex() + 1);
  for (std::int16_t j = 4; c_.param_ss.Exists(j) && !c_.param_ss(j).Visible(); ++j) {
    // Given a list's name, the call returns one column of its values: field 4 takes column 1 and
    // field 5 column 2.
    const std::string colonne = bib.QCM_Liste(static_cast<std::int16_t>(j - 3), listes.Tag(), ";");
    c_.param_ss(j).Text(GESTDDE::Champ_Extrait(colonne, rang, ";"));
  }
}
