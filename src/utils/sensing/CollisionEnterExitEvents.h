#pragma once

#include "engine/physics/Collision.h"
#include "utils/sensing/EnterExitEvents.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Raises wired events for the collisions that begin and end with colliders that pass its filter.
class CollisionEnterExitEvents : public EnterExitEvents {
public:
    engine::WiredEvent<const engine::Collision&> OnTargetEnterEvent;
    engine::WiredEvent<engine::Ref<engine::Collider>> OnTargetColliderEnterEvent;
    engine::WiredEvent<const engine::Collision&> OnTargetExitEvent;
    engine::WiredEvent<engine::Ref<engine::Collider>> OnTargetColliderExitEvent;

    static void Describe(engine::Type<CollisionEnterExitEvents>& type);

protected:
    void CollisionEntered(const engine::Collision& collision) override;
    void CollisionExited(const engine::Collision& collision) override;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
