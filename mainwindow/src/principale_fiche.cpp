// The record-sheet handlers of the main window: which control and which event runs which
// service of the sheet. An entry is saved when it is committed (Enter, Tab, leaving the
// field), never at each keystroke.
#include "mainwindow/principale.h"
#include "framework/numero_texte.h"

#include "framework/drapeaux_programme.h"
#include "framework/gestwin_barre_etat.h"
#include "platform/app/interaction.h"
#include "platform/app/program_identity.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "platform/vb/conversion.h"
#include "platform/vb/strings.h"
#include "recordsheet/champs_fiche_relier.h"
#include "recordsheet/dessin_fiche.h"
#include "recordsheet/saisie_nombre.h"


namespace {

using platform::vb::Variant;

// Background given to a field while it has the focus; the LostFocus handlers paint Couleur_Blanc
// back.
constexpr std::int32_t Couleur_Saisie = 0x6FFFFF;
constexpr std::int32_t Couleur_Blanc = 0xFFFFFF;
// Acts as a state as well as a colour: the focus handlers of fiche_combo recognise a locked combo
// by this background alone and leave it unpainted. The value must stay equal to the one the combo
// is painted with, or a locked combo would turn to the entry colour and then to white.
constexpr std::int32_t Couleur_Verrou = 0xC0C0C0;

}  // namespace

// The controls are passed by position, so their order must follow that of Fiche_Controles: two
// neighbours of the same type could be swapped without an error from the compiler. The members
// passed with a star are dereferenced here and must exist before the call.
Fiche_Controles principale::Controles_Fiche() {
  return Fiche_Controles{*this,        TreeView1,         *onglet,       dessin_.onglets,    fiche,
                         *Fiche_intro, Saisie1,           fiche_combo,   Fiche_Check,        *fiche_text,
                         saisie_c,     Line1,             *fiche_dessin_fond, *fiche_dessin, *vaSpread1,
                         *detail_total, rech_Combo,       rech_ss,       param_c,            param_Combo,
                         param_ss,     divers1_combo,     c_aide,        aide_ss,            aide_lbl,
                         Menu_rien0};
}

// Element_Courant[0] is text, a number with a closing separator: the in-place editor sets it to "
// 12;" for element 12, and the number read back from it is 12.
std::int16_t principale::Element_Numero() const {
  return Numero(Element_Courant[0]);
}

// Each lambda captures the window itself, so the window must outlive the controls that can still
// raise these events.
void principale::Fiche_Relier() {
  using platform::ui::CheckBox;
  using platform::ui::ComboBox;
  using platform::ui::Control;
  using platform::ui::Saisie;
  using platform::ui::TextBox;
  Champs_Fiche_Relier(*this);

  Fiche_Check.On(&CheckBox::OnClick, [this](std::int16_t i) { Fiche_Check_Click(i); });
  Fiche_Check.On(&Control::OnGotFocus, [this](std::int16_t i) { Fiche_Check_GotFocus(i); });
  Fiche_Check.On(&Control::OnKeyDown,
                 [this](std::int16_t i, std::int16_t& code, std::int16_t shift) { Fiche_Check_KeyDown(i, code, shift); });
  // The key comes by reference: a handler that sets it to 0 drops the character before the control
  // receives it.
  Fiche_Check.On(&Control::OnKeyPress, [this](std::int16_t i, std::int16_t& c) { Fiche_Check_KeyPress(i, c); });

  fiche_text->OnChange = [this] { fiche_text_Change(); };
  fiche_text->OnGotFocus = [this] { fiche_text_GotFocus(); };
  fiche_text->OnLostFocus = [this] { fiche_text_LostFocus(); };
  fiche_text->OnKeyDown = [this](std::int16_t& code, std::int16_t shift) { fiche_text_KeyDown(code, shift); };
  fiche_text->OnKeyPress = [this](std::int16_t& c) { fiche_text_KeyPress(c); };

  // As the tree's click, the tab's follows the strip even after a refused entry.
  onglet->OnClick = [this] {
    // The answer is ignored here, whereas Form_Unload stops when the same call returns false.
    Saisie_En_Cours_Valider();
    onglet_Click();
  };
  Toolbar_dessin->OnButtonClick = Apres_Saisie([this](Button& bouton) { Toolbar_dessin_ButtonClick(bouton); });

  aide_ss.On(&TextBox::OnChange, [this](std::int16_t i) { aide_ss_Change(i); });
  aide_ss.On(&Control::OnGotFocus, [this](std::int16_t i) { aide_ss_GotFocus(i); });
  aide_ss.On(&Control::OnLostFocus, [this](std::int16_t i) { aide_ss_LostFocus(i); });
  aide_ss.On(&Control::OnKeyDown,
             [this](std::int16_t i, std::int16_t& code, std::int16_t shift) { aide_ss_KeyDown(i, code, shift); });
  aide_ss.On(&Control::OnKeyPress, [this](std::int16_t i, std::int16_t& c) { aide_ss_KeyPress(i, c); });
  c_aide.On(&platform::ui::CommandButton::OnClick, Apres_Saisie([this](std::int16_t i) { c_aide_Click(i); }));
  param_Combo.On(&ComboBox::OnClick, [this](std::int16_t i) { param_Combo_Click(i); });
  param_Combo.On(&ComboBox::OnChange, [this](std::int16_t i) { param_Combo_Change(i); });
  param_ss.On(&Saisie::OnChange, [this](std::int16_t i) { param_ss_Change(i); });
}

