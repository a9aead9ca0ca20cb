#include "gui/widgets/text_size.h"

#include <QApplication>
#include <QFont>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace velor {

namespace {
int current = kNormalTextSize;

int Nearest(int percent) {
    return *std::min_element(std::begin(kTextSizes), std::end(kTextSizes), [percent](int a, int b) {
        return std::abs(a - percent) < std::abs(b - percent);
    });
}

int IndexOf(int percent) {
    return int(std::find(std::begin(kTextSizes), std::end(kTextSizes), Nearest(percent)) -
               std::begin(kTextSizes));
}
} // namespace

int StepTextSize(int percent, int steps) {
    const int last = int(std::size(kTextSizes)) - 1;
    return kTextSizes[std::clamp(IndexOf(percent) + steps, 0, last)];
}

void SetTextSize(int percent) {
    static const std::optional<QFont> original = QApplication::font();
    current = Nearest(percent);
    QFont font = *original;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(original->pointSizeF() * current / 100.0);
    else
        font.setPixelSize(std::max(1, original->pixelSize() * current / 100));
    QApplication::setFont(font);
}

int TextSize() {
    return current;
}

double TextScale() {
    return current / 100.0;
}

int ScaledPixels(int pixels) {
    return int(pixels * TextScale() + 0.5);
}

} // namespace velor
