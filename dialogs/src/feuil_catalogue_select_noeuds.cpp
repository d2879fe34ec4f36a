// Which tab a node of the catalogue chooser's tree belongs to, and the look-ups that stay
// within the current tab's catalogue: both catalogues can hold the same family Tags and
// element codes.
#include "dialogs/feuil_catalogue_select.h"
#include "feuil_catalogue_select_outils.h"

#include "catalogue/cls_bib_ouverture.h"
#include "framework/drapeaux_programme.h"

namespace {

using catalogue_select::Contient;
using platform::ui::Node;

constexpr char kPrefixe_Catalogue[] = "N0C";

bool Sous_Un_Catalogue(const std::string& cle) { return cle.starts_with(kPrefixe_Catalogue); }

// The number the store gave the catalogue node that a key lies under ("N0C" + n + ...).
std::int16_t Numero_Catalogue(const std::string& cle) {
  if (!Sous_Un_Catalogue(cle)) return 0;
  const std::size_t debut = sizeof kPrefixe_Catalogue - 1;
  const std::size_t fin = cle.find_first_not_of("0123456789", debut);
  return Numero(cle.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
}

Node& Montrer(Node& noeud) {
  noeud.Selected(true);
  noeud.EnsureVisible();
  return noeud;
}

}  // namespace

std::int16_t feuil_catalogue_select::Onglet_Du_Noeud(const std::string& cle) const {
  const auto trouve = onglets_catalogues_.find(Numero_Catalogue(cle));
  return trouve != onglets_catalogues_.end() ? trouve->second : std::int16_t{0};
}

std::string feuil_catalogue_select::Cle_Dernier_Catalogue() {
  const Node* racine = Noeud_Cle(TreeView1, "N0");
  if (racine == nullptr || racine->Child() == nullptr) return "";
  return racine->Child()->LastSibling()->Key();
}

void feuil_catalogue_select::Catalogue_Noter(std::int16_t onglet_numero, const std::string& cle_precedente) {
  const std::string cle = Cle_Dernier_Catalogue();
  if (cle != cle_precedente && Sous_Un_Catalogue(cle)) onglets_catalogues_[Numero_Catalogue(cle)] = onglet_numero;
}

Node* feuil_catalogue_select::Noeud_Catalogue(std::int16_t onglet_numero) {
  for (const auto& [numero, onglet_du_catalogue] : onglets_catalogues_) {
    if (onglet_du_catalogue == onglet_numero) return Noeud_Cle(TreeView1, kPrefixe_Catalogue + std::to_string(numero));
  }
  return nullptr;
}

bool feuil_catalogue_select::Dans_Onglet_Courant(const Node& noeud) const {
  return !Sous_Un_Catalogue(noeud.Key()) || Onglet_Du_Noeud(noeud.Key()) == Onglet_Courant;
}

std::int32_t feuil_catalogue_select::Element_Montrer(std::int16_t element, const std::string& famille) {
  const auto ici = [this](const Node& n) { return Dans_Onglet_Courant(n); };
  if (famille.empty()) {
    if (element < 1) {
      TreeView1.SelectedItem(nullptr);
      return 0;
    }
    // A detail line's Tag is its line number, not an element code.
    Node* noeud = Premier_Noeud(TreeView1, [&](const Node& n) {
      return ici(n) && Contient(n.Key(), 'D') && !Contient(n.Key(), 'T') && Numero(n.Tag()) == element;
    });
    if (noeud == nullptr) return 0;
    const Chargement_Fiche_Garde chargement;
    return Montrer(*noeud).Index();
  }
  if (Node* noeud_famille = Premier_Noeud(TreeView1, [&](const Node& n) { return ici(n) && n.Tag() == famille; })) {
    // The expand handler fills a family still holding its placeholder.
    noeud_famille->Expanded(true);
    Montrer(*noeud_famille);
  }
  const auto dans_famille = [&](const Node& n) {
    return ici(n) && n.Parent() != nullptr && n.Parent()->Tag() == famille && n.Tag() != "##...##";
  };
  if (Node* noeud = Premier_Noeud(TreeView1, [&](const Node& n) { return dans_famille(n) && Numero(n.Tag()) == element; })) {
    return Montrer(*noeud).Index();
  }
  if (Node* noeud = Premier_Noeud(TreeView1, [&](const Node& n) { return ici(n) && n.Parent() != nullptr && n.Tag() == famille; })) {
    return Montrer(*noeud).Index();
  }
  return 0;
}
