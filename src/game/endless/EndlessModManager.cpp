#include "game/endless/EndlessModManager.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/scene/ObjectPool.h"
#include "foundation/events/EventController.h"

namespace Game::Endless {

using namespace engine;
using namespace helpful;

void EndlessModManager::Describe(Type<EndlessModManager>& type) {
    type.Field("EndlessParts", &EndlessModManager::EndlessParts);
    type.Field("StartPartsCount", &EndlessModManager::StartPartsCount);
    type.Field("MaxActiveParts", &EndlessModManager::MaxActiveParts);
}
ENGINE_REGISTER(EndlessModManager);

std::string EndlessModManager::Validate() const {
    if (EndlessParts.empty() || MaxActiveParts < 1) return "the endless road needs a part, and room for one";
    if (MaxActiveParts > LoadBudget::MostRoadParts || StartPartsCount > LoadBudget::MostRoadParts)
        return fmt::format("the endless road lays at most {} parts at once", LoadBudget::MostRoadParts);
    const Ref<EndlessPart> largest = LargestPart();
    return largest ? LoadBudget::FaultOf(largest->GetSceneObject(), std::size_t(MaxActiveParts + 1), "MaxActiveParts")
                   : std::string();
}

Ref<EndlessPart> EndlessModManager::LargestPart() const {
    const auto size = [](const Ref<EndlessPart>& part) {
        return part ? LoadBudget::ObjectsIn(part->GetSceneObject()) : 0;
    };
    return EndlessParts.empty() ? nullptr : std::ranges::max(EndlessParts, {}, size);
}

void EndlessModManager::Started() {
    SpawnInitialParts();
    EventController::AddListener(DefaultEventMessage::OnCheckpointsPassed, this, &EndlessModManager::SpawnNewPart);
}

void EndlessModManager::SpawnInitialParts() {
    // However the start is laid, the road comes to hold one part more than it keeps, while it lays the next. The
    // largest part stands for each.
    if (const Ref<EndlessPart> largest = LargestPart())
        LoadBudget::Charge(largest->GetSceneObject(), std::size_t(MaxActiveParts + 1), *this, "MaxActiveParts");
    for (int count = 0; count < StartPartsCount; ++count) SpawnNewPart();
}

Ref<EndlessPart> EndlessModManager::GetRandomPart() {
    const std::size_t drawn = Service<Random>().Index(EndlessParts.size());
    _lastSpawnedPartIndex = drawn == _lastSpawnedPartIndex ? (drawn + 1) % EndlessParts.size() : drawn;
    return Service<ObjectPool>().Spawn(EndlessParts[_lastSpawnedPartIndex], &GetTransform());
}

void EndlessModManager::SpawnNewPart() {
    const Ref<EndlessPart> part = GetRandomPart();
    if (!_spawnedParts.empty()) {
        part->GetTransform().SetParent(_spawnedParts.back()->GetEndPoint(), Keep::LocalPose);
        part->GetTransform().SetLocalPose(Vector3::Zero, Quaternion::Identity);
    }
    _spawnedParts.push_back(part);
    RemoveOldParts();
}

void EndlessModManager::RemoveOldParts() {
    if (std::ssize(_spawnedParts) <= MaxActiveParts) return;
    _spawnedParts[1]->GetTransform().SetParent(nullptr);
    Service<ObjectPool>().Despawn(_spawnedParts.front());
    _spawnedParts.erase(_spawnedParts.begin());
}

}  // namespace Game::Endless
