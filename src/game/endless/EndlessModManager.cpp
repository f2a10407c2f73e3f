#include "game/endless/EndlessModManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectPool.h"
#include "foundation/events/EventController.h"
#include "game/levels/RunFlow.h"
#include "utils/scene_loading/SceneLoader.h"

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
    return largest ? LoadBudget::FaultOf(largest->GetSceneObject(), MostCopies(), "MaxActiveParts") : std::string();
}

std::size_t EndlessModManager::MostCopies() const {
    // The road holds one part more than it keeps while it lays the next, and the pool keeps the parts given back to it
    // resting in the world.
    return std::size_t(MaxActiveParts + 1 + ObjectPool::RestingLimit);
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
    try {
        // However the start is laid, the road and its pool come to hold that many parts; the largest stands for each.
        if (const Ref<EndlessPart> largest = LargestPart())
            LoadBudget::Charge(largest->GetSceneObject(), MostCopies(), *this, "MaxActiveParts");
    } catch (const std::length_error& refusal) {
        return EndRun(refusal);
    }
    for (int count = 0; count < StartPartsCount && !_hasEnded; ++count) SpawnNewPart();
}

Ref<EndlessPart> EndlessModManager::GetRandomPart() {
    const std::size_t drawn = Service<Random>().Index(EndlessParts.size());
    _lastSpawnedPartIndex = drawn == _lastSpawnedPartIndex ? (drawn + 1) % EndlessParts.size() : drawn;
    return Service<ObjectPool>().Spawn(EndlessParts[_lastSpawnedPartIndex], &GetTransform());
}

void EndlessModManager::SpawnNewPart() {
    if (_hasEnded) return;
    Ref<EndlessPart> part;
    try {
        part = GetRandomPart();
    } catch (const std::length_error& refusal) {
        // What else the world holds by now may leave no room for the next part, and the road would end under the
        // vehicle.
        return EndRun(refusal);
    }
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

void EndlessModManager::EndRun(const std::exception& refusal) {
    _hasEnded = true;
    const std::string* declared = DeclaredAt();
    const std::string what = refusal.what();
    // A refusal of the count names the line already; one of a single copy does not.
    if (!declared || what.starts_with(*declared))
        Log::Error("{}", what);
    else
        Log::Error("{}: the endless road has no room for its next part: {}", *declared, what);
    SceneLoader::Instance()->LoadScene(RunFlow::MenuSceneIndex);
}

}  // namespace Game::Endless
