#include "core/formats/repeater_directory.h"

#include "core/codeplug/channel_codec.h"
#include "core/codeplug/channel_values.h"
#include "core/codeplug/tone_tables.h"
#include "core/formats/csv_channels.h"
#include "core/formats/shown_value.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace velor {

namespace {

constexpr __int128 kUnitsPerMHz = 100000;

// --- values of the file ---------------------------------------------------------------------------

// The value of a field as text: strings as written, numbers in decimal (six decimals, enough for Hz of
// a frequency in MHz), true/false as Yes/No, anything else (null, a list, an object) as nothing. A field
// is found by its name as the directory writes it, or in another case.
QString FieldText(const QJsonObject &object, QLatin1String key) {
    auto it = object.constFind(key);
    if (it == object.constEnd())
        for (auto i = object.constBegin(); i != object.constEnd(); ++i)
            if (i.key().compare(key, Qt::CaseInsensitive) == 0) {
                it = i;
                break;
            }
    if (it == object.constEnd())
        return {};
    const QJsonValue value = it.value();
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString().trimmed();
    case QJsonValue::Double: {
        const double d = value.toDouble();
        return std::isfinite(d) ? QString::number(d, 'f', 6) : QString();
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
    default:
        return {};
    }
}

QString Shown(const QString &value) {
    return ShownValue(value, kShownValue);
}

// A number of MHz: digits, optionally a point and up to nine decimals, optionally "MHz" after it.
std::optional<Decimal> ReadMHz(const QString &text) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,4}(?:\\.\\d{0,9})?)\\s*(?:MHz)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return ReadNumber(m.captured(1));
}

bool IsZero(const Decimal &d) {
    return d.num == 0;
}

// A tone as directories write it: nothing ("", "CSQ", "None", 0) is no tone; "100.0" or "100.0 Hz" a
// CTCSS tone of the radio's list; "D023", "D023N", "D754I" (or R for reversed), "DCS 023" a DCS code of
// the radio's list. nullopt for anything else.
std::optional<Tone> ReadTone(const QString &text) {
    QString t = text.trimmed().toUpper();
    if (t.endsWith(QLatin1String("HZ")))
        t = t.chopped(2).trimmed();
    static const QRegularExpression none(QStringLiteral("^(?:|CSQ|NONE|OFF|0+(?:\\.0*)?)$"));
    if (none.match(t).hasMatch())
        return Tone{};
    static const QRegularExpression dcs(QStringLiteral("^(?:DCS|D)\\s*(\\d{3})\\s*([NIR]?)$"));
    if (const QRegularExpressionMatch m = dcs.match(t); m.hasMatch()) {
        const int code = m.captured(1).toInt();
        if (std::find(kDcsCodes.begin(), kDcsCodes.end(), code) == kDcsCodes.end())
            return std::nullopt;
        return Tone::Dcs(code, m.captured(2) == QLatin1String("I") || m.captured(2) == QLatin1String("R"));
    }
    static const QRegularExpression ctcss(QStringLiteral("^(\\d{2,3})(?:\\.(\\d)0*)?$"));
    if (const QRegularExpressionMatch m = ctcss.match(t); m.hasMatch()) {
        const int tenths = m.captured(1).toInt() * 10 + (m.captured(2).isEmpty() ? 0 : m.captured(2).toInt());
        if (std::find(kCtcssTones.begin(), kCtcssTones.end(), tenths) == kCtcssTones.end())
            return std::nullopt;
        return Tone::Ctcss(tenths);
    }
    return std::nullopt;
}

// "Yes", "No", true, false, or a number (not 0 is yes).
std::optional<bool> ReadYesNo(const QString &text) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("yes") || t == QLatin1String("y") || t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("no") || t == QLatin1String("n") || t == QLatin1String("false"))
        return false;
    bool number = false;
    const double d = t.toDouble(&number);
    if (number)
        return d != 0;
    return std::nullopt;
}

