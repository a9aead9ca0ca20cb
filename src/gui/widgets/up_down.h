#pragma once

#include <QWidget>

class QToolButton;

namespace velor {

// A spinner beside a text box: two arrow buttons over a whole number with a range and optional wrap.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    int Value() const { return value; }
    // Sets the value (clamped to the range); valueChanged follows when it changed.
    void SetValue(int v);
    void SetRange(int minimum, int maximum);
    int Minimum() const { return minimum; }
    int Maximum() const { return maximum; }
    void SetWrap(bool on) { wrap = on; }
    void StepUp();
    void StepDown();

signals:
    void valueChanged(int value);
    // An arrow was pressed (before the step), so the box can first apply what was typed.
    void aboutToStep();

private:
    int value = 0;
    int minimum = 0;
    int maximum = 100;
    bool wrap = false;
};

} // namespace velor
