#pragma once

#include <QString>

class QWidget;

namespace velor {

// The caption a control is known by, as the window shows it: the label beside or above it in its
// layout (or, for hand-placed controls, the nearest label to its left or just above it), else the
// title of the group box or tab page around it, else the window title (a window's only box, its grid,
// its tabs, its page of text). Accelerator marks,
// markup and a closing colon are left out; empty when nothing captions the control.
QString ControlCaption(const QWidget *control);

// Gives every focusable control of `root` that has no name of its own (no text, no label naming it
// as its buddy) its caption as accessible name, so a screen reader says what the box is for in the
// language shown. A name set here is renewed; a name set by the window itself is kept.
void NameControls(QWidget *root);

// Once for the program: every window is named as it is shown and again after its language changed
// (NameControls), a page of tabs as it comes up; the Menu key and Shift+F10 open the context menu of
// the focused control as a right click does.
void InstallAccessibility();

} // namespace velor
