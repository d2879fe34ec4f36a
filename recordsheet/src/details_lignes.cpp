// The detail lines of an element as records of the detail table: the one key that ties a
// line to its element, and the add and delete of lines with their positions.
#include "recordsheet/details_dovrane.h"

#include "catalogue/operateur_liste.h"
#include "catalogue/type_propriete.h"
#include "framework/gestdde.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "platform/vb/whole_part.h"
#include "recordsheet/fiche.h"

#include <algorithm>
#include <utility>

namespace {

using platform::vb::Variant;

// An entry without a number reads as 0; Lignes drops such codes.
std::vector<double> Nombres(const std::string& liste) {
  std::vector<double> nombres;
  const std::int16_t n = GESTDDE::Champ_Nombre(liste, ";");
  for (std::int16_t k = 1; k <= n; ++k) nombres.push_back(platform::vb::Val(GESTDDE::Champ_Extrait(liste, k, ";")));
  return nombres;
}

// Every node of that detail line (its element's, and a copy under a built-in family).
void Noeuds_Ligne_Retirer(platform::ui::TreeView& arbre, std::int16_t ligne) {
  const std::string code = std::to_string(ligne);
  auto& noeuds = arbre.Nodes();
  // Runs from the last node down, because a removal shifts the indexes of the nodes after it.
  for (std::int32_t i = noeuds.Count(); i >= 1; --i) {
    const std::string& cle = noeuds(i).Key();
    const std::size_t t = cle.rfind('T');
    if (t != std::string::npos && cle.substr(t + 1) == code) noeuds.Remove(i);
  }
}

}  // namespace

// Works out which property of the detail table names the owner and which value it must hold. A
// unit of 1 or more is that property itself: with unit 3 and element 12, the lines are those whose
// property 3 equals 12. Otherwise the tie goes through the element's Numero_Element_Lie value,
// which has to be read before the table is switched.
Table_Details::Table_Details(CLS_Bib_ouverture& bib, std::int16_t liaison, std::int16_t element) : bib_(bib) {
  if (liaison <= 0 || liaison > bib_.Propriete_Nombre()) return;
  // Read on the element table: the switch below loads the detail table's properties.
  const std::int16_t unite = bib_.Propriete_unite(liaison);
  propriete_ = unite;
  proprietaire_ = Variant(element);
  std::string numero;
  if (propriete_ < 1) {
    std::int32_t enregistrement = 0;
    numero = platform::vb::CStr(bib_.Element_Charge(Numero_Element_Lie, Variant(element), enregistrement));
    propriete_ = Ligne_Numero_Proprietaire;
  }
  nom_ = bib_.Propriete_affichage_format(liaison);
  std::int16_t table = 0;
  trouvee_ = bib_.Fichier_Propriete_charge(nom_, table);
  if (!trouvee_ || unite >= 1) return;
  // The type is asked after the switch, since propriete_ belongs to the detail table. A text key
  // is compared as a département key, any other as a number.
  if (bib_.Propriete_type(propriete_) == Type_Texte) {
    proprietaire_ = Variant(Cle_Departement(numero));
  } else {
    proprietaire_ = Variant(platform::vb::Val(numero));
  }
}

// Puts the first table back on every way out of the owner's scope. Two of these objects must not
// overlap on one store: the end of one would switch the table under the other.
Table_Details::~Table_Details() {
  std::int16_t table = 0;
  bib_.Fichier_Propriete_charge("", table);
}

// Runs faire with the first table current, then loads the detail table again. A false result means
// the reload failed, and the caller must not write to a line.
bool Table_Details::Sur_Premiere_Table(const std::function<void()>& faire) {
  std::int16_t table = 0;
  bib_.Fichier_Propriete_charge("", table);
  faire();
  table = 0;
  trouvee_ = bib_.Fichier_Propriete_charge(nom_, table);
  return trouvee_;
}

