#include "kit/popups/PopupInfo.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets {

void PopupInfo::Describe(engine::Type<PopupInfo>& type) {
    type.Field("_popupName", &PopupInfo::_popupName).Field("_popupAsset", &PopupInfo::_popupAsset);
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
