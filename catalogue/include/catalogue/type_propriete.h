#pragma once
// Type codes of catalogue properties (definition line 1) and how a record stores them.

#include <cstdint>

enum Type_Propriete : std::int32_t {
  Type_Entier = 1,          // 16-bit integer
  Type_Reel = 2,            // single real
  Type_Reel_Positif = 3,    // single real, read back as its absolute value
  Type_Entier_Bis = 4,      // 16-bit integer, where the dialect has it
  Type_Date = 7,            // 10-byte date variant, written only at creation
  Type_Texte = 8,           // Windows-1252 text of the field's width, space padded
  Type_Entier_Long = 9,     // 32-bit integer
  Type_Code_Liste = 20,     // 16-bit code of a row of a value list
  Type_Image = 100,         // 8-character picture id
  Type_Lien_Detail = 200,   // 16-bit link to a detail table
  Type_Lien_Famille = 210,  // link to a record of another table (4 bytes, or 2)
  Type_Entier_Court = 300,  // 16-bit integer
};
