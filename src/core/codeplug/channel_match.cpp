#include "core/codeplug/channel_match.h"

#include "core/codeplug/channel_columns.h"

#include <algorithm>
#include <tuple>

namespace velor {

int MatchedColumn(const Channel &ch, const QString &text, int language) {
    if (!ch.inUse || text.isEmpty())
        return -1;
    const auto cell = [&](int column) { return CellText(ChannelColumns()[size_t(column)], ch, language); };
    if (cell(col::Name).contains(text, Qt::CaseInsensitive))
        return col::Name;
    for (int column : {col::Rx, col::Tx, col::Decode, col::Encode}) {
        // "None" is no tone: a text beginning "n" finds names, not every channel without a tone.
        if ((column == col::Decode && ch.rxTone.Kind() == ToneKind::None) ||
            (column == col::Encode && ch.txTone.Kind() == ToneKind::None))
            continue;
        if (cell(column).trimmed().startsWith(text, Qt::CaseInsensitive))
            return column;
    }
    return -1;
}

bool ChannelFilter::Active() const {
    return !text.isEmpty() || band >= 0 || tone != ToneChoice::Any || usedOnly;
}

bool Passes(const Channel &ch, const ChannelFilter &filter, const BandLimits &bands, int language) {
    if (!filter.Active())
        return true;
    if (!ch.inUse)
        return false;
    if (!filter.text.isEmpty() && MatchedColumn(ch, filter.text, language) < 0)
        return false;
    if (filter.band >= 0) {
        const std::optional<uint32_t> rx = ch.rx.Units();
        if (!rx || BandOf(Decimal{*rx, 5}, bands) != filter.band)
            return false;
    }
    const bool toned = ch.rxTone.Kind() != ToneKind::None || ch.txTone.Kind() != ToneKind::None;
    switch (filter.tone) {
    case ToneChoice::Any:
        return true;
    case ToneChoice::WithTone:
        return toned;
    case ToneChoice::WithoutTone:
        return !toned;
    case ToneChoice::Given:
        return filter.given.Kind() != ToneKind::None &&
               (ch.rxTone == filter.given || ch.txTone == filter.given);
    }
    return true;
}

std::vector<Tone> UsedTones(std::span<const Channel> channels) {
    std::vector<Tone> tones;
    for (const Channel &ch : channels)
        if (ch.inUse)
            for (const Tone &t : {ch.rxTone, ch.txTone})
                if (t.Kind() != ToneKind::None && std::find(tones.begin(), tones.end(), t) == tones.end())
                    tones.push_back(t);
    const auto rank = [](const Tone &t) {
        const bool dcs = t.Kind() == ToneKind::Dcs;
        return std::make_tuple(dcs, dcs ? t.Code() : t.Tenths(), dcs && t.Inverted(), t.bytes);
    };
    std::sort(tones.begin(), tones.end(),
              [&rank](const Tone &a, const Tone &b) { return rank(a) < rank(b); });
    return tones;
}

} // namespace velor
