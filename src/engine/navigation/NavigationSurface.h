#pragma once

#include "engine/Core.h"
#include "engine/navigation/NavigationMesh.h"

namespace engine {

/// Puts the colliders at and below its object into an area other than 0.
class NavigationArea : public Component {
public:
    int Area = 0;  ///< 0 to 31

    std::string Validate() const override;
    static void Describe(Type<NavigationArea>& type);
};

/// Makes the static colliders at and below its object walkable for `Navigation`. The mesh is built when it is first
/// asked for, so a surface that nobody uses costs nothing.
class NavigationSurface : public Component {
public:
    NavigationAgent Agent;
    LayerMask Layers = LayerMask::All();

    /// The enabled surfaces, oldest first.
    static const std::vector<NavigationSurface*>& All();

    /// Has the mesh built again, after the colliders changed.
    void Rebuild() { _isBuilt = false; }
    /// None if there is nowhere to stand.
    const NavigationMesh* GetMesh();

    std::string Validate() const override;
    static void Describe(Type<NavigationSurface>& type);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    std::vector<NavigationTriangle> CollectTriangles() const;

    std::unique_ptr<NavigationMesh> _mesh;
    bool _isBuilt = false;
};

}  // namespace engine
