#include "core/codeplug/msk_settings.h"

namespace velor {

namespace {

constexpr Access<MskSettings> OwnId() {
    Access<MskSettings> a;
    a.text = [](const MskSettings &m) { return m.Text(0); };
    a.setText = [](MskSettings &m, const QString &id) { m.SetText(0, id); };
    a.bytes = [](const MskSettings &m) { return std::span<const uint8_t>(m.ids[0].bytes); };
    a.bytesOf = [](MskSettings &m) { return std::span<uint8_t>(m.ids[0].bytes); };
    return a;
}

constexpr Field<MskSettings> kFields[] = {
    {.key = "id",
     .form = Form::Text,
     .place = Byte(MskSettings::kFirst),
     .value = OwnId(),
     .maxChars = 4,
     .chars = Chars::HexDigits,
     .control = "TxtMSK(0)"},
};

} // namespace

std::span<const Field<MskSettings>> MskSettings::Table() {
    return kFields;
}

MskSettings MskSettings::Normalized() const {
    MskSettings m = *this;
    NormalizeFields(Table(), m);
    for (int n = 1; n < kSlots; ++n)
        m.SetText(n, Text(n));
    return m;
}

} // namespace velor
