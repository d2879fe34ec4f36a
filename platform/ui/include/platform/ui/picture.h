#pragma once
// A picture: from a file, from the numbered resources of the program, or empty.
// Copies share the same image.

#include <cstdint>
#include <memory>
#include <string>

namespace platform::ui {

namespace detail {
struct PictureData;
}

class Picture {
 public:
  Picture();  // empty
  bool Empty() const;
  // Natural size in twips; 0 for an empty picture.
  std::int32_t Width() const;
  std::int32_t Height() const;

  const detail::PictureData* Data() const { return data_.get(); }
  explicit Picture(std::shared_ptr<const detail::PictureData> data);

 private:
  std::shared_ptr<const detail::PictureData> data_;
};

// A picture file (bitmap, icon, PNG...), path in Windows form. Error 53 when the file is
// missing, 481 when it is no picture.
Picture LoadPicture(const std::string& path);

// Kinds of resource, numbered as the language numbers them.
enum ResourceKind : std::int16_t { vbResBitmap = 0, vbResIcon = 1, vbResCursor = 2 };

// The numbered picture of the program's resources; an empty picture for a number that
// has none.
Picture LoadResPicture(int number, ResourceKind kind);

}  // namespace platform::ui
