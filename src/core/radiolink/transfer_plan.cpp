#include "core/radiolink/transfer_plan.h"

#include "core/codeplug/tone_tables.h"

namespace velor {

void AfterRead(Codeplug &plug) {
    WriteToneTables(plug.image);
    TakeSnapshot(plug);
    LoadBandLimits(plug);
}

} // namespace velor
