/*
 * Makes copies of templates from a list of entries, either taken from pools or instantiated.
 * InitializationRoutine fills the pools first and may then run a pass; Spawn runs one pass, in
 * which TrySpawn draws the chance, finds a place and hands over to the pooled or the instantiating
 * path. Both paths end in Announce, which lists copies that must die with the spawner and raises
 * the event. Before pools or a pass begin, their largest possible object count is checked against
 * LoadBudget, and a count too large throws std::length_error.
 */
#include "utils/spawning/Spawner.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LoadBudget.h"
#include "foundation/lifetime/Release.h"
#include "utils/helpers/NearestHelpers.h"
#include "utils/helpers/ObjectHelpers.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void Spawner::Describe(Type<Spawner>& type) {
    type.Field("_spawnOnStart", &Spawner::_spawnOnStart);
    type.Field("LimitSpawnCount", &Spawner::LimitSpawnCount);
    type.Field("MaxSpawnCount", &Spawner::MaxSpawnCount, ValueRange{0, LoadBudget::MostObjects});
    type.Field("_objectsToSpawn", &Spawner::_objectsToSpawn);
    type.Field("OnObjectSpawned", &Spawner::OnObjectSpawned);
    type.Operation("Spawn", &Spawner::Spawn);
}
ENGINE_REGISTER(Spawner);

Routine Spawner::InitializationRoutine() {
    // Charges all pools together, so that a refusal comes before the first of them is filled.
    ChargePools();
    for (std::size_t index = 0; index < _objectsToSpawn.size(); ++index) {
        const ObjectToSpawn& entry = _objectsToSpawn[index];
        if (!entry.UsePooling) continue;
        const Ref<PoolObjectManager> pool = entry.PoolObjectManager;
        pool->PoolTemplate = entry.AssetReference;
        pool->PoolSize.SetValue(entry.PoolSize.Value());
        pool->PoolParent = entry.PoolParent;
        co_await pool->CreatePoolRoutine();
    }
    // Waits for the loop above, because entries that use pooling take their copies from those
    // pools.
    if (_spawnOnStart) Spawn();
}

void Spawner::Destroyed() {
    for (const ObjectToSpawn& entry : _objectsToSpawn) {
        if (entry.DestroyOnSpawnerDestroy && entry.UsePooling && entry.PoolObjectManager)
            entry.PoolObjectManager->DestroyPoolObjects();
    }
    // This list holds the live copies announced with DestroyOnSpawnerDestroy, pooled ones
    // included.
    std::ranges::for_each(_sceneObjectsToDestroy, HelpersAndExtensions::Release);
}

// By index throughout, because a listener of OnObjectSpawned may replace the entries.
void Spawner::Spawn() {
    // Throws before the first try, so a refused pass leaves no copies behind. It counts the most
    // that the pass could make and ignores the spawn probabilities.
    ChargePass();
    int placed = 0;
    std::size_t asked = 0;
    for (std::size_t index = 0; index < _objectsToSpawn.size(); ++index) {
        // The index is tested again before each try because a listener may have shortened the list
        // during the last one.
        for (int tries = 0; index < _objectsToSpawn.size() && tries < _objectsToSpawn[index].SpawnCount.Value();
             ++tries) {
            if (!TrySpawn(_objectsToSpawn[index], asked)) continue;
            // Only successes count towards the limit: a missed draw or a forbidden place uses up a
            // try but no room.
            if (++placed >= MaxSpawnCount && LimitSpawnCount) return;
        }
    }
}

