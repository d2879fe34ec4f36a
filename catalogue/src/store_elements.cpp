// Element creation and saving: the next free code, new elements with their defaults,
// property values written by type, and the texts that a UNIQUE property makes unique.

#include "catalogue/cls_bib_ouverture.h"

#include "catalogue/parametre_catalogue.h"
#include "catalogue/type_propriete.h"
#include "champ_stockage.h"
#include "index_valeurs.h"
#include "framework/gestfich.h"
#include "framework/gestwin.h"
#include "platform/ansi/windows1252.h"
#include "platform/app/interaction.h"
#include "platform/app/procedure.h"
#include "platform/files/file_system.h"
#include "platform/ui/tree_view.h"
#include "platform/vb/conversion.h"
#include "platform/vb/dates.h"
#include "platform/vb/strings.h"
#include "platform/vb/whole_part.h"
#include "table_donnees.h"
#include "valeurs.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>
#include <vector>

namespace {

using platform::vb::Variant;

constexpr std::int32_t kCode_Maximum = 32000;

// A counter read from a parameter, as a 16-bit whole number.
std::int32_t Compteur_Lu(const Variant& valeur) {
  const double nombre = platform::vb::RoundHalfEven(valeurs::Nombre(valeur));
  return platform::vb::WholePart<std::int32_t>(std::clamp(nombre, -32768.0, 32767.0)).value_or(0);
}

// A finite number of a plain numeric kind: a boolean's or a date's text reads as something else.
bool Nombre_Sans_Texte(const Variant& valeur) {
  using platform::vb::VarType;
  const VarType kind = valeur.type();
  const bool numerique = kind == VarType::Integer || kind == VarType::Long || kind == VarType::Single ||
                         kind == VarType::Double || kind == VarType::Byte;
  return numerique && std::isfinite(valeur.NumberValue());
}

// A whole number of a plain numeric kind short enough that its text spells it exactly: read
// back from that text it is itself.
bool Entier_Sans_Texte(const Variant& valeur) {
  if (!Nombre_Sans_Texte(valeur)) return false;
  const double nombre = valeur.NumberValue();
  return nombre == std::trunc(nombre) && std::fabs(nombre) < 1e6;
}

// The counter with at least two digits: 00, 01, ... 99, 100.
std::string Deux_Chiffres(std::int32_t compteur) {
  std::string texte = std::to_string(compteur);
  return texte.size() < 2 ? "0" + texte : texte;
}

}  // namespace

void CLS_Bib_ouverture::Compteurs_Enregistrer() {
  Parametrage_Set(Parametre_Compteur_Table_1, compteurs_[0], 0);
  Parametrage_Set(Parametre_Compteur_Table_2, compteurs_[1], 0);
}

std::int32_t CLS_Bib_ouverture::Prochain_Numero(std::int16_t base, std::int16_t fichier, bool compteurs) {
  return platform::app::Procedure(-1, [&]() -> std::int32_t {
    if (compteurs) Compteurs_Enregistrer();
    if (!Table_Ouvrir()) return -1;
    const std::int16_t table = quel_numero_table();
    const bool table_compteur = table == 1 || table == 2;
    std::int32_t depart = 0;
    if (base > 0) {
      depart = base - 1;
    } else if (base < 0) {
      if (table_compteur) {
        depart = -static_cast<std::int32_t>(base);
        compteurs_[static_cast<std::size_t>(table - 1)] = static_cast<std::int16_t>(std::min(depart, 32767));
      }
    } else if (table_compteur) {
      std::int32_t compteur = compteurs_[static_cast<std::size_t>(table - 1)];
      if (compteur == 0) {
        compteur = Compteur_Lu(Parametrage_get(table == 1 ? Parametre_Compteur_Table_1 : Parametre_Compteur_Table_2, 0));
      }
      if (compteur == 0) compteur = std::min(Nombre_Enregistrements(), 32767);
      if (compteur > kCode_Maximum) compteur = 1;
      compteurs_[static_cast<std::size_t>(table - 1)] = static_cast<std::int16_t>(compteur);
      depart = compteur;
    }
    if (depart < 0) depart = 1;

    std::int32_t code = 0;
    const auto libre = [&](std::int32_t candidat) {
      return table_->Enregistrement_Du_Code(static_cast<std::int16_t>(candidat)) == 0;
    };
    for (std::int32_t candidat = depart + 1; candidat <= kCode_Maximum && code == 0; ++candidat) {
      if (libre(candidat)) code = candidat;
    }
    for (std::int32_t candidat = 1; candidat <= kCode_Maximum && code == 0; ++candidat) {
      if (libre(candidat)) code = candidat;
    }
    if (fichier == 0) table_->Fermer();
    if (code == 0) {
      platform::app::MsgBox(
          "La base contient maintenant plus de 32000 enregistrements.\rIl est nécessaire de supprimer "
          "les données obsolètes ou inutiles afin de rendre à nouveau disponible l'ajout "
          "d'enregistrement.",
          platform::app::Buttons::OK, platform::app::Icon::Stop);
      return 0;
    }
    compteurs_[table == 1 ? 0 : 1] = static_cast<std::int16_t>(code);
    return code;
  });
}

