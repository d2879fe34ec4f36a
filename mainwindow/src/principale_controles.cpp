// The controls of the main window, their design captions, tags and tooltips, and the
// wiring of its events to its procedures.
#include "mainwindow/principale.h"

#include <utility>

namespace {

using platform::ui::Saisie;

Saisie& Champ(principale::Tableau<Saisie>& tableau, std::int16_t index, platform::ui::Container& dans,
              const std::string& intitule, const std::string& tag = "") {
  Saisie& champ = tableau.Load(index, dans);
  champ.Intitule(intitule);
  champ.Tag(tag);
  return champ;
}

}  // namespace

principale::principale(Profil_Bibliotheque profil) : Form("principale"), profil_(std::move(profil)) {
  LinkTopic("PRINCIPALE");
  LinkMode(platform::ui::vbLinkSource);
  KeyPreview(true);
  Controles_Creer();
  Barres_Creer();
  Fiche_Services = std::make_unique<Fiche>(Controles_Fiche());
  Evenements_Relier();
}

principale::~principale() = default;

void principale::Controles_Creer() {
  Move(0, 0, 12000, 9000);
  Lbl_titre.Caption("Appareils sanitaires");
  Lbl_titre.Move(200, 100, 5000, 400);
  Image1.ToolTipText("Un clic ici, affiche le numéro de version des Catalogues ");
  Image1.Move(30, 60, 480, 480);
  Toolbar_principale.Move(6000, 30, 5400, 600);
  for (int k = 0; k < 3; ++k) StatusBar1.Panels().Add();
  StatusBar1.Panels()(1).Visible(false);
  StatusBar1.Panels()(2).Visible(false);
  StatusBar1.Height(330);
  gauge.Move(30, 8000, 2000, 250);
  gauge.Visible(false);
  Support_Link.Visible(false);
  Command1.Caption("importer");
  Command1.Visible(false);
  Panneaux_Creer();
  Fiche_Creer();
}

void principale::Panneaux_Creer() {
  transfert_fond.Move(5700, 2500, 600, 1500);
  transfert_fond.Visible(false);
  // The catalogue is on the left, the library on the right.
  c_transfert.Load(0, transfert_fond)
      .ToolTipText("Déplace une copie de l'élément sélectionné  à droite vers la liste de gauche");
  c_transfert.Load(1, transfert_fond)
      .ToolTipText("Déplace une copie de l'élément sélectionné  à gauche vers la liste de droite");
  c_transfert(0).Move(60, 300, 480, 400);
  c_transfert(1).Move(60, 800, 480, 400);
  ImageList1.Load(2, *this);

  const char* legendes[2] = {"     Catalogue...", "Bibliothéque standard"};
  for (std::int16_t i = 0; i < 2; ++i) {
    platform::ui::Frame& cadre = fond.Load(i, *this);
    cadre.Caption(legendes[i]);
    cadre.Move(100, 700, 5500, 7000);
    ImageList1.Load(i, cadre);
    Toolbar_reseau.Load(i, cadre).Move(100, 250, 4200, 420);
    TreeView1.Load(i, cadre).Move(100, 700, 3000, 6000);
    ListView1.Load(i, cadre).Move(3150, 700, 2000, 6000);
    ListView1(i).Visible(false);
  }
  fond(0).Visible(false);
  fond(1).Visible(false);

  SSPanel1.Visible(false);
  SSPanel1.Move(3500, 1500, 6000, 3000);
  ListView2.Move(100, 100, 2500, 2800);
  ListView2.ColumnHeaders().Add(1, "", "Stations pour le département", 2400);
  ListView3.Move(3100, 100, 2500, 2800);
  ListView3.ColumnHeaders().Add(1, "", "Liste complête des stations", 2400);
  C_ajouter.ToolTipText("Ajouter la station pour le département");
  C_ajouter.Move(2650, 800, 400, 400);
  C_enlever.ToolTipText("Enlever la station pour le département");
  C_enlever.Move(2650, 1400, 400, 400);

  fond_saisie.Visible(false);
  fond_saisie.Move(3000, 3000, 4000, 2000);
  c_saisie.Load(0, fond_saisie).ToolTipText("Active la ligne de l'élément précédent");
  c_saisie.Load(1, fond_saisie).ToolTipText("Active la ligne de l'élément suivant");
  Line2.Load(0, fond_saisie);
  Line2.Load(1, fond_saisie);
}

std::vector<Onglet_Dessin> principale::Onglets_Dessin() {
  return {{"Techniques", "Techniques", "Permet de saisir les informations techniques de l'élément"},
          {"Graphique", "Graphique", "Permet de modifier sa représentation"},
          {"Rechercher", "rechercher", "Permet d'effectuer une recherche avec critères"}};
}

