#pragma once

#include "engine/Core.h"

namespace Game::Endless {

/// One stretch of the endless road. Its own origin is its start.
class EndlessPart : public engine::Component {
public:
    engine::Ref<engine::Transform> StartPoint;
    engine::Ref<engine::Transform> EndPoint;  ///< where the next part is attached

    engine::Ref<engine::Transform> GetEndPoint() const { return EndPoint; }

    static void Describe(engine::Type<EndlessPart>& type);
};

/// Asks for one more part when the player's vehicle enters, once for each use of its own part.
class PartSpawnTrigger : public engine::Component {
protected:
    void Enabled() override { _isTriggered = false; }
    void TriggerEntered(engine::Collider& other) override;

private:
    bool _isTriggered = false;
};

}  // namespace Game::Endless
