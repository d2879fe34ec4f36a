// The station pages of the record sheet.
#include "stations/principale_mistrel.h"

void principale_mistrel::affiche_frequence() {}

void principale_mistrel::affiche_Donnee_mensuelle() {}
