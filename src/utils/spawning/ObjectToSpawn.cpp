/*
 * Registers the fields of a spawn entry and of its place restrictions, with the ranges their
 * values may take. The entry only holds data: Spawner reads it on each try and picks the fields
 * that matter from PositionType, UsePooling and the other switches.
 */
#include "utils/spawning/ObjectToSpawn.h"

#include "engine/content/ReferenceKind.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LoadBudget.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

void ObjectToSpawn::Restriction::Describe(Type<Restriction>& type) {
    type.Field("RestrictionType", &Restriction::RestrictionType);
    type.Field("Raycaster", &Restriction::Raycaster);
    type.Field("ColliderChecker", &Restriction::ColliderChecker);
}

void ObjectToSpawn::Describe(Type<ObjectToSpawn>& type) {
    type.Field("ObjectName", &ObjectToSpawn::ObjectName);
    type.Field("AssetReference", &ObjectToSpawn::AssetReference).Kind(CopiedPiece);
    type.Field("UsePooling", &ObjectToSpawn::UsePooling);
    type.Field("PoolObjectManager", &ObjectToSpawn::PoolObjectManager);
    // The most copies are capped by what the world may hold. Spawner still counts a pool of size 0
    // as one copy when it charges it.
    type.Field("PoolSize", &ObjectToSpawn::PoolSize, {0, double(LoadBudget::MostObjects)});
    type.Field("PoolParent", &ObjectToSpawn::PoolParent);
    // Tries, each of which may make a copy.
    type.Field("SpawnCount", &ObjectToSpawn::SpawnCount, {0, double(LoadBudget::MostObjects)});
    type.Field("SpawnProbability", &ObjectToSpawn::SpawnProbability, ranges::Shares);
    type.Field("PositionType", &ObjectToSpawn::PositionType);
    type.Field("ParentToSpawnPoint", &ObjectToSpawn::ParentToSpawnPoint);
    type.Field("SpawnTransform", &ObjectToSpawn::SpawnTransform);
    type.Field("RandomSpawnTransforms", &ObjectToSpawn::RandomSpawnTransforms);
    type.Field("Position", &ObjectToSpawn::Position, ranges::Positions);
    type.Field("Volume", &ObjectToSpawn::Volume);
    // Spawner adds this after a place has been checked, so restrictions cast from the place
    // without the offset.
    type.Field("PositionOffset", &ObjectToSpawn::PositionOffset, ranges::Offsets);
    type.Field("TakeTransformRotation", &ObjectToSpawn::TakeTransformRotation);
    // The three axis switches matter only with TakeTransformRotation. With RotateByY alone, a
    // transform turned by (10, 20, 30) gives (0, 20, 0).
    type.Field("RotateByX", &ObjectToSpawn::RotateByX);
    type.Field("RotateByY", &ObjectToSpawn::RotateByY);
    type.Field("RotateByZ", &ObjectToSpawn::RotateByZ);
    type.Field("Rotation", &ObjectToSpawn::Rotation, ranges::Angles);
    type.Field("RotationOffset", &ObjectToSpawn::RotationOffset, ranges::Angles);
    type.Field("ChangeScale", &ObjectToSpawn::ChangeScale);
    type.Field("TakeTransformScale", &ObjectToSpawn::TakeTransformScale);
    type.Field("Scale", &ObjectToSpawn::Scale, ranges::Scales);
    type.Field("CheckSpawnPlace", &ObjectToSpawn::CheckSpawnPlace);
    // Read only while CheckSpawnPlace is on; an empty list then allows the place.
    type.Field("Restrictions", &ObjectToSpawn::Restrictions);
    type.Field("DestroyOnSpawnerDestroy", &ObjectToSpawn::DestroyOnSpawnerDestroy);
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
