/*
 * Fans the created, started and quitting moments of one component out to a list of data assets.
 * The first instance claims a slot held by a service; later ones find it taken, destroy themselves
 * and pass nothing on.
 */
#include "foundation/data_assets/DataAssetsBehaviourNotifier.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

void DataAssetsBehaviourNotifier::Describe(engine::Type<DataAssetsBehaviourNotifier>& type) {
    type.Field("_dataAssets", &DataAssetsBehaviourNotifier::_dataAssets);
    type.Field("_resetValuesOnAwake", &DataAssetsBehaviourNotifier::_resetValuesOnAwake);
    type.ExecutionOrder(-200);
}
ENGINE_REGISTER(DataAssetsBehaviourNotifier);

namespace {

struct FirstNotifier {
    engine::Ref<DataAssetsBehaviourNotifier> Notifier;
};

}  // namespace

engine::Ref<DataAssetsBehaviourNotifier> DataAssetsBehaviourNotifier::Instance() {
    return engine::Service<FirstNotifier>().Notifier;
}

void DataAssetsBehaviourNotifier::Created() {
    engine::Ref<DataAssetsBehaviourNotifier>& first = engine::Service<FirstNotifier>().Notifier;
    // Leaves before the slot, the scene object or the assets are touched, so a spare copy cannot
    // reset values a second time.
    if (first) return Destroy();
    first = this;
    GetSceneObject().KeepAcrossLoads();
    for (const auto& asset : _dataAssets) {
        // The reset comes first, so that it cannot wipe what `OnAwake` sets up.
        if (_resetValuesOnAwake) asset->OnResetValues();
        asset->OnAwake();
    }
}

void DataAssetsBehaviourNotifier::Notify(void (DataAssetNotifiable::*moment)()) {
    // A spare copy still gets its hooks until the end of its first frame.
    if (Instance() != this) return;
    for (const auto& asset : _dataAssets) (*asset.*moment)();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