// Leaving the field commits it. After Enter the entry is already committed and its mark cleared,
// so this second call writes nothing.
void principale::Saisie1_LostFocus(std::int16_t Index) {
  Saisie1(Index).BackColor(Couleur_Blanc);
  Saisie1_Valider(Index);
}

void principale::fiche_combo_GotFocus(std::int16_t Index) {
  platform::ui::ComboBox& combo = fiche_combo(Index);
  if (combo.BackColor() != Couleur_Verrou) combo.BackColor(Couleur_Saisie);
  // The Tag carries the number of the property the combo edits. The designation is asked for only
  // once that number is known to exist in the open catalogue.
  const std::int16_t n = Tag_Numero(combo.Tag());
  if (n > 0 && Bib_Ouverte[0] != nullptr && Propriete_Existe(*Bib_Ouverte[0], n)) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information,
                                "Sélectionnez une nouvelle valeur pour la propriété '" +
                                    Bib_Ouverte[0]->Propriete_designation(n) + "' de l'élément sélectionné...");
  }
}

void principale::fiche_combo_LostFocus(std::int16_t Index) {
  if (fiche_combo(Index).BackColor() != Couleur_Verrou) fiche_combo(Index).BackColor(Couleur_Blanc);
}

// Chargement_Fiche is not 0 while the program fills the sheet. Without the test, merely showing an
// element would count as typing, and leaving the field would save it with a needless undo
// snapshot.
void principale::fiche_text_Change() {
  if (Chargement_Fiche == 0) texte_modifie_ = true;
}

void principale::fiche_text_GotFocus() { fiche_text->BackColor(Couleur_Saisie); }

void principale::fiche_text_LostFocus() {
  fiche_text->BackColor(Couleur_Blanc);
  fiche_text_Valider();
}

void principale::aide_ss_GotFocus(std::int16_t Index) { aide_ss(Index).BackColor(Couleur_Saisie); }

void principale::aide_ss_LostFocus(std::int16_t Index) {
  aide_ss(Index).BackColor(Couleur_Blanc);
  aide_ss_Valider();
}

// In a multi-line field Enter belongs to the text, so that field waits for the loss of focus to be
// committed.
void principale::aide_ss_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t /*Shift*/) {
  if (KeyCode == platform::ui::vbKeyReturn && !aide_ss(Index).MultiLine()) aide_ss_Valider();
}

// Names starting with "##" are kept apart by the code, as the "##F" of automatic families, so '#'
// cannot be typed into either field, name or description.
void principale::aide_ss_KeyPress(std::int16_t /*Index*/, std::int16_t& KeyAscii) {
  if (KeyAscii == '#') KeyAscii = 0;
}

void principale::param_Combo_Change(std::int16_t Index) {
  if (Chargement_Fiche == 0 && Bib_Ouverte[0] != nullptr) Fiche_Services->Parametre_Liste_Affiche(Index, *Bib_Ouverte[0]);
}

void principale::param_ss_Change(std::int16_t /*Index*/) { Fiche_Services->Parametre_Saisie_Change(); }

// A field's text is saved when its entry is committed: a change only marks the field typed in.
void principale::Saisie1_Change(std::int16_t Index) {
  // Holds the index of the one field with an uncommitted entry, -1 when there is none.
  if (Chargement_Fiche == 0) saisie_modifiee_ = Index;
}

