// Draws the numbered resource pictures into a folder:
//   draw_icons <folder> --icons <n>... --cursors <n>...
// writes <folder>/icon/<n>.png and <folder>/cursor/<n>.png; a number without a drawing
// is an error, so that the build lists only pictures that exist.

#include "icon_shapes.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <optional>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <folder> --icons <n>... --cursors <n>...\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QString kind;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--icons") == 0) {
      kind = "icon";
      continue;
    }
    if (std::strcmp(argv[i], "--cursors") == 0) {
      kind = "cursor";
      continue;
    }
    const int number = QString(argv[i]).toInt();
    const std::optional<QImage> picture = kind == "icon" ? icon_shapes::Icon(number) : icon_shapes::Cursor(number);
    if (!picture) {
      std::fprintf(stderr, "no %s drawing for %d\n", kind.toLocal8Bit().constData(), number);
      return 1;
    }
    QDir().mkpath(folder + '/' + kind);
    if (!picture->save(QString("%1/%2/%3.png").arg(folder, kind).arg(number))) {
      std::fprintf(stderr, "cannot write %s %d\n", kind.toLocal8Bit().constData(), number);
      return 1;
    }
  }
  return 0;
}
