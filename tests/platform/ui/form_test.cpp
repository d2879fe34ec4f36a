// Forms: loading and unloading, showing, geometry in twips and the Resize event,
// captions, text widths and the lookup of controls.

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/simulated_user.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"
#include "platform/vb/error.h"
#include "platform/vb/events.h"

#include <gtest/gtest.h>

#include <cmath>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace platform::ui;

// Records the form's events in order.
struct RecordingForm : Form {
  RecordingForm() : Form("fenetre") {
    OnLoad = [this] { events.push_back("Load"); };
    OnResize = [this] { events.push_back("Resize"); };
    OnActivate = [this] { events.push_back("Activate"); };
    // Paints are counted apart from the events, since how many come and when depends on the window
    // system and would upset the exact lists.
    OnPaint = [this] { ++paints; };
    OnUnload = [this](std::int16_t& cancel) {
      events.push_back("Unload");
      // Any nonzero value cancels; -1 is Visual Basic's True.
      cancel = refuse_unload ? -1 : 0;
    };
  }
  std::vector<std::string> events;
  int paints = 0;
  bool refuse_unload = false;
  StatusBar StatusBar1{*this, "StatusBar1"};
  // Starts empty: a label exists only after Load is called with its index and the form.
  ControlArray<Label> Label1{"Label1"};
};

TEST(Form, ShowingLoadsResizesAndActivatesInThatOrder) {
  RecordingForm form;
  form.Show();
  EXPECT_EQ(form.events, (std::vector<std::string>{"Load", "Resize", "Activate"}));
  EXPECT_TRUE(form.Loaded());
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(Form::ActiveForm(), &form);
}

TEST(Form, CaptionLoadsTheFormOnce) {
  RecordingForm form;
  // Setting a caption is enough to load the form, but not to show it. The second caption finds it
  // loaded and raises nothing.
  form.Caption("DOVRANE : Gestion des Départements");
  form.Caption("autre");
  EXPECT_EQ(form.events, std::vector<std::string>{"Load"});
  EXPECT_EQ(form.Caption(), "autre");
  EXPECT_FALSE(form.Visible());
}

TEST(Form, UnloadCanBeCancelledByTheHandler) {
  RecordingForm form;
  form.Show();
  form.refuse_unload = true;
  form.Unload();
  EXPECT_TRUE(form.Loaded());
  EXPECT_TRUE(form.Visible());
  form.refuse_unload = false;
  // The user's close goes through the same Unload handler as the call from code, so it would be
  // refused as well if the flag were still set.
  simulated_user::CloseWindow(form);
  EXPECT_FALSE(form.Loaded());
  EXPECT_FALSE(form.Visible());
  // Loading again raises Load again.
  form.events.clear();
  form.Show();
  EXPECT_EQ(form.events.front(), "Load");
}

TEST(Form, GeometryReadsBackTheTwipsSetAndRaisesResize) {
  RecordingForm form;
  form.Show();
  form.events.clear();
  // At 96 dots per inch a pixel is 15 twips, so 1000 twips are 66.67 pixels. Exact values can come
  // back only if the twips are kept and not worked out again from pixels.
  form.Move(1000, 700, 8000, 7000);
  EXPECT_EQ(form.events, std::vector<std::string>{"Resize"});
  EXPECT_EQ(form.Left(), 1000);
  EXPECT_EQ(form.Top(), 700);
  EXPECT_EQ(form.Width(), 8000);
  EXPECT_EQ(form.Height(), 7000);
  form.events.clear();
  form.Left(2000);  // a move alone is no resize
  EXPECT_TRUE(form.events.empty());
  EXPECT_EQ(form.Width(), 8000);
}

TEST(Form, WindowStateIsKeptAndRaisesResize) {
  RecordingForm form;
  form.Show();
  form.events.clear();
  // One state change must raise one Resize, not one for each step the window system takes.
  form.WindowState(vbMaximized);
  EXPECT_EQ(form.WindowState(), vbMaximized);
  EXPECT_EQ(form.events, std::vector<std::string>{"Resize"});
  form.WindowState(vbNormal);
  EXPECT_EQ(form.WindowState(), vbNormal);
}

TEST(Form, ScreenSizeIsInTwips) {
  EXPECT_GT(Screen::Width(), 0);
  EXPECT_GT(Screen::Height(), 0);
  EXPECT_NEAR(Screen::Width() / Screen::TwipsPerPixelX(), std::round(Screen::Width() / Screen::TwipsPerPixelX()), 0.5);
}

TEST(Form, AFormPlacedBeforeItIsFirstShownKeepsThatOuterGeometry) {
  RecordingForm form;
  form.Load();
  // Placed while loaded but still hidden; the first showing must neither move the window nor add
  // its borders to the size.
  form.Move(300, 200, 9000, 7500);
  form.Show();
  EXPECT_EQ(form.Left(), 300);
  EXPECT_EQ(form.Top(), 200);
  EXPECT_EQ(form.Width(), 9000);
  EXPECT_EQ(form.Height(), 7500);
}

