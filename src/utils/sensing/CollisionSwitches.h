#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Lets pairs of colliders pass through each other, or meet again.
class ColliderIgnore : public engine::Component {
public:
    struct CollidersPair {
        engine::Ref<engine::Collider> Collider1;
        engine::Ref<engine::Collider> Collider2;

        static void Describe(engine::Type<CollidersPair>& type);
    };

    void SwitchCollisionIgnorance(bool ignore);

    static void Describe(engine::Type<ColliderIgnore>& type);

protected:
    void Started() override;

private:
    bool _ignoreOnStart = false;
    std::vector<CollidersPair> _collidersPairs;
};

/// Puts scene objects on a layer.
class LayerSwitcher : public engine::Component {
public:
    /// Written in content by name or number.
    struct Layer {
        int Number = 0;
    };

    void SwitchLayer();
    void SwitchLayer(int layer);

    static void Describe(engine::Type<LayerSwitcher>& type);

protected:
    void Started() override;

private:
    bool _switchOnStart = false;
    Layer _switchToLayer;
    std::vector<engine::Ref<engine::SceneObject>> _sceneObjectsToSwitch;
    bool _switchAllChildrenSceneObjects = false;  ///< its own object and the inactive ones too
};

/// Switches whether the rigid body of its object collides at all.
class RigidbodyCollisionDetectionSwitcher : public engine::Component {
public:
    void SwitchCollisionDetection(bool enable);

    static void Describe(engine::Type<RigidbodyCollisionDetectionSwitcher>& type);

protected:
    void Started() override;

private:
    bool _switchOnStart = false;
    bool _detectCollisions = true;
    engine::Ref<engine::RigidBody> _rigidbody;  ///< serves until the start, which takes the object's own
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils

namespace engine {
ENGINE_PLAIN_CODEC(helpful::LayerSwitcher::Layer);
}
