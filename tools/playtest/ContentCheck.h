#pragma once

#include "playtest/Run.h"

namespace playtest {

/// Loads every scene, template and asset. Each fault goes to the log as "file:line: what".
bool CheckContent(const RunOptions& options);

}  // namespace playtest
