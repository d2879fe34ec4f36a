/*
 * Gives the label of a unit code from the table currently chosen. Two fixed tables exist, and one
 * choice is shared by the whole program: it starts as the départements table and stays until
 * Unites_Choisir replaces it. Choose the table before asking for labels, since some codes differ
 * between the two.
 */
#include "framework/gestwin.h"

#include "platform/app/interaction.h"

namespace GESTWIN {
namespace {

// Holds a copy, so choosing another table leaves the fixed ones untouched.
Table_Unites& Table_Choisie() {
  static Table_Unites table = Unites_Departements();
  return table;
}

}  // namespace

const Table_Unites& Unites_Departements() {
  static const Table_Unites table = {
      {0, ""},          {1, "°C"},          {2, "°K"},       {5, ""},          {10, "km"},
      {11, "m"},        {12, "cm"},         {13, "mm"},      {21, "m²"},       {22, "cm²"},
      {23, "mm²"},      {51, "mmCE"},       {100, "m3/h"},   {101, "W"},       {102, "litre"},
      {150, "°"},       {151, "Radian"},    {200, "Année"},  {201, "Mois"},    {202, "Semaine"},
      {203, "Jour"},    {204, "h"},         {205, "mn"},     {206, "s"},       {300, "F"},
      {301, "Euro"},    {400, "W/m².°C"},   {410, "W/m.°C"}, {420, "m².°C/W"}, {1000, "%"},
      {1500, "kg/m²"},  {1600, "kg/m3"},    {1700, "kJ/m²°C"},
  };
  return table;
}

// Code 1700 is "kg" here but "kJ/m²°C" in the other table; 20 and 1710 exist only here, 5 only
// there.
const Table_Unites& Unites_Pompes_Stations() {
  static const Table_Unites table = {
      {0, ""},         {1, "°C"},        {2, "°K"},       {10, "km"},         {11, "m"},
      {12, "cm"},      {13, "mm"},       {20, "km²"},     {21, "m²"},         {22, "cm²"},
      {23, "mm²"},     {200, "Année"},   {201, "Mois"},   {202, "Semaine"},   {203, "Jour"},
      {204, "h"},      {205, "mn"},      {206, "s"},      {300, "F"},         {301, "Euro"},
      {51, "mmCE"},    {150, "°"},       {151, "Radian"}, {400, "w/m².°C"},   {410, "W/m.°C"},
      {420, "m².°C/W"}, {1000, "%"},     {1500, "kg/m²"}, {1600, "kg/m3"},    {101, "W"},
      {102, "litre"},  {100, "m3/h"},    {1700, "kg"},    {1710, "g"},
  };
  return table;
}

void Unites_Choisir(const Table_Unites& table) { Table_Choisie() = table; }

// Codes 0 and 5 can have an empty label without any message; only a code absent from the chosen
// table shows the box.
std::string Unite_lbl(std::int32_t code) {
  for (const auto& [code_unite, libelle] : Table_Choisie()) {
    if (code_unite == code) return libelle;
  }
  platform::app::MsgBox("Err : GESTWIN / Unite_lbl / CP 01");
  return "";
}

}  // namespace GESTWIN
