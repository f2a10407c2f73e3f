/*
 * Turns each request into one flat JSON object, posts it through the `Network` service, and passes
 * the reply to the listeners of `Responded` with the id that the caller was given. The public
 * methods differ only in the fields they hand to `Send`, which reads the address, credential and
 * timeout anew for each request. Replies go through `Interpret`, so listeners see one response
 * type whether the transport, the parsing or the store itself failed.
 */
#include "engine/services/DocumentStoreClient.h"

#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"
#include "engine/core/Service.h"
#include "engine/net/Network.h"
#include "engine/storage/SettingKeys.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Parsing without exceptions gives a discarded value for malformed text, which is no object
// either, so one check covers both bad JSON and a bare array or number.
DocumentStoreResponse Interpret(const NetResponse& reply) {
    if (!reply.Succeeded()) return {.Error = reply.Error};
    const Json answer = Json::parse(reply.Body, nullptr, false);
    if (!answer.is_object()) return {.Error = "the answer is not a JSON object"};
    // A field that is absent or not a string reads as empty, so `payload` has to arrive as JSON
    // text inside a string.
    const auto text = [&answer](const char* name) {
        const auto found = answer.find(name);
        return found != answer.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    // Filled by position: the order must match the members of `DocumentStoreResponse`.
    return {text("error"), text("fileName"), text("fileId"), text("folderName"), text("payload")};
}

}  // namespace

int DocumentStoreClient::CreateTextFile(const std::string& data, const std::string& fileName,
                                        const std::string& folderName, const std::string& folderId, bool runtime) {
    return Send({{"action", "createTextFile"},
                 {"fileName", fileName},
                 {"folderName", folderName},
                 {"folderId", folderId},
                 {"fileData", data}},
                runtime);
}

int DocumentStoreClient::GetObjectByField(const std::string& type, const std::string& field, const std::string& value,
                                          bool runtime) {
    return Send({{"action", "getObjectByField"}, {"type", type}, {"field", field}, {"value", value}}, runtime);
}

int DocumentStoreClient::GetTable(const std::string& type, bool runtime) {
    return Send({{"action", "getTable"}, {"type", type}}, runtime);
}

int DocumentStoreClient::Send(const std::vector<std::pair<std::string, std::string>>& fields, bool runtime) {
    const int id = ++_lastRequestId;
    const Settings& settings = Service<Settings>();
    WebRequest request;
    request.Url = settings.Read(settings::DocumentStoreAddress);
    if (request.Url.empty()) {
        // Answering a frame later lets the caller receive the id before `Responded` names it.
        CallAfter(NextFrame(), {this, [this, id] { Responded.Invoke({.Error = "no address is set"}, id); }});
        return id;
    }

    Json body{{"runtime", runtime}};
    for (const auto& [name, value] : fields) body[name] = value;
    request.Method = "POST";
    // Bytes that are not valid UTF-8 become replacement characters; by default `dump` would throw
    // on them.
    request.Body = body.dump(-1, ' ', false, Json::error_handler_t::replace);
    request.Headers = {"Content-Type: application/json"};
    if (const std::string credential = settings.Read(settings::DocumentStoreCredential); !credential.empty()) {
        request.Headers.push_back("Authorization: Bearer " + credential);
    }
    request.Timeout = settings.Read(settings::DocumentStoreTimeout);
    Service<Network>().Send(std::move(request),
                            {this, [this, id](const NetResponse& reply) { Responded.Invoke(Interpret(reply), id); }});
    return id;
}

}  // namespace engine
