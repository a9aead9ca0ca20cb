#include "gui/editors/channels/channel_entry.h"

#include "core/codeplug/channel_columns.h"
#include "core/i18n/tr.h"

#include <QRegularExpression>

namespace velor {

namespace {
constexpr uint32_t kUnitsPerMHz = 100000;

// A decimal count of MHz in 10 Hz units, rounded (a pasted value may have more than five decimals).
int64_t MHzUnits(const Decimal &d) {
    if (d.scale <= 5)
        return static_cast<int64_t>(d.num * Pow10(5 - d.scale));
    return static_cast<int64_t>(RoundDiv(d.num, Pow10(d.scale - 5)));
}

bool Matches(const QString &text, const char *pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern)),
                              QRegularExpression::CaseInsensitiveOption)
        .match(text)
        .hasMatch();
}

QString Quoted(const QString &text) {
    return QStringLiteral("“%1”").arg(text);
}

Entry Refused(Reason why) {
    return Entry{false, std::move(why)};
}

Reason EmptyChannel(const QString &text) {
    return {/*% "%1: the channel is empty" */ QT_TRID_NOOP("n-the-channel-is-empty"), {Quoted(text)}};
}

Reason NotAFrequency(const QString &text) {
    return {/*% "%1 is not a frequency" */ QT_TRID_NOOP("n-is-not-a-frequency"), {Quoted(text)}};
}

Reason NotAChoice(const QString &text, int column) {
    // The column is named in the language the reason is worded in.
    return {/*% "%1 is not a choice of %2" */ QT_TRID_NOOP("n-is-not-a-choice-of-m"),
            {Quoted(text), ReasonArg::Term(ChannelColumns()[size_t(column)].header.id)}};
}
} // namespace

uint32_t UsualOffsetUnits(uint32_t rxUnits) {
    return rxUnits < 300 * kUnitsPerMHz ? 60000 : 500000;
}

FrequencyEntry TypedTransmit(const QString &typed, const Freq &rx, const BandLimits &bands) {
    const QString text = typed.trimmed();
    const bool sign = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'));
    if (!sign && text != QLatin1String("="))
        return TypedFrequencyUnits(text, bands);
    if (rx.IsNone())
        return {std::nullopt, EmptyChannel(text)};
    const int64_t rxUnits = rx.LeadingUnits();
    if (text == QLatin1String("="))
        return {static_cast<uint32_t>(rxUnits), Reason{}};
    const QString amount = text.mid(1);
    const int64_t offset =
        amount.isEmpty() ? UsualOffsetUnits(uint32_t(rxUnits)) : MHzUnits(ReadNumber(amount));
    const int64_t tx = text.startsWith(QLatin1Char('+')) ? rxUnits + offset : rxUnits - offset;
    if (tx <= 0)
        return {std::nullopt, OutOfBand(QStringLiteral("0"), bands)};
    return TypedFrequencyUnits(FormatUnits(tx), bands);
}

QString OffsetNote(const ChannelRecord &r, int l) {
    if (r.rx.IsNone() || r.tx.IsNone())
        return QString();
    const int64_t diff = int64_t(r.tx.LeadingUnits()) - int64_t(r.rx.LeadingUnits());
    if (diff == 0)
        return Tr(l, /*% "TX simplex" */ QT_TRID_NOOP("tx-simplex"));
    const int64_t magnitude = diff < 0 ? -diff : diff;
    // kHz steps show with three decimals, finer splits with all five.
    QString mhz = FormatUnits(magnitude);
    if (magnitude % 100 == 0)
        mhz.chop(2);
    return QStringLiteral("TX %1%2 MHz").arg(diff < 0 ? QChar(u'\u2212') : QLatin1Char('+')).arg(mhz);
}

namespace {
// The transmit frequency `offset` away from `rx`, when it lies in a band.
std::optional<Freq> OffsetTransmit(const Freq &rx, int64_t offset, const BandLimits &bands) {
    const int64_t tx = int64_t(rx.LeadingUnits()) + offset;
    if (tx <= 0 || !FreqInBand(Decimal{tx, 5}, bands))
        return std::nullopt;
    return Freq::FromUnits(uint32_t(tx));
}
} // namespace

