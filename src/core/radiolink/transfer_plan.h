#pragma once

#include "core/codeplug/memory_image.h"

namespace velor {

// What a clone transfer moves: the direction, the first and last block (a block is named by its first
// image row, a multiple of 4) and whether the completion percentage is shown.
struct TransferPlan {
    int TransferDirection = 0;         // 0 read from the radio, 1 write to the radio
    int DataStep = 0;                  // first block
    int ExitStep = kRadio.LastBlock(); // last block
    bool ShowPrg = true;

    bool operator==(const TransferPlan &) const = default;

    // Read of the whole image (blocks 0-252) and write of rows 0-251 (blocks 0-248): the main window's
    // Read and Write and the command-line tool. A write never sends the tuning block.
    static TransferPlan FullRead() { return {0, 0, kRadio.LastBlock(), true}; }
    static TransferPlan FullWrite() { return {1, 0, kRadio.LastWrittenBlock(), true}; }
    // Verify: reads back exactly the blocks a write sends (rows 0-251), to compare them with the
    // configuration; the starter reads into an image of its own, never into the open configuration.
    static TransferPlan VerifyRead() { return {0, FullWrite().DataStep, FullWrite().ExitStep, true}; }
    // The analog tuning block (rows 252-255) alone, without a percentage.
    static TransferPlan TuningRead() { return {0, kTuningBlock, kTuningBlock, false}; }
    static TransferPlan TuningWrite() { return {1, kTuningBlock, kTuningBlock, false}; }

    static constexpr int kTuningBlock = kRadio.TuningBlock();
};

// What follows a completed read of the whole image: the program's tone tables replace the radio's, the
// snapshot is taken, and the band limits come from the model row (reset to 144-146 MHz, and stored,
// when they are not valid, which leaves the image changed against the snapshot).
void AfterRead(Codeplug &plug);

} // namespace velor
