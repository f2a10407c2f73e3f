/*
 * Drives a held item through periods of use. Starting one subscribes to the physics step, and each
 * step asks the virtual `OnUsing` whether the item acted and reports the answer. Reloading, or
 * running out of capacity midway, does not end the period: the steps go on and report false.
 */
#include "kit/weapons/Equippable.h"

#include "engine/render/Renderer.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items {

using namespace engine;

using namespace helpful;

void Equippable::Describe(Type<Equippable>& type) {
    type.Field("_initializeOnAwake", &Equippable::_initializeOnAwake);
    type.Field("_initializationEquippableInfo", &Equippable::_initializationEquippableInfo);
    type.Field("_renderers", &Equippable::_renderers);
    type.Field("_playFXOnEveryUsing", &Equippable::_playFXOnEveryUsing);
    type.Field("_onUseFX", &Equippable::_onUseFX);
    type.Field("OnUsed", &Equippable::OnUsed);
    type.Operation("StartUsing", &Equippable::StartUsing);
    type.Operation("StopUsing", &Equippable::StopUsing);
    type.Operation("StartReload", &Equippable::StartReload);
    type.Operation("SwitchMeshes", &Equippable::SwitchMeshes);
}
ENGINE_REGISTER(Equippable);

void Equippable::OnAwake() {
    if (_initializeOnAwake) Initialize(std::make_shared<ItemData>(_initializationEquippableInfo));
}

void Equippable::Initialize(SharedItem itemData) {
    Bind<EquippableInfo, EquippableAttributes>(itemData);
}

void Equippable::StartUsing() {
    if (!_info || _isUsing || IsSpent()) return;
    _isUsing = true;
    // `StopUsing` leaves the subscription to be cancelled by the next step. A restart before that
    // step finds it still active, and a second one would make the item act twice per step.
    if (!_useSteps.IsActive()) _useSteps = Subscribe(Stream::PhysicsStep, [this] { UseStep(); });
    OnStartUsing();
}

void Equippable::StopUsing() {
    if (!_isUsing) return;
    // The hook runs while `_isUsing` is still true, so an override can tell that a period is being
    // closed.
    OnStopUsing();
    _isUsing = false;
}

void Equippable::StartReload() {
    if (!_info || !_info->IsReloadable() || _isReloading) return;
    Interrupt(_isReloading, _info->ReloadTime());
    OnStartReload();
}

void Equippable::SwitchMeshes(bool enable) {
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer) renderer->SetEnabled(enable);
    }
}

void Equippable::OnStartUsing() {
    if (!_playFXOnEveryUsing) Play(_onUseFX);
}

// The timer writes to `flag` long after this call has returned, so it must be a member of this
// object and not a local. The effect resumes only if the period of use is still open by then.
void Equippable::Interrupt(bool& flag, const TimerInfo& time) {
    flag = true;
    if (_playFXOnEveryUsing) Stop(_onUseFX);
    const auto resume = [this, &flag] {
        flag = false;
        if (_playFXOnEveryUsing && _isUsing) Play(_onUseFX);
    };
    TimersController::After(time, {this, resume});
}

void Equippable::UseStep() {
    if (!_isUsing || !_info) return _useSteps.Cancel();
    const bool used = OnUsing();
    if (used && _playFXOnEveryUsing) Play(_onUseFX);
    OnUsed.Invoke(used, _info->EquipmentSlot(), this);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items
