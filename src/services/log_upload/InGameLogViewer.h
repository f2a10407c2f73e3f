#pragma once

#include <string>
#include <vector>

#include "engine/Core.h"

namespace engine {
class Text;
}

/// Shows the latest lines of the log. Its template wires the toolbar to the operations.
class InGameLogViewer : public engine::Component {
public:
    engine::Ref<engine::Text> Lines;
    int MostLines = 80;

    /// For each entry its type, its message and its stack trace, a line each. The log keeps no stack traces.
    static std::string AsText(const std::vector<engine::LogEntry>& entries);

    void SetProblemsOnly(bool problemsOnly);
    void Clear();
    /// Uploads the log, and writes it to logs.txt in the data folder.
    void SaveLogsToDevice();

    static void Describe(engine::Type<InGameLogViewer>& type);

protected:
    void Enabled() override;
    void Disabled() override;
    void LateFrameStep() override;

private:
    bool _problemsOnly = false;
    bool _stale = true;
};