void principale::Fiche_Creer() {
  platform::ui::Frame& sheet_frame = fond(0);
  onglet = std::make_unique<platform::ui::TabStrip>(sheet_frame, "onglet");
  onglet->Move(3150, 700, 2200, 6000);
  onglet->Visible(false);
  for (const Onglet_Dessin& o : Onglets_Dessin()) onglet->Tabs().Add(-1, o.cle, o.legende).ToolTipText(o.bulle);
  for (std::int16_t k = 0; k <= 6; ++k) fiche.Load(k, sheet_frame).Visible(false);
  Fiche_intro = std::make_unique<platform::ui::Frame>(sheet_frame, "Fiche_intro");
  Fiche_intro->Visible(false);

  const std::pair<platform::ui::Container*, const char*> titres[8] = {
      {&fiche(3), "Recherche d'une famille d'éléments :"},
      {Fiche_intro.get(), "Gestion des familles du catalogues"},
      {&fiche(0), "Descriptif de l'élément sélectionné :"},
      {&fiche(2), "Devis de l'élément sélectionné :"},
      {&fiche(1), "Représentation graphique de l'élément sélectionné :"},
      {&fiche(4), "Calcul du coef. K de l'élément sélectionné :"},
      {&fiche(5), "Paramétrage de la liste d'éléments :"},
      {&fiche(6), "Saisie des coefficients d'ensolleilement :"}};
  for (std::int16_t k = 0; k < 8; ++k) Label1.Load(k, *titres[k].first).Caption(titres[k].second);

  const char* tags_fiche[13] = {"", "2", "3", "4", "5", "16", "", "", "", "", "7", "", "6"};
  for (std::int16_t k = 0; k <= 12; ++k) {
    const bool devis = k >= 6 && k <= 9;
    Champ(Saisie1, k, devis ? fiche(2) : fiche(0), "Désignation", tags_fiche[k]);
  }
  // The captions of the value-list combos.
  for (std::int16_t k : {3, 4, 5}) Saisie1(k).style_titre(true);
  Saisie1(0).Intitule("N° d'ordre");
  Saisie1(1).Intitule("Code");
  Saisie1(6).Intitule("Code Article");
  Saisie1(7).Intitule("Code Fournisseurs");
  Saisie1(8).Intitule("Prix unitaire");
  Saisie1(8).unite("F.H.T.");
  Saisie1(9).Intitule("Temps de pose estimé");
  Saisie1(9).unite("h.");
  fiche_combo.Load(0, fiche(0)).Tag("4");
  fiche_combo.Load(1, fiche(0)).Tag("5");
  fiche_combo.Load(2, fiche(0)).Tag("16");
  Fiche_Check.Load(0, fiche(0)).Caption("...");
  Fiche_Check.Load(1, fiche(0)).Caption("...");
  Fiche_Check(1).Tag("8");
  fiche_text = std::make_unique<platform::ui::TextBox>(fiche(0), "fiche_text", -1, true);
  const char* bulles_saisie_c[4] = {"Saisie détaillée du K", "Initialiser l'élément avec un de la bibliothèque standard",
                                    "Affichage de l'élément suivant", "Affichage de l'élément précédent"};
  for (std::int16_t k = 0; k < 4; ++k) saisie_c.Load(k, fiche(0)).ToolTipText(bulles_saisie_c[k]);
  saisie_c(0).Caption("Stations météorologiques associées");
  saisie_cx = std::make_unique<platform::ui::Button3D>(fiche(0), "saisie_cx");
  saisie_cx->Caption("Stations météorologiques associées");
  saisie_cx->ToolTipText("Saisie détaillée du K");
  Line1.Load(0, fiche(0));
  Line1.Load(1, fiche(0));

  fiche_dessin_fond = std::make_unique<platform::ui::PictureBox>(fiche(1), "fiche_dessin_fond");
  fiche_dessin = std::make_unique<platform::ui::Image>(*fiche_dessin_fond, "fiche_dessin");
  Toolbar_dessin = std::make_unique<platform::ui::Toolbar>(fiche(1), "Toolbar_dessin");
  vaSpread1 = std::make_unique<platform::ui::Grid>(fiche(4), "vaSpread1");
  Toolbar_details = std::make_unique<platform::ui::Toolbar>(fiche(4), "Toolbar_details");
  detail_total = std::make_unique<platform::ui::Label>(fiche(4), "detail_total");

  fiche_rech_c.Load(0, fiche(3)).Caption("Rechercher");
  fiche_rech_c.Load(1, *Fiche_intro).Caption("Rechercher");
  rech_Combo.Load(0, fiche(3));
  rech_Combo.Load(1, fiche(3));
  const char* recherche[4] = {"Effectuer la recherche sur le champ", "et vérifie le critère", "valeur de départ",
                              "valeur de fin"};
  for (std::int16_t k = 0; k < 4; ++k) Champ(rech_ss, k, fiche(3), recherche[k]);

  const char* commandes_param[4] = {"Suppression", "Modifier", "Ajouter", "Confirmer"};
  for (std::int16_t k = 0; k < 4; ++k) param_c.Load(k, fiche(5)).Caption(commandes_param[k]);
  param_Combo.Load(0, fiche(5));
  param_Combo.Load(1, fiche(5));
  const char* parametres[7] = {"1) Type de la propriété à modifier", "3) Action désirée",
                               "2) Valeur de la propriété concernée", "4) Modification", "Désignation",
                               "Désignation longue", "Valeur associée"};
  for (std::int16_t k = 0; k < 7; ++k) Champ(param_ss, k, fiche(5), parametres[k]);

  divers1_c = std::make_unique<platform::ui::CommandButton>(fiche(6), "divers1_c");
  divers1_c->Caption("Confirmer");
  divers1_c->ToolTipText("Confirme la modification");
  divers1_combo.Load(0, fiche(6)).Tag("7");
  divers1_combo.Load(1, fiche(6)).Tag("8");
  const char* divers[3] = {"1) Type de la propriété à modifier", "2) Valeur de la propriété concernée",
                           "Coef. d'ensolleilement correspondant"};
  for (std::int16_t k = 0; k < 3; ++k) Champ(divers1_ss, k, fiche(6), divers[k]);

  const char* aides[3] = {"Ajout", "Famille", "Modification multiple"};
  for (std::int16_t k = 0; k < 3; ++k) c_aide.Load(k, *Fiche_intro).Caption(aides[k]);
  aide_ss.Load(0, *Fiche_intro);
  aide_ss.Load(1, *Fiche_intro, true).ToolTipText("Description détaillée de la famille");
  aide_ss(0).Move(200, 1200, 3000, 300);
  aide_ss(1).Move(200, 1700, 3000, 1500);
  const char* textes_aide[3] = {
      "Sélectionnez un élément de la liste ci-contre ou cliquez sur l'une des commandes ci-dessous...",
      "Vous avez sélectionné la famille",
      "Pour modiifier l'ensemble des éléments contenu dans la chemise cliquez sur la commande ci-contre"};
  for (std::int16_t k = 0; k < 3; ++k) aide_lbl.Load(k, *Fiche_intro).Caption(textes_aide[k]);
}