// The entry must be an element of _objectsToSpawn, not a copy, since its index is worked out from
// its address. True means that a pooled copy was placed or a new one was asked for, which may
// arrive later.
bool Spawner::TrySpawn(ObjectToSpawn& entry, std::size_t& asked) {
    // With a probability of 0.25, a draw of 0.3 is a miss and a draw of 0.2 goes on.
    if (Service<Random>().Value() > entry.SpawnProbability) return false;
    const std::optional<Place> place = FindPlace(entry);
    if (!place) return false;
    if (entry.UsePooling) return PlacePooled(entry, *place);
    // The counter runs through the whole pass, over all entries that do not use pooling.
    Charge(entry, asked++);

    // A template not read yet is copied later, and a refusal then names the entry that asked for it.
    const std::string field = fmt::format("_objectsToSpawn[{}]", &entry - _objectsToSpawn.data());
    const LoadBudget::Asker asker(*this, field);
    if (entry.ParentToSpawnPoint && place->SpawnTransform)
        InstantiateBelow(entry, *place);
    else
        InstantiateAt(entry, *place);
    return true;
}

namespace {

/// An entry's template, read now and let go again: a reference that held its template would make its copies at once,
/// not at the end of the frame. One that cannot be read makes nothing: its copies fail as they are asked for. A
/// template given by code and not by its path is made at once, each copy charged as it is made.
struct Read {
    AssetOperation Load;
    Ref<SceneObject> Original;

    explicit Read(const ObjectToSpawn& entry) {
        const AssetReference& reference = entry.AssetReference.Reference();
        // An unset reference leaves Original empty, and the counts then pass over the entry.
        if (!reference.IsSet()) return;
        Load = reference.Load<SceneObject>();
        Original = Load.WaitForCompletion().Result<SceneObject>();
    }
    // A copy would release the same load a second time.
    Read(const Read&) = delete;
    Read& operator=(const Read&) = delete;
    ~Read() { Load.Release(); }
};

/// The entries' templates as a pass or the pools ask for them, each read once and held until the count is done.
class Reads {
public:
    // Keeps a reference to the entries, so they must outlive this object and must not change in
    // number while it is used.
    explicit Reads(const std::vector<ObjectToSpawn>& entries) : _entries(entries), _reads(entries.size()) {}

    const SceneObject* operator()(std::size_t index) {
        // A null pointer means not asked for yet. A template that could not be read still leaves a
        // Read here, so it is not tried again.
        if (!_reads[index]) _reads[index] = std::make_unique<Read>(_entries[index]);
        return _reads[index]->Original.Get();
    }

private:
    const std::vector<ObjectToSpawn>& _entries;
    std::vector<std::unique_ptr<Read>> _reads;
};

}  // namespace

// Returns the first fault found, pools before the pass, or an empty string if there is none.
std::string Spawner::Validate() const {
    // As the file loads the world holds none of what the spawner makes, and a template still loading further up is
    // charged in play.
    const TemplateOf named = [this](std::size_t index) {
        return LoadBudget::TemplateNamedBy(_objectsToSpawn[index].AssetReference.Reference());
    };
    if (std::string fault = PoolsFault(0, named, ""); !fault.empty()) return fault;
    return PassFault(0, named, "");
}

void Spawner::ChargePools() const {
    Reads reads(_objectsToSpawn);
    // The reader goes in by std::ref because it holds unique pointers and cannot be copied. The
    // templates are released when it leaves scope, also when Refuse throws.
    Refuse(PoolsFault(LoadBudget::ObjectsInWorld(), std::ref(reads), "Spawner."));
}

void Spawner::ChargePass() const {
    Reads reads(_objectsToSpawn);
    Refuse(PassFault(LoadBudget::ObjectsInWorld(), std::ref(reads), "Spawner."));
}

// Adds up the pools in order, each on top of those before it. With 100 objects held, a pool of 10
// copies of a 5-object template raises the count to 150 for the next entry.
std::string Spawner::PoolsFault(std::size_t held, const TemplateOf& templateOf, std::string_view prefix) const {
    for (std::size_t index = 0; index < _objectsToSpawn.size(); ++index) {
        const ObjectToSpawn& entry = _objectsToSpawn[index];
        if (!entry.UsePooling || !entry.PoolObjectManager) continue;
        // A pool size of 0 is charged as one copy.
        const std::size_t copies = std::max(PoolObjectManager::MostOf(entry.PoolSize), std::size_t(1));
        const SceneObject* original = templateOf(index);
        if (!original) continue;
        const std::string count = fmt::format("{}_objectsToSpawn[{}].PoolSize", prefix, index);
        if (std::string fault = LoadBudget::FaultOf(*original, copies, count, held); !fault.empty()) return fault;
        held += copies * LoadBudget::ObjectsIn(*original);
    }
    return "";
}

