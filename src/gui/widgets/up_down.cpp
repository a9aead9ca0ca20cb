#include "gui/widgets/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace velor {

UpDown::UpDown(QWidget *parent) : QWidget(parent) {
    auto *up = new QToolButton(this);
    auto *down = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {up, down}) {
        b->setFixedSize(16, 11);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up);
    layout->addWidget(down);
    connect(up, &QToolButton::clicked, this, [this] {
        emit aboutToStep();
        StepUp();
    });
    connect(down, &QToolButton::clicked, this, [this] {
        emit aboutToStep();
        StepDown();
    });
}

void UpDown::SetValue(int v) {
    v = std::clamp(v, minimum, maximum);
    if (v == value)
        return;
    value = v;
    emit valueChanged(value);
}

void UpDown::SetRange(int lo, int hi) {
    minimum = lo;
    maximum = hi;
    SetValue(value);
}

void UpDown::StepUp() {
    if (value >= maximum) {
        if (wrap)
            SetValue(minimum);
        return;
    }
    SetValue(value + 1);
}

void UpDown::StepDown() {
    if (value <= minimum) {
        if (wrap)
            SetValue(maximum);
        return;
    }
    SetValue(value - 1);
}

} // namespace velor
