#include "kit/popups/PopupInfo.h"

#include "engine/content/ReferenceKind.h"
#include "kit/popups/PopupUI.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets {
namespace {

/// The manager opens the popup on the top object of the copy, made each time that it shows.
constexpr engine::ReferenceKind PopupTemplate = engine::CopiedWith<UI::Popups::PopupUI>("a popup");

}  // namespace

void PopupInfo::Describe(engine::Type<PopupInfo>& type) {
    type.Field("_popupName", &PopupInfo::_popupName);
    type.Field("_popupAsset", &PopupInfo::_popupAsset).Kind(PopupTemplate);
    type.Field("_isStackable", &PopupInfo::_isStackable).Field("_canvasType", &PopupInfo::_canvasType);
}
ENGINE_REGISTER(PopupInfo);

engine::Ref<PopupInfo> PopupInfoList::GetPopupInfoByName(helpful::PopupNames popupName) const {
    for (const engine::Ref<PopupInfo>& info : Objects()) {
        if (info && info->PopupName() == popupName) return info;
    }
    return nullptr;
}
ENGINE_REGISTER(PopupInfoList);

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets
