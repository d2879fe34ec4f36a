// A program whose first need of an event loop is a DDE link still shows windows afterwards.
// Its own test program, so that nothing else makes the application object first.

#include "platform/dde/source.h"
#include "platform/ui/form.h"
#include "test_support/isolated_links.h"

#include <gtest/gtest.h>

TEST(ApplicationOrder, AFormShowsAfterALinkMadeTheApplication) {
  const test_support::IsolatedLinks links;
  platform::dde::Source source;
  ASSERT_TRUE(source.Listen("APPLICATION", "PRINCIPALE", {}));

  platform::ui::Form form("principale");
  form.Show();
  EXPECT_TRUE(form.Visible());
}
