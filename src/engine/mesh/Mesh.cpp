/*
 * Keeps a mesh's arrays, its share of the load budget, its normals and its triangle tree in step.
 * New data is checked and charged before it replaces the old, while moved vertices keep the
 * triangles and only raise the revision. Tree compares revisions to choose between rebuilding,
 * refitting and reusing. The normal bias has to be taken while the positions still match the given
 * normals, so SetVertices does that before it writes.
 */
#include "engine/mesh/Mesh.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core.h"
#include "engine/content/Content.h"
#include "engine/mesh/Primitives.h"

namespace engine {
namespace {

bool IsConsistent(const MeshData& data) {
    const size_t count = data.Positions.size();
    const auto fits = [&](const auto& list) { return list.empty() || list.size() == count; };
    return fits(data.Normals) && fits(data.Uvs) && fits(data.Colors) && fits(data.Skin) &&
           std::ranges::all_of(data.Indices, [&](uint32_t index) { return index < count; }) &&
           std::ranges::all_of(data.SubMeshes, [&](const SubMesh& part) {
               // Widened first, since a 32-bit sum could wrap round to a small number and pass.
               return size_t{part.FirstIndex} + part.IndexCount <= data.Indices.size();
           });
}

}  // namespace

void Mesh::Describe(Type<Mesh>& type) {
    type.Notation("Primitive", [](Mesh& mesh, const Node& node, Reader&) {
        std::optional<MeshData> shape = BuildPrimitive(node.AsText());
        if (!shape) node.Fail(fmt::format("there is no primitive '{}'", node.AsText()));
        mesh.SetData(std::move(*shape));
    });
}
ENGINE_REGISTER(Mesh);

Ref<Mesh> Mesh::Create(Owner owner, MeshData data, std::string name) {
    const Ref<Mesh> mesh = Content::Create<Mesh>(owner, std::move(name));
    mesh->SetData(std::move(data));
    return mesh;
}

Ref<Mesh> Mesh::Copy(Owner owner) const {
    const Ref<Mesh> copy = Create(owner, _data, AssetName());
    copy->DefaultMaterials = DefaultMaterials;
    return copy;
}

void Mesh::SetData(MeshData data) {
    if (!IsConsistent(data)) throw std::invalid_argument(fmt::format("The lists of mesh '{}' disagree", AssetName()));
    // Check and charge both come before the first change, so when either throws the mesh keeps its
    // old data.
    Charge(data);
    _data = std::move(data);
    // The bias belongs to the old normals; left in place, it would stop TakeNormalBias from taking
    // a new one.
    _normalBias.clear();
    if (_data.Normals.empty()) _data.CalculateNormals();
    if (_data.SubMeshes.empty()) _data.SubMeshes.push_back({"", 0, static_cast<uint32_t>(_data.Indices.size())});
    RecalculateBounds();
    _shapeRevision = ++_revision;
}

void Mesh::Charge(const MeshData& data) {
    const std::size_t vertices = _vertices.Count();
    const std::string_view maker = "a mesh";
    _vertices.Set(data.Positions.size(), maker);
    try {
        _triangles.Set(data.Indices.size() / 3, maker);
    } catch (const std::length_error&) {
        // The old data stays when the triangles do not fit, so the vertex share goes back to the
        // old count.
        _vertices.TrySet(vertices);
        throw;
    }
}

void Mesh::SetVertices(std::span<const Vector3> positions) {
    if (positions.size() != _data.Positions.size()) {
        throw std::invalid_argument(
            fmt::format("Mesh '{}' has {} vertices, not {}", AssetName(), _data.Positions.size(), positions.size()));
    }
    TakeNormalBias();
    std::ranges::copy(positions, _data.Positions.begin());
    ++_revision;
}

const MeshTree& Mesh::Tree() const {
    // Say SetData makes both revisions 1 and the tree is built at 1. SetVertices raises the
    // revision to 2, which calls for a refit; another SetData raises both to 3, and 2 < 3 calls
    // for a rebuild.
    if (!_tree || _treeRevision < _shapeRevision) {
        _tree = std::make_unique<MeshTree>(_data);
    } else if (_treeRevision != _revision) {
        _tree->Refit(_data);
    }
    _treeRevision = _revision;
    return *_tree;
}

void Mesh::TakeNormalBias() {
    if (!_normalBias.empty()) return;
    _normalBias = _data.Normals;
    _data.CalculateNormals();
    // After the swap the mesh has its given normals back and the bias holds the calculated ones,
    // ready to be subtracted.
    std::swap(_normalBias, _data.Normals);
    for (size_t i = 0; i < _normalBias.size(); ++i) _normalBias[i] = _data.Normals[i] - _normalBias[i];
}

void Mesh::RecalculateNormals() {
    TakeNormalBias();
    _data.CalculateNormals();
    // Where nothing has moved this gives back the given normal: given (0, 1, 0) and calculated
    // (0.6, 0.8, 0) leave a bias of (-0.6, 0.2, 0), and the sum is (0, 1, 0) again.
    for (size_t i = 0; i < _normalBias.size(); ++i) _data.Normals[i] = (_data.Normals[i] + _normalBias[i]).Normalized();
    ++_revision;
}

}  // namespace engine