void principale::Evenements_Relier() {
  OnLoad = [this] { Form_Load(); };
  OnActivate = [this] { Form_Activate(); };
  OnDeactivate = [this] { Form_Deactivate(); };
  OnPaint = [this] { Form_Paint(); };
  Menu_enregistrer.OnClick = [this] { Menu_enregistrer_Click(); };
  OnResize = [this] { Form_Resize(); };
  OnUnload = [this](std::int16_t& cancel) { Form_Unload(cancel); };
  OnKeyDown = [this](std::int16_t& key, std::int16_t shift) { Form_KeyDown(key, shift); };
  OnKeyPress = [this](std::int16_t& key) { Form_KeyPress(key); };
  OnLinkOpen = [this](std::int16_t& cancel) { Form_LinkOpen(cancel); };
  OnLinkExecute = [this](const std::string& commande, std::int16_t& cancel) { Form_LinkExecute(commande, cancel); };
  Toolbar_principale.OnButtonClick = [this](Button& bouton) { Toolbar_principale_ButtonClick(bouton); };
  Toolbar_reseau.On(&platform::ui::Toolbar::OnButtonClick,
                    [this](std::int16_t pane, Button& bouton) { Toolbar_reseau_ButtonClick(pane, bouton); });
  TreeView1.On(&platform::ui::TreeView::OnExpand,
               [this](std::int16_t pane, platform::ui::Node& noeud) { TreeView1_Expand(pane, noeud); });
  Image1.OnClick = [this] { Image1_Click(); };
  c_transfert.On(&platform::ui::CommandButton::OnClick, [this](std::int16_t i) { c_transfert_Click(i); });
  Fiche_Relier();
  Recherche_Relier();
  // Family trees, their context menu and the element and family commands.
  Arbres_Relier();
  // Table view, its column menu and the in-place editor.
  Tableau_Relier();
  Tableau_Menu_Relier();
  Editeur_Relier();
  Stations_Relier();
  Echange_Relier();
  Details_Relier();
}
