#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// The moments of a component, for something that is not one.
class IBehaviour {
public:
    virtual ~IBehaviour() = default;

    virtual void BehaviourAwake() = 0;
    virtual void BehaviourStart() = 0;
    virtual void BehaviourPerFrame() = 0;
    virtual void BehaviourPerPhysicsStep() = 0;
};

/// A data asset that can run on the frame and physics loops through a `BehaviourProxy`.
class BehaviourDataAsset : public engine::Asset, public IBehaviour {
public:
    virtual void DataAssetAwake() {}
    void BehaviourAwake() override {}
    void BehaviourStart() override {}
    void BehaviourPerFrame() override {}
    void BehaviourPerPhysicsStep() override {}

protected:
    void Loaded() override { DataAssetAwake(); }
};

/// Relays its own moments to `Parent`, while there is one.
class BehaviourProxy : public engine::Component {
public:
    engine::Ref<IBehaviour> Parent;

    static void Describe(engine::Type<BehaviourProxy>& type);

protected:
    void Created() override { Relay(&IBehaviour::BehaviourAwake); }
    void Started() override { Relay(&IBehaviour::BehaviourStart); }
    void FrameStep() override { Relay(&IBehaviour::BehaviourPerFrame); }
    void PhysicsStep() override { Relay(&IBehaviour::BehaviourPerPhysicsStep); }

private:
    void Relay(void (IBehaviour::*moment)());
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
