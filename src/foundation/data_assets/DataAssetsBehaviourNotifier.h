#pragma once

#include "engine/Core.h"
#include "foundation/data_assets/DataAssetNotifiable.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Passes the application's moments on to a list of data assets. The first one lives on; later ones remove themselves.
class DataAssetsBehaviourNotifier : public engine::Component {
public:
    /// The first notifier that was created and not destroyed.
    static engine::Ref<DataAssetsBehaviourNotifier> Instance();

    std::vector<engine::Ref<DataAssetNotifiable>> _dataAssets;
    bool _resetValuesOnAwake = false;

    static void Describe(engine::Type<DataAssetsBehaviourNotifier>& type);

protected:
    void Created() override;
    void Started() override { Notify(&DataAssetNotifiable::OnStart); }
    void Quitting() override { Notify(&DataAssetNotifiable::OnApplicationQuitting); }

private:
    void Notify(void (DataAssetNotifiable::*moment)());
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
