#pragma once

#include "engine/Core.h"
#include "engine/content/AssetReference.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets {

/// A data asset that labels asset references: name i belongs to reference i.
class AssetReferenceList : public engine::Asset {
public:
    const std::vector<engine::AssetReference>& AssetReferences() const { return _assetReferences; }
    const std::vector<std::string>& AssetReferenceNames() const { return _assetReferenceNames; }

    /// The first reference stands in for an unknown name.
    const engine::AssetReference& GetAssetReferenceByName(std::string_view assetName) const;

    std::string Validate() const override;
    static void Describe(engine::Type<AssetReferenceList>& type);

private:
    std::vector<engine::AssetReference> _assetReferences;
    std::vector<std::string> _assetReferenceNames;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets
