#pragma once

#include <functional>
#include <optional>

#include "utils/spawning/ObjectToSpawn.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Makes scene objects from a list of entries, out of pools or from templates.
class Spawner : public engine::Component {
public:
    bool LimitSpawnCount = false;
    int MaxSpawnCount = 1;  ///< placements in one pass, over all entries
    engine::WiredEvent<engine::Ref<engine::SceneObject>> OnObjectSpawned;

    std::vector<ObjectToSpawn>& ObjectsToSpawn() { return _objectsToSpawn; }
    void SetObjectsToSpawn(std::vector<ObjectToSpawn> entries) { _objectsToSpawn = std::move(entries); }

    /// One pass over the entries. Pooled objects appear at once, the others when their template has loaded.
    void Spawn();
    bool CanSpawn(engine::Vector3 point, ObjectToSpawn::Restriction& restriction) const;

    static void Describe(engine::Type<Spawner>& type);
    std::string Validate() const override;

protected:
    void Started() override { StartRoutine(InitializationRoutine()); }
    void Destroyed() override;

private:
    struct Place {
        engine::Vector3 Position;
        engine::Vector3 Angles;
        engine::Vector3 Scale = engine::Vector3::One;
        engine::Ref<engine::Transform> SpawnTransform;
    };

    static constexpr int _maxIterationsCount = 1000;

    engine::Routine InitializationRoutine();
    /// Says whether an object was placed or is on its way. `asked` counts the copies of templates that this pass has
    /// asked for so far.
    bool TrySpawn(ObjectToSpawn& entry, std::size_t& asked);
    /// The template of the entry at an index, or none where it cannot be read yet, whose copies are charged as they
    /// are made.
    using TemplateOf = std::function<const engine::SceneObject*(std::size_t index)>;

    /// Refuses, before it asks for any, a pass whose entries may ask for more copies of their templates than the world
    /// can hold beside what it holds, naming the entry's count.
    void ChargePass() const;
    /// The same for the pools that the entries fill, before any is filled.
    void ChargePools() const;
    /// What refuses a pass, or the pools, beside `held` objects, naming the count as `prefix` and the field.
    std::string PassFault(std::size_t held, const TemplateOf& templateOf, std::string_view prefix) const;
    std::string PoolsFault(std::size_t held, const TemplateOf& templateOf, std::string_view prefix) const;
    /// Throws `fault`, unless it is empty, with the spawner's line.
    void Refuse(const std::string& fault) const;
    /// Refuses one more copy that would take the world past what it may hold, counting what the pass has asked for.
    void Charge(const ObjectToSpawn& entry, std::size_t asked) const;
    std::optional<Place> FindPlace(ObjectToSpawn& entry) const;
    static Place PlaceAt(const ObjectToSpawn& entry, engine::Ref<engine::Transform> spawnTransform);
    static engine::Vector3 PointInside(const engine::Collider& volume);

    bool PlacePooled(ObjectToSpawn& entry, const Place& place);
    void InstantiateBelow(ObjectToSpawn& entry, const Place& place);
    void InstantiateAt(ObjectToSpawn& entry, const Place& place);
    void Announce(engine::Ref<engine::SceneObject> object, bool diesWithSpawner);

    bool _spawnOnStart = false;
    std::vector<ObjectToSpawn> _objectsToSpawn;
    std::vector<engine::Ref<engine::SceneObject>> _sceneObjectsToDestroy;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
