#include "foundation/data_assets/AssetReferenceList.h"

#include <algorithm>

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets {

void AssetReferenceList::Describe(engine::Type<AssetReferenceList>& type) {
    type.Field("_assetReferences", &AssetReferenceList::_assetReferences);
    type.Field("_assetReferenceNames", &AssetReferenceList::_assetReferenceNames);
}
ENGINE_REGISTER(AssetReferenceList);

std::string AssetReferenceList::Validate() const {
    const bool isSound = !_assetReferences.empty() && _assetReferences.size() == _assetReferenceNames.size();
    return isSound ? "" : "the list needs at least one reference, and one name for each";
}

const engine::AssetReference& AssetReferenceList::GetAssetReferenceByName(std::string_view assetName) const {
    const auto name = std::ranges::find(_assetReferenceNames, assetName);
    return _assetReferences.at(name == _assetReferenceNames.end() ? 0 : name - _assetReferenceNames.begin());
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets
