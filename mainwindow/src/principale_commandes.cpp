// What the element and family commands share: the undo snapshot, the family node of a
// pane and the name of an element in questions and labels.
#include "mainwindow/principale.h"

#include "framework/noeuds_arbre.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"

bool principale::Memo_Prendre(std::int16_t pane, const std::string& libelle) {
  panes_modifies_ = {pane == 0, pane == 1};
  libelles_memo_[static_cast<std::size_t>(pane)] = platform::vb::Trim(libelle);
  return Bib_Ouverte[static_cast<std::size_t>(pane)]->Fichier_Memo(libelle, &Toolbar_principale.Buttons()("annule"),
                                                                    &Toolbar_principale.Buttons()("retablie"));
}

void principale::Annulation_Pane_Seule() {
  panes_modifies_ = {true, false};
  const CLS_Bib_ouverture* magasin = Bib_Ouverte[0].get();
  const std::string& libelle = libelles_memo_[0];
  const bool annulable = magasin != nullptr && magasin->Annulation_Possible();
  const bool retablissable = magasin != nullptr && magasin->Retablissement_Possible();
  Button& annule = Toolbar_principale.Buttons()("annule");
  annule.Tag(libelle);
  annule.ToolTipText(annulable ? "Annule la dernière action : " + libelle : "");
  annule.Enabled(annulable);
  Button& retablie = Toolbar_principale.Buttons()("retablie");
  retablie.Tag(libelle);
  retablie.ToolTipText(retablissable ? "Rétablie " + libelle : "");
  retablie.Enabled(retablissable);
}

platform::ui::Node* principale::Famille_Noeud(std::int16_t pane) {
  return Noeud_Etiquette(TreeView1(pane), Famille_Courante[static_cast<std::size_t>(pane)]);
}

// The node of the pane's family tag may be an element's (its tag is a code): the key cut
// before its first "D" names the family node, whose tag becomes the pane's family.
platform::ui::Node* principale::Famille_Rederiver(std::int16_t pane) {
  const platform::ui::Node* trouve = Famille_Noeud(pane);
  if (trouve == nullptr) return nullptr;
  const std::string& cle = trouve->Key();
  platform::ui::Node* famille = Noeud_Cle(TreeView1(pane), cle.substr(0, cle.find('D')));
  if (famille != nullptr) Famille_Courante[static_cast<std::size_t>(pane)] = famille->Tag();
  return famille;
}

std::string principale::Element_Nom(std::int16_t pane, std::int16_t code) {
  CLS_Bib_ouverture& magasin = *Bib_Ouverte[static_cast<std::size_t>(pane)];
  const auto propriete = [&](std::int16_t p) -> std::string {
    if (p > magasin.Propriete_Nombre()) return "";
    std::int32_t enregistrement = 0;
    return platform::vb::CStr(magasin.Element_Charge(p, platform::vb::Variant(code), enregistrement));
  };
  return propriete(2) + " \\ " + propriete(3);
}
