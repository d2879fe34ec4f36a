/*
 * Builds Picture values from image files and from the program's own resources, and measures them
 * in twips. A Picture shares an immutable PictureData, or holds a null pointer when it is empty.
 * MakePicture turns a null pixmap into the empty picture. Both loaders make sure of the
 * application first, because a QPixmap needs one.
 */
#include "platform/ui/picture.h"

#include "geometry.h"
#include "picture_data.h"
#include "platform/files/paths.h"
#include "platform/ui/application.h"
#include "platform/vb/error.h"

#include <QImageReader>
#include <QString>

#include <filesystem>
#include <utility>

namespace platform::ui {

namespace detail {

Picture MakePicture(const QPixmap& pixmap) {
  if (pixmap.isNull()) return Picture();
  return Picture(std::make_shared<const PictureData>(PictureData{pixmap}));
}

QPixmap PixmapOf(const Picture& picture) {
  return picture.Empty() ? QPixmap() : picture.Data()->pixmap;
}

}  // namespace detail

Picture::Picture() = default;

Picture::Picture(std::shared_ptr<const detail::PictureData> data) : data_(std::move(data)) {}

bool Picture::Empty() const { return data_ == nullptr; }

std::int32_t Picture::Width() const { return Empty() ? 0 : detail::TwipsX(data_->pixmap.width()); }
std::int32_t Picture::Height() const { return Empty() ? 0 : detail::TwipsY(data_->pixmap.height()); }

Picture LoadPicture(const std::string& path) {
  EnsureApplication();
  const std::filesystem::path host = files::HostPath(path);
  if (!std::filesystem::is_regular_file(host)) vb::Raise(vb::kFileNotFound);
  QImageReader reader(QString::fromStdString(host.string()));
  const QImage image = reader.read();
  // A file that exists but cannot be decoded gets its own error, apart from the missing file or
  // directory refused above.
  if (image.isNull()) throw vb::Error(481, "Image incorrecte");
  return detail::MakePicture(QPixmap::fromImage(image));
}

Picture LoadResPicture(int number, ResourceKind kind) {
  EnsureApplication();
  const char* folder = kind == vbResCursor ? "cursor" : kind == vbResIcon ? "icon" : "bitmap";
  // A number without a resource gives a null pixmap and so an empty picture, not an error. Number
  // 101 with vbResIcon reads ":/platform_ui/icon/101.png".
  return detail::MakePicture(QPixmap(QString(":/platform_ui/%1/%2.png").arg(folder).arg(number)));
}

}  // namespace platform::ui
