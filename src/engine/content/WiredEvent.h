#pragma once

#include "engine/content/Boxing.h"
#include "engine/core/CallbackList.h"

namespace engine {

/// The calls that content hung on one event.
class WiredCalls {
public:
    /// `passed` describes the arguments with which the event is raised.
    void Read(const Node& node, Reader& reader, std::span<const ValueKind* const> passed);
    void CopyFrom(const WiredCalls& original, const Remap& remap);

    std::size_t Count() const { return _calls ? _calls->size() : 0; }
    /// Whether one of the calls is `operation` on `target`.
    bool Calls(const Object& target, std::string_view operation) const;
    void Invoke(std::span<const std::any> passed) const;

private:
    struct Call {
        Ref<Object> Target;
        const OperationInfo* Operation = nullptr;
        bool TakesPassed = false;
        std::vector<std::any> Fixed;
    };

    static Call ReadCall(const Node& node, Reader& reader, std::span<const ValueKind* const> passed);

    std::shared_ptr<const std::vector<Call>> _calls;
};

/// An event that content wires to operations, and that code can listen to as well. The wired calls run first.
template <class... Args>
class WiredEvent : private CallbackList<Args...> {
    using Listeners = CallbackList<Args...>;

public:
    // These concern the listeners added by code; the wiring stays.
    using Listeners::Add;
    using Listeners::Clear;
    using Listeners::Contains;
    using Listeners::Remove;
    using Listeners::RemoveAll;

    std::size_t WiredCount() const { return _wired.Count(); }
    bool IsWiredTo(const Object& target, std::string_view operation) const { return _wired.Calls(target, operation); }
    bool IsEmpty() const { return WiredCount() == 0 && Listeners::IsEmpty(); }

    void Invoke(Args... args) const {
        const Listeners listeners = *this;  // a wired call may replace the record that holds this event
        if (WiredCount() > 0) _wired.Invoke(std::array<std::any, sizeof...(Args)>{BoxingOf<Args>::Box(args)...});
        listeners.Invoke(args...);
    }

private:
    friend struct Codec<WiredEvent>;

    WiredCalls _wired;
};

template <class... Args>
struct Codec<WiredEvent<Args...>> {
    static void Read(WiredEvent<Args...>& event, const Node& node, Reader& reader) {
        event._wired.Read(node, reader, detail::KindsOf<Args...>);
    }
    static void Copy(WiredEvent<Args...>& copy, const WiredEvent<Args...>& original, const Remap& remap) {
        copy._wired.CopyFrom(original._wired, remap);
    }
};

}  // namespace engine
