/*
 * Turns a vehicle's entry into a trigger into the message on which EndlessModManager lays the next
 * part.
 */
#include "game/endless/EndlessPart.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/events/EventController.h"
#include "game/garage/CarDataHolder.h"

namespace Game::Endless {

using namespace engine;

void EndlessPart::Describe(Type<EndlessPart>& type) {
    type.Field("StartPoint", &EndlessPart::StartPoint);
    type.Field("EndPoint", &EndlessPart::EndPoint);
}
ENGINE_REGISTER(EndlessPart);
ENGINE_REGISTER(PartSpawnTrigger);

void PartSpawnTrigger::TriggerEntered(Collider& other) {
    // A vehicle may enter with several colliders, so the flag lets one message through; colliders
    // without a body, or whose body carries no CarDataHolder, are ignored.
    if (_isTriggered || !other.Body() || !other.Body()->Find<CarManagement::CarDataHolder>()) return;
    _isTriggered = true;
    helpful::EventController::Invoke(helpful::DefaultEventMessage::OnCheckpointsPassed);
}

}  // namespace Game::Endless
