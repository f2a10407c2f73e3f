#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/mesh/MeshData.h"

namespace engine {

class SceneObject;
class Transform;
struct ReferenceKind;

/// Templates for a generated collider: each carries the MeshCollider that takes the triangles, with the friction and
/// the wall that they collide with, so that a template made for something else is never copied into the road.
extern const ReferenceKind ColliderTemplate;

/// Replaces the child that holds what a component generated with an empty one, and gives its transform.
Transform& RenewGenerated(Ref<SceneObject>& holder, std::string name, Transform& parent);

/// Adds a child that collides with the triangles. It is a copy of `kind`, if there is one, which is how the game gives
/// generated ground its layer and its components. A template of the `ColliderTemplate` kind keeps its own collider.
void AddGeneratedCollider(Transform& parent, std::string name, Ref<SceneObject> kind, MeshData triangles);

}  // namespace engine
