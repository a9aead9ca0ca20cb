/*
 * Builds the tone lists: the CTCSS tones, the DCS codes, and a shorter DCS list for the image's
 * tone table. ToneNames turns the CTCSS tones and the full DCS list into the entries of a tone
 * list. ToneTables::Program packs the CTCSS tones and the shorter DCS list as BCD pairs, and
 * WriteToneTables stores them into the image.
 */
#include "core/codeplug/tone_tables.h"

#include "core/codeplug/channel_codec.h"
#include "core/codeplug/memory_image.h"
#include "core/codeplug/packed_digits.h"

namespace velor {

// The tones are in tenths of a hertz: 670 is 67.0 Hz.
const std::array<int, 50> kCtcssTones{
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000, 1035, 1072, 1109, 1148,
    1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567, 1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799,
    1835, 1862, 1899, 1928, 1966, 1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541};

// Each code is kept as its printed digits, so 23 appears as D023 in the tone names.
const std::array<int, 105> kDcsCodes{
    23,  25,  26,  31,  32,  36,  43,  47,  51,  53,  54,  65,  71,  72,  73,  74,  114, 115, 116, 122, 125,
    131, 132, 134, 143, 145, 152, 155, 156, 162, 165, 172, 174, 205, 212, 223, 225, 226, 243, 244, 245, 246,
    251, 252, 255, 261, 263, 265, 266, 271, 274, 306, 311, 315, 325, 331, 332, 343, 346, 351, 356, 364, 365,
    371, 411, 412, 413, 423, 431, 432, 445, 446, 452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526,
    532, 546, 565, 606, 612, 624, 627, 631, 632, 645, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754};

// Keeps the 105 codes minus the 22 in kMissing, in their order, which gives exactly the 83
// entries. If more codes survived, at() would throw when the list is built.
const std::array<int, 83> kDcsTableCodes = [] {
    constexpr std::array<int, 22> kMissing{36,  53,  122, 145, 212, 225, 246, 252, 255, 266, 274,
                                           325, 332, 356, 446, 452, 454, 455, 462, 523, 526, 645};
    std::array<int, 83> table{};
    size_t n = 0;
    for (int code : kDcsCodes) {
        bool missing = false;
        for (int m : kMissing)
            missing = missing || m == code;
        if (!missing)
            table.at(n++) = code;
    }
    return table;
}();

QStringList ToneNames(int language) {
    QStringList names;
    // 261 = 1 none entry + 50 CTCSS tones + 105 normal DCS codes + 105 inverted DCS codes.
    names.reserve(261);
    names << NoneText(language);
    for (int tone : kCtcssTones)
        names << FormatTenths(tone);
    for (const char *suffix : {"N", "I"})
        for (int code : kDcsCodes)
            names << QStringLiteral("D%1%2").arg(code, 3, 10, QLatin1Char('0')).arg(QLatin1String(suffix));
    return names;
}

BcdPair BcdPair::Of(int value) {
    BcdPair p;
    // A pair holds four BCD digits, hence the clamp to 0-9999. Example: 670 packs to 0x06 0x70.
    PackBcd(p.bytes, static_cast<uint64_t>(std::clamp(value, 0, 9999)));
    return p;
}

std::optional<int> BcdPair::Value() const {
    // Gives nullopt when any nibble is above 9, such as an erased 0xFF pair.
    if (const auto v = BcdValue(bytes))
        return static_cast<int>(*v);
    return std::nullopt;
}

// Built only from the constant lists: CTCSS entry i holds kCtcssTones[i] and DCS entry j holds
// kDcsTableCodes[j].
ToneTables ToneTables::Program() {
    ToneTables t;
    for (size_t i = 0; i < kCtcssTones.size(); ++i)
        t.ctcss[i] = BcdPair::Of(kCtcssTones[i]);
    for (size_t j = 0; j < kDcsTableCodes.size(); ++j)
        t.dcs[j] = BcdPair::Of(kDcsTableCodes[j]);
    return t;
}

void WriteToneTables(MemoryImage &image) {
    // Writes the fixed lists into the image through the region's Store, whatever tone table the
    // image held before.
    ToneTables::Program().Store(image);
}

} // namespace velor
