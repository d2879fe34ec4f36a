// The print request of the main window: F7 and the main toolbar's "imprime".
#include "mainwindow/principale.h"

// The print dialog and the print document are not part of the program yet.
void principale::Impression_demande() {}
