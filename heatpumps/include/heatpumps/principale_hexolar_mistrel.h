#pragma once
// What the main windows of Hexolar and Mistrel share over the template: their record sheet
// and its detail button, their family tree's context menu and their element exchange.

#include "heatpumps/fiche_hexolar_mistrel.h"
#include "mainwindow/principale.h"

#include <cstdint>
#include <string>

class principale_hexolar_mistrel : public principale {
 public:
  void Menu_Contextuel_Affiche(std::int16_t pane, std::int32_t X, std::int32_t Y, CLS_Bib_ouverture& magasin) override;

 protected:
  principale_hexolar_mistrel(Profil_Bibliotheque profil, const Dessin_Fenetre& dessin, Programme_Fiche programme);

  void Echange_Executer(CLS_Bib_ouverture& bib, std::int16_t element, const std::string& famille,
                        Gestion_commune::Fenetre_Echange& fenetre) override;
  bool Reponse_Etrangere_Refusee() const override { return true; }
  bool Bouton_Detail_Cache() const override { return false; }
};
