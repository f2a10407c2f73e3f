#pragma once

#include "utils/sensing/ColliderChecker.h"
#include "utils/sensing/Raycaster.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// What the trigger and the collision relay share: the filter, and the count of the targets inside.
class EnterExitEvents : public engine::Component {
public:
    Utils::ColliderChecker& ColliderChecker() { return _colliderChecker; }

    static void Describe(engine::Type<EnterExitEvents>& type);

protected:
    // These count the collider in or out, and say whether that is to be announced.
    bool Enter(engine::Collider& other);
    bool Exit(engine::Collider& other);

private:
    /// A collider from one moment until it is next switched off or destroyed.
    struct Presence {
        engine::Ref<engine::Collider> Collider;
        int EnableCount = 0;

        bool Lasts() const;
    };

    struct Target {
        Presence Visitor;
        std::vector<Presence> Own;  ///< the colliders that it may have come in through
    };

    std::vector<Presence> OwnColliders() const;
    /// A contact ends without an exit when either side is destroyed or switched off.
    void ForgetVanished();

    Utils::ColliderChecker _colliderChecker;
    bool _checkIfCanCastToCollider = false;  ///< the raycaster, as it is aimed, must hit the entering collider first
    Raycaster _raycaster;
    bool _invokeOnlyOnFirstTargetEnter = false;
    bool _invokeWhenAllTargetsExited = false;

    std::vector<Target> _targetsEntered;  ///< once for each own collider that it touches
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