// Enter commits the field before the key moves the focus on.
void principale::Saisie1_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift) {
  if (KeyCode == platform::ui::vbKeyReturn) Saisie1_Valider(Index);
  // The verdict on the key is kept for the KeyPress that follows, which drops the character when
  // it is 0. The same member serves Saisie1, fiche_combo, Fiche_Check and fiche_text, so each
  // KeyDown must set it anew; otherwise a key would be judged by the verdict of an earlier one.
  Touche_Acceptee = Fiche_Services->SaisieTexte_keydown(Saisie1(Index), KeyCode, Shift);
}

void principale::Saisie1_KeyPress(std::int16_t Index, std::int16_t& KeyAscii) {
  if (Touche_Acceptee == 0) KeyAscii = 0;
  if (KeyAscii != 0 && Bib_Ouverte[0] != nullptr) Saisie_Nombre_Filtre(*Bib_Ouverte[0], Saisie1(Index), KeyAscii);
}

// A choice in the list takes the same path as a change. If both events come for one choice, the
// second finds the saved value already shown and stops before the snapshot.
void principale::fiche_combo_Click(std::int16_t Index) { fiche_combo_Change(Index); }

void principale::fiche_combo_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift) {
  Touche_Acceptee = Fiche_Services->SaisieTexte_keydown(fiche_combo(Index), KeyCode, Shift);
}

void principale::fiche_combo_KeyPress(std::int16_t /*Index*/, std::int16_t& KeyAscii) {
  if (Touche_Acceptee == 0) KeyAscii = 0;
}

void principale::Fiche_Check_KeyDown(std::int16_t Index, std::int16_t& KeyCode, std::int16_t Shift) {
  Touche_Acceptee = Fiche_Services->SaisieTexte_keydown(Fiche_Check(Index), KeyCode, Shift);
}

void principale::Fiche_Check_KeyPress(std::int16_t /*Index*/, std::int16_t& KeyAscii) {
  if (Touche_Acceptee == 0) KeyAscii = 0;
}

// Enter does not commit here, unlike in Saisie1: the text is saved when the field loses the focus.
void principale::fiche_text_KeyDown(std::int16_t& KeyCode, std::int16_t Shift) {
  Touche_Acceptee = Fiche_Services->SaisieTexte_keydown(*fiche_text, KeyCode, Shift);
}

void principale::fiche_text_KeyPress(std::int16_t& KeyAscii) {
  if (Touche_Acceptee == 0) KeyAscii = 0;
}

// The family's name and description are saved when their entry is committed.
void principale::aide_ss_Change(std::int16_t /*Index*/) {
  if (Chargement_Fiche == 0) famille_modifiee_ = true;
}

void principale::c_aide_Click(std::int16_t Index) {
  // The toolbar buttons are reached by position, 1 for index 0 and 8 for any other index, so
  // moving buttons in Toolbar_reseau changes what c_aide runs.
  Toolbar_reseau_ButtonClick(0, Toolbar_reseau(0).Buttons()(Index == 0 ? 1 : 8));
}

void principale::Saisie1_GotFocus(std::int16_t i) {
  if (Bib_Ouverte[0] == nullptr) return;
  CLS_Bib_ouverture& bib = *Bib_Ouverte[0];
  Saisie1(i).BackColor(Couleur_Saisie);
  // A field entered and left without typing must write nothing. This relies on the LostFocus of
  // the previous field coming first, since a mark still pending would be lost here.
  saisie_modifiee_ = -1;
  const std::int16_t n = Tag_Numero(Saisie1(i).Tag());
  if (n > 0 && Propriete_Existe(bib, n)) {
    GESTWIN::Barre_Etat_Message(*this, GESTWIN::Information,
                                "Modifier la propriété '" + bib.Propriete_designation(n) + "' de l'élément sélectionné...");
  }
}

// The snapshot is taken when a value is about to be written, not when a field gets the
// focus: Enter takes the focus on to the next field, whose snapshot would hold the change.
void principale::Modification_Memoriser() {
  // While element_ajoute_affiche_ is set, the callers write without adding an undo step.
  if (element_ajoute_affiche_ || Bib_Ouverte[0] == nullptr) return;
  std::int32_t enregistrement = 0;
  const std::string code =
      platform::vb::Trim(platform::vb::CStr(Bib_Ouverte[0]->Element_Charge(2, Variant(Element_Numero()), enregistrement)));
  Memo_Prendre(0, "Modification de l'élément de code '" + code + "'");
}

