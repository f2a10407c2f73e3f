#pragma once

#include <string>

#include "engine/services/DocumentStoreClient.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Turns the document store's request ids and its one shared event into a callback for each request.
class DocumentStoreHelper {
public:
    using Answer = engine::Callback<const engine::DocumentStoreResponse&>;

    static void GetObjectByField(const std::string& objTypeName, const std::string& searchFieldName,
                                 const std::string& searchValue, bool runtime, Answer callback);
    static void GetTable(const std::string& tableTypeName, bool runtime, Answer callback);
    static void CreateTextFile(const std::string& fileData, const std::string& fileName, const std::string& folderName,
                               const std::string& folderId, bool runtime, Answer callback);

    /// A request id that is not ours is ignored.
    static void ResponseCallback(const engine::DocumentStoreResponse& response, int requestId);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
