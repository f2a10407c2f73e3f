#include "foundation/data_assets/AssetReferenceList.h"

#include <algorithm>

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets {

void AssetReferenceList::Describe(engine::Type<AssetReferenceList>& type) {
    type.Field("_assetReferences", &AssetReferenceList::_assetReferences);
    // Looked at again through a notation of the same name, which refuses at its line an item that no reference can load
    // or make: the list's references are loaded or made by whoever asks for them by name.
    type.Notation("_assetReferences", [](AssetReferenceList&, const engine::Node& node, engine::Reader&) {
        if (!node.IsList()) return;
        for (const engine::Node& item : node.AsList()) {
            if (item.IsMap() || item.IsList() || item.IsNull()) continue;
            const std::string fault =
                engine::ClassFaultOf(engine::AssetReference(item.AsText()), engine::RefKind::Of<engine::Object>());
            if (!fault.empty()) item.Fail(fmt::format("{}: {}", node.Key(), fault));
        }
    });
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
