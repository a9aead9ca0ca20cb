#include "gui/editors/channels/channel_entry.h"

#include "core/i18n/tr.h"
#include "gui/editors/channels/channel_editing.h"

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

Entry Refused(QString why) {
    return Entry{false, std::move(why)};
}

Entry EmptyChannel(const QString &text, int l) {
    return Refused(
        Tr(l, /*% "%1: the channel is empty" */ QT_TRID_NOOP("n-the-channel-is-empty")).arg(Quoted(text)));
}
} // namespace

uint32_t UsualOffsetUnits(uint32_t rxUnits) {
    return rxUnits < 300 * kUnitsPerMHz ? 60000 : 500000;
}

FrequencyEntry TypedTransmit(const QString &typed, const Freq &rx, const BandLimits &bands, int l) {
    const QString text = typed.trimmed();
    const bool sign = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'));
    if (!sign && text != QLatin1String("="))
        return TypedFrequencyUnits(text, bands, l);
    if (rx.IsNone())
        return {std::nullopt, EmptyChannel(text, l).why};
    const int64_t rxUnits = rx.LeadingUnits();
    if (text == QLatin1String("="))
        return {static_cast<uint32_t>(rxUnits), QString()};
    const QString amount = text.mid(1);
    const int64_t offset =
        amount.isEmpty() ? UsualOffsetUnits(uint32_t(rxUnits)) : MHzUnits(ReadNumber(amount));
    const int64_t tx = text.startsWith(QLatin1Char('+')) ? rxUnits + offset : rxUnits - offset;
    if (tx <= 0)
        return {std::nullopt, OutOfBandMessage(QStringLiteral("0"), bands, l)};
    return TypedFrequencyUnits(FormatUnits(tx), bands, l);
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

Entry EnterChannelText(Channel &ch, int column, const QString &typed, const BandLimits &bands, int l,
                       EntrySource source) {
    const bool pasted = source == EntrySource::Pasted;
    const QString text = pasted && column != col::Name ? typed.trimmed() : typed;
    const Channel before = ch;
    const auto done = [&before, &ch] { return Entry{!(before == ch), QString()}; };
    if (column == col::Rx) {
        if (text.isEmpty()) { // the channel is deleted
            ch = Channel{};
            return done();
        }
        if (pasted && !Matches(text, "[0-9]*\\.?[0-9]*"))
            return Refused(
                Tr(l, /*% "%1 is not a frequency" */ QT_TRID_NOOP("n-is-not-a-frequency")).arg(Quoted(text)));
        const FrequencyEntry f = TypedFrequencyUnits(text, bands, l);
        if (!f.units)
            return Refused(f.why);
        const Freq rx = Freq::FromUnits(*f.units);
        if (!ch.inUse || ch.rx.IsNone()) {
            ch = Channel::Created(rx);
        } else {
            // A simplex channel stays simplex: its TX moves with the RX.
            if (ch.tx == ch.rx)
                ch.tx = rx;
            ch.rx = rx;
        }
        return done();
    }
    if (text.isEmpty() && column != col::Tx && column != col::Name)
        return Entry{}; // nothing to store
    if (!ch.inUse || ch.rx.IsNone())
        return text.isEmpty() ? Entry{} : EmptyChannel(text, l);
    switch (column) {
    case col::Tx: {
        if (text.isEmpty()) {
            ch.tx = Freq{};
            ch.txTone = Tone{};
            return done();
        }
        if (pasted && !Matches(text, "=|[-+]?[0-9]*\\.?[0-9]*"))
            return Refused(
                Tr(l, /*% "%1 is not a frequency" */ QT_TRID_NOOP("n-is-not-a-frequency")).arg(Quoted(text)));
        const FrequencyEntry f = TypedTransmit(text, ch.rx, bands, l);
        if (!f.units)
            return Refused(f.why);
        if (ch.tx.IsNone())
            ch.txTone = Tone{}; // Encode shows None again
        ch.tx = Freq::FromUnits(*f.units);
        return done();
    }
    case col::Decode:
    case col::Encode: {
        const bool none =
            text.compare(NoneText(kEnglish), Qt::CaseInsensitive) == 0 || text == NoneText(kChinese);
        if (pasted && !none && !Matches(text, "D[0-7]{3}[NI]|[0-9]+\\.?[0-9]*|\\.[0-9]+"))
            return Refused(
                Tr(l, /*% "%1 is not a tone" */ QT_TRID_NOOP("n-is-not-a-tone")).arg(Quoted(text)));
        if (column == col::Encode && ch.tx.IsNone())
            return Refused(Tr(l, /*% "%1: the channel has no TX frequency" */ QT_TRID_NOOP(
                                  "n-the-channel-has-no-tx-frequency"))
                               .arg(Quoted(text)));
        // A tone is stored as given or not at all: never a neighbouring or clamped one.
        const auto tone = TypedTone(none ? NoneText(l) : text, l);
        if (!tone && ToneOutOfRange(text))
            return Refused(
                Tr(l, /*% "%1 is outside 67.0–254.1 Hz" */ QT_TRID_NOOP("n-is-outside-67-0-254-1-hz"))
                    .arg(Quoted(text)));
        if (!tone)
            return Refused(
                Tr(l, /*% "%1 is not a tone" */ QT_TRID_NOOP("n-is-not-a-tone")).arg(Quoted(text)));
        (column == col::Decode ? ch.rxTone : ch.txTone) = *tone;
        return done();
    }
    case col::Name: {
        QString name;
        if (pasted) {
            for (QChar c : typed)
                if (const QChar k = NameKey(c); !k.isNull())
                    name += k;
            while (name.size() > 8 && name.endsWith(QLatin1Char(' ')))
                name.chop(1);
            if (name.size() > 8)
                return Refused(Tr(l, /*% "%1 is longer than 8 characters" */ QT_TRID_NOOP(
                                      "n-is-longer-than-8-characters"))
                                   .arg(Quoted(typed)));
            // A pasted name is stored as it comes, unpadded, so that a row copied and pasted is the same.
        } else {
            name = typed.leftJustified(kTypedNameLength, QLatin1Char(' '));
        }
        ch.name = ChannelNameFromText(name);
        return done();
    }
    case col::ScanAdd: {
        const auto value = ListValueFromText(text, [](int lang) { return flag::YesNo(lang); });
        if (!value)
            return Refused(Tr(l, /*% "%1 is not a choice of %2" */ QT_TRID_NOOP("n-is-not-a-choice-of-m"))
                               .arg(Quoted(text), ColumnHeader(column, l)));
        ch.scanAdd = *value != 0;
        return done();
    }
    case col::Option:
        return Entry{}; // shown only
    default: {
        const auto value = ListValueFromText(text, [column](int lang) { return ValueTexts(column, lang); });
        if (!value || !SetListValue(ch, column, *value))
            return Refused(Tr(l, /*% "%1 is not a choice of %2" */ QT_TRID_NOOP("n-is-not-a-choice-of-m"))
                               .arg(Quoted(text), ColumnHeader(column, l)));
        return done();
    }
    }
}

} // namespace velor