// Gathers the entries that ask for copies, shares out the spawn limit among them if there is one,
// then adds them up as PoolsFault does. Unlike there, the order of the sum can differ from that of
// the entries, so each record keeps its index for the message.
std::string Spawner::PassFault(std::size_t held, const TemplateOf& templateOf, std::string_view prefix) const {
    struct Counted {
        std::size_t Index;
        std::size_t Asked;
        std::size_t Copies;
        const SceneObject* Original;
        std::size_t Objects;
    };
    std::vector<Counted> counted;
    for (std::size_t index = 0; index < _objectsToSpawn.size(); ++index) {
        const ObjectToSpawn& entry = _objectsToSpawn[index];
        // Pooled copies are charged with their pools, not with the pass.
        if (entry.UsePooling) continue;
        const std::size_t copies = PoolObjectManager::MostOf(entry.SpawnCount);
        if (copies == 0) continue;
        const SceneObject* original = templateOf(index);
        // A template that is not available counts as 0 objects, which puts it behind the larger
        // ones in the sort below.
        counted.push_back({index, copies, copies, original, original ? LoadBudget::ObjectsIn(*original) : 0});
    }
    // A pass that places no more than its limit makes the most when the largest templates take all of it.
    if (LimitSpawnCount) {
        // With a limit of 5, 4 copies of a 2-object template and 3 of a 10-object one, the larger
        // takes 3 and the smaller the 2 left: 34 objects. The sort is stable, so equal sizes keep
        // the order of the entries.
        std::ranges::stable_sort(counted, std::greater{}, &Counted::Objects);
        std::size_t room = std::size_t(std::max(MaxSpawnCount, 0));
        // Each share is cut to the room left before it is subtracted, so the unsigned room cannot
        // wrap below 0.
        for (Counted& each : counted) room -= each.Copies = std::min(each.Copies, room);
    }
    for (const Counted& each : counted) {
        if (!each.Original || each.Copies == 0) continue;
        // The refusal names what was written: the limit that cut the count down, or a count of more than the one copy
        // that an entry makes when it gives none.
        const std::string count = each.Copies < each.Asked ? fmt::format("{}MaxSpawnCount", prefix)
                                  : each.Asked > 1 ? fmt::format("{}_objectsToSpawn[{}].SpawnCount", prefix, each.Index)
                                                   : fmt::format("{}_objectsToSpawn[{}]", prefix, each.Index);
        if (std::string fault = LoadBudget::FaultOf(*each.Original, each.Copies, count, held); !fault.empty())
            return fault;
        held += each.Copies * each.Objects;
    }
    return "";
}

// An empty fault means that the count fits. DeclaredAt may give null, and the message then says
// that the spawner was made by code.
void Spawner::Refuse(const std::string& fault) const {
    if (fault.empty()) return;
    const std::string* declared = DeclaredAt();
    throw std::length_error(fmt::format("{}: {}", declared ? *declared : "(made by code)", fault));
}

/// A template that is not read yet is copied at the end of the frame, where each copy is charged as it is made; until
/// then a pass could ask for any number. So each copy that it asks for counts as at least one object.
void Spawner::Charge(const ObjectToSpawn& entry, std::size_t asked) const {
    const std::size_t held = LoadBudget::ObjectsInWorld();
    // Testing held first keeps the subtraction from wrapping. If the world could hold 1000 and
    // held 990, the copy with asked at 9 would pass and the one at 10 would throw.
    if (held < LoadBudget::MostObjects && asked < LoadBudget::MostObjects - held) return;
    const std::string* declared = DeclaredAt();
    throw std::length_error(
        fmt::format("{}: Spawner._objectsToSpawn: a pass that has asked for {} copies would take "
                    "the world past the {} objects it can hold with a copy of '{}'; it holds {}",
                    declared ? *declared : "(made by code)", asked, LoadBudget::MostObjects,
                    entry.AssetReference.Reference().Path(), held));
}

