#pragma once
#include "gui/widgets/text_size.h"

namespace velor {

// The text sizes offered, in percent of the size the program started with.
inline constexpr int kTextSizes[] = {85, 100, 115, 130, 150, 175, 200};
inline constexpr int kNormalTextSize = 100;

// The size `steps` places larger (negative: smaller) than `percent`, kept within the offered sizes.
int StepTextSize(int percent, int steps);
// Scales the application font to `percent` (one of kTextSizes, else the nearest) of the font the
// program started with; every window and grid opened from then on follows it, open ones at once.
void SetTextSize(int percent);
int TextSize();
// TextSize() / 100: what sizes given in points are multiplied by.
double TextScale();
// A size in pixels at the normal text size, grown or shrunk with the text size (fields and grids
// whose size is fixed keep room for their digits and captions).
int ScaledPixels(int pixels);

} // namespace velor
