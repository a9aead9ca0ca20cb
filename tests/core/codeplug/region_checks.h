#pragma once

// Checks every region type passes: loading and storing again changes no byte, and a region moved from
// one image into another carries exactly the bits it owns.

#include "core/codeplug/field_io.h"

#include <QRandomGenerator>
#include <QtTest>

#include <functional>

namespace velor::test {

inline MemoryImage RandomImage(QRandomGenerator &random) {
    MemoryImage image;
    for (uint8_t &b : image.bytes)
        b = static_cast<uint8_t>(random.bounded(256));
    return image;
}

// `copy(from, into)` loads the region from `from` and stores it into `into`; `mark(mask)` marks the bits
// the region owns. Over many random pairs of images: storing into the image it came from changes
// nothing; storing into another image sets exactly the owned bits and leaves every other bit.
inline void CheckRegionRoundTrip(const std::function<void(const MemoryImage &, MemoryImage &)> &copy,
                                 const std::function<void(MemoryImage &)> &mark, quint32 seed) {
    MemoryImage owned;
    mark(owned);
    int ownedBits = 0;
    for (uint8_t b : owned.bytes)
        ownedBits += __builtin_popcount(b);
    QVERIFY2(ownedBits > 0, "the region owns no bit");
    QRandomGenerator random(seed);
    for (int round = 0; round < 200; ++round) {
        const MemoryImage from = RandomImage(random);
        MemoryImage same = from;
        copy(from, same);
        QVERIFY2(same == from, qPrintable(QStringLiteral("round %1 changed its own image").arg(round)));
        const MemoryImage other = RandomImage(random);
        MemoryImage into = other;
        copy(from, into);
        for (int a = 0; a < kImageSize; ++a) {
            const uint8_t m = owned[a];
            if ((into[a] & m) != (from[a] & m) || (into[a] & ~m & 0xFF) != (other[a] & ~m & 0xFF))
                QFAIL(qPrintable(
                    QStringLiteral("round %1: byte 0x%2 is %3, owned bits %4 of %5, the rest of %6")
                        .arg(round)
                        .arg(a, 4, 16, QLatin1Char('0'))
                        .arg(into[a], 2, 16, QLatin1Char('0'))
                        .arg(m, 2, 16, QLatin1Char('0'))
                        .arg(from[a], 2, 16, QLatin1Char('0'))
                        .arg(other[a], 2, 16, QLatin1Char('0'))));
        }
    }
}

// The bytes of `count` at `address` as a QByteArray, for comparisons with golden rows.
inline QByteArray Bytes(const MemoryImage &image, int address, int count) {
    return image.Slice(address, count);
}

} // namespace velor::test
