#pragma once
// The steps of a picture toolbar that the record sheet and Hexolar's family dialog share:
// which property holds the element's picture, a picture file chosen in the image chooser,
// and the picture fitted to its panel or at its natural size.

#include "catalogue/cls_bib_ouverture.h"
#include "platform/ui/image.h"
#include "platform/ui/picture_box.h"

#include <cstdint>
#include <string>

// The highest-numbered property of type 100 of the current table; 0 when there is none.
std::int16_t Propriete_Image_Derniere(CLS_Bib_ouverture& bib);

// The picture file chosen in the image chooser (window 4), opened on the current folder's
// bitmaps; "" when the person chose none.
std::string Image_Choisir();

// Pressed: the picture fills its panel less 50 twips each way; released: its natural size.
void Image_Etirer(platform::ui::Image& image, const platform::ui::PictureBox& fond, bool etire);
