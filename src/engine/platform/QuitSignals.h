#pragma once

namespace engine::QuitSignals {

/// SIGINT and SIGTERM ask the game to quit, as closing its window does. One that the game does not answer within
/// `graceSeconds`, as while it is busy with one long step, ends the process as the signal would have by itself.
void Install(unsigned graceSeconds = 5);

/// Whether one of them has come.
bool Received();

}  // namespace engine::QuitSignals
