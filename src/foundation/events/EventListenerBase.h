#pragma once

#include "engine/Core.h"
#include "foundation/events/EventController.h"
#include "foundation/events/EventMessageChoice.h"

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Listeners {

/// Listens to one message for as long as it is enabled. With either filter set it hears only invokers that send their
/// scene object.
class EventListenerBase : public engine::Component, public EventMessageChoice {
public:
    bool _listenEventsOnlyFromParent = false;    ///< passes senders at or above this object
    bool _listenEventsOnlyFromChildren = false;  ///< passes senders at or below this object
    bool _getEventWithOwner = false;             ///< with a filter, forwards to the event that names the sender

    static void Describe(engine::Type<EventListenerBase>& type);

protected:
    EventListenerBase() = default;

    void Enabled() final { AddListener(); }
    void Disabled() final { RemoveListener(); }
    virtual void AddListener() {}
    virtual void RemoveListener() {}

    bool FiltersByOwner() const { return _listenEventsOnlyFromParent || _listenEventsOnlyFromChildren; }
    bool Accepts(engine::Ref<engine::SceneObject> owner) const;
};

/// Forwards a message and its parameters to a wired event. A concrete listener only fixes their types.
template <class... Parameters>
class EventListenerWithParameterBase : public EventListenerBase {
    using Self = EventListenerWithParameterBase;
    using Sender = engine::Ref<engine::SceneObject>;

public:
    engine::WiredEvent<Parameters...> _listenerEvent;
    engine::WiredEvent<Sender, Parameters...> _listenerEventWithOwner;

    static void Describe(engine::Type<Self>& type) {
        type.template Extends<EventListenerBase>();
        type.Field("_listenerEvent", &Self::_listenerEvent);
        type.Field("_listenerEventWithOwner", &Self::_listenerEventWithOwner);
    }

protected:
    EventListenerWithParameterBase() = default;

    void AddListener() override {
        WithHandler([this](const std::string& key, auto handler) { EventController::AddListener(key, this, handler); });
    }
    void RemoveListener() override {
        WithHandler(
            [this](const std::string& key, auto handler) { EventController::RemoveListener(key, this, handler); });
    }

    virtual void InvokeListener(Sender owner, Parameters... parameters) {
        if (!Accepts(owner)) return;
        if (_getEventWithOwner) {
            _listenerEventWithOwner.Invoke(owner, parameters...);
        } else {
            _listenerEvent.Invoke(parameters...);
        }
    }
    virtual void InvokeListener(Parameters... parameters) { _listenerEvent.Invoke(parameters...); }

private:
    template <class Action>
    void WithHandler(Action action) {
        const std::optional<std::string> key = MessageKey();
        if (!key) return;
        if (FiltersByOwner()) {
            action(*key, static_cast<void (Self::*)(Sender, Parameters...)>(&Self::InvokeListener));
        } else {
            action(*key, static_cast<void (Self::*)(Parameters...)>(&Self::InvokeListener));
        }
    }
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Listeners
