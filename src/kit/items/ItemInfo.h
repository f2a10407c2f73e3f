#pragma once

#include <string>

#include "engine/Core.h"
#include "engine/content/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "foundation/data_assets/NotUnloadableDataAsset.h"
#include "foundation/names/Names.h"
#include "utils/asset_references/FastAssetReferenceSceneObject.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Something with a number and a name.
class IIdentifiable {
public:
    virtual int ID() const = 0;
    virtual const std::string& Name() const = 0;

protected:
    ~IIdentifiable() = default;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos {

/// The definition of something the player can own, buy, open or play.
class ItemInfo : public helpful::NotUnloadableDataAsset, public helpful::IIdentifiable {
public:
    int ID() const override { return _id; }
    void SetID(int id) { _id = id; }
    /// Save keys are built from it.
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Views show `Name` when this is empty.
    const engine::LocalizedString& LocalizedName() const { return _localizedName; }
    helpful::FastAssetReference<engine::Sprite>& ItemImage() { return _itemImage; }
    helpful::FastAssetReferenceSceneObject& ItemModel() { return _itemModel; }
    helpful::GameValues GameValue() const { return _gameValue; }

    static void Describe(engine::Type<ItemInfo>& type);

private:
    int _id = 0;
    std::string _name;
    engine::LocalizedString _localizedName;
    helpful::FastAssetReference<engine::Sprite> _itemImage;
    helpful::FastAssetReferenceSceneObject _itemModel;
    helpful::GameValues _gameValue{};
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos

namespace helpful {
using namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos;
}
