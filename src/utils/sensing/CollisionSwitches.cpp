/*
 * Applies collision settings to scene objects: which collider pairs ignore each other, which layer
 * objects are on, and whether a rigid body detects collisions. The three components are
 * independent and follow one pattern. A switching method does the work, Describe exposes it as an
 * operation, and Started calls it when the on-start flag is set. With that flag off, Started
 * leaves these settings as they are.
 */
#include "utils/sensing/CollisionSwitches.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void ColliderIgnore::CollidersPair::Describe(Type<CollidersPair>& type) {
    type.Field("Collider1", &CollidersPair::Collider1);
    type.Field("Collider2", &CollidersPair::Collider2);
}

void ColliderIgnore::Describe(Type<ColliderIgnore>& type) {
    type.Field("_ignoreOnStart", &ColliderIgnore::_ignoreOnStart);
    type.Field("_collidersPairs", &ColliderIgnore::_collidersPairs);
    type.Operation("SwitchCollisionIgnorance", &ColliderIgnore::SwitchCollisionIgnorance);
}
ENGINE_REGISTER(ColliderIgnore);

void ColliderIgnore::SwitchCollisionIgnorance(bool ignore) {
    // Both colliders of a pair are dereferenced, so a pair must be filled in completely.
    for (const CollidersPair& pair : _collidersPairs)
        Physics::IgnoreCollision(*pair.Collider1, *pair.Collider2, ignore);
}

void ColliderIgnore::Started() {
    if (_ignoreOnStart) SwitchCollisionIgnorance(true);
}

void LayerSwitcher::Describe(Type<LayerSwitcher>& type) {
    type.Field("_switchOnStart", &LayerSwitcher::_switchOnStart);
    type.Field("_switchToLayer", &LayerSwitcher::_switchToLayer);
    type.Field("_sceneObjectsToSwitch", &LayerSwitcher::_sceneObjectsToSwitch);
    type.Field("_switchAllChildrenSceneObjects", &LayerSwitcher::_switchAllChildrenSceneObjects);
    // The two operations share a name, so Overload has to pick the method by its parameters.
    type.Operation("SwitchLayer", Overload<>(&LayerSwitcher::SwitchLayer));
    type.Operation("SwitchLayer", Overload<int>(&LayerSwitcher::SwitchLayer)).Picks("layers", [](const LayerSwitcher&) {
        return std::size_t{Layers::Count};
    });
}
ENGINE_REGISTER(LayerSwitcher);

void LayerSwitcher::SwitchLayer() {
    if (_switchAllChildrenSceneObjects) {
        for (const Ref<Transform>& child : FindAllInChildren<Transform>(Inactive::Include)) {
            child->GetSceneObject().SetLayer(_switchToLayer.Number);
        }
    }
    // The listed objects are switched whether or not the children were. One that is in both groups
    // just gets the same layer twice.
    for (const Ref<SceneObject>& object : _sceneObjectsToSwitch) object->SetLayer(_switchToLayer.Number);
}

void LayerSwitcher::SwitchLayer(int layer) {
    // The layer is kept, so a later call without an argument repeats it: with 5 in content,
    // SwitchLayer(8) and then SwitchLayer() both set 8.
    _switchToLayer = {layer};
    SwitchLayer();
}

void LayerSwitcher::Started() {
    if (_switchOnStart) SwitchLayer();
}

void RigidbodyCollisionDetectionSwitcher::Describe(Type<RigidbodyCollisionDetectionSwitcher>& type) {
    using Self = RigidbodyCollisionDetectionSwitcher;
    type.Field("_switchOnStart", &Self::_switchOnStart);
    type.Field("_detectCollisions", &Self::_detectCollisions);
    type.Field("_rigidbody", &Self::_rigidbody);
    type.Operation("SwitchCollisionDetection", &Self::SwitchCollisionDetection);
}
ENGINE_REGISTER(RigidbodyCollisionDetectionSwitcher);

void RigidbodyCollisionDetectionSwitcher::SwitchCollisionDetection(bool enable) {
    _rigidbody->SetDetectCollisions(enable);
}

void RigidbodyCollisionDetectionSwitcher::Started() {
    // This must come before the switch below, which dereferences the body. It also replaces
    // whatever content put in the field.
    _rigidbody = Find<RigidBody>();
    if (_switchOnStart) SwitchCollisionDetection(_detectCollisions);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils

void engine::Codec<helpful::LayerSwitcher::Layer>::Read(helpful::LayerSwitcher::Layer& layer, const Node& node,
                                                        Reader&) {
    // Names are resolved to a number here, while reading, so switching works with a plain int.
    layer = {Layers::Read(node)};
}