Variant CLS_Bib_ouverture::Element_nouveau(const Variant& base, platform::ui::TreeView* arbre,
                                           platform::ui::Node*& noeud_famille, std::int32_t& enregistrement) {
  return Element_Nouveau_Avec(base, arbre, noeud_famille, enregistrement, {});
}

Variant CLS_Bib_ouverture::Code_Placer(std::string& octets, std::int32_t type_code, std::int32_t code) {
  // A code of either type is a number of its field's kind.
  const Variant valeur_code = type_code == Type_Entier ? Variant(static_cast<std::int16_t>(code)) : Variant(code);
  champ_stockage::Encoder_En_Place(type_code, Propriete_position_largeur(1), valeur_code,
                                   octets.data() + Debut_Champ(1));
  return valeur_code;
}

void CLS_Bib_ouverture::Valeurs_Placer(std::string& octets, std::span<const std::pair<std::int16_t, Variant>> valeurs) {
  for (const auto& [p, valeur] : valeurs) {
    if (Ecrit_Apres_Creation(p)) continue;
    // A number already of the field's kind needs no conversion.
    const Propriete_Definition& d = proprietes_[Indice(p)];
    if (champ_stockage::Encoder_En_Place(d.type, d.largeur_position, valeur, octets.data() + Debut_Champ(p))) continue;
    if (const std::optional<std::string> champ = Champ_Octets(p, valeur)) {
      octets.replace(static_cast<std::size_t>(Debut_Champ(p)), champ->size(), *champ);
    }
  }
}

std::vector<std::int16_t> CLS_Bib_ouverture::Proprietes_Uniques() const {
  std::vector<std::int16_t> uniques;
  for (std::int32_t q = 2; q <= nombre_proprietes_; ++q) {
    const auto p = static_cast<std::int16_t>(q);
    if (proprietes_[Indice(p)].formule == "UNIQUE") uniques.push_back(p);
  }
  return uniques;
}

bool CLS_Bib_ouverture::Ecrit_Apres_Creation(std::int16_t p) const {
  const Propriete_Definition& d = proprietes_[Indice(p)];
  return d.formule == "UNIQUE" || d.type == Type_Image;
}

