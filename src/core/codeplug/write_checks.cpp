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

constexpr int64_t kUnitsPerMHz = 100000; // frequency fields count 10 Hz

// A frequency field in 10 Hz units: -1 when erased, -2 when its digits are not decimal.
int64_t FieldUnits(const MemoryImage &image, int address) {
    const QString digits = HexDigits(image.Span(address, 4));
    if (digits == QLatin1String("FFFFFFFF"))
        return -1;
    bool ok = false;
    const int64_t units = digits.toLongLong(&ok, 10);
    return ok ? units : -2;
}

bool InsideBands(int64_t units, const BandLimits &bands) {
    for (int k = 0; k < 2; ++k)
        if (bands.lower[size_t(k)] * kUnitsPerMHz <= units && units < bands.upper[size_t(k)] * kUnitsPerMHz)
            return true;
    return false;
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

} // namespace

std::vector<WriteProblem> CheckBeforeWrite(const MemoryImage &image, const BandLimits &bands, int language) {
    std::vector<WriteProblem> problems;

    // A frequency stored outside the bands is kept as it is (only a typed one is fitted to them), so
    // the radio gets it as the file holds it: the receive side as much as the transmit side.
    const auto checkFreq = [&](int channel, int address, Side side, const QString &who) {
        const int64_t units = FieldUnits(image, address + (side == Side::Rx ? 0 : 4));
        if (units == -1 || (units >= 0 && InsideBands(units, bands)))
            return;
        const QString freq = units >= 0 ? FormatUnits(units) + QStringLiteral(" MHz") : QStringLiteral("?");
        if (side == Side::Rx)
            problems.push_back(
                {WriteProblem::Kind::RxOutsideBands,
                 {channel},
                 Tr(language, /*% "%1: RX %2 is outside %3" */ QT_TRID_NOOP("n-rx-m-is-outside-3"))
                     .arg(who, freq, BandsText(bands))});
        else
            problems.push_back(
                {WriteProblem::Kind::TxOutsideBands,
                 {channel},
                 Tr(language, /*% "%1: TX %2 is outside %3" */ QT_TRID_NOOP("n-tx-m-is-outside-3"))
                     .arg(who, freq, BandsText(bands))});
    };
    for (int c = 1; c <= kChannelCount; ++c) {
        if (!GetChannelUsed(image, c))
            continue;
        const QString who = Tr(language, /*% "CH %1" */ QT_TRID_NOOP("channel-list-first")).arg(c);
        checkFreq(c, RecordAddress(c), Side::Rx, who);
        checkFreq(c, RecordAddress(c), Side::Tx, who);
    }
    for (int record : {kRecordVfoA, kRecordVfoB}) // the VFOs' transmit side is an offset
        checkFreq(record, RecordAddress(record), Side::Rx,
                  Tr(language, /*% "VFO" */ QT_TRID_NOOP("vfo")) +
                      (record == kRecordVfoA ? QStringLiteral("-A") : QStringLiteral("-B")));
    checkFreq(0, RecordAddress(kRecordCall), Side::Rx,
              Tr(language, /*% "Call channel" */ QT_TRID_NOOP("call-channel")));
    checkFreq(0, RecordAddress(kRecordCall), Side::Tx,
              Tr(language, /*% "Call channel" */ QT_TRID_NOOP("call-channel")));

    const int priority = Options::Load(image).priorityChannel;
    if (priority != 0xFF && (priority >= kChannelCount || !GetChannelUsed(image, priority + 1))) {
        problems.push_back({WriteProblem::Kind::EmptyPriority,
                            {priority + 1},
                            Tr(language, /*% "The priority channel CH %1 is empty" */ QT_TRID_NOOP(
                                   "the-priority-channel-ch-n-is-empty"))
                                .arg(priority + 1)});
    }

    std::map<QByteArray, QList<int>> byAir;
    for (int c = 1; c <= kChannelCount; ++c)
        if (GetChannelUsed(image, c))
            byAir[AirKey(image, RecordAddress(c))] << c;
    std::vector<WriteProblem> same;
    for (const auto &[key, channels] : byAir) {
        if (channels.size() < 2)
            continue;
        same.push_back({WriteProblem::Kind::SameChannel, channels,
                        Tr(language, /*% "%1 have the same frequencies and tones" */ QT_TRID_NOOP(
                               "n-have-the-same-frequencies-and-tones"))
                            .arg(ChannelList(channels, language))});
    }
    std::sort(same.begin(), same.end(), [](const WriteProblem &a, const WriteProblem &b) {
        return a.channels.first() < b.channels.first();
    });
    problems.insert(problems.end(), same.begin(), same.end());
    return problems;
}

} // namespace velor
