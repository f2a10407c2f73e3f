#pragma once

#include <string>
#include <vector>

#include "foundation/data_assets/NotUnloadableDataAsset.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets {

ENGINE_ENUM(FilterTypes, CheckIfContains = 1, CheckIfNotContains = 2);

/// A data asset that lists records. Assets and objects are held as `Ref`s, plain records by value.
template <class T>
class DataAssetList : public NotUnloadableDataAsset {
public:
    using Entry = std::conditional_t<std::is_base_of_v<engine::Object, T>, engine::Ref<T>, T>;

    const std::vector<Entry>& Objects() const { return _objects; }

    static void Describe(engine::Type<DataAssetList>& type) {
        type.template Extends<NotUnloadableDataAsset>();
        type.Field("_autoSearch", &DataAssetList::_autoSearch);
        type.Field("_enableFilter", &DataAssetList::_enableFilter);
        type.Field("_filterTypes", &DataAssetList::_filterTypes);
        type.Field("_contains", &DataAssetList::_contains);
        type.Field("_notContains", &DataAssetList::_notContains);
        type.Field("_objects", &DataAssetList::_objects);
    }

protected:
    std::vector<Entry> _objects;

private:
    // How authoring tools fill the list. The game does not read these.
    bool _autoSearch = true;
    bool _enableFilter = false;
    FilterTypes _filterTypes{};
    std::vector<std::string> _contains;
    std::vector<std::string> _notContains;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets
