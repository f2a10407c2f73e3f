#pragma once

#include <vector>

#include "game/endless/EndlessPart.h"

namespace Game::Endless {

/// Lays the endless road: a chain of random parts, each a child of the end of the one before. It grows at the front
/// whenever the vehicle passes a trigger, and gives its oldest part back to the pool.
class EndlessModManager : public engine::Component {
public:
    std::vector<engine::Ref<EndlessPart>> EndlessParts;  ///< templates
    int StartPartsCount = 5;
    int MaxActiveParts = 10;

    void SpawnInitialParts();
    void SpawnNewPart();
    /// An instance from the pool, never of the template that was drawn last if there is another.
    engine::Ref<EndlessPart> GetRandomPart();
    void RemoveOldParts();

    std::string Validate() const override;
    static void Describe(engine::Type<EndlessModManager>& type);

protected:
    void Started() override;

private:
    engine::Ref<EndlessPart> LargestPart() const;
    /// Copies of parts that the road and the pool may hold at once.
    std::size_t MostCopies() const;
    /// Tells why the road cannot go on, and leaves the run for the menu.
    void EndRun(const std::exception& refusal);

    bool _hasEnded = false;
    std::size_t _lastSpawnedPartIndex = 0;
    std::vector<engine::Ref<EndlessPart>> _spawnedParts;  ///< oldest first
};

}  // namespace Game::Endless
