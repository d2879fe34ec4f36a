/*
 * Checks a form's layout at several sizes and saves a picture of each, and answers what a person
 * would see or hit at a point of a window. The layout check runs at the form's present size, then
 * at 1024 by 768 pixels, then at the smallest size the form allows. Problems are reported as
 * non-fatal failures, so one run shows them for all the sizes checked.
 */
#include "test_support/window_check.h"

#include "platform/ui/simulated_user.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace test_support {
namespace {

// A twip is 1/1440 inch, so this holds at 96 pixels an inch.
constexpr std::int32_t kTwipsPerPixel = 15;

void CheckAtThisSize(platform::ui::Form& form, const std::string& picture, const platform::ui::layout::Rules& rules) {
  for (const std::string& problem : platform::ui::layout::Problems(form, rules)) {
    ADD_FAILURE() << picture << ": " << problem;
  }
  const std::filesystem::path folder = CATALOGUE_ARTEFACTS;
  std::filesystem::create_directories(folder);
  // The picture is saved even when problems were found, so that they can be looked at.
  EXPECT_TRUE(platform::ui::layout::SaveWindowPicture(form, (folder / (picture + ".png")).string())) << picture;
}

// A window that keeps a minimum size comes back to it when a person makes it smaller; a
// dialog keeps its size, and a window that has no minimum, no smallest size to check.
void CheckAtItsMinimum(platform::ui::Form& form, const std::string& picture, const platform::ui::layout::Rules& rules) {
  if (form.BorderStyle() != platform::ui::vbSizable || form.WindowState() != platform::ui::vbNormal) return;
  constexpr int kTiny = 80;  // pixels, far below any window's minimum
  platform::ui::simulated_user::DragWindowFrame(form, form.Left() / kTwipsPerPixel, form.Top() / kTwipsPerPixel, kTiny,
                                                kTiny);
  // A form that followed the drag has no minimum worth checking. The limit is 2 * 80 * 15 = 2400
  // twips a side, twice the size asked for, which leaves room for a frame; one side held above it
  // is enough to go on.
  if (form.Width() <= 2 * kTiny * kTwipsPerPixel && form.Height() <= 2 * kTiny * kTwipsPerPixel) return;
  CheckAtThisSize(form, picture, rules);
}

}  // namespace

void CheckWindow(platform::ui::Form& form, const std::string& name, const platform::ui::layout::Rules& rules) {
  SCOPED_TRACE("window " + name);
  CheckAtThisSize(form, name, rules);
  // Kept because the checks below resize the caller's form, which gets this size back at the end.
  const std::int32_t width = form.Width();
  const std::int32_t height = form.Height();
  // 15360 by 11520 twips.
  form.Move(form.Left(), form.Top(), 1024 * kTwipsPerPixel, 768 * kTwipsPerPixel);
  CheckAtThisSize(form, name + "_1024x768", rules);
  CheckAtItsMinimum(form, name + "_minimum", rules);
  form.Move(form.Left(), form.Top(), width, height);
}

void ClickSeen(platform::ui::Control& control) {
  // A covered control fails here, but the click still follows because EXPECT_EQ does not stop the
  // test.
  EXPECT_EQ(platform::ui::simulated_user::ControlSeenAt(control), &control) << control.Name() << " is not seen";
  platform::ui::simulated_user::ClickWhereSeen(control);
}

std::vector<std::string> WhatLiesAt(platform::ui::Form& form, float x, float y) {
  std::vector<std::string> noms;
  const platform::ui::Control* controle = platform::ui::simulated_user::ControlAt(form, x, y);
  while (controle != nullptr) {
    // Index is negative for a control outside a control array; element 2 of an array is written as
    // "Name(2)".
    noms.push_back(controle->Index() >= 0 ? controle->Name() + "(" + std::to_string(controle->Index()) + ")"
                                          : controle->Name());
    // The walk goes outwards, so the innermost control comes first. The cast gives null when the
    // container is no control, such as the form itself, and that ends the loop.
    controle = dynamic_cast<const platform::ui::Control*>(&controle->ParentContainer());
  }
  return noms;
}

std::vector<std::string> WhatLiesOver(platform::ui::Control& region) {
  // The centre of the region stands for the whole of it; a control that covers only a corner is
  // not found.
  const auto [x, y] = platform::ui::simulated_user::WindowPoint(region, static_cast<float>(region.Width()) / 2,
                                                                static_cast<float>(region.Height()) / 2);
  return WhatLiesAt(region.ParentForm(), x, y);
}

void ExpectAlongTheFoot(platform::ui::Form& form, const platform::ui::Control& bar) {
  // The bar is measured against the form's inner area, since the outer width and height would
  // include the frame and title.
  EXPECT_EQ(bar.Left(), 0) << bar.Name();
  EXPECT_EQ(bar.Width(), form.ScaleWidth()) << bar.Name();
  EXPECT_EQ(bar.Top() + bar.Height(), form.ScaleHeight()) << bar.Name();
  EXPECT_GE(bar.Height(), 300) << bar.Name() << " holds a line of text";
}

}  // namespace test_support