// Gives the first place that the restrictions allow, or nothing, which makes the try fail.
std::optional<Spawner::Place> Spawner::FindPlace(ObjectToSpawn& entry) const {
    const auto ifAllowed = [&](const Place& place) -> std::optional<Place> {
        const auto allows = [&](auto& restriction) { return CanSpawn(place.Position, restriction); };
        if (entry.CheckSpawnPlace && !std::ranges::all_of(entry.Restrictions, allows)) return std::nullopt;
        return place;
    };
    // The last member stays empty, so ParentToSpawnPoint finds no transform to use for such a
    // place.
    const auto atPoint = [&](Vector3 point) { return Place{point, entry.Rotation.Value(), entry.Scale.Value(), {}}; };

    switch (entry.PositionType) {
        case ObjectToSpawn::PositionTypes::Transform: return ifAllowed(PlaceAt(entry, entry.SpawnTransform));
        case ObjectToSpawn::PositionTypes::PositionRotation: return ifAllowed(atPoint(entry.Position.Value()));
        case ObjectToSpawn::PositionTypes::RandomTransforms:
            // An empty list gives a default place, which is not put to the restrictions.
            if (entry.RandomSpawnTransforms.empty()) return Place{};
            for (const Ref<Transform>& candidate : HelpersAndExtensions::Randomize(entry.RandomSpawnTransforms))
                if (const auto place = ifAllowed(PlaceAt(entry, candidate))) return place;
            break;
        case ObjectToSpawn::PositionTypes::ColliderVolume:
            // Each attempt samples afresh. PointInside has the same cap for its own loop, so a cap
            // of 10 would mean at most 100 samples.
            for (int attempt = 0; attempt < _maxIterationsCount; ++attempt)
                if (const auto place = ifAllowed(atPoint(PointInside(*entry.Volume)))) return place;
            break;
    }
    return std::nullopt;
}

// The transform must be set, as it is read at once. Its angles are kept only on the chosen axes,
// and without TakeTransformRotation all three are 0.
Spawner::Place Spawner::PlaceAt(const ObjectToSpawn& entry, Ref<Transform> spawnTransform) {
    const Vector3 angles = entry.TakeTransformRotation ? spawnTransform->EulerAngles() : Vector3::Zero;
    return {spawnTransform->Position(),
            {entry.RotateByX ? angles.x : 0, entry.RotateByY ? angles.y : 0, entry.RotateByZ ? angles.z : 0},
            entry.TakeTransformScale ? spawnTransform->WorldScale() : entry.Scale.Value(),
            spawnTransform};
}

// Draws points in the bounding box until one lies inside the collider. A sphere fills about 52% of
// its box, so nearly half the draws miss. If all of them miss, the last point is returned, which
// is in the box but not in the collider.
Vector3 Spawner::PointInside(const Collider& volume) {
    const Bounds bounds = volume.WorldBounds();
    Vector3 point;
    for (int sample = 0; sample < _maxIterationsCount; ++sample) {
        for (int axis = 0; axis < 3; ++axis)
            point[axis] = Service<Random>().Range(bounds.Min()[axis], bounds.Max()[axis]);
        if (HelpersAndExtensions::IsPointInsideCollider(volume, point)) break;
    }
    return point;
}

bool Spawner::CanSpawn(Vector3 point, ObjectToSpawn::Restriction& restriction) const {
    // Moves the restriction's own raycaster to the candidate, which is why the restriction is not
    // const.
    restriction.Raycaster.OriginVector().SetValue(point);
    const int count = restriction.Raycaster.Cast();
    // Reads only the first count hits, those that this cast reported, and one passing collider is
    // enough.
    const bool found =
        std::ranges::any_of(restriction.Raycaster.RaycastHits().first(count), [&](const RaycastHit& hit) {
            return hit.Collider && restriction.ColliderChecker.IsColliderPassed(*hit.Collider, &GetTransform());
        });
    // DontCreateIf allows the place when nothing was found, and OnlyCreateIf when something was.
    return found == (restriction.RestrictionType == ObjectToSpawn::Restriction::RestrictionTypes::OnlyCreateIf);
}