Variant CLS_Bib_ouverture::Element_Nouveau_Avec(const Variant& base, platform::ui::TreeView* arbre,
                                                platform::ui::Node*& noeud_famille, std::int32_t& enregistrement,
                                                const std::vector<std::pair<std::int16_t, Variant>>& valeurs,
                                                bool* unique_refuse) {
  if (unique_refuse != nullptr) *unique_refuse = false;
  return platform::app::Procedure(std::int16_t{0}, [&]() -> Variant {
    if (!Table_Ouvrir()) return std::int16_t{0};
    const std::int32_t type_code = Propriete_type(1);
    if (type_code != Type_Entier && type_code != Type_Entier_Long) {
      platform::app::MsgBox("Err : Cls_bib_ouverture \\ Element_nouveau \\ CP 01");
      return std::int16_t{0};
    }
    // The code is chosen before the new record exists, so that its blank bytes are never
    // taken for a code in use.
    const std::int32_t code = Prochain_Numero(platform::vb::CInt(base), table_->Numero(), false);
    // Without a code there is no element: a record holding none would stay in the catalogue.
    if (code <= 0) {
      enregistrement = 0;
      return std::int16_t{0};
    }
    const std::int32_t nombre = Nombre_Enregistrements();
    enregistrement = nombre + 1;
    // The new record is written whole at once: blanks, its code and the defaults.
    std::string octets = Octets_Vierges();
    const Variant valeur_code = Code_Placer(octets, type_code, code);
    const std::vector<std::int16_t> uniques = Proprietes_Uniques();
    // The value of the automatic family it is made in is the record's from its first write:
    // a failed second write would leave it in another family.
    const std::int16_t s = arbre != nullptr && noeud_famille != nullptr ? Propriete_Standard() : std::int16_t{0};
    if (s != 0 && noeud_famille->Tag().rfind("##F", 0) == 0) {
      const Variant valeur_famille = platform::vb::Val(platform::vb::Mid(noeud_famille->Tag(), 4));
      if (const std::optional<std::string> champ = Champ_Octets(s, valeur_famille)) {
        octets.replace(static_cast<std::size_t>(Debut_Champ(s)), champ->size(), *champ);
      }
    }
    Valeurs_Placer(octets, valeurs);
    // The record and its unique values reach the file in one write.
    Table_Donnees::Groupe groupe(*table_);
    table_->Ecrire(static_cast<std::int64_t>(nombre) * longueur_, octets);
    Variant libelle = "";
    for (const std::int16_t p : uniques) {
      const auto donnee = std::find_if(valeurs.begin(), valeurs.end(), [p](const auto& v) { return v.first == p; });
      if (donnee != valeurs.end()) libelle = donnee->second;
      const bool garde = Element_Sauve(std::int16_t{0}, p, libelle, nullptr, enregistrement);
      if (!garde && donnee != valeurs.end() && unique_refuse != nullptr) *unique_refuse = true;
    }
    groupe.Terminer();
    modifie_ = true;
    if (arbre != nullptr) {
      platform::app::Procedure(
          [&] { Arbre_Element_Nouveau(*arbre, noeud_famille, enregistrement, code, valeurs::Texte(libelle)); });
    }
    return valeur_code;
  });
}

std::string CLS_Bib_ouverture::Octets_Vierges() {
  if (vierge_ && vierge_->octets.size() == static_cast<std::size_t>(longueur_) &&
      (!vierge_->date || vierge_->jour == platform::vb::Today())) {
    return vierge_->octets;
  }
  // The day is taken first: a record made across midnight is made again the next time.
  Enregistrement_Vierge vierge{.octets = std::string(static_cast<std::size_t>(longueur_), ' '),
                               .jour = platform::vb::Today()};
  // A property without storage shows its box at every new record: such a record is not kept.
  bool gardee = true;
  for (std::int32_t q = 2; q <= nombre_proprietes_; ++q) {
    const auto p = static_cast<std::int16_t>(q);
    const Propriete_Definition& d = proprietes_[Indice(p)];
    if (d.formule == "UNIQUE") continue;
    gardee = gardee && champ_stockage::Octets_Type(d.type, d.largeur_position, dialecte_) > 0;
    vierge.date = vierge.date || d.type == Type_Date;
    const std::string champ = Defaut_Octets(p);
    vierge.octets.replace(static_cast<std::size_t>(Debut_Champ(p)), champ.size(), champ);
  }
  if (!gardee) return vierge.octets;
  vierge_ = std::move(vierge);
  return vierge_->octets;
}

