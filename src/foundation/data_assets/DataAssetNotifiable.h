#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Type.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// A data asset that hears the application's moments from a `DataAssetsBehaviourNotifier`.
class DataAssetNotifiable : public engine::Asset {
public:
    virtual void OnAwake() = 0;
    virtual void OnStart() = 0;
    virtual void OnApplicationQuitting() = 0;
    virtual void OnResetValues() = 0;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
