// Pictures (files and numbered resources), image lists, the image control's natural
// size, and the printer's page and fonts.

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/image_list.h"
#include "platform/ui/picture.h"
#include "platform/ui/printer.h"
#include "platform/ui/screen.h"
#include "platform/vb/error.h"
#include "test_support/expect_error.h"
#include "test_support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace platform::ui;

using test_support::ErrorNumberOf;

// A bitmap file of 2 x 1 pixels, 24 bits.
std::string TwoPixelBitmap() {
  const unsigned char bytes[] = {
      'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                   // file header
      40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,    // info header
      8, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 255, 0, 255, 0, 0, 0};                                      // red, green, padding
  // The length is passed explicitly because the data contains zero bytes, at which a plain C
  // string would end.
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST(Pictures, NumberedResourcesAreOursAndAnUnknownNumberGivesAnEmptyPicture) {
  for (int number : {2, 40, 55, 56, 600, 700, 1000, 1001, 1002}) {
    const Picture icon = LoadResPicture(number, vbResIcon);
    EXPECT_FALSE(icon.Empty()) << number;
    // Picture sizes are in twips, so 32 pixels are multiplied by the screen's factor: at 15 twips
    // per pixel the width is 480.
    EXPECT_EQ(icon.Width(), std::lround(32 * Screen::TwipsPerPixelX())) << number;
  }
  EXPECT_FALSE(LoadResPicture(101, vbResCursor).Empty());
  EXPECT_TRUE(LoadResPicture(4242, vbResIcon).Empty());
  // The number 1000 was found above as an icon; asked for as a bitmap it gives an empty picture,
  // so the kind is part of the lookup.
  EXPECT_TRUE(LoadResPicture(1000, vbResBitmap).Empty());
  EXPECT_EQ(LoadResPicture(4242, vbResIcon).Width(), 0);
}

TEST(Pictures, FilesAreReadOrRefusedWithTheLanguagesErrors) {
  test_support::TempFolder folder;
  folder.Write("PAROI.BMP", TwoPixelBitmap());
  folder.Write("FAUX.BMP", "pas une image");
  // The file was written as PAROI.BMP and is asked for in small letters, so the lookup must not
  // depend on letter case.
  const Picture picture = LoadPicture(folder.windows("paroi.bmp"));
  EXPECT_EQ(picture.Width(), std::lround(2 * Screen::TwipsPerPixelX()));
  // A file that does not exist gives 53, while one that exists but holds plain text gives 481.
  EXPECT_EQ(ErrorNumberOf([&] { LoadPicture(folder.windows("ABSENT.BMP")); }), 53);
  EXPECT_EQ(ErrorNumberOf([&] { LoadPicture(folder.windows("FAUX.BMP")); }), 481);
}

TEST(Pictures, AnImageTakesThePicturesSizeUnlessStretched) {
  struct Window : Form {
    Window() : Form("feuil_image_select") {}
    Image Image1{*this, "Image1"};
  } window;
  const Picture icon = LoadResPicture(700, vbResIcon);
  window.Image1.Picture(icon);
  EXPECT_EQ(window.Image1.Width(), icon.Width());
  EXPECT_EQ(window.Image1.Height(), icon.Height());
  // Stretch has to be on before the picture is set again; otherwise the image would take the
  // icon's width, as it did above, and lose the 3000.
  window.Image1.Stretch(true);
  window.Image1.Width(3000);
  window.Image1.Picture(icon);
  EXPECT_EQ(window.Image1.Width(), 3000);
}

TEST(ImageLists, KeepKeysAndTheirSizeIsSetWhileEmpty) {
  struct Window : Form {
    Window() : Form("principale") {}
    ImageList ImageList2{*this, "ImageList2"};
  } window;
  auto& images = window.ImageList2.ListImages();
  // The size is fixed before the first Add, because once the list holds an image a change of size
  // raises 35611, as checked below.
  window.ImageList2.ImageWidth(32);
  window.ImageList2.ImageHeight(32);
  images.Add(-1, "IMP", LoadResPicture(602, vbResIcon));
  images.Add(-1, "QUIT", LoadResPicture(10, vbResIcon));
  EXPECT_EQ(images.Count(), 2);
  // Images are numbered from one in the order they were added, so the second one has index 2.
  EXPECT_EQ(images.IndexOf("QUIT"), 2);
  EXPECT_EQ(images("IMP").Picture().Width(), std::lround(32 * Screen::TwipsPerPixelX()));
  // A key already in the list is refused with 35602.
  EXPECT_EQ(ErrorNumberOf([&] { images.Add(-1, "IMP", Picture()); }), 35602);
  EXPECT_EQ(ErrorNumberOf([&] { window.ImageList2.ImageWidth(16); }), 35611);
  images.Clear();
  // Clear makes the size free to change again. The same icon now comes out 16 pixels wide, or 240
  // twips at 15 twips per pixel.
  window.ImageList2.ImageWidth(16);
  images.Add(LoadResPicture(602, vbResIcon));
  EXPECT_EQ(images(1).Picture().Width(), std::lround(16 * Screen::TwipsPerPixelX()));
}

TEST(ThePrinter, WithoutAnyPrinterTheA4PortraitPageIsUsed) {
  if (!Printer::DeviceName().empty()) GTEST_SKIP() << "this machine has a printer";
  // A4 is 210 x 297 mm; at 1440 twips to the inch, 210 / 25.4 * 1440 is 11905.5 and 297 / 25.4 *
  // 1440 is 16837.8, rounded up to these values.
  EXPECT_EQ(Printer::Width(), 11906);
  EXPECT_EQ(Printer::Height(), 16838);
}

TEST(ThePrinter, RefusesFontsAndSizesItCannotUse) {
  EXPECT_EQ(ErrorNumberOf([] { Printer::FontName("Police Inexistante 123"); }), 380);
  // ErrorNumberOf gives 0 when the call raises no error, so this font name must be accepted.
  EXPECT_EQ(ErrorNumberOf([] { Printer::FontName("Small Fonts"); }), 0);
  EXPECT_EQ(Printer::FontName(), "Small Fonts");
  EXPECT_EQ(ErrorNumberOf([] { Printer::FontSize(0); }), 380);
  Printer::FontSize(8.5f);
  // 8.5 has an exact binary form, so comparing the floats for equality is sound.
  EXPECT_EQ(Printer::FontSize(), 8.5f);
}

}  // namespace
