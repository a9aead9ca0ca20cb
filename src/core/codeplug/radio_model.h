#pragma once

#include <array>
#include <span>
#include <string>

namespace velor {

// One band model of the radio: the limits of a band in whole MHz.
struct BandModel {
    int lower;
    int upper;
};

// What sets one radio model apart from another, apart from where its settings lie in the image (each
// region type holds its own addresses): the size of its memory, how the clone cable moves it, which
// part a write sends, the identifier it answers with, and the band models it is built in. Another
// model of the family is one more description like kZtK47. The first band model is also the one both
// bands start with, and fall back to when the image's limits are not valid.
struct RadioModel {
    const char *identifier;  // six ASCII characters: the model row's first bytes, the handshake's answer
    int imageSize;           // bytes of the memory image
    int rowSize;             // bytes of an image row; an address is row * rowSize + column
    int blockBytes;          // bytes one read or write frame moves, a block of whole rows
    int writtenBytes;        // a write sends addresses 0 to writtenBytes - 1; the block after them (the
                             // analog tuning values) only the tuning window reads and writes
    const char *handshake;   // the frame that opens a transfer
    int handshakeReplyBytes; // the radio's answer: its identifier, then bytes nobody reads
    std::span<const BandModel> bandModels; // the band models the model window offers, in list order

    constexpr int IdentifierLength() const { return int(std::char_traits<char>::length(identifier)); }
    // Rows in a block: a block is named by its first row, and the next block starts this many rows on.
    constexpr int BlockRows() const { return blockBytes / rowSize; }
    // The first row of the last block of the image (a read of the whole image ends there) and of the
    // last block a write sends.
    constexpr int LastBlock() const { return imageSize / rowSize - BlockRows(); }
    constexpr int LastWrittenBlock() const { return writtenBytes / rowSize - BlockRows(); }
    // The block a write leaves out: the analog tuning values.
    constexpr int TuningBlock() const { return writtenBytes / rowSize; }
};

inline constexpr std::array<BandModel, 4> kZtK47Bands{{{144, 146}, {136, 174}, {430, 440}, {400, 480}}};

inline constexpr RadioModel kZtK47{
    .identifier = "ZT-K47",
    .imageSize = 4096,
    .rowSize = 16,
    .blockBytes = 64,
    .writtenBytes = 0x0FC0, // rows 0-251
    .handshake = "GONLINE",
    .handshakeReplyBytes = 8,
    .bandModels = kZtK47Bands,
};

// The radio this program programs.
inline constexpr const RadioModel &kRadio = kZtK47;

// Short names of its facts that the whole program uses.
constexpr int kImageSize = kRadio.imageSize;
constexpr int kRowSize = kRadio.rowSize;
constexpr const char *kModelName = kRadio.identifier;
constexpr int kWrittenBytes = kRadio.writtenBytes;
constexpr std::span<const BandModel> kBandModels = kRadio.bandModels;
constexpr BandModel kStartBand = kBandModels[0]; // both bands at start, and after limits that are not valid

} // namespace velor
