#pragma once

#include <optional>
#include <tuple>

#include "engine/Core.h"
#include "engine/scene/Scenes.h"
#include "foundation/events/EventController.h"
#include "foundation/events/EventMessageChoice.h"

namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Invokers {

/// Raises a message without parameters, at start or from a wired event.
class EventInvokerBase : public engine::Component, public EventMessageChoice {
public:
    bool _sendEventMessageSceneObjectOwner = false;  ///< sends this scene object as an extra first parameter
    bool _invokeOnStart = false;

    void Raise() { Send(); }

    static void Describe(engine::Type<EventInvokerBase>& type);

protected:
    void Started() override;

    template <class... Parameters>
    void Send(const Parameters&... parameters) {
        const std::optional<std::string> key = MessageKey();
        if (!key) return;
        if (_sendEventMessageSceneObjectOwner) {
            EventController::Invoke(*key, &GetSceneObject(), parameters...);
        } else {
            EventController::Invoke(*key, parameters...);
        }
    }
};

/// The fields that hold what an invoker raises at start.
template <class... Parameters>
struct StartParameters;

template <class T>
struct StartParameters<T> {
    T _onStartParameter{};

    static constexpr std::array Names{"_onStartParameter"};
    static constexpr std::tuple Members{&StartParameters::_onStartParameter};
};

template <class T0, class T1>
struct StartParameters<T0, T1> {
    T0 _onStartParameter0{};
    T1 _onStartParameter1{};

    static constexpr std::array Names{"_onStartParameter0", "_onStartParameter1"};
    static constexpr std::tuple Members{&StartParameters::_onStartParameter0, &StartParameters::_onStartParameter1};
};

template <class T0, class T1, class T2>
struct StartParameters<T0, T1, T2> : StartParameters<T0, T1> {
    T2 _onStartParameter2{};

    static constexpr std::array Names{"_onStartParameter0", "_onStartParameter1", "_onStartParameter2"};
    static constexpr auto Members =
        std::tuple_cat(StartParameters<T0, T1>::Members, std::tuple{&StartParameters::_onStartParameter2});
};

/// Raises a message with one to three parameters. A concrete invoker only fixes their types.
template <class... Parameters>
class EventInvokerWithParameterBase : public EventInvokerBase, public StartParameters<Parameters...> {
    using Start = StartParameters<Parameters...>;

public:
    using EventInvokerBase::Raise;
    virtual void Raise(Parameters... parameters) { Send(parameters...); }

    static void Describe(engine::Type<EventInvokerWithParameterBase>& type) {
        type.template Extends<EventInvokerBase>();
        auto name = Start::Names.begin();
        std::apply([&](auto... members) { (DescribeStart(type, *name++, members), ...); }, Start::Members);
        void (EventInvokerWithParameterBase::*raise)(Parameters...) = &EventInvokerWithParameterBase::Raise;
        type.Operation("Raise", raise);
        // A scene to load is one of the project's by its build index; what other messages do with a number is theirs.
        if constexpr (std::is_same_v<std::tuple<Parameters...>, std::tuple<int>>) {
            type.Picks("scenes of the project",
                       [](const EventInvokerWithParameterBase& invoker) -> std::optional<std::size_t> {
                           if (invoker._eventMessageType != EventMessageType::Default ||
                               invoker._defaultEventMessage != helpful::DefaultEventMessage::LoadScene)
                               return std::nullopt;
                           return engine::Scenes::BuildList().size();
                       });
        }
    }

protected:
    void Started() override {
        if (_invokeOnStart) std::apply([this](auto... members) { this->Raise(this->*members...); }, Start::Members);
    }

private:
    /// A parameter goes as it is to whatever the message reaches, which holds it to what it can use; a fractional one
    /// is only kept finite here.
    template <class Value, class Class>
    static void DescribeStart(engine::Type<EventInvokerWithParameterBase>& type, std::string_view name,
                              Value Class::*member) {
        if constexpr (engine::detail::Fractional<Value>) {
            type.Field(name, member, engine::ranges::Default);
        } else {
            type.Field(name, member);
        }
    }
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::EventSystem::Invokers
