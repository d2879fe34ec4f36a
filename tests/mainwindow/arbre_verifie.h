#pragma once
// The family tree of a pane checked as a whole after a command: Qt's model tester watches
// every change the tree announces from the start, and once the command is done, the tree as
// a person unfolds it (each family folded and unfolded again by its button) must read as
// the tree the store builds afresh from the catalogue saved at that moment.

#include "catalogue/dialecte_catalogue.h"
#include "mainwindow/principale.h"
#include "platform/ui/model_watch.h"
#include "test_support/scripted_interaction.h"

#include <cstdint>
#include <functional>
#include <string>

class Arbre_Verifie {
 public:
  Arbre_Verifie(principale& fenetre, std::int16_t pane, Dialecte_Catalogue dialecte);

  // What a person does on the shown tree of a pane: a click on a family node as it stands,
  // folded or not; a click on an element node once its family is unfolded by its button.
  void Cliquer_Famille(const std::string& tag, std::int16_t pane = 0);
  void Cliquer_Element(const std::string& tag, std::int16_t code, std::int16_t pane = 0);
  // A click on the button of that key of the pane's element toolbar.
  void Presser(const std::string& cle, std::int16_t pane = 0);
  // The item of that caption in the menu of a right click on the pane's selected node;
  // `reponses` scripts the boxes that the item's command shows.
  void Menu_Choisir(test_support::ScriptedInteraction& boites, const std::string& legende,
                    const std::function<void()>& reponses = [] {}, std::int16_t pane = 0);

  // The shown tree, every family unfolded again, then the one read afresh.
  std::string Montre();
  std::string Relu();

 private:
  principale& fenetre_;
  std::int16_t pane_;
  Dialecte_Catalogue dialecte_;
  platform::ui::ModelWatch surveillance_;
};