std::optional<double> ReadDegrees(const QString &text, double limit) {
    static const QRegularExpression form(QStringLiteral("^[+-]?\\d{1,3}(?:\\.\\d*)?$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const double d = text.toDouble();
    if (!std::isfinite(d) || std::abs(d) > limit)
        return std::nullopt;
    return d;
}

RepeaterStatus ReadStatus(const QString &text) {
    QString t = text.toLower();
    t.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    if (t.isEmpty())
        return RepeaterStatus::NotGiven;
    if (t == QLatin1String("onair"))
        return RepeaterStatus::OnAir;
    if (t == QLatin1String("offair"))
        return RepeaterStatus::OffAir;
    if (t == QLatin1String("unknown"))
        return RepeaterStatus::Unknown;
    return RepeaterStatus::Other;
}

RepeaterUse ReadUse(const QString &text) {
    const QString t = text.toLower();
    if (t.isEmpty())
        return RepeaterUse::NotGiven;
    if (t == QLatin1String("open"))
        return RepeaterUse::Open;
    if (t == QLatin1String("closed"))
        return RepeaterUse::Closed;
    if (t == QLatin1String("private"))
        return RepeaterUse::Private;
    return RepeaterUse::Other;
}

// "12.5 kHz" or "Narrow" is narrow, "25 kHz", "20 kHz" or "Wide" wide.
std::optional<bool> ReadNarrow(const QString &text) {
    const QString t = text.toLower();
    if (t.contains(QLatin1String("12.5")) || t.contains(QLatin1String("narrow")) || t == QLatin1String("nfm"))
        return true;
    if (t.contains(QLatin1String("25")) || t.contains(QLatin1String("20")) ||
        t.contains(QLatin1String("wide")) || t == QLatin1String("fm"))
        return false;
    return std::nullopt;
}

RepeaterEntry ReadJsonEntry(const QJsonObject &o, int number) {
    RepeaterEntry e;
    e.number = number;
    const auto text = [&o](const char *key) { return FieldText(o, QLatin1String(key)); };
    e.callsign = text("Callsign");
    e.city = text("Nearest City");
    e.landmark = text("Landmark");
    e.notes = text("Notes");
    e.status = ReadStatus(text("Operational Status"));
    e.use = ReadUse(text("Use"));
    e.narrow = ReadNarrow(text("FM Bandwidth"));
    for (const char *mode : {"DMR", "D-Star", "System Fusion", "NXDN", "APCO P-25", "M17", "Tetra"})
        e.digital |= ReadYesNo(text(mode)).value_or(false);
    e.analog = ReadYesNo(text("FM Analog")).value_or(!e.digital);
    const auto lat = ReadDegrees(text("Lat"), 90), lon = ReadDegrees(text("Long"), 180);
    if (lat && lon && (*lat != 0 || *lon != 0)) // 0,0 is how a directory writes an unknown place
        e.position = GeoPoint{*lat, *lon};

    const auto problem = [&e](EntryProblem what, const char *field, const QString &value) {
        if (e.problem != EntryProblem::None)
            return;
        e.problem = what;
        e.field = QString::fromLatin1(field);
        e.value = Shown(value);
    };
    const QString output = text("Frequency");
    if (output.isEmpty()) {
        problem(EntryProblem::NoFrequency, "Frequency", output);
    } else if (const auto f = ReadMHz(output); !f || IsZero(*f)) {
        problem(EntryProblem::BadFrequency, "Frequency", output);
    } else {
        e.output = *f;
    }
    const QString input = text("Input Freq");
    if (!input.isEmpty()) {
        if (const auto f = ReadMHz(input); !f)
            problem(EntryProblem::BadInput, "Input Freq", input);
        else if (!IsZero(*f))
            e.input = *f;
    }
    for (const char *field : {"PL", "TSQ"}) {
        const QString value = text(field);
        const auto tone = ReadTone(value);
        if (!tone)
            problem(EntryProblem::BadTone, field, value);
        else
            (field[0] == 'P' ? e.pl : e.tsq) = *tone;
    }
    return e;
}

RepeaterEntry CsvEntry(const CsvRowValues &row, int language) {
    RepeaterEntry e;
    e.number = row.line;
    e.callsign = row.name;
    e.notes = row.comment;
    if (row.refusal.IsSet()) {
        e.problem = EntryProblem::CsvRow;
        e.value = row.refusal.Text(language);
        return e;
    }
    e.output = row.rx;
    e.input = row.tx;
    e.pl = row.txTone;
    e.tsq = row.rxTone;
    e.narrow = !row.wide;
    return e;
}

// Line and column (both from 1) of a byte offset of the text.
void PlaceOf(const QByteArray &bytes, qsizetype offset, int &line, int &column) {
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    const QByteArrayView before(bytes.constData(), offset);
    line = int(before.count('\n')) + 1;
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    column = int(QString::fromUtf8(before.sliced(lineStart)).size()) + 1;
}

// --- mapping ----------------------------------------------------------------------------------------

__int128 Units(const Decimal &d) {
    return RoundDiv(d.num * kUnitsPerMHz, Pow10(d.scale));
}

struct Frequencies {
    uint32_t rx = 0;
    std::optional<uint32_t> tx;
};

// The receive frequency on the radio's steps and the transmit frequency the same distance from it as the
// input is from the output; nullopt when either is outside the bands.
std::optional<Frequencies> FrequenciesOf(const RepeaterEntry &e, const BandLimits &bands) {
    if (!FreqInBand(e.output, bands))
        return std::nullopt;
    const int64_t rx = NormalizeUnits(e.output, FreqMode::Frequency, bands);
    if (!FreqInBand(Decimal{rx, 5}, bands)) // moved onto the excluded upper limit of its band
        return std::nullopt;
    Frequencies f;
    f.rx = uint32_t(rx);
    if (e.input) {
        const __int128 tx = rx + (Units(*e.input) - Units(e.output));
        if (tx <= 0 || tx > Freq::kMaxUnits || !FreqInBand(Decimal{tx, 5}, bands))
            return std::nullopt;
        f.tx = uint32_t(tx);
    }
    return f;
}

// Every word of `text` in one of the entry's texts, case aside.
bool HasWords(const RepeaterEntry &e, const QStringList &words) {
    const QString all = e.callsign + QLatin1Char('\n') + e.city + QLatin1Char('\n') + e.landmark +
                        QLatin1Char('\n') + e.notes;
    return std::all_of(words.begin(), words.end(),
                       [&all](const QString &w) { return all.contains(w, Qt::CaseInsensitive); });
}

} // namespace

RepeaterDirectory ReadRepeaterDirectory(const QByteArray &bytes, int language) {
    RepeaterDirectory dir;
    if (bytes.size() > kMaxDirectoryBytes) {
        dir.error = DirectoryError::TooLarge;
        return dir;
    }
    if (bytes.contains('\0')) {
        dir.error = DirectoryError::Binary;
        return dir;
    }
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    const QByteArrayView content = view.trimmed();
    if (content.isEmpty()) {
        dir.error = DirectoryError::Empty;
        return dir;
    }

    if (content.front() == '{' || content.front() == '[') {
        dir.format = DirectoryFormat::Json;
        QJsonParseError parseError;
        const QByteArray json = view.toByteArray();
        const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            dir.error = DirectoryError::JsonSyntax;
            dir.jsonError = parseError.error;
            dir.detail = parseError.errorString();
            PlaceOf(json, parseError.offset, dir.errorLine, dir.errorColumn);
            return dir;
        }
        // An export of nothing may write its results as null.
        const QJsonObject top = doc.object();
        const QJsonValue list = top.value(QLatin1String("results"));
        if (!doc.isObject() || !top.contains(QLatin1String("count")) || !(list.isArray() || list.isNull())) {
            dir.error = DirectoryError::NotDirectory;
            return dir;
        }
        const QJsonArray results = list.toArray();
        dir.entries.reserve(results.size());
        for (qsizetype i = 0; i < results.size(); ++i) {
            const QJsonValue value = results.at(i);
            if (!value.isObject()) {
                ++dir.notEntries;
                continue;
            }
            dir.entries.append(ReadJsonEntry(value.toObject(), int(i) + 1));
        }
        return dir;
    }

    const CsvRows rows = ReadChannelsCsvRows(bytes, kMaxDirectoryBytes);
    if (!rows.readable) {
        dir.error = DirectoryError::NotChannelCsv;
        dir.detail = rows.error.Text(language);
        return dir;
    }
    dir.format = DirectoryFormat::Csv;
    dir.entries.reserve(rows.rows.size());
    for (const CsvRowValues &row : rows.rows)
        dir.entries.append(CsvEntry(row, language));
    return dir;
}

