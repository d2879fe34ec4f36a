#pragma once
// The three editors' windows on their demo catalogues, for the tests that drive the template's
// rules in each of them.

#include "bibliotheque/cls_bibliotheque.h"
#include "heatpumps/principale_hexolar.h"
#include "mainwindow/principale_dessin.h"
#include "mistrel_demo.h"

inline const Programme_Demo kDovrane{"DOVRANE", "DEPARTEMENTS", Profil_Dovrane, [] {
                                       return std::make_unique<principale>(Profil_Bibliotheque_Dovrane(),
                                                                           Dessin_Dovrane());
                                     }};
inline const Programme_Demo kHexolar{"HEXOLAR", "PAC", Profil_Hexolar,
                                     [] { return std::make_unique<principale_hexolar>(); }};
