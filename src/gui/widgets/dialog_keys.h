#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAbstractButton;
class QDialog;
class QLineEdit;
class QWidget;

namespace velor {

// Enter in a list, check box, option button or text box of `root` moves the focus on, as Tab does.
void EnterMovesFocus(QWidget *root);

// Text that reaches a box other than by typing - Ctrl+V, Shift+Insert, the context menu's Paste, a
// middle-button paste, a drop - goes in one character at a time through `type`, exactly as if typed.
// `type` applies the box's typing rule to one character and inserts what the rule accepts. The paste
// keys are also taken from `keyOwner` (the drop-down a box belongs to, which gets its keys) when given.
// `active`, when given, tells whether the box is being edited for this caller (a cell editor shared by
// two grids); otherwise the paste is left to the other. Returns the rule's object, a child of the box:
// deleting it ends the rule.
QObject *PasteAsTyped(QLineEdit *box, std::function<void(QChar)> type, QWidget *keyOwner = nullptr,
                      std::function<bool()> active = {});

// The text-box habits of the settings dialogs: the whole text is selected when the box gets the focus,
// Esc puts back the text it had then (with nothing to put back Esc goes on to the dialog), and typed
// characters pass a filter (null = refused; a different character replaces the typed one). Pasted or dropped
// text goes in as if typed (PasteAsTyped); lengths are the box's maximum length.
class TextBoxKeys : public QObject {
    Q_OBJECT
public:
    using Filter = std::function<QChar(QChar typed, const QLineEdit &box)>;
    TextBoxKeys(QLineEdit *box, Filter filter);
    static TextBoxKeys *Install(QLineEdit *box, Filter filter);

    bool eventFilter(QObject *watched, QEvent *event) override;
    // The text the box had when it got the focus.
    QString FocusText() const { return focusText; }

private:
    QLineEdit *box;
    Filter filter;
    QString focusText;
};

// The single-byte character code of a character, or -1 when it has none.
int SingleByteCode(QChar c);
// A hexadecimal digit: 0-9 and A-F pass, a-f become upper case, everything else is refused (null).
QChar HexDigitKey(QChar typed);
// Runs `apply` when the box is left for another control of its shown window, when Enter is pressed
// in it, and when its dialog's OK is pressed (ApplyEntries): the entry rule of the number boxes, so a
// typed value is never dropped, however OK is reached. A window that is switched away from, closing or
// being destroyed does not run it.
void ApplyWhenLeft(QLineEdit *box, std::function<void()> apply);
// An entry rule that can refuse: `accept` applies the text and returns true, or returns false; then
// `refused` tells the user (once the focus change that left the box has settled) and the focus goes
// back to the box, and OK stops.
void CheckWhenLeft(QLineEdit *box, std::function<bool()> accept, std::function<void()> refused);
// Runs the entry rule of every box in `window`, the focused box first; false as soon as one refuses.
bool ApplyEntries(QWidget *window);
// The keys of a dialog's buttons: Enter on a focused push button presses it; Esc presses `escape`,
// the Cancel of a window that makes Esc its Cancel, and without one does nothing, so a dialog never
// closes on Esc and drops its edits otherwise. Esc that a control uses (a cell editor, a text box
// putting back its text, an open list) stays with that control.
void DialogButtonKeys(QDialog *dialog, QAbstractButton *escape);

} // namespace velor
