#pragma once

#include <string>

namespace engine {
struct DocumentStoreResponse;
}

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Uploads the log as a text file to the document store, one queued request at a time.
class DocumentStoreLogsSender {
public:
    /// A non-empty id is sent once in a run. A forced upload starts at once, beside the queue.
    static void SendLogs(const std::string& note, const std::string& id, bool force);

private:
    static void Init();
    static void ProcessQueue();
    static void CreateTextFile(const std::string& note, const std::string& id, bool force);
    static void Upload(const std::string& content, const std::string& note, bool forced);
    static void HandleDriveResponse(const engine::DocumentStoreResponse& response, bool forced);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
