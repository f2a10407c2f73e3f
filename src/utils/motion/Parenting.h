#pragma once

#include "engine/Core.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Moves objects to the top level, where they stay put.
class Unparenter : public engine::Component {
public:
    bool UnparentOnAwake() const { return _unparentOnAwake; }
    void SetUnparentOnAwake(bool unparent) { _unparentOnAwake = unparent; }

    void Unparent() { Unparent(&GetTransform()); }
    void Unparent(engine::Ref<engine::Transform> transformToUnparent) { transformToUnparent->SetParent(nullptr); }

    static void Describe(engine::Type<Unparenter>& type);

protected:
    void Created() override;

private:
    bool _unparentOnAwake = false;
};

/// Moves its object to the middle of its children, or of its first mesh, without moving them.
class CenterParent : public engine::Component {
public:
    void CenterParentToTarget();
    void CenterParentToMesh();
    void CenterParentToChild();

    static void Describe(engine::Type<CenterParent>& type);

private:
    void MoveWithout(const std::vector<engine::Ref<engine::Transform>>& staying, engine::Vector3 position);

    bool _toMeshCenter = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