bool principale::Saisie1_Valider(std::int16_t i) {
  // True means that nothing stands in the way, which includes having nothing to commit. Typing in
  // field 3 sets the mark to 3; Enter saves and resets it to -1; the LostFocus that follows
  // compares -1 with 3 and returns true at once.
  if (saisie_modifiee_ != i || Chargement_Fiche != 0 || Bib_Ouverte[0] == nullptr) return true;
  // Cleared before the message box and the save, so that a loss of focus they cause cannot commit
  // the same entry twice.
  saisie_modifiee_ = -1;
  if (Tag_Numero(Saisie1(i).Tag()) <= 0) {
    platform::app::MsgBox("Err : Principale / Saisie1 / index =" + platform::vb::Str(Variant(i)) +
                          " / N° champ non précisé sur Tag");
    return false;
  }
  std::int16_t element = Element_Numero();
  Modification_Memoriser();
  return Fiche_Services->Saisie_enregistre(*Bib_Ouverte[0], Saisie1(i), element);
}

void principale::fiche_combo_Change(std::int16_t i) {
  if (Chargement_Fiche != 0 || Bib_Ouverte[0] == nullptr) return;
  if (Tag_Numero(fiche_combo(i).Tag()) == 0) {
    platform::app::MsgBox("Err : Principale / fiche_combo / N° champ non précisé sur Tag");
    return;
  }
  std::int16_t element = Element_Numero();
  // Tested before the snapshot, so that picking the same entry again adds no undo step that would
  // restore nothing.
  if (Combo_Montre_Stockee(fiche_combo(i), element)) return;
  Modification_Memoriser();
  Fiche_Services->Saisie_enregistre(*Bib_Ouverte[0], fiche_combo(i), element);
  Fiche_Services->Element_Affiche(0, element, Famille_Courante[0], Table_Courante[0], *Bib_Ouverte[0]);
  Arbre_Suivre_Element(0);
}

// Whether the entry chosen is the one the element's stored value shows: picking it again
// changes nothing.
bool principale::Combo_Montre_Stockee(platform::ui::ComboBox& combo, std::int16_t element) {
  // The combo itself serves for the comparison: the choice is noted, the stored value is displayed
  // in its place, the two are compared and the choice is put back.
  const std::int16_t choisi = combo.ListIndex();
  const std::string texte = combo.Text();
  // Displaying the stored value and restoring the choice can raise the combo's own events; the
  // guard makes fiche_combo_Change ignore them instead of entering here again.
  const Chargement_Fiche_Garde chargement;
  std::int32_t enregistrement = 0;
  // Called for the record number it leaves in enregistrement, which the display needs; the value
  // returned is not used.
  Bib_Ouverte[0]->Element_Charge(0, Variant(element), enregistrement);
  Fiche_Services->Fiche_Combo_Affiche(combo, *Bib_Ouverte[0], element, enregistrement);
  // With entry 2 stored and entry 4 chosen, the display brings the index back to 2, so the answer
  // is false and the caller saves. With no entry chosen the index is -1 and the answer is false
  // too.
  const bool stockee = choisi >= 0 && combo.ListIndex() == choisi && combo.Text() == texte;
  // The caller saves what the combo holds, so the choice must be back before returning.
  combo.ListIndex(choisi);
  return stockee;
}

std::string principale::Fiche_Check_Sans_Tag() const {
  return "Err : Principale / Fiche_Check / Click / N° champ non précisé sur Tag";
}

// A box has no pending entry: each click is saved at once. Setting its value from code can raise
// Click as well, hence the loading test.
void principale::Fiche_Check_Click(std::int16_t i) {
  if (Chargement_Fiche != 0 || Bib_Ouverte[0] == nullptr) return;
  if (Tag_Numero(Fiche_Check(i).Tag()) <= 0) {
    platform::app::MsgBox(Fiche_Check_Sans_Tag());
    return;
  }
  std::int16_t element = Element_Numero();
  Modification_Memoriser();
  Fiche_Services->Saisie_enregistre(*Bib_Ouverte[0], Fiche_Check(i), element);
}

void principale::fiche_text_Valider() {
  if (!texte_modifie_ || Chargement_Fiche != 0 || Bib_Ouverte[0] == nullptr) return;
  texte_modifie_ = false;
  const std::int16_t n = Tag_Numero(fiche_text->Tag());
  if (n <= 0) {
    platform::app::MsgBox("Err : Principale / fiche_text / N° champ non précisé sur Tag");
    return;
  }
  Variant valeur(fiche_text->Text());
  Modification_Memoriser();
  // Written straight to the store, without the sheet's service, and with no tree passed. The value
  // is a variable because the store may replace it.
  Bib_Ouverte[0]->Element_Sauve(Variant(Element_Courant[0]), n, valeur, nullptr, 0);
}

