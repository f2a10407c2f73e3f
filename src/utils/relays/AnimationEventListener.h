#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Turns the named events of an animation clip into wired events.
class AnimationEventListener : public engine::Component {
public:
    /// The wired event for one name.
    class EventName {
    public:
        const std::string& Name() const { return _name; }
        const engine::WiredEvent<>& Event() const { return _event; }

        static void Describe(engine::Type<EventName>& type);

    private:
        std::string _name;
        engine::WiredEvent<> _event;
    };

    std::vector<EventName> _animationEvents;

    /// Raises every entry of that name.
    void InvokeAnimationEvent(std::string eventName);

    static void Describe(engine::Type<AnimationEventListener>& type);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