RepeaterSelection SelectRepeaters(const RepeaterDirectory &directory, const RepeaterFilter &filter,
                                  const BandLimits &bands) {
    RepeaterSelection s;
    const QStringList words =
        filter.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const auto leave = [&s](LeftOut why) { ++s.leftOut[size_t(why)]; };
    for (int i = 0; i < directory.entries.size(); ++i) {
        const RepeaterEntry &e = directory.entries[i];
        if (filter.onAirOnly && e.status != RepeaterStatus::OnAir && e.status != RepeaterStatus::NotGiven) {
            leave(LeftOut::NotOnAir);
            continue;
        }
        if (filter.openOnly && e.use != RepeaterUse::Open && e.use != RepeaterUse::NotGiven) {
            leave(LeftOut::NotOpen);
            continue;
        }
        if (filter.analogOnly && !e.analog) {
            leave(LeftOut::NotAnalog);
            continue;
        }
        if (!words.isEmpty() && !HasWords(e, words)) {
            leave(LeftOut::TextNotFound);
            continue;
        }
        RepeaterMatch match{i, std::nullopt};
        if (filter.near && e.position)
            match.distanceKm = GreatCircleKm(*filter.near, *e.position);
        if (filter.near && filter.radiusKm) {
            if (!match.distanceKm) {
                leave(LeftOut::NoPosition);
                continue;
            }
            if (*match.distanceKm > *filter.radiusKm) {
                leave(LeftOut::TooFar);
                continue;
            }
        }
        // A tone the radio lacks still leaves the frequencies to judge against the bands.
        const bool frequenciesRead = e.problem == EntryProblem::None || e.problem == EntryProblem::BadTone;
        if (frequenciesRead && !FrequenciesOf(e, bands)) {
            leave(LeftOut::OutsideBands);
            s.outsideBands.append(i);
            continue;
        }
        if (e.problem != EntryProblem::None) {
            leave(LeftOut::Unusable);
            s.unusable.append(i);
            continue;
        }
        s.matches.append(match);
    }
    // Nearest first; entries without a distance after them, in file order.
    std::stable_sort(s.matches.begin(), s.matches.end(), [](const RepeaterMatch &a, const RepeaterMatch &b) {
        if (a.distanceKm.has_value() != b.distanceKm.has_value())
            return a.distanceKm.has_value();
        return a.distanceKm && *a.distanceKm < *b.distanceKm;
    });
    return s;
}

