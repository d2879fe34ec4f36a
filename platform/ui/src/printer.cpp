/*
 * Describes the default printer and keeps the font name and size chosen for printing. The printer
 * is looked up at the first request and then kept; without one, the page measures A4 and the
 * device name is empty. The font setters check a value and store it, without touching the printer.
 */
#include "platform/ui/printer.h"

#include "printer_device.h"
#include "text.h"
#include "ui_errors.h"
#include "platform/ui/application.h"
#include "platform/vb/strings.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <memory>

namespace platform::ui {
namespace detail {

QPrinter* SharedPrinter() {
  EnsureApplication();
  // The first result is kept for the whole run, nullptr included, so a printer added later is not
  // noticed.
  static std::unique_ptr<QPrinter> printer = []() -> std::unique_ptr<QPrinter> {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  }();
  return printer.get();
}

}  // namespace detail

namespace Printer {
namespace {

constexpr std::int32_t kA4Width = 11906;
constexpr std::int32_t kA4Height = 16838;
constexpr double kTwipsPerPoint = 20.0;
constexpr char kFallbackFont[] = "Small Fonts";

std::string& CurrentFont() {
  static std::string font = [] {
    EnsureApplication();
    return detail::FromQt(QGuiApplication::font().family());
  }();
  return font;
}

float& CurrentSize() {
  static float size = 10.0f;
  return size;
}

std::int32_t PageTwips(bool width) {
  const QPrinter* printer = detail::SharedPrinter();
  if (printer == nullptr) return width ? kA4Width : kA4Height;
  const QRectF page = printer->pageLayout().fullRect(QPageLayout::Point);
  // The full page counts, margins included, in its current orientation. A page 612 points wide
  // gives 612 * 20 = 12240 twips.
  return static_cast<std::int32_t>(std::lround((width ? page.width() : page.height()) * kTwipsPerPoint));
}

}  // namespace

std::int32_t Width() { return PageTwips(true); }
std::int32_t Height() { return PageTwips(false); }

std::string DeviceName() {
  const QPrinter* printer = detail::SharedPrinter();
  return printer == nullptr ? "" : detail::FromQt(printer->printerName());
}

std::string FontName() { return CurrentFont(); }

void FontName(const std::string& name) {
  EnsureApplication();
  // This one name is accepted even when the font is not installed, whatever its case or
  // surrounding blanks: " small fonts " is stored as "Small Fonts". Other names must be known to
  // Qt and are stored as given.
  const bool fallback = vb::UCase(vb::Trim(name)) == vb::UCase(kFallbackFont);
  if (!fallback && !QFontDatabase::hasFamily(detail::ToQt(name))) detail::RaiseInvalidPropertyValue();
  CurrentFont() = fallback ? kFallbackFont : name;
}

float FontSize() { return CurrentSize(); }

void FontSize(float points) {
  // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
  if (!(points >= 1.0f && points <= 2160.0f)) detail::RaiseInvalidPropertyValue();
  CurrentSize() = points;
}

}  // namespace Printer
}  // namespace platform::ui
