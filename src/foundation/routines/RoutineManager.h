#pragma once

#include "engine/scene/Component.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// The one host of `RoutineController`'s routines, kept across scene loads. A second one removes itself.
class RoutineManager : public engine::Component {
public:
    /// Alive until the host goes or `StopHostedRoutines` is called.
    engine::Owner HostedRoutines() const { return _hosted; }
    void StopHostedRoutines() { _hosted.Renew(); }

protected:
    void Created() override;
    void Destroyed() override { StopHostedRoutines(); }

private:
    engine::Lifeline _hosted;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
