#pragma once
// What the application tells a screen reader, made right for one that keeps what it
// learnt (Orca does) rather than asking afresh each time.
//
// - Shown widgets are met afresh. A screen reader keeps what it once learnt of an object
//   (its name, its role, whether it is on screen) and updates it only from the changes
//   the program announces. Qt announces that a widget is shown, but never that it became
//   visible, so whatever a screen reader met while it was hidden (a window built hidden
//   at start-up, a page not chosen yet, the results panel before the end) would stay
//   "not visible" to it ever after. Each time a hidden widget is shown, its accessible
//   objects and those of everything in it are made anew, under identities the screen
//   reader has never seen, and the widget's parent announces that its children changed:
//   the screen reader then learns them as they are on screen.
// - A text field reached with Tab moves its caret and its selection only once its focus
//   is announced: Qt tells the caret first, and a screen reader that hears of the caret
//   first takes the field for the focus silently, without saying its name.
// - The application lists only the windows of its widgets: the windows Qt draws into off
//   the screen (the browser's) would be announced as frames named "Offscreen".

class QWidget;

namespace course::qtapp {

// Installs these on the application; call once at start-up. Nothing is done while no
// screen reader or other assistive client is active.
void InstallScreenReaderSupport();

// Renews `widget` and everything in it now and tells its parent (the application, for
// a window) that its children changed.
void RenewAccessibleTree(QWidget* widget);

// Tells a screen reader once more that `widget` has the focus, once the events already
// queued (a window's activation) are handled, for when what surrounds it has changed
// while the focus stayed on it (the button that leads to the next question). A screen
// reader says nothing for a focus it already knows: `renewed` (the widget's surroundings,
// whose name says what changed) is met afresh first, so that the focus is new to it and
// is said with the surroundings' name. Nothing is done while no screen reader is active
// or when the widget has lost the focus meanwhile.
void AnnounceFocus(QWidget* widget, QWidget* renewed);

} // namespace course::qtapp
