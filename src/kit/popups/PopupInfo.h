#pragma once

#include "engine/Core.h"
#include "foundation/data_assets/DataAssetList.h"
#include "foundation/names/Names.h"
#include "utils/asset_references/FastAssetReferenceSceneObject.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets {

/// Describes one popup: its name, its template and where it is shown.
class PopupInfo : public engine::Asset {
public:
    ENGINE_NESTED_ENUM(CanvasTypes, Overlay, Camera);

    helpful::PopupNames PopupName() const { return _popupName; }
    helpful::FastAssetReferenceSceneObject& PopupAsset() { return _popupAsset; }
    /// Any number of instances may be open at once, and the manager does not track them.
    bool IsStackable() const { return _isStackable; }
    CanvasTypes CanvasType() const { return _canvasType; }

    static void Describe(engine::Type<PopupInfo>& type);

private:
    helpful::PopupNames _popupName{};
    helpful::FastAssetReferenceSceneObject _popupAsset;
    bool _isStackable = false;
    CanvasTypes _canvasType = CanvasTypes::Overlay;
};

/// The popups that a manager knows.
class PopupInfoList : public DataAssetList<PopupInfo> {
public:
    /// The first of that name, or none.
    engine::Ref<PopupInfo> GetPopupInfoByName(helpful::PopupNames popupName) const;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets
