/*
 * Matches answers from the document store to the requests that caused them. Each request method
 * sends its request, gets an id and files the callback under it; ResponseCallback later looks the
 * id up. The handler is attached to the shared event only while callbacks are waiting.
 */
#include "services/log_upload/DocumentStoreHelper.h"

#include <map>

#include "engine/core/Service.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

namespace {

struct PendingRequests {
    std::map<int, DocumentStoreHelper::Answer> _callback;
    bool _isInitialized = false;  ///< the handler is attached
};

// The id is known only once the request has been sent, so the store has to raise Responded after
// that call returns.
void File(int requestId, DocumentStoreHelper::Answer callback) {
    PendingRequests& pending = Service<PendingRequests>();
    // The exchange reads the old flag and sets it in one step, so only the first waiting request
    // attaches the handler.
    if (!std::exchange(pending._isInitialized, true)) {
        Service<DocumentStoreClient>().Responded.Add(&DocumentStoreHelper::ResponseCallback);
    }
    pending._callback[requestId] = std::move(callback);
}

}  // namespace

void DocumentStoreHelper::GetObjectByField(const std::string& objTypeName, const std::string& searchFieldName,
                                           const std::string& searchValue, bool runtime, Answer callback) {
    File(Service<DocumentStoreClient>().GetObjectByField(objTypeName, searchFieldName, searchValue, runtime),
         std::move(callback));
}

void DocumentStoreHelper::GetTable(const std::string& tableTypeName, bool runtime, Answer callback) {
    File(Service<DocumentStoreClient>().GetTable(tableTypeName, runtime), std::move(callback));
}

void DocumentStoreHelper::CreateTextFile(const std::string& fileData, const std::string& fileName,
                                         const std::string& folderName, const std::string& folderId, bool runtime,
                                         Answer callback) {
    File(Service<DocumentStoreClient>().CreateTextFile(fileData, fileName, folderName, folderId, runtime),
         std::move(callback));
}

void DocumentStoreHelper::ResponseCallback(const DocumentStoreResponse& response, int requestId) {
    PendingRequests& pending = Service<PendingRequests>();
    // The entry is taken out before its callback runs. With 7 and 8 waiting, the answer to 7
    // leaves 8 and the handler in place; the answer to 8 empties the map and detaches the handler.
    if (const auto request = pending._callback.extract(requestId)) request.mapped()(response);
    // Checked after the callback, so a request filed there keeps the handler attached.
    if (!pending._callback.empty()) return;
    pending._isInitialized = false;
    Service<DocumentStoreClient>().Responded.Remove(&ResponseCallback);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
