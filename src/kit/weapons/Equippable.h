#pragma once

#include "engine/core/Stream.h"
#include "kit/damage/Effects.h"
#include "kit/items/ItemData.h"

namespace engine {
class Renderer;
}

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items {

/// An item in the hand. Its holder opens and closes a period of use, during which it tries to act at each physics step.
class Equippable : public engine::Component {
public:
    /// At each step of a period of use, with whether it acted.
    engine::WiredEvent<bool, ItemInfos::EquipmentSlots, engine::Ref<Equippable>> OnUsed;

    engine::Ref<ItemInfos::EquippableInfo> Info() const { return _info; }
    /// The item's own record; null for a stackable item.
    const std::shared_ptr<ItemInfos::EquippableAttributes>& Attributes() const { return _attributes; }
    bool IsReloading() const { return _isReloading; }
    bool IsUsing() const { return _isUsing; }
    void SetIsUsing(bool isUsing) { _isUsing = isUsing; }

    /// Binds it to an item, which gets a fresh record if it has none. An item of another kind is refused with an error.
    /// Until it is bound, using and reloading do nothing.
    virtual void Initialize(SharedItem itemData);

    void StartUsing();
    void StopUsing();
    void StartReload();
    void SwitchMeshes(bool enable);

    static void Describe(engine::Type<Equippable>& type);

protected:
    virtual void OnAwake();
    virtual void OnOnEnable() {}
    virtual void OnOnDisable() {}
    virtual void OnStart() {}
    virtual void OnOnDestroy() { StopUsing(); }
    virtual void OnStartUsing();
    /// Tries to act, and says whether it did.
    virtual bool OnUsing() { return _info && !_isReloading && !IsSpent(); }
    virtual void OnStopUsing() { helpful::Stop(_onUseFX); }
    virtual void OnStartReload() {}

    void Created() override { OnAwake(); }
    void Enabled() override { OnOnEnable(); }
    void Disabled() override { OnOnDisable(); }
    void Started() override { OnStart(); }
    void Destroyed() override { OnOnDestroy(); }

    /// The work of `Initialize`, for the kinds of definition and record that a class needs.
    template <class Definition, class Record>
    bool Bind(const SharedItem& item) {
        if (!item || !item->Info.As<Definition>()) {
            engine::Log::Error("{} needs an item with a {}", ObjectName(), engine::TypeOf<Definition>().Name());
            return false;
        }
        _info = item->Info.As<Definition>();
        if (!item->AttributesAs<Record>()) {
            const auto fresh = std::make_shared<Record>();
            fresh->CapacityLeft = _info->Capacity();
            item->SetAttributes(fresh);
        }
        _attributes = item->AttributesAs<Record>();
        return true;
    }

    /// Raises one of its own flags for a time, during which an effect that plays at every use rests.
    void Interrupt(bool& flag, const helpful::TimerInfo& time);

private:
    bool IsSpent() const { return _info && _info->HasCapacity() && _attributes && _attributes->CapacityLeft <= 0; }
    void UseStep();

    bool _initializeOnAwake = false;
    engine::Ref<ItemInfos::EquippableInfo> _initializationEquippableInfo;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    bool _playFXOnEveryUsing = false;  ///< otherwise once in each period of use
    helpful::Effect _onUseFX;

    engine::Ref<ItemInfos::EquippableInfo> _info;
    std::shared_ptr<ItemInfos::EquippableAttributes> _attributes;
    engine::Subscription _useSteps;
    bool _isReloading = false;
    bool _isUsing = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items

namespace helpful {
using namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items;
}
