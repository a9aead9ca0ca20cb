#include "core/datafile/eliminator_codec.h"

#include <array>
#include <cstdint>

namespace velor {

namespace {
void Append24(QByteArray &out, uint32_t v) {
    out.append(static_cast<char>((v >> 16) & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
    out.append(static_cast<char>(v & 0xFF));
}

uint32_t Read24(const QByteArray &a, qsizetype at) {
    const auto b = [&](qsizetype i) { return static_cast<uint32_t>(static_cast<uint8_t>(a[at + i])); };
    return (b(0) << 16) | (b(1) << 8) | b(2);
}
} // namespace

bool EncodePass(QByteArray &data) {
    const qsizetype length = data.size();
    const auto *in = reinterpret_cast<const uint8_t *>(data.constData());

    // The fill byte is the most frequent value; among equal counts the largest value wins.
    std::array<qsizetype, 256> counts{};
    for (qsizetype i = 0; i < length; ++i)
        ++counts[in[i]];
    int fill = 255;
    for (int v = 254; v >= 0; --v)
        if (counts[static_cast<size_t>(v)] > counts[static_cast<size_t>(fill)])
            fill = v;
    const qsizetype n = counts[static_cast<size_t>(fill)];

    QByteArray control;
    control.reserve(length / 7 + 8);
    control.append(static_cast<char>(fill));
    Append24(control, static_cast<uint32_t>(n));
    QByteArray literals;
    literals.reserve(length);

    int g = 0;
    uint8_t bits = 0;
    qsizetype seen = 0, j = 0;
    while (seen < n) {
        if (in[j] == fill) {
            if (g >= 7) {
                control.append(static_cast<char>(0x80 + (g - 7)));
                bits = 0;
                g = -1;
            } else {
                bits |= static_cast<uint8_t>(1 << (6 - g));
            }
            ++seen;
        } else {
            literals.append(static_cast<char>(in[j]));
        }
        ++j;
        ++g;
        if (g == 7) {
            if (bits != 0) { // a group of seven positions with fills: one bitmap code
                control.append(static_cast<char>(bits));
                bits = 0;
                g = 0;
            } // seven literals in a row: run mode, g keeps counting
        } else if (g == 134) {
            control.append(static_cast<char>(0xFF));
            bits = 0;
            g = 0;
        }
    }
    if (bits > 0)
        control.append(static_cast<char>(bits));
    literals.append(data.constData() + j, length - j);

    const qsizetype newLength = 3 + control.size() + literals.size();
    if (newLength > length + 1 && n < 1100)
        return false;
    QByteArray out;
    out.reserve(newLength);
    Append24(out, static_cast<uint32_t>(control.size()));
    out.append(control);
    out.append(literals);
    data = out;
    return true;
}

std::optional<QByteArray> DecodePass(const QByteArray &a) {
    if (a.size() < 7)
        return std::nullopt;
    const qsizetype controlLength = Read24(a, 0);
    if (controlLength < 4 || 3 + controlLength > a.size())
        return std::nullopt;
    qsizetype i = 3 + controlLength; // next literal
    const char fill = a[3];
    const qsizetype n = Read24(a, 4);
    qsizetype k = 7;
    qsizetype produced = 0;
    QByteArray out;
    out.reserve(std::min<qsizetype>(kDecodeCap, n + a.size()));

    const auto copyLiterals = [&](qsizetype m) {
        if (m > a.size() - i || out.size() + m > kDecodeCap)
            return false;
        out.append(a.constData() + i, m);
        i += m;
        return true;
    };
    const auto emitFill = [&] {
        if (out.size() >= kDecodeCap)
            return false;
        out.append(fill);
        ++produced;
        return true;
    };

    while (produced < n) {
        // Codes are read on past the control block while fills are still owed, as long as they stay
        // inside the data (they are then the same bytes as the literals).
        if (k >= a.size())
            return std::nullopt;
        const auto c = static_cast<uint8_t>(a[k++]);
        if (c >= 0x80) {
            const int m = (c - 0x80) + 7;
            if (!copyLiterals(m))
                return std::nullopt;
            if (m != 134 && !emitFill())
                return std::nullopt;
        } else {
            for (int bit = 6; bit >= 0 && produced < n; --bit) {
                const bool ok = (c & (1 << bit)) ? emitFill() : copyLiterals(1);
                if (!ok)
                    return std::nullopt;
            }
        }
    }
    if (!copyLiterals(a.size() - i))
        return std::nullopt;
    return out;
}

void EncodeData(QByteArray &data) {
    int passes = 0;
    while (passes < kMaxPasses && EncodePass(data))
        ++passes;
    data.append(static_cast<char>(passes));
}

bool DecodeData(QByteArray &data) {
    if (data.isEmpty())
        return false;
    const int passes = static_cast<uint8_t>(data.back());
    QByteArray work = data.left(data.size() - 1);
    for (int p = 0; p < passes; ++p) {
        auto decoded = DecodePass(work);
        if (!decoded)
            return false;
        work = std::move(*decoded);
    }
    data = work;
    return true;
}

} // namespace velor
