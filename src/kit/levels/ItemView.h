#pragma once

#include "kit/items/ItemInfo.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI {

/// Shows one item definition: its number, name, picture and model, each where the view has a widget for it.
class ItemView : public engine::Component {
public:
    using Item = engine::Ref<helpful::ItemInfo>;

    Item ItemInfo() const { return _currentItemInfo; }
    /// False while its data loads.
    bool IsInitialized() const { return _isInitialized; }

    /// Takes the place of a load that is still running, whose results are dropped.
    virtual void SetData(Item itemInfo, engine::Callback<> callback);
    /// Releases the view, or only the model that it shows now, as soon as it is not loading.
    virtual void Destroy(bool onlySpawnedContent);

    static void Describe(engine::Type<ItemView>& type);

protected:
    virtual void OnAwake() {}
    virtual void OnOnEnable() {}
    virtual void OnOnDisable() {}
    virtual void OnStart() {}
    virtual engine::Routine SetDataRoutine(Item itemInfo, bool initialize);

    void Created() final { OnAwake(); }
    void Enabled() final { OnOnEnable(); }
    void Disabled() final { OnOnDisable(); }
    void Started() final { OnStart(); }

    bool _isInitialized = true;

private:
    void ShowTexts(const helpful::ItemInfo& item);
    engine::Routine ReleaseWhenLoaded(engine::Ref<engine::SceneObject> object);

    engine::Ref<engine::Image> _itemImage;
    engine::Ref<engine::Transform> _itemModelParent;
    engine::Ref<engine::Text> _itemName;
    engine::Ref<engine::Text> _itemID;
    int _itemIDOffset = 0;

    Item _currentItemInfo;
    engine::Ref<engine::SceneObject> _model;
    engine::Lifeline _load;  ///< owns the callbacks of the latest load
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI

namespace helpful {
using namespace Tavrolin::Scripts::HelpfulScripts::Inventory::UI;
}