std::optional<Channel> RepeaterChannel(const RepeaterEntry &entry, const BandLimits &bands) {
    if (entry.problem != EntryProblem::None)
        return std::nullopt;
    const auto f = FrequenciesOf(entry, bands);
    if (!f)
        return std::nullopt;
    Channel ch = Channel::Created(Freq::FromUnits(f->rx));
    ch.tx = f->tx ? Freq::FromUnits(*f->tx) : Freq{};
    ch.txTone = f->tx ? entry.pl : Tone{}; // no encode without a transmit frequency
    ch.rxTone = entry.tsq;
    ch.bandwidth = entry.narrow.value_or(false) ? Bandwidth::Narrow : Bandwidth::Wide;
    // The name as the grid takes one typed: what a channel name can hold, cut to six characters.
    QString name = StoredChannelName(entry.callsign).left(kTypedNameLength);
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    ch.name = GridChannelName(name);
    return ch;
}

bool SameRepeaterChannel(const Channel &a, const Channel &b) {
    return a.rx == b.rx && a.tx == b.tx && a.rxTone == b.rxTone && (a.tx.IsNone() || a.txTone == b.txTone);
}

RepeaterPlacement PlaceRepeaters(const MemoryImage &base, const BandLimits &bands,
                                 const RepeaterDirectory &directory, const QList<int> &entries,
                                 int firstChannel, int limit) {
    RepeaterPlacement p;
    p.image = base;
    // The channels as the grid shows them, kept up to date as entries are placed.
    std::array<std::optional<Channel>, kChannelCount + 1> shown;
    QList<int> free;
    for (int c = 1; c <= kChannelCount; ++c) {
        if (const Channel ch = Channel::Load(base, c).Normalized(); ch.inUse)
            shown[size_t(c)] = ch;
        else if (c >= firstChannel)
            free.append(c);
    }
    for (int i : entries) {
        if (i < 0 || i >= directory.entries.size()) {
            p.unusable.append(i);
            continue;
        }
        const std::optional<Channel> ch = RepeaterChannel(directory.entries[i], bands);
        if (!ch) {
            p.unusable.append(i);
            continue;
        }
        int same = 0;
        for (int c = 1; c <= kChannelCount && !same; ++c)
            if (shown[size_t(c)] && SameRepeaterChannel(*shown[size_t(c)], *ch))
                same = c;
        if (same) {
            p.same.append({i, same});
        } else if (limit >= 0 && p.placed.size() >= limit) {
            p.beyondLimit.append(i);
        } else if (free.isEmpty()) {
            p.notFitted.append(i);
        } else {
            const int c = free.takeFirst();
            ch->Store(p.image, c);
            shown[size_t(c)] = ch->Normalized();
            p.placed.append({i, c});
        }
    }
    return p;
}

} // namespace velor
