#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/mesh/MeshData.h"

namespace engine {

class SceneObject;
class Transform;

/// Replaces the child that holds what a component generated with an empty one, and gives its transform.
Transform& RenewGenerated(Ref<SceneObject>& holder, std::string name, Transform& parent);

/// Adds a child that collides with the triangles. It is a copy of `kind`, if there is one, which is how the game gives
/// generated ground its layer and its components.
void AddGeneratedCollider(Transform& parent, std::string name, Ref<SceneObject> kind, MeshData triangles);

}  // namespace engine
