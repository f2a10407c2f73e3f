#pragma once

#include "vehicle/damage/DamageableObject.h"

namespace Rudvane {

/// A damageable part that hits push out of place. One that has never been active stays where it is.
class MoveableDO : public DamageableObject {
public:
    /// Shifts its local position.
    virtual void MoveObject(engine::Vector3 damageVelocity);
    void RestoreObject() override;

protected:
    void Created() override;

    engine::Vector3 InitialPos;  ///< local
};

}  // namespace Rudvane
