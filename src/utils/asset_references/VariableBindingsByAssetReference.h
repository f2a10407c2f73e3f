/*
 * Binds components to variables that are loaded through an asset reference. Both bases pass a
 * callback to one loading function, and their SetVariable takes over when the variable is there.
 * The assigning side loads when it is enabled and then watches the variable; the attaching side
 * loads when it starts and writes its own value into it. With a blocking load all this happens
 * within the Enabled or Started call.
 */
#pragma once

#include "foundation/variables/VariableBindings.h"
#include "utils/asset_references/FastAssetReference.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables::Extension {

/// Hands the referenced variable to `set`: at once, or when `async` once it has loaded over the coming frames.
template <class Variable>
void LoadVariable(helpful::FastAssetReference<Variable>& reference, bool async,
                  engine::Callback<engine::Ref<Variable>> set) {
    if (async) {
        // The returned handle is dropped: the callback alone brings the variable, and it comes
        // with none after a failure.
        reference.LoadAsync(std::move(set));
    } else {
        set.CallUnguarded(reference.Asset());
    }
}

namespace Assigning::ByAssetReference {

/// `AssignVariableBase` for a variable that is loaded when the component is enabled.
template <class Variable>
class AssignVariableByAssetReferenceBase : public VariableWatcher<Variable> {
    using Self = AssignVariableByAssetReferenceBase;

public:
    bool _async = false;
    helpful::FastAssetReference<Variable> _assetReference;

    static void Describe(engine::Type<Self>& type) {
        type.template Extends<VariableWatcher<Variable>>();
        type.Field("_async", &Self::_async);
        type.Field("_assetReference", &Self::_assetReference);
    }

protected:
    // Once the variable is cached, another enabling reaches SetVariable within this call, even
    // when _async is set.
    void Enabled() override { LoadVariable(_assetReference, _async, {this, &Self::SetVariable}); }

private:
    void SetVariable(engine::Ref<Variable> variable) {
        this->_variable = variable;
        // An asynchronous load can end after the component was disabled. The variable is kept
        // then, but watching waits for the next Enabled, which comes through here again.
        if (this->IsActiveAndEnabled()) this->Watch();
    }
};

class AssignAudioClipVariableByAssetReference : public AssignVariableByAssetReferenceBase<VariableAudioClip> {};
class AssignCameraVariableByAssetReference : public AssignVariableByAssetReferenceBase<VariableCamera> {};
class AssignSceneObjectVariableByAssetReference
    : public WithTransformEvent<AssignVariableByAssetReferenceBase<VariableSceneObject>> {};
class AssignObjectVariableByAssetReference : public AssignVariableByAssetReferenceBase<VariableObject> {};

}  // namespace Assigning::ByAssetReference

namespace Attaching::ByAssetReference {

/// `AttachToVariableBase` for a variable that is loaded when the component starts.
template <class Variable>
class AttachToVariableByAssetReferenceBase : public engine::Component {
    using Self = AttachToVariableByAssetReferenceBase;

public:
    bool _async = false;
    helpful::FastAssetReference<Variable> _assetReference;
    typename Variable::ValueType _valueToAttach;

    static void Describe(engine::Type<Self>& type) {
        type.Field("_async", &Self::_async);
        type.Field("_assetReference", &Self::_assetReference);
        type.Field("_valueToAttach", &Self::_valueToAttach);
    }

protected:
    void Started() override { LoadVariable(_assetReference, _async, {this, &Self::SetVariable}); }

private:
    void SetVariable(engine::Ref<Variable> variable) {
        _variable = variable;
        // Skipped after a failed load. The value is written at this point only, so a later change
        // of _valueToAttach does not reach the variable.
        if (_variable) _variable->SetValue(_valueToAttach);
    }

    // Left out of Describe, as it is found at run time and is not content.
    engine::Ref<Variable> _variable;
};

class AttachComponentToObjectVariableByAssetReference : public AttachToVariableByAssetReferenceBase<VariableObject> {};
class AttachToAudioClipVariableByAssetReference : public AttachToVariableByAssetReferenceBase<VariableAudioClip> {};
class AttachToCameraVariableByAssetReference : public AttachToVariableByAssetReferenceBase<VariableCamera> {};
class AttachToSceneObjectVariableByAssetReference : public AttachToVariableByAssetReferenceBase<VariableSceneObject> {};

}  // namespace Attaching::ByAssetReference

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables::Extension
