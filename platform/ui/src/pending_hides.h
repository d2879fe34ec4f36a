#pragma once
// Hides that wait for the event loop. A control that the program hides and shows again
// before any event is served was never seen hidden: the view is left alone, so that it
// keeps its focus, its layout and its painting. A hide that is not undone takes effect at
// the next event-loop turn, or before a paint that the program asks for.

#include <QWidget>

namespace platform::ui::detail {

// Hides the widget now when its window is not on the screen, otherwise at the next turn.
void Hide(QWidget& widget);
// Shows the widget; a hide still waiting is dropped.
void Show(QWidget& widget);
// The widget is hidden, or waits to be.
bool Hidden(const QWidget& widget);
// On the screen with its containers, none of them waiting to be hidden.
bool ShownNow(const QWidget& widget);
// Carries out the hides that wait.
void ApplyPendingHides();

}  // namespace platform::ui::detail
