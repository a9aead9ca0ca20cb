#include "cli/cli_common.h"

namespace velor::cli {

int RunRead(const QStringList &) { Err(QStringLiteral("read: not available yet")); return kExitFailure; }
int RunWrite(const QStringList &) { Err(QStringLiteral("write: not available yet")); return kExitFailure; }

} // namespace velor::cli
