/*
 * Keeps type-erased handlers by message name in one service-held table and delivers raised
 * messages to them. Adding, removing and raising all start with `Table::Find`, which sweeps out
 * handlers whose receiver is gone, so a non-null result has at least one handler and `front()` is
 * valid. The types of that front handler are what new listeners, removals and raises are compared
 * with.
 */
#include "foundation/events/EventController.h"

#include <algorithm>
#include <map>

#include "engine/content/TypeInfo.h"
#include "engine/core/Service.h"

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem {

using namespace engine;

namespace {

using TypeList = std::span<const std::type_info* const>;

// Compares the `type_info` objects and not their addresses, because one type may have several such
// objects.
bool Match(TypeList a, TypeList b) {
    return std::ranges::equal(a, b, [](const std::type_info* x, const std::type_info* y) { return *x == *y; });
}

std::string Join(TypeList types, std::string_view separator) {
    std::string text;
    for (const std::type_info* type : types) text.append(text.empty() ? "" : separator).append(TypeInfo::NameOf(*type));
    return text;
}

std::string OperationText(const std::string& message, TypeList parameters) {
    return fmt::format("{}({})", message, Join(parameters, ", "));
}

void LogInvokeMismatch(const std::string& message, TypeList given, TypeList stored, std::string_view failure) {
    if (given.empty()) {
        Log::Error("Invoke! Signatures do not match: {}", OperationText(message, stored));
    } else {
        Log::Error("Invoke! Signatures do not match: new - {} <> old - {}", Join(given, " "),
                   OperationText(message, stored));
    }
    Log::Error("{}", failure);
}

}  // namespace

struct EventController::Table {
    /// The living handlers of a message; null, and the name forgotten, once there are none.
    std::vector<Handler>* Find(const std::string& message) {
        const auto entry = _events.find(message);
        if (entry == _events.end()) return nullptr;
        std::erase_if(entry->second, [](const Handler& handler) { return !handler.Receiver.IsAlive(); });
        if (!entry->second.empty()) return &entry->second;
        _events.erase(entry);
        return nullptr;
    }

    std::map<std::string, std::vector<Handler>> _events;
};

bool EventController::Handler::operator==(const Handler& other) const {
    // The signatures must be compared first: `IsSame` casts both pointers to this handler's
    // callback type, which is valid only when the parameter lists agree.
    return Match(Parameters, other.Parameters) && IsSame(Callback.get(), other.Callback.get());
}

void EventController::Add(const std::string& message, Handler handler, const std::type_info& receiver) {
    const std::vector<Handler>* stored = Service<Table>().Find(message);
    if (stored && std::ranges::find(*stored, handler) != stored->end()) {
        Log::Error("{} - {}", TypeInfo::NameOf(receiver), OperationText(message, handler.Parameters));
    } else if (stored && !Match(handler.Parameters, stored->front().Parameters)) {
        Log::Error("Subscribe! Signatures do not match: new - {} <> old - {}",
                   OperationText(message, handler.Parameters), OperationText(message, stored->front().Parameters));
    } else {
        // `Find` has already dropped an entry without living handlers, so this either extends a
        // matching list or starts a new one whose first handler fixes the types.
        Service<Table>()._events[message].push_back(std::move(handler));
    }
}

void EventController::Remove(const std::string& message, const Handler& handler) {
    std::vector<Handler>* stored = Service<Table>().Find(message);
    if (!stored) return;
    if (Match(handler.Parameters, stored->front().Parameters)) {
        // A handler that was never added is ignored. A list emptied here stays in the map until
        // the next `Find` for its name forgets it.
        std::erase(*stored, handler);
    } else {
        Log::Error("Remove! Signatures do not match: new - {} <> old - {}", OperationText(message, handler.Parameters),
                   OperationText(message, stored->front().Parameters));
    }
}

void EventController::Raise(const std::string& message, Signature parameters, const void* const* arguments) {
    const std::vector<Handler>* stored = Service<Table>().Find(message);
    if (!stored) return;
    // Only a view of a static array, so it stays valid for the log line below even if a listener
    // clears the table.
    const Signature expected = stored->front().Parameters;
    if (!Match(parameters, expected)) {
        const std::string failure =
            fmt::format("Cannot cast ({}) to ({})", Join(parameters, ", "), Join(expected, ", "));
        return LogInvokeMismatch(message, parameters, expected, failure);
    }

    // Listeners may add or remove handlers while they run, which would invalidate a loop over the
    // stored vector. If A removes B during the raise, the call for B is still made; a listener
    // that A adds waits for the next raise.
    const std::vector<Handler> snapshot = *stored;
    try {
        for (const Handler& handler : snapshot) handler.Call(handler.Callback.get(), arguments);
    } catch (const std::bad_cast& failure) {
        LogInvokeMismatch(message, parameters, expected, failure.what());
    }
}

void EventController::RemoveAll() {
    Service<Table>()._events.clear();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem
