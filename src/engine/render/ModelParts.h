#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Model;

/// Fits the objects below it to a model, so that one template serves every model with the same node names. An object
/// named like a node takes that node's local pose, and its empty mesh renderer or collider takes the node's mesh.
class ModelParts : public Component {
public:
    Ref<engine::Model> Model;  ///< needed: the parts are the object's body and its collision shapes

    /// Refuses a model without a mesh for each child that waits for one: a model made for something else, whose parts
    /// would stay unseen or without their shape.
    std::string Validate() const override;
    static void Describe(Type<ModelParts>& type);

protected:
    void Created() override;
};

}  // namespace engine