Entry EnterChannelText(Channel &ch, int column, const QString &typed, const BandLimits &bands,
                       EntrySource source, BandPlan plan) {
    const bool pasted = source == EntrySource::Pasted;
    const QString text = pasted && column != col::Name ? typed.trimmed() : typed;
    const Channel before = ch;
    const auto done = [&before, &ch] { return Entry{!(before == ch), Reason{}}; };
    if (column == col::Rx) {
        if (text.isEmpty()) { // the channel is deleted
            ch = Channel{};
            return done();
        }
        if (pasted && !Matches(text, "[0-9]*\\.?[0-9]*"))
            return Refused(NotAFrequency(text));
        const FrequencyEntry f = TypedFrequencyUnits(text, bands);
        if (!f.units)
            return Refused(f.why);
        const Freq rx = Freq::FromUnits(*f.units);
        // Typed into a repeater output segment of the band plan, a new or simplex channel gets the
        // segment's offset; a frequency elsewhere keeps it simplex.
        const int32_t planned = pasted ? 0 : RepeaterOffset(plan, *f.units).value_or(0);
        if (!ch.inUse || ch.rx.IsNone()) {
            ch = Channel::Created(rx);
            if (planned != 0)
                ch.tx = OffsetTransmit(rx, planned, bands).value_or(rx);
        } else if (ch.tx == ch.rx) {
            // A simplex channel stays simplex: its TX moves with the RX.
            ch.tx = planned != 0 ? OffsetTransmit(rx, planned, bands).value_or(rx) : rx;
            ch.rx = rx;
        } else {
            // A repeater on a standard offset keeps an offset: the new segment's, or its own.
            const int64_t offset = int64_t(ch.tx.LeadingUnits()) - int64_t(ch.rx.LeadingUnits());
            if (!pasted && !ch.tx.IsNone() && IsStandardOffset(plan, offset))
                if (const auto tx = OffsetTransmit(rx, planned != 0 ? planned : offset, bands))
                    ch.tx = *tx;
            ch.rx = rx;
        }
        return done();
    }
    if (text.isEmpty() && column != col::Tx && column != col::Name)
        return Entry{}; // nothing to store
    if (!ch.inUse || ch.rx.IsNone())
        return text.isEmpty() ? Entry{} : Refused(EmptyChannel(text));
    const ChannelColumn &c = ChannelColumns()[size_t(column)];
    switch (c.kind) {
    case CellKind::Frequency: { // TX Freq
        if (text.isEmpty()) {
            ch.tx = Freq{};
            ch.txTone = Tone{};
            return done();
        }
        if (pasted && !Matches(text, "=|[-+]?[0-9]*\\.?[0-9]*"))
            return Refused(NotAFrequency(text));
        const FrequencyEntry f = TypedTransmit(text, ch.rx, bands);
        if (!f.units)
            return Refused(f.why);
        if (ch.tx.IsNone())
            ch.txTone = Tone{}; // Encode shows None again
        ch.tx = Freq::FromUnits(*f.units);
        return done();
    }
    case CellKind::Tone: {
        // A tone is stored as given or not at all: never a neighbouring or clamped one.
        const ToneEntry tone = EnterTone(text);
        if (pasted && tone.notATone)
            return Refused(tone.why);
        if (column == col::Encode && ch.tx.IsNone())
            return Refused({/*% "%1: the channel has no TX frequency" */ QT_TRID_NOOP(
                                "n-the-channel-has-no-tx-frequency"),
                            {Quoted(text)}});
        if (!tone.tone)
            return Refused(tone.why);
        (column == col::Decode ? ch.rxTone : ch.txTone) = *tone.tone;
        return done();
    }
    case CellKind::Name: {
        QString name;
        if (pasted) {
            name = NameFromText(typed).name;
            while (name.size() > kNameLength && name.endsWith(QLatin1Char(' ')))
                name.chop(1);
            if (name.size() > kNameLength)
                return Refused(
                    {/*% "%1 is longer than 8 characters" */ QT_TRID_NOOP("n-is-longer-than-8-characters"),
                     {Quoted(typed)}});
            // A pasted name is stored as it comes, unpadded, so that a row copied and pasted is the same.
        } else {
            name = PaddedName(typed);
        }
        ch.name = ChannelNameFromText(name);
        return done();
    }
    default:
        if (!Stores(c))
            return Entry{}; // shows other columns' bits
        if (const auto value = ValueOfText(c, text); value && SetValue(c, ch, *value))
            return done();
        return Refused(NotAChoice(text, column));
    }
}

Entry EnterChannelValue(Channel &ch, int column, int value) {
    const Channel before = ch;
    if (!ch.inUse || !SetValue(ChannelColumns()[size_t(column)], ch, value))
        return Entry{};
    return Entry{!(before == ch), Reason{}};
}

} // namespace velor
