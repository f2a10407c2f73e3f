#pragma once

#include "engine/Core.h"
#include "foundation/names/Names.h"
#include "foundation/saving/SaveController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::SaveLoadEvents::Loaders {

/// An event for one particular loaded value.
template <class T>
class LoaderConditionEvent {
public:
    const T& Value() const { return _value; }
    const engine::WiredEvent<>& Event() const { return _event; }

    static void Describe(engine::Type<LoaderConditionEvent>& type) {
        type.Field("_value", &LoaderConditionEvent::_value);
        type.Field("_event", &LoaderConditionEvent::_event);
    }

private:
    T _value{};
    engine::WiredEvent<> _event;
};

/// Reads a saved value at start or from a wired event, hands it on, and then raises every condition that it equals.
template <class T>
class LoaderBase : public engine::Component {
public:
    bool _loadOnStart = false;
    helpful::GameValues _saveName = helpful::GameValues::MusicEnabled;
    T _defaultValue{};
    std::vector<LoaderConditionEvent<T>> _loaderConditionEvents;
    engine::WiredEvent<T> OnSaveLoad;

    void Load() {
        const T value = Usable(SaveController::Load(_saveName, _defaultValue));
        OnSaveLoad.Invoke(value);
        for (const LoaderConditionEvent<T>& condition : _loaderConditionEvents) {
            if (condition.Value() == value) condition.Event().Invoke();
        }
    }

    static void Describe(engine::Type<LoaderBase>& type) {
        type.Field("_loadOnStart", &LoaderBase::_loadOnStart);
        type.Field("_saveName", &LoaderBase::_saveName);
        type.Field("_defaultValue", &LoaderBase::_defaultValue);
        type.Field("_loaderConditionEvents", &LoaderBase::_loaderConditionEvents);
        type.Field("OnSaveLoad", &LoaderBase::OnSaveLoad);
        type.Operation("Load", &LoaderBase::Load);
    }

protected:
    /// What a saved value stands for here; the value itself unless a loader knows better.
    virtual T Usable(T saved) const { return saved; }

    void Started() override {
        if (_loadOnStart) Load();
    }
};

class LoaderBool : public LoaderBase<bool> {};
class LoaderInt : public LoaderBase<int> {};
class LoaderString : public LoaderBase<std::string> {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::SaveLoadEvents::Loaders
