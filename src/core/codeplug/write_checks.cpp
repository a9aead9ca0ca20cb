#include "core/codeplug/write_checks.h"

#include "core/codeplug/channel_codec.h"
#include "core/codeplug/decimal.h"
#include "core/codeplug/options.h"
#include "core/codeplug/packed_digits.h"
#include "core/i18n/tr.h"

#include <QStringList>

#include <map>

namespace velor {

namespace {

// A frequency field in 10 Hz units: -1 when erased, -2 when its digits are not decimal.
int64_t FieldUnits(const MemoryImage &image, int address) {
    const QString digits = HexDigits(image.Span(address, 4));
    if (digits == QLatin1String("FFFFFFFF"))
        return -1;
    bool ok = false;
    const int64_t units = digits.toLongLong(&ok, 10);
    return ok ? units : -2;
}

// The in-band rule of the channel editors: band A or B, lower limit included, upper limit not. A
// frequency field holds MHz with five decimals.
bool InsideBands(int64_t units, const BandLimits &bands) {
    return BandOf(Decimal{units, 5}, bands) >= 0;
}

// The bytes that make two channels the same on the air: frequencies and tones, a tone with an erased
// byte counting as no tone.
QByteArray AirKey(const MemoryImage &image, int address) {
    QByteArray key = image.Slice(address, 12);
    for (int t = 8; t < 12; t += 2)
        if (uint8_t(key[t]) == 0xFF || uint8_t(key[t + 1]) == 0xFF)
            key[t] = key[t + 1] = char(0xFF);
    return key;
}

QString ChannelList(const QList<int> &channels, int language) {
    // "CH 3, CH 7 and CH 9": the first, those between and the last each in their own words.
    QString list;
    for (qsizetype i = 0; i < channels.size(); ++i) {
        const QString n = QString::number(channels[i]);
        if (i == 0)
            list += Tr(language, /*% "CH %1" */ QT_TRID_NOOP("channel-list-first")).arg(n);
        else if (i + 1 < channels.size())
            list += Tr(language, /*% ", CH %1" */ QT_TRID_NOOP("channel-list-next")).arg(n);
        else
            list += Tr(language, /*% " and CH %1" */ QT_TRID_NOOP("channel-list-last")).arg(n);
    }
    return list;
}

// "CH 4", "VFO-A", "Call channel": who a problem about one record is about.
QString RecordWho(int record, int language) {
    if (record == kRecordVfoA || record == kRecordVfoB)
        return Tr(language, /*% "VFO" */ QT_TRID_NOOP("vfo")) +
               (record == kRecordVfoA ? QStringLiteral("-A") : QStringLiteral("-B"));
    if (record == 0)
        return Tr(language, /*% "Call channel" */ QT_TRID_NOOP("call-channel"));
    return Tr(language, /*% "CH %1" */ QT_TRID_NOOP("channel-list-first")).arg(record);
}

} // namespace

QString WriteProblem::Text(int language) const {
    switch (kind) {
    case Kind::RxOutsideBands:
    case Kind::TxOutsideBands: {
        const QString freq = units >= 0 ? FormatUnits(units) + QStringLiteral(" MHz") : QStringLiteral("?");
        const QString who = RecordWho(channels.value(0), language);
        return kind == Kind::RxOutsideBands
                   ? Tr(language, /*% "%1: RX %2 is outside %3" */ QT_TRID_NOOP("n-rx-m-is-outside-3"))
                         .arg(who, freq, BandsText(bands))
                   : Tr(language, /*% "%1: TX %2 is outside %3" */ QT_TRID_NOOP("n-tx-m-is-outside-3"))
                         .arg(who, freq, BandsText(bands));
    }
    case Kind::EmptyPriority:
        return Tr(language,
                  /*% "The priority channel CH %1 is empty" */ QT_TRID_NOOP(
                      "the-priority-channel-ch-n-is-empty"))
            .arg(channels.value(0));
    case Kind::SameChannel:
        return Tr(language, /*% "%1 have the same frequencies and tones" */ QT_TRID_NOOP(
                      "n-have-the-same-frequencies-and-tones"))
            .arg(ChannelList(channels, language));
    }
    return QString();
}

std::vector<WriteProblem> CheckBeforeWrite(const MemoryImage &image, const BandLimits &bands) {
    std::vector<WriteProblem> problems;

    // A frequency stored outside the bands is kept as it is (only a typed one is fitted to them), so
    // the radio gets it as the file holds it: the receive side as much as the transmit side.
    const auto checkFreq = [&](int record, Side side) {
        const int address = RecordAddress(record == 0 ? kRecordCall : record);
        const int64_t units = FieldUnits(image, address + (side == Side::Rx ? 0 : 4));
        if (units == -1 || (units >= 0 && InsideBands(units, bands)))
            return;
        problems.push_back(
            {side == Side::Rx ? WriteProblem::Kind::RxOutsideBands : WriteProblem::Kind::TxOutsideBands,
             {record},
             units,
             bands});
    };
    for (int c = 1; c <= kChannelCount; ++c) {
        if (!GetChannelUsed(image, c))
            continue;
        checkFreq(c, Side::Rx);
        checkFreq(c, Side::Tx);
    }
    for (int record : {kRecordVfoA, kRecordVfoB}) // the VFOs' transmit side is an offset
        checkFreq(record, Side::Rx);
    checkFreq(0, Side::Rx); // the call channel
    checkFreq(0, Side::Tx);

    const int priority = Options::Load(image).priorityChannel;
    if (priority != 0xFF && (priority >= kChannelCount || !GetChannelUsed(image, priority + 1)))
        problems.push_back({WriteProblem::Kind::EmptyPriority, {priority + 1}, -1, bands});

    std::map<QByteArray, QList<int>> byAir;
    for (int c = 1; c <= kChannelCount; ++c)
        if (GetChannelUsed(image, c))
            byAir[AirKey(image, RecordAddress(c))] << c;
    std::vector<WriteProblem> same;
    for (const auto &[key, channels] : byAir)
        if (channels.size() >= 2)
            same.push_back({WriteProblem::Kind::SameChannel, channels, -1, bands});
    std::sort(same.begin(), same.end(), [](const WriteProblem &a, const WriteProblem &b) {
        return a.channels.first() < b.channels.first();
    });
    problems.insert(problems.end(), same.begin(), same.end());
    return problems;
}

} // namespace velor
