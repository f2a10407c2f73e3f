#pragma once

#include "engine/Core.h"

namespace Rudvane {

/// Sets the centre of mass of a body that is not a vehicle.
class SetCOMRB : public engine::Component {
public:
    engine::Vector3 ComPos;  ///< local

    void DrawGizmos() const;

    static void Describe(engine::Type<SetCOMRB>& type);

protected:
    void Started() override;
};

}  // namespace Rudvane
