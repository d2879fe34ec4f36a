#pragma once
// Mistrel's main window as designed.

#include "mainwindow/principale_dessin.h"

const Dessin_Fenetre& Dessin_Mistrel();
