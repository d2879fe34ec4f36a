#pragma once
// Sequential text files: Windows-1252 on disk, lines written with CR LF and read with
// CR LF or LF. Errors: 52 file not open, 54 wrong mode, 62 input past end of file.

#include "platform/vb/variant.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::files {

// Write #: texts in double quotes (no escaping), numbers bare with "." as decimal point,
// booleans #TRUE#/#FALSE#, dates #yyyy-mm-dd# (#yyyy-mm-dd hh:mm:ss# when they hold a
// time), Null #NULL#, Empty nothing; items separated by ","; CR LF at the end.
void Write(std::int16_t number, const std::vector<vb::Variant>& items);

// Input # of one item into a text: leading blanks skipped; a quoted item is the text
// between the quotes (commas inside belong to it); an unquoted item runs to the next
// comma or the line end and is trimmed. The separator after the item is consumed.
std::string Input(std::int16_t number);

// Line Input #: the next line without its end.
std::string LineInput(std::int16_t number);

// Print #: the items one after the other, texts as they are, numbers as Str gives them
// followed by a blank (" 1 "), booleans True/False, dates as CStr gives them, Null "Null";
// CR LF at the end unless end_line is false.
void Print(std::int16_t number, const std::vector<vb::Variant>& items, bool end_line = true);

}  // namespace platform::files