TEST(Form, TheHourglassGoesBackToThePointerItFoundOnEveryWayOut) {
  Screen::MousePointer(vbDefault);
  try {
    const Screen::HourglassPointer busy;
    EXPECT_EQ(Screen::MousePointer(), vbHourglass);
    {
      // The inner object found the hourglass already on, so its end puts back the hourglass and
      // not the default pointer.
      const Screen::HourglassPointer nested;
    }
    EXPECT_EQ(Screen::MousePointer(), vbHourglass);
    // Leaving by an exception still destroys busy, and this restores the default pointer.
    throw std::runtime_error("way out");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Screen::MousePointer(), vbDefault);
}

TEST(Form, TextWidthGrowsWithTheTextAndTheFont) {
  RecordingForm form;
  const auto short_width = form.TextWidth("Catalogue");
  const auto long_width = form.TextWidth("Catalogue des départements");
  EXPECT_GT(short_width, 0);
  EXPECT_GT(long_width, short_width);
  EXPECT_EQ(form.TextWidth(""), 0);
  // Doubling the font size avoids exact widths, which depend on the fonts installed.
  form.FontSize(form.FontSize() * 2);
  EXPECT_GT(form.TextWidth("Catalogue"), short_width);
}

TEST(Form, ControlsAreFoundByNameAndIndex) {
  RecordingForm form;
  form.Label1.Load(0, form);
  form.Label1.Load(3, form);
  // Names are matched without regard to letter case.
  EXPECT_EQ(form.Find<StatusBar>("statusbar1"), &form.StatusBar1);
  EXPECT_EQ(form.Find<Label>("Label1", 3), &form.Label1(3));
  EXPECT_EQ(form.Find("Label1"), nullptr);  // an array member needs its index
  // The control exists but has another type, so Find gives null instead of a wrongly typed
  // pointer.
  EXPECT_EQ(form.Find<TextBox>("StatusBar1"), nullptr);
  try {
    // Find reports an absent control with null; Get raises error 730.
    form.Get<StatusBar>("gauge");
    FAIL() << "no error";
  } catch (const platform::vb::Error& error) {
    EXPECT_EQ(error.number(), 730);
  }
  form.Label1.Unload(3);
  EXPECT_EQ(form.Find("Label1", 3), nullptr);
}

TEST(Form, ControlArrayHandlersGetTheIndexFirstAlsoForLaterElements) {
  RecordingForm form;
  std::vector<std::int16_t> clicked;
  form.Label1.Load(0, form);
  // The handler is set on the array and not on one label, so element 2, loaded afterwards, gets it
  // too.
  form.Label1.On(&Label::OnClick, [&](std::int16_t index) { clicked.push_back(index); });
  form.Label1.Load(2, form);
  form.Label1(2).OnClick();
  form.Label1(0).OnClick();
  EXPECT_EQ(clicked, (std::vector<std::int16_t>{2, 0}));
  EXPECT_EQ(form.Label1.LBound(), 0);
  EXPECT_EQ(form.Label1.UBound(), 2);
  // Indexes may have gaps: 0 and 2 are loaded, so 1 lies between the bounds and still throws.
  // Loading an index twice throws as well.
  EXPECT_THROW(form.Label1(1), platform::vb::Error);
  EXPECT_THROW(form.Label1.Load(2, form), platform::vb::Error);
}

TEST(Form, AControlKeepsItsTwipsInsideItsContainerAndTakesTheFocusOnlyWhenShown) {
  RecordingForm form;
  Frame frame(form, "fiche", 0);
  frame.Move(1000, 1000, 6000, 4000);
  TextBox field(frame, "champ");
  field.Move(150, 300, 1500, 450);
  // Positions count from the container: the field reads back 150, not the 1150 it would have from
  // the form's edge.
  EXPECT_EQ(field.Left(), 150);
  EXPECT_EQ(field.Top(), 300);
  EXPECT_EQ(field.Width(), 1500);
  EXPECT_EQ(field.Height(), 450);
  EXPECT_EQ(&field.ParentContainer(), &frame);
  form.Show();
  field.Visible(false);
  EXPECT_FALSE(field.Visible());
  EXPECT_THROW(field.SetFocus(), platform::vb::Error);
  // Shown again first, so the second refusal can come only from the field being disabled.
  field.Visible(true);
  field.Enabled(false);
  EXPECT_THROW(field.SetFocus(), platform::vb::Error);
}

TEST(Form, DoEventsLetsTheWindowPaint) {
  RecordingForm form;
  form.Show();
  // The repaint requested here is carried out when DoEvents runs the event loop.
  form.Refresh();
  platform::vb::DoEvents();
  EXPECT_GT(form.paints, 0);
}

}  // namespace