// Codes and positions come from two lists with the same filter and are paired by index. Codes 5,
// 8, 9 with positions 2, 1, 2 give 8, 5, 9: the stable sort keeps equal positions in list order.
// Without Ordre::Position every position counts as 0, so the store's order stays.
std::vector<std::int16_t> Table_Details::Lignes(Ordre ordre) {
  if (!trouvee_) return {};
  const auto liste = [&](std::int16_t p) {
    return Nombres(bib_.Element_Liste_Retourne(p, ";", propriete_, proprietaire_, Operateur_Egal, 0, Variant(), 0));
  };
  const std::vector<double> codes = liste(Ligne_Code);
  const std::vector<double> positions = ordre == Ordre::Position ? liste(Ligne_Position) : std::vector<double>();
  std::vector<std::pair<double, std::int16_t>> lignes;
  for (std::size_t k = 0; k < codes.size(); ++k) {
    if (codes[k] <= 0) continue;
    lignes.emplace_back(k < positions.size() ? positions[k] : 0, static_cast<std::int16_t>(codes[k]));
  }
  std::stable_sort(lignes.begin(), lignes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::int16_t> resultat;
  for (const auto& ligne : lignes) resultat.push_back(ligne.second);
  return resultat;
}

// Gives 0 when the stored value can't be taken as a whole number; Detail_Supprime then leaves the
// line alone.
std::int16_t Table_Details::Position(std::int16_t ligne) {
  std::int32_t enregistrement = 0;
  return platform::vb::WholePart<std::int16_t>(bib_.Element_Charge(Ligne_Position, Variant(ligne), enregistrement).NumberValue())
      .value_or(0);
}

// Needs the detail table current, which the caller's table object ensures. The tree is passed on
// only with a parent node. The owner key is saved right after creation, as Lignes finds a line by
// that key alone.
std::int16_t Details_Dovrane::Ligne_Creer(CLS_Bib_ouverture& bib, const Table_Details& table,
                                          platform::ui::TreeView* arbre, platform::ui::Node* parent) {
  std::int32_t enregistrement = 0;
  const Variant code = bib.Element_nouveau(Variant(std::int16_t{0}), parent != nullptr ? arbre : nullptr, parent,
                                           enregistrement);
  if (code.NumberValue() <= 0) return 0;
  Variant valeur = table.Proprietaire();
  bib.Element_Sauve(code, table.Propriete_Proprietaire(), valeur, nullptr, enregistrement);
  return static_cast<std::int16_t>(code.NumberValue());
}

bool Details_Dovrane::Ligne_Effacer(CLS_Bib_ouverture& bib, std::int16_t ligne, platform::ui::TreeView* arbre) {
  // Deleted for good: with an element's node the store would take it for a family.
  std::int16_t filtre = 0;
  if (!bib.Element_supprime(platform::vb::Str(Variant(ligne)) + ";", nullptr, nullptr, "", filtre)) return false;
  // The store was given no tree, so the nodes are removed here, and only once the deletion has
  // succeeded.
  if (arbre != nullptr) Noeuds_Ligne_Retirer(*arbre, ligne);
  return true;
}

// Stores the position as given; the other lines are not moved to make room.
std::int16_t Details_Dovrane::Detail_Ajoute(CLS_Bib_ouverture& bib, std::int16_t element, std::int16_t position,
                                            platform::ui::TreeView* arbre, platform::ui::Node* parent) {
  Table_Details table(bib, fiche().Liaison_Detail, element);
  if (!table.Trouvee()) return 0;
  const std::int16_t code = Ligne_Creer(bib, table, arbre, parent);
  if (code <= 0) return 0;
  Variant valeur(position);
  bib.Element_Sauve(Variant(code), Ligne_Position, valeur, nullptr, 0);
  return code;
}

void Details_Dovrane::Detail_Supprime(CLS_Bib_ouverture& bib, std::int16_t ligne, std::int16_t element,
                                      platform::ui::TreeView* arbre, platform::ui::Node* /*noeud*/) {
  if (ligne <= 0) return;
  Table_Details table(bib, fiche().Liaison_Detail, element);
  if (!table.Trouvee()) return;
  // Read before the deletion, as the record is gone afterwards.
  const std::int16_t supprimee = table.Position(ligne);
  if (supprimee <= 0 || !Ligne_Effacer(bib, ligne, arbre)) return;
  // Closes the gap: with positions 1, 2, 3, 4 and the second line deleted, 3 becomes 2 and 4
  // becomes 3. The list is read after the deletion, so it no longer holds the deleted line.
  for (const std::int16_t autre : table.Lignes()) {
    const std::int16_t position = table.Position(autre);
    if (position <= supprimee) continue;
    Variant valeur(static_cast<std::int16_t>(position - 1));
    bib.Element_Sauve(Variant(autre), Ligne_Position, valeur, nullptr, 0);
  }
}
