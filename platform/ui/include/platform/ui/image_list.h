#pragma once
// Image list: pictures of one size (16 or 32 pixels), numbered from 1 and optionally
// keyed, for the trees, lists, toolbars and tab strips that show them.

#include "platform/ui/control.h"
#include "platform/ui/picture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

class ListImage {
 public:
  ListImage(std::string key, ui::Picture picture) : key_(std::move(key)), picture_(std::move(picture)) {}
  const std::string& Key() const { return key_; }
  const ui::Picture& Picture() const { return picture_; }

 private:
  std::string key_;
  ui::Picture picture_;
};

class ImageList;

class ListImageCollection {
 public:
  explicit ListImageCollection(ImageList& owner) : owner_(owner) {}
  // Inserts at `index` (1-based), or appends when it is -1; the picture is scaled to the
  // list's size. Error 35602 for a key already used.
  ListImage& Add(std::int16_t index, const std::string& key, const Picture& picture);
  ListImage& Add(const Picture& picture) { return Add(-1, "", picture); }
  void Remove(std::int16_t index);
  void Clear();
  std::int16_t Count() const { return static_cast<std::int16_t>(images_.size()); }
  // Error 35600 outside 1 .. Count, 35601 for an unknown key.
  ListImage& operator()(std::int16_t index) const;
  ListImage& operator()(const std::string& key) const;
  // 0 when the key is unknown.
  std::int16_t IndexOf(const std::string& key) const;

 private:
  ImageList& owner_;
  std::vector<std::unique_ptr<ListImage>> images_;
};

class ImageList : public Member {
 public:
  ImageList(Container& parent, std::string name, std::int16_t index = -1);
  ~ImageList() override;

  // Pixels; Error 35611 unless the list is empty.
  std::int16_t ImageWidth() const { return width_; }
  std::int16_t ImageHeight() const { return height_; }
  void ImageWidth(std::int16_t pixels);
  void ImageHeight(std::int16_t pixels);

  ListImageCollection& ListImages() { return images_; }
  const ListImageCollection& ListImages() const { return images_; }

  // For the layer's own sources: the controls that show the list follow its changes.
  // The watcher gets true when the list goes away.
  int Watch(std::function<void(bool gone)> watcher);
  void Unwatch(int token);
  void Changed();

 private:
  std::int16_t width_ = 16;
  std::int16_t height_ = 16;
  ListImageCollection images_{*this};
  std::map<int, std::function<void(bool)>> watchers_;
  int next_token_ = 1;
};

}  // namespace platform::ui
