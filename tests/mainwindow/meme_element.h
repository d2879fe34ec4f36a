#pragma once
// What the window names as pane 0's element, read as a person reads it: the tree's selected
// node, the record sheet's code field or family page, the table's highlighted row and the
// status bar. Every part shown must name the element that the window acts on.

#include "mainwindow/principale.h"

#include <string>

// The test fails, naming `etape`, where one part shown names another element than the
// others (or than the one the window acts on). Returns the code of that element, 0 for a
// family or none.
std::int16_t Meme_Element(principale& fenetre, const std::string& etape);
