#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/LoadBudget.h"

namespace engine {

/// Starts enabled components and calls their step hooks in execution order. A component is listed only for the hooks
/// that its class overrides.
class HookLists {
public:
    /// A component that has just been enabled. It is started, and listed, by the next `StartPending`.
    void Enqueue(Component& component);
    void StartPending();

    /// Starts what is pending, then calls the hook of this moment.
    void Run(Stream moment);

    /// Calls a hook so that an exception is logged with the component's name and goes no further. Says whether the
    /// hook ran to its end.
    template <class... Parameters>
    static bool Call(Component& component, void (Component::*hook)(Parameters...), Parameters... arguments) {
        try {
            const LoadBudget::Asker asker(component);
            (component.*hook)(arguments...);
            return true;
        } catch (...) {
            ReportFailure(component);
            return false;
        }
    }

private:
    /// Stands for one enabling: it lapses when the component is disabled, so nothing ever has to be searched out.
    struct Entry {
        Ref<Component> Target;
        unsigned EnableCount = 0;
        int Order = 0;

        bool IsCurrent() const { return Target && Target->_live && Target->_enableCount == EnableCount; }
    };

    static void ReportFailure(const Component& component);
    void List(const Entry& entry);

    std::vector<Entry> _pending;
    std::array<std::vector<Entry>, static_cast<std::size_t>(Stream::EndOfFrame)> _lists;
};

}  // namespace engine
