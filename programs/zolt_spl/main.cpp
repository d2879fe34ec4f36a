// The suite's spooler, installed as "ZOLT_SPL.EXE": shows, prints or exports a job.
#include "spooler/commandes.h"
#include "utilitaires/demarrage_utilitaire.h"

int main(int argc, char** argv) {
  return Utilitaire_Demarrer(argc, argv, "Gestionnaire d'impression ZOLT_WIN", spooler::Spooler_Executer);
}
