#pragma once

#include <QByteArray>

#include <optional>

namespace velor {

// Largest output a single decoding pass may produce; real data files decode to 4112 bytes.
constexpr qsizetype kDecodeCap = 2 * 1024 * 1024;
// The trailing pass-count byte cannot count more passes than this.
constexpr int kMaxPasses = 255;

// One byte-elimination pass over `data`; true (and `data` replaced) when the pass was accepted.
bool EncodePass(QByteArray &data);
// Undoes one pass; nullopt when a header, count or code points outside the data or the output cap.
// Codes may run on past the control block into the literals while fills are still owed.
std::optional<QByteArray> DecodePass(const QByteArray &data);
// Compresses with passes until one does not pay off, then appends the number of accepted passes.
void EncodeData(QByteArray &data);
// Undoes EncodeData; false (and `data` unchanged) when the data is not a valid encoding.
bool DecodeData(QByteArray &data);

} // namespace velor
