#pragma once
// The three editors on their demo catalogues, for the tests that run on each of them.

#include "heatpumps/principale_hexolar.h"
#include "mistrel_demo.h"

#include <memory>

inline const Programme_Demo kDovrane{
    "DOVRANE", "DEPARTEMENTS", Profil_Dovrane,
    [] { return std::make_unique<principale>(Profil_Bibliotheque_Dovrane(), Dessin_Dovrane()); }};
inline const Programme_Demo kHexolar{"HEXOLAR", "PAC", Profil_Hexolar,
                                     [] { return std::make_unique<principale_hexolar>(); }};
