#pragma once

#include "engine/Core.h"
#include "foundation/variables/Variables.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables::Extension {

/// The part of an assign component that watches a variable and raises a wired event whenever it holds something.
template <class Variable>
class VariableWatcher : public engine::Component {
public:
    using Value = typename Variable::ValueType;

    engine::Ref<Variable> _variable;
    engine::WiredEvent<Value> _onVariableExist;

    static void Describe(engine::Type<VariableWatcher>& type) {
        type.Field("_onVariableExist", &VariableWatcher::_onVariableExist);
    }

protected:
    VariableWatcher() = default;

    /// Subscribes, unless it has already, and reports the present value.
    void Watch() {
        if (!_variable || _variable->OnChange.Contains(Listener())) return;
        _variable->OnChange.Add(Listener());
        if (_variable->Value()) OnVariableExist(_variable->Value());
    }

    void Disabled() override {
        if (_variable) _variable->OnChange.Remove(Listener());
    }

    virtual void OnVariableExist(Value value) {
        if (value) _onVariableExist.Invoke(value);
    }

private:
    engine::Callback<Value> Listener() { return {this, &VariableWatcher::OnVariableExist}; }
};

/// Makes the watcher of a scene-object variable report the object's transform as well.
template <class Watcher>
class WithTransformEvent : public Watcher {
public:
    engine::WiredEvent<engine::Ref<engine::Transform>> _onSceneObjectExistTransform;

    static void Describe(engine::Type<WithTransformEvent>& type) {
        type.template Extends<Watcher>();
        type.Field("_onSceneObjectExistTransform", &WithTransformEvent::_onSceneObjectExistTransform);
    }

protected:
    void OnVariableExist(engine::Ref<engine::SceneObject> value) override {
        Watcher::OnVariableExist(value);
        if (value) _onSceneObjectExistTransform.Invoke(&value->GetTransform());
    }
};

namespace Assigning {

/// While enabled, hands a variable's value to a wired event: at once, and at every later write.
template <class Variable>
class AssignVariableBase : public VariableWatcher<Variable> {
public:
    static void Describe(engine::Type<AssignVariableBase>& type) {
        type.template Extends<VariableWatcher<Variable>>();
        type.Field("_variable", &AssignVariableBase::_variable);
    }

protected:
    void Enabled() override { this->Watch(); }
};

class AssignCameraVariable : public AssignVariableBase<VariableCamera> {
public:
    static void Describe(engine::Type<AssignCameraVariable>& type);
};
class AssignSceneObjectVariable : public WithTransformEvent<AssignVariableBase<VariableSceneObject>> {};
class AssignObjectVariable : public AssignVariableBase<VariableObject> {};

}  // namespace Assigning

namespace Attaching {

/// Writes something of its scene into a variable at start. The variable keeps it when the component goes.
template <class Variable>
class AttachToVariableBase : public engine::Component {
public:
    engine::Ref<Variable> _variable;
    typename Variable::ValueType _valueToAttach;

    static void Describe(engine::Type<AttachToVariableBase>& type) {
        type.Field("_variable", &AttachToVariableBase::_variable);
        type.Field("_valueToAttach", &AttachToVariableBase::_valueToAttach);
    }

protected:
    void Started() override { _variable->SetValue(_valueToAttach); }
};

class AttachComponentToObjectVariable : public AttachToVariableBase<VariableObject> {};
class AttachToCameraVariable : public AttachToVariableBase<VariableCamera> {};
class AttachToSceneObjectVariable : public AttachToVariableBase<VariableSceneObject> {};

}  // namespace Attaching

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables::Extension
