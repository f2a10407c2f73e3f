#pragma once

#include <map>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/mesh/Mesh.h"

namespace engine {

/// An imported model. As a mesh it is the whole of it; "#Name" is one node's mesh, and "#Name.material" a material.
class Model : public Mesh {
public:
    /// Where a node lies in the space of its parent.
    struct NodePose {
        Vector3 Position;
        Quaternion Rotation;
    };

    std::map<std::string, NodePose> NodePoses;  ///< by the node's name
};

}  // namespace engine
