/*
 * Saves the primary screen as a PNG and reads an image's size and number of distinct colours.
 */
#include "platform/ui/screenshot.h"

#include "platform/ui/application.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <unordered_set>

namespace platform::ui::screenshot {

bool SaveScreen(const std::string& host_path) {
  EnsureApplication();
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return false;
  // Window 0 stands for the whole screen.
  return screen->grabWindow(0).save(QString::fromStdString(host_path), "PNG");
}

std::optional<ImageFacts> ReadImageFacts(const std::string& host_path) {
  const QImage image(QString::fromStdString(host_path));
  if (image.isNull()) return std::nullopt;
  ImageFacts facts{image.width(), image.height(), 0};
  std::unordered_set<QRgb> colors;
  // Counting stops at 1000, so that result means 1000 or more; a picture of one colour gives 1.
  for (int y = 0; y < image.height() && colors.size() < 1000; ++y) {
    for (int x = 0; x < image.width() && colors.size() < 1000; ++x) colors.insert(image.pixel(x, y));
  }
  facts.distinct_colors = static_cast<int>(colors.size());
  return facts;
}

}  // namespace platform::ui::screenshot
