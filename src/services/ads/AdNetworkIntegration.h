#pragma once

#include "engine/Core.h"

/// Starts the advertising network and connects its events to the game. The connection is made once and lasts for the
/// application's life, whatever becomes of this component.
class AdNetworkIntegration : public engine::Component {
public:
    void Initialize();

protected:
    void Enabled() override;
    void PauseChanged(bool paused) override;
};