std::string CLS_Bib_ouverture::Defaut_Octets(std::int16_t p) {
  const Propriete_Definition& d = proprietes_[Indice(p)];
  Variant defaut;
  switch (d.type) {
    case Type_Reel:
    case Type_Reel_Positif: defaut = 0.0F; break;
    case Type_Date: defaut = Variant::Date(platform::vb::Today()); break;
    case Type_Texte:
    case Type_Image: defaut = ""; break;
    default: defaut = std::int16_t{0}; break;
  }
  if (champ_stockage::Octets_Type(d.type, d.largeur_position, dialecte_) == 0) {
    platform::app::MsgBox("Err : Cls_bib_ouverture / Element_nouveau / Cp 02");
    return "";
  }
  return champ_stockage::Encoder(d.type, d.largeur_position, defaut, dialecte_);
}

bool CLS_Bib_ouverture::Element_Sauve(const Variant& code, std::int16_t p, Variant& valeur, platform::ui::TreeView* arbre,
                                      std::int32_t n) {
  return platform::app::Procedure(false, [&]() -> bool {
    if (!Table_Ouvrir()) return false;
    if (n <= 0) {
      const double numero = platform::vb::RoundHalfEven(valeurs::Nombre(code));
      n = numero >= -32768 && numero <= 32767 ? table_->Enregistrement_Du_Code(static_cast<std::int16_t>(numero)) : 0;
    }
    // A record past the end is no element: writing there would leave a partial record.
    if (n < 1 || n > table_->Nombre()) return false;
    const std::int16_t code_element = table_->Code(n);

    if (proprietes_[Indice(p)].formule == "UNIQUE") {
      bool remplacer = platform::vb::Trim(valeurs::Texte(valeur)).empty();
      if (!remplacer) {
        // A text is compared as the field will hold it, so that two values that differ
        // only beyond the width are seen as the same.
        const Variant cherchee = Propriete_type(p) == Type_Texte
                                     ? Variant(platform::vb::RTrim(Texte_Unique_Coupe(p, valeurs::Texte(valeur))))
                                     : valeur;
        remplacer = Premier_Detenteur(p, cherchee) != code_element;
      }
      if (remplacer) {
        const std::string unique = Element_nouveau_code_unique(p, valeurs::Texte(valeur));
        if (unique.empty()) {
          platform::app::MsgBox("Aucune valeur libre ne peut être donnée à la propriété '" +
                                Propriete_designation(p) + "' : l'élément n'est pas modifié.");
          return false;
        }
        valeur = unique;
      }
    }

    Champ_Ecrire(n, p, valeur);
    modifie_ = true;
    if (arbre != nullptr) {
      if (Propriete_formule(p) == "STANDARD") Arbre_Element_Deplace(*arbre, n, code_element);
      Arbre_Textes_Rafraichir(*arbre, n, code_element, p);
    }
    return true;
  });
}

bool CLS_Bib_ouverture::Valeur_Tenue(std::int32_t n, std::int16_t p, const Variant& valeur) {
  return platform::app::Procedure(false, [&]() -> bool {
    if (p < 1 || p > nombre_proprietes_ || !Table_Ouvrir() || n < 1 || n > table_->Nombre()) return false;
    const Propriete_Definition& d = proprietes_[Indice(p)];
    // Types Champ_Octets cannot make bytes of, without its box: their save tells.
    if (d.type == Type_Image || d.type == Type_Date ||
        champ_stockage::Octets_Type(d.type, d.largeur_position, dialecte_) == 0) {
      return false;
    }
    return Champ_Tient(n, p, valeur);
  });
}

bool CLS_Bib_ouverture::Champ_Tient(std::int32_t n, std::int16_t p, const Variant& valeur) {
  const std::optional<std::string> octets = Champ_Octets(p, valeur);
  return octets && table_->Vue(Position_Champ(n, p), octets->size()) == *octets;
}

void CLS_Bib_ouverture::Champ_Ecrire(std::int32_t n, std::int16_t p, const Variant& valeur) {
  if (Propriete_type(p) == Type_Image) {
    Image_Ecrire(n, p, valeur);
    return;
  }
  if (const std::optional<std::string> octets = Champ_Octets(p, valeur)) table_->Ecrire(Position_Champ(n, p), *octets);
}

