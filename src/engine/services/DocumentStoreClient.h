#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/CallbackList.h"

namespace engine {

struct DocumentStoreResponse {
    std::string Error;  ///< empty when the request succeeded
    std::string fileName;
    std::string fileId;
    std::string folderName;
    std::string payload;  ///< the rows of a search or a table, as JSON
};

/// A remote document store, through `Service<DocumentStoreClient>()`. Each request is one HTTP POST of a JSON object
/// to the `document_store.address` setting, and fails without one. It gives an id, and is answered exactly once,
/// on a later frame and within the `document_store.timeout` setting.
class DocumentStoreClient : public Lifeline {
public:
    CallbackList<const DocumentStoreResponse&, int> Responded;

    int CreateTextFile(const std::string& data, const std::string& fileName, const std::string& folderName,
                       const std::string& folderId, bool runtime);
    int GetObjectByField(const std::string& type, const std::string& field, const std::string& value, bool runtime);
    int GetTable(const std::string& type, bool runtime);

private:
    int Send(const std::vector<std::pair<std::string, std::string>>& fields, bool runtime);

    int _lastRequestId = 0;
};

}  // namespace engine
