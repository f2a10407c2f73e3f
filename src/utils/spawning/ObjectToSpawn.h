#pragma once

#include "utils/pooling/PoolObjectManager.h"
#include "utils/sensing/ColliderChecker.h"
#include "utils/sensing/Raycaster.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// One entry of a `Spawner`: what to make, how often and where.
class ObjectToSpawn {
public:
    ENGINE_NESTED_ENUM(PositionTypes, Transform, RandomTransforms, PositionRotation, ColliderVolume);

    /// A cast from a candidate place, whose hits forbid or permit it.
    struct Restriction {
        ENGINE_NESTED_ENUM(RestrictionTypes, DontCreateIf, OnlyCreateIf);

        RestrictionTypes RestrictionType = RestrictionTypes::DontCreateIf;
        Utils::Raycaster Raycaster;
        Utils::ColliderChecker ColliderChecker;

        Restriction Clone() const { return *this; }

        static void Describe(engine::Type<Restriction>& type);
    };

    std::string ObjectName;  ///< a label for the author
    AssetReferenceHelpers::FastAssetReferenceSceneObject AssetReference;

    bool UsePooling = false;
    engine::Ref<Utils::PoolObjectManager> PoolObjectManager;
    IntValue PoolSize;
    engine::Ref<engine::Transform> PoolParent;

    IntValue SpawnCount = 1;     ///< tries in each pass
    float SpawnProbability = 1;  ///< of each try

    PositionTypes PositionType = PositionTypes::Transform;
    bool ParentToSpawnPoint = false;  ///< has no effect on a place that is not a transform
    engine::Ref<engine::Transform> SpawnTransform;
    std::vector<engine::Ref<engine::Transform>> RandomSpawnTransforms;
    Vector3Value Position;
    engine::Ref<engine::Collider> Volume;
    Vector3Value PositionOffset;  ///< world axes

    bool TakeTransformRotation = false;  ///< on the axes chosen below
    bool RotateByX = false;
    bool RotateByY = false;
    bool RotateByZ = false;
    Vector3Value Rotation;        ///< degrees, for a place that is not a transform
    Vector3Value RotationOffset;  ///< degrees

    bool ChangeScale = false;
    bool TakeTransformScale = false;
    Vector3Value Scale = engine::Vector3::One;

    bool CheckSpawnPlace = false;
    std::vector<Restriction> Restrictions;  ///< all must allow the place
    bool DestroyOnSpawnerDestroy = false;

    ObjectToSpawn Clone() const { return *this; }

    static void Describe(engine::Type<ObjectToSpawn>& type);
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
