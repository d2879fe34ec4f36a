#pragma once
// What a Picture holds.

#include "platform/ui/picture.h"

#include <QPixmap>

namespace platform::ui::detail {

struct PictureData {
  QPixmap pixmap;
};

Picture MakePicture(const QPixmap& pixmap);
// The pixmap of a picture, a null one for an empty picture.
QPixmap PixmapOf(const Picture& picture);

}  // namespace platform::ui::detail
