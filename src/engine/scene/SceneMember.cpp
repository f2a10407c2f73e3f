/*
 * Passes destruction on to the World, tells whether a member is doomed, and runs the component
 * searches behind the Find templates. Being doomed is marked only on the member itself, so
 * IsDoomed climbs the parents to learn the rest.
 */
#include "engine/scene/SceneMember.h"

#include "engine/core/Service.h"
#include "engine/scene/World.h"

namespace engine {

void SceneMember::Destroy() {
    Service<World>().Doom(*this);
}

bool SceneMember::IsDoomed() const {
    if (_doomed) return true;
    // The climb starts at the member's own transform, so a component also counts as doomed when
    // its object is.
    for (const Transform* above = _transform; above; above = above->Parent().Get()) {
        if (above->GetSceneObject()._doomed) return true;
    }
    return false;
}

void detail::Search::Run(bool (*visit)(Component& component, void* context), void* context) const {
    // A search that starts inside something doomed still sees its fellows: their last hooks need each other.
    const auto visitObject = [&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (!component->_doomed && visit(*component, context)) return true;
        }
        return false;
    };
    const auto visitTrees = [&](const auto& self, std::span<Transform* const> tops) -> bool {
        for (const Transform* top : tops) {
            const SceneObject& object = top->GetSceneObject();
            // Skipping an object leaves out its whole subtree, so an active child of an inactive
            // object is not found either.
            if (object._doomed || (InactiveObjects == Inactive::Skip && !object.IsActiveSelf())) continue;
            if (visitObject(object) || self(self, top->ChildrenView())) return true;
        }
        return false;
    };

    switch (Where) {
        case Scope::Self: visitObject(*From); break;
        case Scope::Parents:
            for (const Transform* above = &From->GetTransform(); above; above = above->Parent().Get()) {
                if (visitObject(above->GetSceneObject())) break;
            }
            break;
        case Scope::Children:
            // The starting object is visited without the doomed and inactive tests, which apply
            // only from its children down.
            if (!visitObject(*From)) visitTrees(visitTrees, From->GetTransform().ChildrenView());
            break;
        case Scope::World: visitTrees(visitTrees, Service<World>().Roots()); break;
    }
}

}  // namespace engine
