#pragma once

#include "engine/Core.h"

namespace Rudvane {

/// Shows, of the demo's key hints, those whose key does something now. On foot the player gets into a vehicle only
/// where one is in reach ahead; at the wheel the player gets out of a vehicle that was entered on foot, hitches or
/// lets go of a trailer only at a vehicle whose hitch has one at it or in tow, and changes the view only where the
/// vehicle's camera has more than one that suits it. A hint left empty is not touched.
class DemoKeyHints : public engine::Component {
public:
    engine::Ref<engine::SceneObject> GetInOrOut;
    engine::Ref<engine::SceneObject> Hitch;
    engine::Ref<engine::SceneObject> Camera;

    static void Describe(engine::Type<DemoKeyHints>& type);

protected:
    void Enabled() override { LateFrameStep(); }
    void LateFrameStep() override;
};

}  // namespace Rudvane