void principale::Toolbar_dessin_ButtonClick(Button& bouton) {
  if (Bib_Ouverte[0] == nullptr) return;
  CLS_Bib_ouverture& bib = *Bib_Ouverte[0];
  // 0 means that the catalogue has no property to hold a picture.
  const std::int16_t image = Propriete_Image_Derniere(bib);
  if (image == 0) {
    platform::app::MsgBox("Aucune image ne peut être associé à ce catalogue.", platform::app::Buttons::OK,
                          platform::app::Icon::Information, platform::app::Identity().title);
    return;
  }
  const std::string& cle = bouton.Key();
  std::int16_t element = Element_Numero();
  Variant valeur;
  if (cle == "selection") {
    const std::string choisie = Image_Choisir();
    // A cancelled choice leaves before the snapshot, so the undo memory is untouched.
    if (choisie.empty()) return;
    valeur = Variant(choisie);
    Modification_Memoriser();
    bib.Element_Sauve(Variant(element), image, valeur, nullptr, 0);
  } else if (cle == "stretch") {
    // Changes only how the picture is shown: nothing is stored, so there is no snapshot and no new
    // display of the sheet.
    Image_Etirer(*fiche_dessin, *fiche_dessin_fond, bouton.Value() == platform::ui::tbrPressed);
    return;
  } else if (cle == "efface") {
    // An element without a picture has nothing to clear.
    std::int32_t enregistrement = 0;
    if (platform::vb::Trim(platform::vb::CStr(bib.Element_Charge(image, Variant(element), enregistrement))).empty()) return;
    valeur = Variant(std::string());
    Modification_Memoriser();
    if (!bib.Element_Sauve(Variant(element), image, valeur, nullptr, 0)) return;
  } else {
    return;
  }
  // Reached after a picture is chosen or cleared, to show the sheet again from the catalogue.
  Fiche_Services->Fiche_Affiche(0, element, Famille_Courante[0], Table_Courante[0], bib);
}

// A family is renamed when its name is committed; an empty name, or the name of another
// family, is refused and the stored one comes back.
void principale::aide_ss_Valider() {
  if (!famille_modifiee_ || Chargement_Fiche != 0 || Bib_Ouverte[0] == nullptr) return;
  famille_modifiee_ = false;
  CLS_Bib_ouverture& bib = *Bib_Ouverte[0];
  const std::string nom = platform::vb::Trim(aide_ss(0).Text());
  // With no current family the two fields describe the catalogue itself: they go into its
  // parameters, and no tree node is looked for.
  if (Famille_Courante[0].empty()) {
    bib.Parametrage_Set(16, Variant(aide_ss(0).Text()), 0);
    bib.Parametrage_Set(15, Variant(aide_ss(1).Text()), 0);
    return;
  }
  platform::ui::Node* noeud = nullptr;
  // Stops at the first node whose Tag is the current family. If none is found, nothing is renamed
  // and no message is shown.
  for (std::int32_t k = 1; k <= TreeView1(0).Nodes().Count() && noeud == nullptr; ++k) {
    if (TreeView1(0).Nodes()(k).Tag() == Famille_Courante[0]) noeud = &TreeView1(0).Nodes()(k);
  }
  if (noeud != nullptr) {
    std::int16_t position = 0;
    std::string titre, liste;
    // The name is looked up only when it differs from the current one, spaces aside. Otherwise a
    // family whose description alone was edited would find itself and be refused.
    const bool autre = nom != platform::vb::Trim(Famille_Courante[0]) &&
                       !bib.Chemise_suivante(position, titre, liste, nom, 0).empty();
    // Chemise_Modifie does the writing, so it must stay last: the evaluation stops at an empty or
    // taken name before anything is stored.
    const bool refuse = nom.empty() || autre ||
                        !bib.Chemise_Modifie(Famille_Courante[0], nom, Table_Courante[0], aide_ss(1).Text(),
                                             "EXISTANT", &TreeView1(0), noeud);
    if (refuse) {
      GESTWIN::Barre_Etat_Message(*this, GESTWIN::Alerte,
                                  "Impossible de modifier le nom et la description de cette famille...");
      // Showing the sheet again replaces both refused texts, name and description, with the stored
      // ones.
      std::int16_t element = Element_Numero();
      Fiche_Services->Fiche_Affiche(0, element, Famille_Courante[0], Table_Courante[0], bib);
    } else if (Famille_Courante[0].rfind("##", 0) != 0) {
      // The store may clean the name: go on with the one it wrote into the node.
      Famille_Courante[0] = noeud->Tag();
    }
  }
  platform::ui::Screen::MousePointer(platform::ui::vbArrow);
}