bool Spawner::PlacePooled(ObjectToSpawn& entry, const Place& place) {
    const Ref<SceneObject> object = entry.PoolObjectManager->Get();
    // A pool that hands out nothing makes the try fail, so it does not count towards the limit.
    if (!object) return false;

    Transform& transform = object->GetTransform();
    if (entry.ChangeScale) transform.SetLocalScale(place.Scale);
    if (entry.ParentToSpawnPoint && place.SpawnTransform) transform.SetParent(place.SpawnTransform);
    // Position and angles are set after the parent, so that the change of parent cannot shift the
    // object from its place.
    transform.SetPosition(place.Position + entry.PositionOffset.Value());
    transform.SetEulerAngles(place.Angles + entry.RotationOffset.Value());
    // Comes last because a listener may replace the entries, after which the entry may no longer
    // be used.
    Announce(object, entry.DestroyOnSpawnerDestroy);
    return true;
}

void Spawner::InstantiateBelow(ObjectToSpawn& entry, const Place& place) {
    const float parentScale = place.SpawnTransform->WorldScale().x;
    // Scale is meant in world terms, so it is divided by the parent's: 3 below a parent of 2
    // becomes a local 1.5. The parent's x stands for all axes, and a 0 there skips the division.
    const Vector3 scale = parentScale != 0 ? place.Scale / parentScale : place.Scale;
    // A child already takes on its parent's scale, so nothing is set when that scale is the one
    // wanted.
    const bool scales = entry.ChangeScale && !entry.TakeTransformScale;
    const Vector3 shift = entry.PositionOffset.Value();
    const Vector3 turn = entry.RotationOffset.Value();
    const bool diesWithSpawner = entry.DestroyOnSpawnerDestroy;

    // May run after the entry has been replaced, so the values are read beforehand and captured by
    // copy.
    const auto finish = [=, this](Ref<SceneObject> object) {
        Transform& transform = object->GetTransform();
        if (scales) transform.SetLocalScale(scale);
        // The offsets are added to the pose that the copy was given below its parent, not to the
        // position in the place.
        transform.SetPosition(transform.Position() + shift);
        transform.SetEulerAngles(transform.EulerAngles() + turn);
        Announce(object, diesWithSpawner);
    };
    entry.AssetReference.InstantiateAsync(place.SpawnTransform, {this, finish});
}

void Spawner::InstantiateAt(ObjectToSpawn& entry, const Place& place) {
    const Vector3 position = place.Position + entry.PositionOffset.Value();
    // The angles are summed per axis before the conversion, so 30 and an offset of 15 about y give
    // 45.
    const Quaternion rotation = Quaternion::FromEuler(place.Angles + entry.RotationOffset.Value());
    const bool scales = entry.ChangeScale;
    const bool diesWithSpawner = entry.DestroyOnSpawnerDestroy;

    // Captures the place by value too, since the caller's one is gone if the copy arrives later.
    const auto finish = [=, this](Ref<SceneObject> object) {
        if (scales) object->GetTransform().SetLocalScale(place.Scale);
        Announce(object, diesWithSpawner);
    };
    entry.AssetReference.InstantiateAsync(position, rotation, {this, finish});
}

void Spawner::Announce(Ref<SceneObject> object, bool diesWithSpawner) {
    if (diesWithSpawner) {
        // Drops dead copies so the list does not keep growing, and an earlier mention of this
        // object, which a pool may hand out again.
        std::erase_if(_sceneObjectsToDestroy, [&](Ref<SceneObject> listed) { return !listed || listed == object; });
        _sceneObjectsToDestroy.push_back(object);
    }
    // Raised after listing, so the copy is already on the list if a listener destroys the spawner.
    OnObjectSpawned.Invoke(object);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
