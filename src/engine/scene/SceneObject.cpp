/*
 * Creates, copies, finds and switches scene objects, leaving the hierarchy and the component hooks
 * to the World. Create and Instantiate both build the object first and hand it to World::Place
 * last. Add follows the same order for one component: make it, set it up, then refresh it. Lookups
 * by name and tag walk the active objects of the scene.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/core/Service.h"
#include "engine/scene/LoadBudget.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Every object has one transform, so searching for transforms gives each active object once. The
// getter to compare is passed in, which lets name and tag share the walk. The whole list is built
// even when the caller wants only the first match.
std::vector<Ref<SceneObject>> ActiveObjectsWith(const std::string& (SceneObject::*text)() const,
                                                std::string_view wanted) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<Transform>& transform : FindAllInScene<Transform>()) {
        SceneObject& object = transform->GetSceneObject();
        if ((object.*text)() == wanted) found.emplace_back(&object);
    }
    return found;
}

Ref<SceneObject> FirstOf(const std::vector<Ref<SceneObject>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Property("Name", &SceneObject::Name, &SceneObject::SetName);
    type.Property("Active", &SceneObject::IsActiveSelf, &SceneObject::SetActive);
    type.Operation("SetActive", &SceneObject::SetActive);
    type.Operation("Destroy", &SceneObject::Destroy);
}
ENGINE_REGISTER(SceneObject);

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    World& world = Service<World>();
    SceneObject& object = world.NewObject(std::move(name), parent.Get());
    world.Place(object);
    return &object;
}

Ref<SceneObject> SceneObject::FindByName(std::string_view name) {
    return FirstOf(ActiveObjectsWith(&SceneObject::Name, name));
}

Ref<SceneObject> SceneObject::FindByTag(std::string_view tag) {
    return FirstOf(FindAllByTag(tag));
}

std::vector<Ref<SceneObject>> SceneObject::FindAllByTag(std::string_view tag) {
    return ActiveObjectsWith(&SceneObject::Tag, tag);
}

void SceneObject::SetLayer(int layer) {
    // The check comes before the exchange, so a refused layer leaves the old one in place and
    // raises nothing.
    if (layer < 0 || layer >= Layers::Count) throw std::out_of_range(fmt::format("there is no layer {}", layer));
    if (std::exchange(_layer, layer) != layer) LayerChanged.Invoke();
}

void SceneObject::SetActive(bool active) {
    // Activity is worked out again only when the switch really flips; setting the same value twice
    // costs nothing.
    if (std::exchange(_activeSelf, active) != active) Service<World>().RefreshActivity(*this);
}

bool SceneObject::IsTemplate() const {
    // The flag is kept on top-level objects only, so an object deep in a template has to ask its
    // root.
    return !GetTransform().Root().GetSceneObject()._inScene;
}

void SceneObject::KeepAcrossLoads() {
    // IsKeptAcrossLoads reads the flag from the root, so it would have no effect on an object that
    // stayed below a parent. Everything below this object is kept with it.
    GetTransform().SetParent(nullptr);
    _kept = true;
}

bool SceneObject::IsKeptAcrossLoads() const {
    return GetTransform().Root().GetSceneObject()._kept;
}

Component& SceneObject::Add(const TypeInfo& type, const std::function<void(Component&)>& setUp) {
    World& world = Service<World>();
    Component& component = world.NewComponent(*this, type);
    // Fields must be set before the refresh, which is where the component's first hooks may run.
    if (setUp) setUp(component);
    world.RefreshComponent(component);
    return component;
}

Component& SceneObject::AddCopyOf(const Component& original) {
    return Add(original.GetType(), [&original](Component& copy) {
        // Casting to void pointers gives the address of the complete object, whatever base the
        // reference was taken through.
        original.GetType().CopyFields(dynamic_cast<void*>(&copy), dynamic_cast<const void*>(&original), Remap());
    });
}

SceneMember& detail::Instantiate(const SceneMember& original, const Placement& placement) {
    // Also what no count asked for, such as copies made one by one on every event, stays within what the world holds.
    LoadBudget::Charge(original.GetSceneObject());
    World& world = Service<World>();
    Remap remap;
    SceneObject& copy = world.Copy(original.GetSceneObject(), placement.Parent.Get(), remap);
    // The world pose is set after the copy has its parent and before Place, so that hooks see the
    // final pose.
    if (placement.Position) copy.GetTransform().SetPose(*placement.Position, *placement.Rotation);
    world.Place(copy);
    // The copy filled the remap with pairs of original and copy. Looking up the member that was
    // passed in gives back the same kind: an object for an object, a component for a component.
    return static_cast<SceneMember&>(*remap(const_cast<SceneMember*>(&original)));
}

void Destroy(Ref<SceneMember> target, float delay) {
    if (!target) return;
    // A delay of zero or less dooms the target at once.
    if (delay > 0) {
        CallAfter(delay, {target.Get(), &SceneMember::Destroy});
    } else {
        target->Destroy();
    }
}

}  // namespace engine
