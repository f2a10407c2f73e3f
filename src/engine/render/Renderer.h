#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;
class Mesh;
class RenderQueue;

/// The base of everything that cameras draw. It shows while it is enabled.
class Renderer : public Component {
public:
    bool CastsShadow = true;
    bool ReceivesShadow = true;
    float DrawDistance = Infinity;          ///< m from the camera
    int SortingOrder = 0;                   ///< among blended things, a higher one is drawn later whatever the distance
    std::optional<Color> ColorOverride;     ///< takes the place of the colour of every material, here only
    std::optional<Color> EmissionOverride;  ///< likewise

    /// A copy of the list, one for each sub-mesh. An entry that is none is drawn plain white.
    std::vector<Ref<Material>> Materials() const;
    void SetMaterials(std::vector<Ref<Material>> materials) { _materials = std::move(materials); }
    void SetMaterial(Ref<Material> material, int index = 0);
    /// The material as every other user of it sees it; none for an index outside the list.
    virtual Ref<Material> SharedMaterial(int index = 0) const;
    /// This renderer's own copy of the material, made at first use and drawn from then on.
    Ref<Material> OwnMaterial(int index = 0);
    /// Whether any of its materials is drawn from both sides. It copies no list.
    bool HasDoubleSidedMaterial() const;

    virtual Bounds LocalBounds() const = 0;
    virtual Bounds WorldBounds() const;
    /// Whether it is enabled and its bounds lie in an enabled camera's view. This needs no window.
    bool IsSeenByCamera() const;

    /// Each mesh it draws whole, with its placement in the world, where `wanted` accepts the box in the world around
    /// it. Things that bend or change every frame (skins, particles, lines, text) have none.
    virtual void ForEachDrawnMesh(const std::function<bool(const Bounds&)>& wanted,
                                  const std::function<void(const Mesh&, const Matrix4&)>& visit) const {}

    /// Hands over what to draw. It is called only for frames that are drawn, so it must change nothing the game sees.
    virtual void Submit(RenderQueue& queue) = 0;

    static void Describe(Type<Renderer>& type);

protected:
    void Enabled() override;
    void Disabled() override;

    virtual int MaterialCount() const { return static_cast<int>(_materials.size()); }

private:
    /// Scenery rarely moves, and every camera asks for its bounds every frame.
    struct PlacedBounds {
        uint32_t PoseRevision = 0;
        Bounds Local;
        Bounds World;
    };

    std::vector<Ref<Material>> _materials;
    std::vector<Ref<Material>> _ownMaterials;
    mutable std::optional<PlacedBounds> _placedBounds;
};

}  // namespace engine