std::optional<std::string> CLS_Bib_ouverture::Champ_Octets(std::int16_t p, const Variant& valeur) {
  const Propriete_Definition& d = proprietes_[Indice(p)];
  const auto converti = [&](std::int32_t type) { return GESTWIN::Type_Conversion_valide(valeur, type); };
  // A decimal property takes a value that is already a number as it is: through its text it
  // would only come back as the same number, at the cost of writing and reading it.
  const auto reel = [&](std::int32_t type) -> Variant {
    if (!Nombre_Sans_Texte(valeur)) return converti(type);
    return type == Type_Reel_Positif ? std::fabs(valeur.NumberValue()) : valeur.NumberValue();
  };
  // A whole number needs no text to be read as its text reads.
  const auto entier_du_texte = [&]() -> Variant {
    if (Entier_Sans_Texte(valeur)) return platform::vb::CInt(valeur);
    return platform::vb::CInt(platform::vb::Val(valeurs::Texte(valeur)));
  };
  const auto depuis_texte = [&]() -> Variant {
    if (dialecte_.liens_par_conversion) return platform::vb::CInt(valeur);
    return entier_du_texte();
  };
  if (champ_stockage::Octets_Type(d.type, d.largeur_position, dialecte_) == 0 || d.type == Type_Date) {
    platform::app::MsgBox("Err : Cls_bib_ouverture / Element_sauve / CP01");
    return std::nullopt;
  }
  Variant stockee;
  switch (d.type) {
    case Type_Entier:
    case Type_Entier_Bis: stockee = converti(Type_Entier); break;
    case Type_Reel:
    case Type_Reel_Positif: stockee = reel(d.type); break;
    case Type_Entier_Long: stockee = converti(Type_Entier_Long); break;
    case Type_Lien_Famille:
      stockee = dialecte_.liens_par_conversion ? depuis_texte() : converti(Type_Entier_Long);
      break;
    case Type_Code_Liste: stockee = entier_du_texte(); break;
    case Type_Lien_Detail:
    case Type_Entier_Court: stockee = depuis_texte(); break;
    case Type_Texte: stockee = valeurs::Texte(valeur); break;
    default: break;
  }
  return champ_stockage::Encoder(d.type, d.largeur_position, stockee, dialecte_);
}

std::string CLS_Bib_ouverture::Texte_Unique_Coupe(std::int16_t p, const std::string& texte) const {
  return platform::vb::Left(texte, static_cast<std::size_t>(std::max(Propriete_position_largeur(p), 0)));
}

std::string CLS_Bib_ouverture::Element_nouveau_code_unique(std::int16_t p, const std::string& base) {
  return platform::app::Procedure("", [&]() -> std::string {
    const Index_Valeurs* tenues = Valeurs_Tenues(p);
    const auto pris = [&](const std::string& texte) {
      return tenues != nullptr && tenues->Tient(platform::ansi::FromUtf8(texte));
    };
    const auto largeur = static_cast<std::size_t>(std::max(Propriete_position_largeur(p), 0));
    const std::size_t largeur_racine = largeur >= 2 ? largeur - 2 : 0;
    std::string racine;
    std::string candidat;
    std::int32_t compteur = 0;
    if (!base.empty()) {
      racine = platform::vb::Len(base) > largeur_racine ? platform::vb::Left(base, largeur_racine) : base;
      candidat = base;
      compteur = dialecte_.suffixe_unique_depuis_01 ? 1 : 0;
    } else if (dialecte_.racine_code_bibliotheque) {
      racine = platform::vb::Left(code_bibliotheque_, largeur_racine);
      candidat = racine + "01";
      compteur = 2;
    } else {
      candidat = "01";
      compteur = 1;
    }
    // Candidates are tested as the field will give them back. Once the counter has more
    // digits than the field leaves room for, every cut candidate has been tried already.
    const auto stocke = [&](const std::string& texte) { return platform::vb::RTrim(platform::vb::Left(texte, largeur)); };
    while (pris(stocke(candidat))) {
      const std::string suffixe = Deux_Chiffres(compteur);
      if (compteur > 99 && platform::vb::Len(racine) + suffixe.size() > largeur) return "";
      candidat = racine + suffixe;
      ++compteur;
    }
    return stocke(candidat);
  });
}
