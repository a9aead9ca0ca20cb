#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace velor {

// Enter in a list, check box, option button or text box of `root` moves the focus on, as Tab does.
void EnterMovesFocus(QWidget *root);

// The text-box habits of the settings dialogs: the whole text is selected when the box gets the focus,
// Esc puts back the text it had then, and typed characters pass a filter (null = refused; a different
// character replaces the typed one). Pasted text is run through the same filter; lengths are the
// box's maximum length.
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
// Runs `apply` when the box is left for another control of its shown window and when Enter is pressed
// in it (the entry rule of the number boxes); the key itself goes on to its usual handling. A window
// that is switched away from, closing or being destroyed does not run it.
void ApplyWhenLeft(QLineEdit *box, std::function<void()> apply);

} // namespace velor
