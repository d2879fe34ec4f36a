// The suite's page-layout utility, installed as "ZOLT_MP.EXE": shows a layout.
#include "spooler/commandes.h"
#include "utilitaires/demarrage_utilitaire.h"

int main(int argc, char** argv) {
  return Utilitaire_Demarrer(argc, argv, "Gestionnaire de Rapports", spooler::Pagination_Executer);
}
