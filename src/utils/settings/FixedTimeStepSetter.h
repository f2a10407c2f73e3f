#pragma once

#include "engine/Core.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Sets the length of the physics step, also the one that slow motion returns to.
class FixedTimeStepSetter : public engine::Component {
public:
    bool _setOnAwake = true;
    float _fixedTimeStep = 0.02f;  ///< s

    void SetFixedTimeStep(float fixedTimeStep);

    static void Describe(engine::Type<FixedTimeStepSetter>& type);

protected:
    void Created() override;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
