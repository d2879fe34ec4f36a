/*
 * Keeps an ordered list of pictures, numbered from 1 and optionally found by key, each scaled on
 * entry to the list's image size. Add, Remove and Clear end in the owner's Changed, which calls
 * the watchers registered through Watch with false; the destructor calls them with true. The image
 * size can be set only while the list is empty, since pictures already scaled are not scaled
 * again.
 */
#include "platform/ui/image_list.h"

#include "picture_data.h"
#include "ui_errors.h"

namespace platform::ui {

ListImage& ListImageCollection::Add(std::int16_t index, const std::string& key, const Picture& picture) {
  if (!key.empty() && IndexOf(key) != 0) detail::RaiseKeyNotUnique();
  // -1 appends. With 3 images, index 1 inserts at 0 and index 4 at the end; 0 and 5 raise the
  // error.
  const int at = index == -1 ? Count() : index - 1;
  if (at < 0 || at > Count()) detail::RaiseIndexOutOfBounds();
  QPixmap pixmap = detail::PixmapOf(picture);
  if (!pixmap.isNull()) {
    // The proportions are kept: a 64 x 32 picture in a 16 x 16 list becomes 16 x 8.
    pixmap = pixmap.scaled(owner_.ImageWidth(), owner_.ImageHeight(), Qt::KeepAspectRatio,
                           Qt::SmoothTransformation);
  }
  const auto inserted = images_.insert(images_.begin() + at,
                                       std::make_unique<ListImage>(key, detail::MakePicture(pixmap)));
  owner_.Changed();
  return **inserted;
}

// The lookup is made for its range check alone, before the iterator is computed.
void ListImageCollection::Remove(std::int16_t index) {
  (*this)(index);
  images_.erase(images_.begin() + (index - 1));
  owner_.Changed();
}

void ListImageCollection::Clear() {
  images_.clear();
  owner_.Changed();
}

ListImage& ListImageCollection::operator()(std::int16_t index) const {
  if (index < 1 || index > Count()) detail::RaiseIndexOutOfBounds();
  return *images_[static_cast<std::size_t>(index - 1)];
}

ListImage& ListImageCollection::operator()(const std::string& key) const {
  const std::int16_t index = IndexOf(key);
  if (index == 0) detail::RaiseElementNotFound();
  return (*this)(index);
}

// Gives 0 when nothing matches. An empty key matches no image, so many images may go without one.
std::int16_t ListImageCollection::IndexOf(const std::string& key) const {
  for (std::size_t i = 0; i < images_.size(); ++i) {
    if (!key.empty() && images_[i]->Key() == key) return static_cast<std::int16_t>(i + 1);
  }
  return 0;
}

ImageList::ImageList(Container& parent, std::string name, std::int16_t index)
    : Member(parent.ContainerForm(), std::move(name), index) {}

ImageList::~ImageList() {
  // The loop runs over a copy, so a watcher may call Unwatch without upsetting the iteration.
  const auto watchers = watchers_;
  for (const auto& [token, watcher] : watchers) watcher(true);
}

void ImageList::ImageWidth(std::int16_t pixels) {
  if (images_.Count() != 0) detail::RaiseImageListNotEmpty();
  if (pixels < 1) detail::RaiseInvalidPropertyValue();
  width_ = pixels;
}

void ImageList::ImageHeight(std::int16_t pixels) {
  if (images_.Count() != 0) detail::RaiseImageListNotEmpty();
  if (pixels < 1) detail::RaiseInvalidPropertyValue();
  height_ = pixels;
}

int ImageList::Watch(std::function<void(bool)> watcher) {
  const int token = next_token_++;
  watchers_.emplace(token, std::move(watcher));
  return token;
}

void ImageList::Unwatch(int token) { watchers_.erase(token); }

void ImageList::Changed() {
  const auto watchers = watchers_;
  for (const auto& [token, watcher] : watchers) watcher(false);
}

}  // namespace platform::ui
