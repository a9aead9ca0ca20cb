#include "core/codeplug/fm_radio.h"

#include "core/codeplug/decimal.h"
#include "core/i18n/tr.h"

namespace velor {

namespace {

constexpr FieldItem kBands[] = {{0, "87.5-108", Verbatim("87.5~108.0MHz")},
                                {1, "76-91", Verbatim("76.0~91.0MHz")},
                                {2, "76-108", Verbatim("76.0~108.0MHz")},
                                {3, "65-76", Verbatim("65.0~76.0MHz")}};
constexpr FieldItem kSteps[] = {{0, "100k", Verbatim("100K")}, {1, "50k", Verbatim("50K")}};
constexpr FieldItem kWorkModes[] = {{0, "vfo", Tid(/*% "VFO" */ QT_TRID_NOOP("txt-1245"))},
                                    {1, "mr", Tid(/*% "MR" */ QT_TRID_NOOP("mr-fm-radio-window"))}};

constexpr Field<FmRadio> kFields[] = {
    {.key = "band",
     .form = Form::List,
     .place = {0x0C91, 1, 2},
     .value = Number<&FmRadio::band>(),
     .items = kBands,
     .caption = Tid(/*% "Band" */ QT_TRID_NOOP("band")),
     .control = "CboRadio(3)"},
    {.key = "step",
     .form = Form::List,
     .place = {0x0C91, 4, 1},
     .value = Number<&FmRadio::step>(),
     .items = kSteps,
     .caption = Tid(/*% "Step" */ QT_TRID_NOOP("step")),
     .control = "CboRadio(4)"},
    {.key = "work_mode",
     .form = Form::List,
     .place = {0x0C91, 0, 1},
     .value = Number<&FmRadio::workMode>(),
     .items = kWorkModes,
     .caption = Tid(/*% "Work Mode" */ QT_TRID_NOOP("work-mode")),
     .control = "CboRadio(0)",
     .hidden = true},
    // Channels 1-10; a stored value above 10 reads as channel 1, a stored 10 stays (see Normalized).
    {.key = "current_channel",
     .form = Form::Number,
     .place = Byte(0x0C90),
     .value = Number<&FmRadio::currentChannel>(),
     .range = {.min = 0, .max = 9, .offset = 1},
     .caption = Tid(/*% "Current CH." */ QT_TRID_NOOP("current-ch")),
     .control = "CboRadio(1)",
     .hidden = true},
};

// A frequency as the grid shows it, in MHz with two decimals, and stores it again.
Freq ShownAndStored(uint32_t units) {
    return Freq::FromUnits(static_cast<uint32_t>(RoundDiv(units, 1000) * 1000));
}
} // namespace

std::span<const Field<FmRadio>> FmRadio::Table() {
    return kFields;
}

FmRadio FmRadio::Normalized() const {
    FmRadio f = *this;
    if (currentChannel > 10)
        f.currentChannel = 0;
    const auto vfoUnits = vfo.Units();
    f.vfo = ShownAndStored(vfoUnits ? *vfoUnits : kFmBands[band].lower);
    for (Freq &preset : f.presets) {
        const auto units = preset.Units();
        preset = units ? ShownAndStored(*units) : Freq{};
    }
    return f;
}

} // namespace velor
