#pragma once

#include "foundation/data_assets/DataAssetNotifiable.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets {

/// A data asset that stays loaded for the whole run, and resets itself when it is loaded.
class NotUnloadableDataAsset : public Utils::DataAssetNotifiable {
public:
    void OnAwake() override {}
    void OnStart() override {}
    void OnApplicationQuitting() override {}
    void OnResetValues() override {}
    virtual void OnOnEnable() {}

protected:
    void Loaded() override {
        KeepLoaded();
        OnResetValues();
        OnOnEnable();
    }
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets
