/*
 * Keeps what drawn components share: their list of materials, their bounds in the world and their
 * place in the roster. A renderer is in the roster from Enabled() to Disabled(), which is how
 * sight tests find it. Materials are read through the virtual SharedMaterial() and
 * MaterialCount(), so a subclass that overrides these also changes what Materials(),
 * HasDoubleSidedMaterial() and OwnMaterial() see.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/Core.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Roster.h"

namespace engine {

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("Materials", &Renderer::_materials);
    // Reads a single material into slot 0 through SetMaterial(), leaving any further slots as they
    // are.
    type.Notation("Material", [](Renderer& renderer, const Node& node, Reader& reader) {
        Ref<Material> material;
        Codec<Ref<Material>>::Read(material, node, reader);
        renderer.SetMaterial(material);
    });
    type.Field("Color", &Renderer::ColorOverride, ranges::Shares);
    type.Field("Emission", &Renderer::EmissionOverride, ranges::Shares);
    type.Field("CastsShadow", &Renderer::CastsShadow);
    type.Field("ReceivesShadow", &Renderer::ReceivesShadow);
    type.Field("DrawDistance", &Renderer::DrawDistance, ranges::Sizes);
    type.Field("SortingOrder", &Renderer::SortingOrder);
}

std::vector<Ref<Material>> Renderer::Materials() const {
    std::vector<Ref<Material>> materials;
    for (int index = 0; index < MaterialCount(); ++index) materials.push_back(SharedMaterial(index));
    return materials;
}

bool Renderer::HasDoubleSidedMaterial() const {
    for (int index = 0; index < MaterialCount(); ++index) {
        const Ref<Material> material = SharedMaterial(index);
        if (material && material->DoubleSided) return true;
    }
    return false;
}

void Renderer::SetMaterial(Ref<Material> material, int index) {
    // Slots skipped over are left as none: index 2 on an empty list gives three entries, the first
    // two none. A negative index passes this test and makes at() throw.
    if (index >= std::ssize(_materials)) _materials.resize(index + 1);
    _materials.at(index) = material;
}

Ref<Material> Renderer::SharedMaterial(int index) const {
    return index >= 0 && index < std::ssize(_materials) ? _materials[index] : nullptr;
}

Ref<Material> Renderer::OwnMaterial(int index) {
    const Ref<Material> present = SharedMaterial(index);
    // Being in the slot is not enough, as the material there may be shared. Only one that this
    // renderer made itself is returned as it is, so repeated calls give the same copy.
    if (present && std::ranges::count(_ownMaterials, present) > 0) return present;

    // An empty slot gets a new material, so the caller always has one to change.
    const Ref<Material> own = present ? Content::Duplicate(this, *present) : Content::Create<Material>(this);
    _ownMaterials.push_back(own);
    SetMaterial(own, index);
    return own;
}

Bounds Renderer::WorldBounds() const {
    const Transform& transform = GetTransform();
    const Bounds local = LocalBounds();
    // Local bounds are compared as well as the pose, because the shape can change while the
    // transform stays still. Only the transformation of the box is saved; LocalBounds() is asked
    // on every call.
    if (!_placedBounds || _placedBounds->PoseRevision != transform.Revision() || _placedBounds->Local != local)
        _placedBounds = {transform.Revision(), local, local.Transformed(transform.LocalToWorld())};
    return _placedBounds->World;
}

bool Renderer::IsSeenByCamera() const {
    if (!IsActiveAndEnabled()) return false;
    return std::ranges::any_of(Roster<Camera>::Members(), [&](const auto& member) {
        const Camera& camera = *member.second;
        // The layer is tested first, so that bounds, which a subclass may work out at some cost,
        // are asked for only where the camera draws this layer.
        return camera.Layers.Contains(GetSceneObject().Layer()) && camera.ViewFrustum().Intersects(WorldBounds());
    });
}

void Renderer::Enabled() {
    Roster<Renderer>::Join(*this);
}

void Renderer::Disabled() {
    Roster<Renderer>::Leave(*this);
}

}  // namespace engine
