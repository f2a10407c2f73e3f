/*
 * Sends snapshots of the log to the document store. SendLogs queues a request, a frame
 * subscription runs ProcessQueue, and a run starts at most one upload; the next waits until
 * HandleDriveResponse clears the processing flag. Text for queued requests is built in the
 * background, while a forced one skips the queue and builds its text on the calling thread. The
 * state is shared through one Uploads service.
 */
#include "services/log_upload/DocumentStoreLogsSender.h"

#include <queue>
#include <set>

#include "engine/core/Background.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/SettingKeys.h"
#include "services/log_upload/DocumentStoreHelper.h"
#include "services/log_upload/InGameLogViewer.h"
#include "utils/asset_references/DisposablesController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

constexpr const char* PumpTag = "[DocumentStoreLogsSender]: QueueProcessing";

struct Uploads {
    std::queue<std::function<void()>> _requestsQueue;
    std::set<std::string> _logsIds;
    std::string _folderId;
    bool _isInitialized = false;
    bool _isRequestProcessing = false;
};

}  // namespace

void DocumentStoreLogsSender::Init() {
    Uploads& uploads = Service<Uploads>();
    uploads._folderId = Service<Settings>().Read(settings::LogsFolderId);
    uploads._isInitialized = true;
}

void DocumentStoreLogsSender::SendLogs(const std::string& note, const std::string& id, bool force) {
    Uploads& uploads = Service<Uploads>();
    if (!uploads._isInitialized) Init();
    // The insertion reports false for an id already present, so a repeat ends here, forced or not.
    // The id is recorded before the upload, so a failed one uses it up as well. An empty id is not
    // recorded and can be sent repeatedly.
    if (!id.empty() && !uploads._logsIds.insert(id).second) return;
    if (force) return CreateTextFile(note, id, true);

    // Note and id are copied, because the request runs on a later frame.
    uploads._requestsQueue.push([&uploads, note, id] {
        uploads._isRequestProcessing = true;
        CreateTextFile(note, id, false);
    });
    const Ref<DisposablesController> disposables = DisposablesController::Instance();
    // Size 1 means the queue was empty and the pump may have stopped. If it is still subscribed,
    // tagging again disposes the old subscription, so two pumps do not run side by side.
    if (disposables && uploads._requestsQueue.size() == 1) {
        disposables->TagDisposable(Subscribe(Stream::Frame, &ProcessQueue), PumpTag);
    }
}

void DocumentStoreLogsSender::ProcessQueue() {
    Uploads& uploads = Service<Uploads>();
    // An empty queue ends the pump even while the last upload is running, since its answer does
    // not need the pump.
    if (uploads._requestsQueue.empty()) return DisposablesController::Instance()->DisposeByTag(PumpTag);
    if (uploads._isRequestProcessing) return;
    const std::function<void()> request = std::move(uploads._requestsQueue.front());
    uploads._requestsQueue.pop();
    request();
}

void DocumentStoreLogsSender::CreateTextFile(const std::string& note, const std::string& id, bool force) {
    // The worker gets a copy of the entries, since the log goes on growing.
    auto buildText = [entries = Log::Entries()](const std::stop_token&) { return InGameLogViewer::AsText(entries); };
    if (force) {
        Upload(buildText({}), note, true);
    } else {
        const auto upload = [note](const std::string& content) { Upload(content, note, false); };
        RunInBackground<std::string>(std::move(buildText), {Owner::Application(), upload});
    }
    // Logged after the snapshot was taken, so this line is not in the uploaded text.
    Log::Error("[DocumentStoreLogsSender]: Note = {} | id = {}", note, id);
}

void DocumentStoreLogsSender::Upload(const std::string& content, const std::string& note, bool forced) {
    const std::string fileName =
        fmt::format("{} | {} | {}: {} Logs", DateTime::Now().ToText(), Engine::PlatformName(), Engine::Version(), note);
    const auto handle = [forced](const DocumentStoreResponse& response) { HandleDriveResponse(response, forced); };
    DocumentStoreHelper::CreateTextFile(content, fileName, "", Service<Uploads>()._folderId, true,
                                        {Owner::Application(), handle});
}

void DocumentStoreLogsSender::HandleDriveResponse(const DocumentStoreResponse& response, bool forced) {
    if (response.Error.empty()) {
        Log::Info("[DocumentStoreLogsSender]: Text file created with name {} and id {}, at folder {}.",
                  response.fileName, response.fileId, response.folderName);
    } else {
        Log::Warning("[DocumentStoreLogsSender]: Upload failed: {}", response.Error);
    }
    // A forced upload did not set the flag, and clearing it here would let a second queued upload
    // start beside a running one.
    if (!forced) Service<Uploads>()._isRequestProcessing = false;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
