/*
 * Takes scene objects from building through activation to destruction. A change of state first
 * spreads through a whole subtree while the touched components are collected, and hooks then run
 * over that list in execution order. Activity flows down from the roots: an object is active only
 * if it is switched on itself and what holds it is active. Destruction has two steps: `Doom` puts
 * a member on a list, and `DestroyDoomed` runs the last hooks before it frees anything. The object
 * map owns, while the root and child lists hold plain pointers that `Link` and `Unlink` keep in
 * step.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/scene/LoadBudget.h"

namespace engine {
namespace {

int OrderOf(const Ref<Component>& component) {
    return component->GetType().ExecutionOrder();
}

template <class T>
std::unique_ptr<T> CreateAs(const TypeInfo& type) {
    std::unique_ptr<Object> object = type.Create();
    // Tested while `object` still owns the instance, so the throw frees it. Only a matching type
    // reaches the `release` below.
    if (!dynamic_cast<T*>(object.get())) throw std::invalid_argument(type.Name() + " cannot be put on a scene object");
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

}  // namespace

SceneObject& World::NewObject(std::string name, Transform* parent) {
    std::unique_ptr<SceneObject> created = CreateAs<SceneObject>(TypeOf<SceneObject>());
    SceneObject& object = *created;
    _objects.emplace(object.InstanceId(), std::move(created));
    object._name = std::move(name);
    object._sceneObject = &object;

    // The transform has to be the first component: other methods skip it with `subspan(1)`.
    auto& transform = static_cast<Transform&>(NewComponent(object, TypeOf<Transform>()));
    // `NewComponent` copied the object's transform pointer while it was still null, so the
    // transform's pointer to itself is set here.
    object._transform = transform._transform = &transform;
    if (parent) Link(transform, parent);
    return object;
}

Component& World::NewComponent(SceneObject& object, const TypeInfo& type) {
    Component& component = *object._components.emplace_back(CreateAs<Component>(type));
    component._sceneObject = &object;
    component._transform = object._transform;
    return component;
}

SceneObject& World::Copy(const SceneObject& original, Transform* parent, Remap& remap) {
    // Every copy must exist before the first reference is remapped. It is linked last, since the parent may lie
    // inside the original.
    Components originals;
    // With no parent the copy's root stays unlinked, so nothing built below it counts as in the
    // scene yet.
    SceneObject& copy = CopyShape(original, nullptr, remap, originals);
    for (const Ref<Component>& component : originals) {
        component->GetType().CopyFields(dynamic_cast<void*>(remap(component.Get())),
                                        dynamic_cast<void*>(component.Get()), remap);
    }
    if (parent) Link(copy.GetTransform(), parent);
    return copy;
}

SceneObject& World::CopyShape(const SceneObject& original, Transform* parent, Remap& remap, Components& originals) {
    SceneObject& copy = NewObject(original._name, parent);
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    // Transforms are not put in `originals`, so `CopyFields` never reaches them and the local pose
    // is copied by hand.
    copy.GetTransform()._local = original.GetTransform()._local;
    remap.Add(original, copy);
    remap.Add(original.GetTransform(), copy.GetTransform());

    for (const auto& component : original.Components().subspan(1)) {
        // What is doomed gets no copy and no entry in `remap`.
        if (component->_doomed) continue;
        Component& copied = NewComponent(copy, component->GetType());
        copied._declaredAt = component->_declaredAt;
        remap.Add(*component, copied);
        originals.emplace_back(component.get());
    }
    for (const Transform* child : original.GetTransform()._children) {
        const SceneObject& object = child->GetSceneObject();
        if (!object._doomed) CopyShape(object, &copy.GetTransform(), remap, originals);
    }
    return copy;
}

void World::Discard(SceneMember& member) {
    std::vector<std::unique_ptr<Object>> graveyard;
    Retire(member, graveyard);
}

void World::Place(SceneObject& object) {
    // An object with a parent was already linked when it was built; a second link would list it
    // twice.
    if (!object.GetTransform()._parent) Link(object.GetTransform(), nullptr);
    RefreshActivity(object);
}

void World::PlaceChildren(SceneObject& holder) {
    Components affected;
    // Walks a copy of the child list, because `Unlink` erases from the real one.
    for (const Ref<Transform>& child : holder.GetTransform().Children()) {
        Unlink(*child);
        Link(*child, nullptr);
        if (child->GetSceneObject()._activeSelf) SpreadActivity(child->GetSceneObject(), true, affected);
    }
    // The holder goes before any hook runs, and one `Settle` for all children lets execution order
    // hold across them, not just within each.
    Discard(holder);
    Settle(std::move(affected));
}

void World::Link(Transform& child, Transform* parent) {
    child._parent = parent;
    // Only a top-level object carries this flag; those below find it by walking up. It must be set
    // before the calls to `IsInScene` and `SiblingsOf`, which read it.
    child.GetSceneObject()._inScene = !parent;
    if (IsInScene(child)) _objectsInScene += LoadBudget::ObjectsIn(child.GetSceneObject());
    SiblingsOf(child)->push_back(&child);
    if (parent) ++parent->_childrenRevision;
    ++child._localRevision;
    child.MarkStale();
}

void World::Unlink(Transform& child) {
    // A dying object's children are retired before it, each on its own.
    if (IsInScene(child)) _objectsInScene -= LoadBudget::ObjectsIn(child.GetSceneObject());
    // The list is looked up through the parent and the scene flag, so both are cleared only
    // afterwards.
    if (std::vector<Transform*>* siblings = SiblingsOf(child)) std::erase(*siblings, &child);
    if (child._parent) ++child._parent->_childrenRevision;
    child._parent = nullptr;
    child.GetSceneObject()._inScene = false;
    child.GetSceneObject()._kept = false;
}

bool World::IsInScene(const Transform& transform) {
    const Transform* top = &transform;
    while (top->_parent) top = top->_parent;
    return top->GetSceneObject()._inScene;
}

std::vector<Transform*>* World::SiblingsOf(const Transform& transform) {
    if (transform._parent) return &transform._parent->_children;
    return transform.GetSceneObject()._inScene ? &_roots : nullptr;
}

void World::Reparent(Transform& child, Transform* parent) {
    SceneObject& object = child.GetSceneObject();
    // Read first, since `Unlink` clears the mark. It is given back only if the object ends at the
    // top level again.
    const bool kept = object.IsKeptAcrossLoads();
    Unlink(child);
    Link(child, parent);
    object._kept = kept && !parent;

    Components moved;
    Collect(object, moved);
    // Filtered before `RefreshActivity`, so a component first created by this move does not also
    // hear `ParentChanged`.
    std::erase_if(moved, [](const Ref<Component>& component) { return !component->_created || component->_broken; });
    RefreshActivity(object);
    for (const Ref<Component>& component : moved) HookLists::Call(*component, &Component::ParentChanged);
}

void World::Collect(const SceneObject& object, Components& components) {
    for (const auto& component : object._components) components.emplace_back(component.get());
    for (const Transform* child : object.GetTransform()._children) Collect(child->GetSceneObject(), components);
}

void World::SortByExecutionOrder(Components& components) {
    // Stable, so components of equal order keep the order of collection, which puts an object's
    // own before those of its children.
    std::ranges::stable_sort(components, {}, OrderOf);
}

bool World::ShouldBeActive(const SceneObject& object) {
    const Transform* parent = object.GetTransform()._parent;
    return object._activeSelf && !object._dying && (parent ? parent->GetSceneObject()._active : object._inScene);
}

void World::RefreshActivity(SceneObject& object) {
    const bool active = ShouldBeActive(object);
    if (active == object._active) return;
    if (Transform* parent = object.GetTransform()._parent) ++parent->_childrenRevision;
    Components affected;
    SpreadActivity(object, active, affected);
    Settle(std::move(affected));
}

void World::SpreadActivity(SceneObject& object, bool active, Components& affected) {
    // Set before the children are visited, because `ShouldBeActive` reads it from their parent.
    // With A over B over C and B switched off, switching A leaves B as it was, so the walk stops
    // there and C is not touched.
    object._active = active;
    if (!active) object._activeSpan.Renew();
    for (const auto& component : object.Components().subspan(1)) affected.emplace_back(component.get());
    for (const Transform* child : object.GetTransform()._children) {
        SceneObject& below = child->GetSceneObject();
        if (ShouldBeActive(below) != below._active) SpreadActivity(below, active, affected);
    }
}

void World::RefreshComponent(Component& component) {
    Create(component);
    UpdateEnabled(component);
}

// Any hook may switch objects and components again, so each call below is decided by the state at that very moment.

void World::Settle(Components components) {
    SortByExecutionOrder(components);
    for (auto first = components.begin(); first != components.end();) {
        // Takes one run of equal order at a time. With orders 0, 0, 10 both zeros are created,
        // then both are enabled, and only then is the third created, so equals can find each other
        // created when they are enabled.
        const auto last = std::ranges::upper_bound(first, components.end(), OrderOf(*first), {}, OrderOf);
        std::for_each(first, last, [this](const Ref<Component>& component) { Create(*component); });
        std::for_each(first, last, [this](const Ref<Component>& component) { UpdateEnabled(*component); });
        first = last;
    }
}

void World::Create(Component& component) {
    if (component._created || component._finished || !component.GetSceneObject()._active) return;
    // Set before the hook, so that a hook which leads back here cannot create the component twice.
    component._created = true;
    if (!HookLists::Call(component, &Component::Created)) component._broken = true;
}

void World::UpdateEnabled(Component& component) {
    // A broken component is half made, so that it is never enabled (again); the one that broke in `Started` is
    // disabled.
    const bool live = component._created && !component._broken && !component._finished && component._enabled &&
                      component.GetSceneObject()._active;
    // Hooks run only on a change. `_live` is written before the call, so a nested switch inside
    // the hook compares with the new state.
    if (live == component._live) return;
    component._live = live;
    if (live) {
        ++component._enableCount;
        Hooks.Enqueue(component);
    }
    HookLists::Call(component, live ? &Component::Enabled : &Component::Disabled);
}

void World::Doom(SceneMember& member) {
    if (&member == member._transform) throw std::invalid_argument("a transform is destroyed only with its object");
    // The flag keeps a member from being listed twice.
    if (!std::exchange(member._doomed, true)) _doomed.emplace_back(&member);
}

// Each pass scans the whole list again, since new objects may hang below old entries; `_finished`
// lets each component through once. If two are doomed and a hook dooms a third, the second pass
// finishes the third, and the next finds nothing and ends the loop.
void World::DestroyDoomed() {
    // The hooks may doom more, or hang more objects under dying ones. Nothing is freed until they all have run.
    for (std::size_t settled = 0; settled < _doomed.size();) {
        Components finishing;
        do {
            settled = _doomed.size();
            finishing.clear();
            for (const Ref<SceneMember>& member : _doomed) {
                if (member) MarkDying(*member, finishing);
            }
            Finish(finishing);
        } while (!finishing.empty());
    }

    std::vector<std::unique_ptr<Object>> graveyard;
    for (const Ref<SceneMember>& member : std::exchange(_doomed, {})) {
        // A doomed child may already have gone with its doomed parent, so the reference is tested
        // first.
        if (member) Retire(*member, graveyard);
    }
    Service<Scheduler>().Sweep();
}

void World::MarkDying(SceneMember& member, Components& finishing) {
    SceneObject& object = member.GetSceneObject();
    if (&member != &object) {
        auto& component = static_cast<Component&>(member);
        if (!std::exchange(component._finished, true)) finishing.emplace_back(&component);
        return;
    }
    // From here on `ShouldBeActive` is false for this object, so no hook can switch it on again.
    object._dying = true;
    object._active = false;
    object._activeSpan.Renew();
    for (const auto& component : object._components) MarkDying(*component, finishing);
    for (const Transform* child : object.GetTransform()._children) MarkDying(child->GetSceneObject(), finishing);
}

void World::Finish(Components components) {
    SortByExecutionOrder(components);
    // Everything is disabled before the first `Destroyed` runs. `_finished` is already set, so
    // `UpdateEnabled` can only switch off.
    for (const Ref<Component>& component : components) UpdateEnabled(*component);
    for (const Ref<Component>& component : components) {
        // A component that was never created, such as one on an object that was never active, gets
        // no `Destroyed`.
        if (component->_created) HookLists::Call(*component, &Component::Destroyed);
    }
}

void World::Retire(SceneMember& member, std::vector<std::unique_ptr<Object>>& graveyard) {
    SceneObject& object = member.GetSceneObject();
    member.EndLife();
    if (&member != &object) {
        const auto slot = std::ranges::find(object._components, &member, &std::unique_ptr<Component>::get);
        graveyard.push_back(std::move(*slot));
        object._components.erase(slot);
        return;
    }
    // The list is emptied first, so `Unlink` of a child does not erase from the list being walked.
    // The child's parent pointer still stands, which `IsInScene` needs for the count.
    for (Transform* child : std::exchange(object.GetTransform()._children, {})) {
        Retire(child->GetSceneObject(), graveyard);
    }
    for (const auto& component : object._components) component->EndLife();
    Unlink(object.GetTransform());
    // Ownership moves to the caller's graveyard, so the memory lasts until that list is destroyed.
    graveyard.push_back(std::move(_objects.extract(object.InstanceId()).mapped()));
}

void World::DestroyAll(DestroyReason reason) {
    // What was doomed earlier is finished under the old reason, before the new one is set.
    DestroyDoomed();
    _reason = reason;
    // Destroy hooks may leave new objects behind; ones that do so without end are not chased for ever.
    constexpr int MostRounds = 8;
    for (int round = 0; round < MostRounds; ++round) {
        for (const Transform* root : _roots) {
            SceneObject& object = root->GetSceneObject();
            if (reason == DestroyReason::Quit || !object._kept) Doom(object);
        }
        // Ends early once a round finds nothing to destroy; a hook that leaves a new object every
        // time is stopped after eight rounds.
        if (_doomed.empty()) break;
        DestroyDoomed();
    }
    _reason = DestroyReason::Requested;
}

}  // namespace engine
