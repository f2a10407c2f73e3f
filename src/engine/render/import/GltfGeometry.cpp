/*
 * Turns the nodes, meshes and skins of a parsed glTF model into the engine's mesh data and poses,
 * mirroring x on the way. Raw buffers are read through `Numbers`, which checks ranges and throws
 * instead of reading past the end. Primitives become small meshes that a `MeshBuilder` joins,
 * either placed by their node's chain of parents for the whole scene or merely mirrored for a
 * single named mesh. Skins are read after the joined mesh is built, going over the same primitives
 * again in the same order.
 */
#include "engine/render/import/GltfGeometry.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include "engine/mesh/MeshBuilder.h"

namespace engine {
namespace {

// Negates x and is its own inverse. Multiplied on the left it mirrors the result; on both sides it
// re-expresses a transform between mirrored spaces.
constexpr Matrix4 MirrorX{{{-1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

/// A checked view of the numbers behind an accessor.
class Numbers {
public:
    // Keeps a reference to the accessor and a pointer into the model's buffer, so the model must
    // outlive this object and stay unchanged.
    Numbers(const tinygltf::Model& model, int index) : _accessor(GltfElement(model.accessors, index)) {
        const tinygltf::BufferView& view = GltfElement(model.bufferViews, _accessor.bufferView);
        const std::vector<unsigned char>& buffer = GltfElement(model.buffers, view.buffer).data;
        _componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(_accessor.componentType));
        _components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(_accessor.type));
        _stride = _accessor.ByteStride(view);
        // The library reports unknown types and bad strides as -1, hence the tests for more than
        // zero. Signed bytes and shorts do have a size, so they get past here and throw in `At`.
        Require(_componentSize > 0 && _components > 0 && _stride > 0 && !_accessor.sparse.isSparse,
                "it holds numbers of an unsupported kind");

        // Each term is compared with the buffer size first, so that huge offsets cannot wrap the
        // sum below, and a count of zero is refused before `Count() - 1` could wrap. The last
        // element needs only its own components, not a full stride: 3 elements of 12 bytes at
        // stride 32 need 2 * 32 + 12 = 76 bytes.
        const bool fits =
            std::max({view.byteOffset, _accessor.byteOffset, Count()}) <= buffer.size() && Count() > 0 &&
            view.byteOffset + _accessor.byteOffset + (Count() - 1) * _stride + _components * _componentSize <=
                buffer.size();
        Require(fits, "its geometry is cut short");
        _bytes = buffer.data() + view.byteOffset + _accessor.byteOffset;
    }

    size_t Count() const { return _accessor.count; }

    // Integers marked as normalized are scaled to 0..1, so a byte of 255 reads as 1. A component
    // beyond those of the accessor's type gives `missing`, while an element beyond the count
    // throws.
    double At(size_t element, int component, double missing = 0) const {
        Require(element < Count(), "its vertex lists differ in length");
        if (component >= _components) return missing;
        const unsigned char* bytes = _bytes + element * _stride + component * _componentSize;
        switch (_accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(bytes);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<uint32_t>(bytes);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                return Read<uint16_t>(bytes) / (_accessor.normalized ? 65535. : 1);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<uint8_t>(bytes) / (_accessor.normalized ? 255. : 1);
            default: throw std::runtime_error("it holds numbers of an unsupported kind");
        }
    }

    /// A fourth component that the file leaves out reads as 1.
    Vector4 Vector(size_t element, int first = 0) const {
        Vector4 vector;
        for (int i = 0; i < 4; ++i) vector[i] = static_cast<float>(At(element, first + i, i == 3 ? 1 : 0));
        Require(vector.XYZ().IsFinite(), "it holds a number that is not finite");
        return vector;
    }

    // Checked as a double, which holds each 32-bit integer exactly. The comparison is written so
    // that NaN fails it too, and it precedes the cast because converting an out-of-range double is
    // undefined.
    uint32_t Index(size_t element, int component, size_t limit) const {
        const double index = At(element, component);
        Require(index >= 0 && index < static_cast<double>(limit), "an index is out of range");
        return static_cast<uint32_t>(index);
    }

private:
    template <class T>
    static double Read(const unsigned char* bytes) {
        T value;
        // Copied because the bytes need not be aligned for `T`.
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    const tinygltf::Accessor& _accessor;
    const unsigned char* _bytes = nullptr;
    int _componentSize = 0;
    int _components = 0;
    int _stride = 0;
};

/// An attribute's value for each vertex, or nothing if the primitive lacks it.
template <class Convert>
auto ReadAttribute(const tinygltf::Model& model, const tinygltf::Primitive& primitive, const char* name,
                   Convert convert) {
    std::vector<decltype(convert(Vector4{}))> values;
    if (!primitive.attributes.contains(name)) return values;
    const Numbers numbers(model, primitive.attributes.at(name));
    // The positions set the length, so a shorter attribute throws in `At` and surplus values of a
    // longer one are left unread. "POSITION" must be present, which `ReadPrimitive` makes sure of
    // before the first call.
    const size_t count = Numbers(model, primitive.attributes.at("POSITION")).Count();
    for (size_t i = 0; i < count; ++i) values.push_back(convert(numbers.Vector(i)));
    return values;
}

std::vector<uint32_t> ReadIndices(const tinygltf::Model& model, const tinygltf::Primitive& primitive, size_t vertices) {
    std::vector<uint32_t> indices;
    // Without an index list the vertices are taken in order: 6 of them give 0 to 5, which is two
    // triangles.
    if (primitive.indices < 0) {
        indices.resize(vertices);
        std::iota(indices.begin(), indices.end(), 0u);
        return indices;
    }
    const Numbers numbers(model, primitive.indices);
    for (size_t i = 0; i < numbers.Count(); ++i) indices.push_back(numbers.Index(i, 0, vertices));
    return indices;
}

// Gives one mesh with a single sub-mesh spanning all its indices, still in the file's axes;
// mirroring is left to the matrix that `AppendMesh` passes on.
MeshData ReadPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.attributes.contains("POSITION"),
            "it holds something other than a list of triangles");
    const auto xyz = [](Vector4 v) { return v.XYZ(); };
    MeshData mesh;
    mesh.Positions = ReadAttribute(model, primitive, "POSITION", xyz);
    mesh.Normals = ReadAttribute(model, primitive, "NORMAL", xyz);
    mesh.Uvs = ReadAttribute(model, primitive, "TEXCOORD_0", [](Vector4 v) { return Vector2(v.x, v.y); });
    // A colour stored with three channels gets alpha 1 from `Numbers::Vector`.
    mesh.Colors = ReadAttribute(model, primitive, "COLOR_0",
                                [](Vector4 v) { return PackedColor(ColorFromLinear(v.x, v.y, v.z, v.w)); });
    mesh.Indices = ReadIndices(model, primitive, mesh.Positions.size());
    mesh.SubMeshes = {{GltfSlotName(model, primitive.material), 0, static_cast<uint32_t>(mesh.Indices.size())}};
    // Done last, since normals are derived from the positions and triangles filled in above.
    if (mesh.Normals.empty()) mesh.CalculateNormals();
    return mesh;
}

void AppendMesh(MeshBuilder& builder, const tinygltf::Model& model, const tinygltf::Mesh& mesh, const Matrix4& place) {
    for (const tinygltf::Primitive& primitive : mesh.primitives) builder.Append(ReadPrimitive(model, primitive), place);
}

// Weights are appended one per vertex, primitive after primitive, the order in which `AppendMesh`
// fed the builder. The two loops must stay in step, or vertices would follow the wrong bones.
void ReadSkin(MeshData& mesh, const tinygltf::Model& model, const tinygltf::Node& node) {
    const tinygltf::Skin& skin = GltfElement(model.skins, node.skin);
    mesh.BindPoses.resize(skin.joints.size());
    // A skin may leave out its matrices, in which case the bind poses stay as `resize` made them.
    for (size_t bone = 0; skin.inverseBindMatrices >= 0 && bone < skin.joints.size(); ++bone) {
        const Numbers matrices(model, skin.inverseBindMatrices);
        for (int column = 0; column < 4; ++column) mesh.BindPoses[bone][column] = matrices.Vector(bone, column * 4);
        // Both the mesh space and the bone space are mirrored, hence a mirror on each side: a
        // shift of 2 along x becomes -2, and the matrix gains no reflection.
        mesh.BindPoses[bone] = MirrorX * mesh.BindPoses[bone] * MirrorX;
    }
    for (const tinygltf::Primitive& primitive : GltfElement(model.meshes, node.mesh).primitives) {
        Require(primitive.attributes.contains("JOINTS_0") && primitive.attributes.contains("WEIGHTS_0"),
                "a skinned mesh has no bone weights");
        const Numbers bones(model, primitive.attributes.at("JOINTS_0"));
        const auto weights = ReadAttribute(model, primitive, "WEIGHTS_0", [](Vector4 v) { return v; });
        for (size_t vertex = 0; vertex < weights.size(); ++vertex) {
            BoneWeights& carried = mesh.Skin.emplace_back();
            for (int i = 0; i < 4; ++i) {
                // Checked against the number of joints, so a stored bone can index `BindPoses`.
                carried.Bones[i] = static_cast<uint16_t>(bones.Index(vertex, i, skin.joints.size()));
                carried.Weights[i] = weights[vertex][i];
            }
        }
    }
}

// Takes up to four numbers from `first` on; places the list does not reach keep their value from
// `result`, which thus serves as the default.
Vector4 FourOf(const std::vector<double>& numbers, size_t first, Vector4 result) {
    for (size_t i = 0; i < 4 && first + i < numbers.size(); ++i)
        result[static_cast<int>(i)] = static_cast<float>(numbers[first + i]);
    return result;
}

// An explicit matrix takes precedence over separate translation, rotation and scale. It is stored
// by columns, so column 2 starts at number 8. Parts left out fall back to no shift, the identity
// rotation and a scale of 1.
Matrix4 LocalMatrix(const tinygltf::Node& node) {
    if (!node.matrix.empty()) {
        Matrix4 matrix;
        for (int column = 0; column < 4; ++column) matrix[column] = FourOf(node.matrix, column * 4u, matrix[column]);
        return matrix;
    }
    const Vector4 turn = FourOf(node.rotation, 0, {0, 0, 0, 1});
    return Matrix4::FromTRS(FourOf(node.translation, 0, Vector4::Zero).XYZ(), {turn.x, turn.y, turn.z, turn.w},
                            FourOf(node.scale, 0, Vector4::One).XYZ());
}

}  // namespace

// Applies the sRGB curve to the colour channels and leaves alpha alone; a linear 0.5 becomes about
// 0.735. Negative input takes the straight branch, so `pow` does not see it.
Color ColorFromLinear(float r, float g, float b, float a) {
    const auto encode = [](float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; };
    return {encode(r), encode(g), encode(b), a};
}

std::string GltfSlotName(const tinygltf::Model& model, int material) {
    if (material < 0) return "Default";
    const std::string& name = GltfElement(model.materials, material).name;
    return name.empty() ? std::to_string(material) : name;
}

MeshData ReadGltfScene(const tinygltf::Model& model) {
    struct Visit {
        int Node;
        Matrix4 Parent;
    };
    std::vector<Visit> visits;
    // The library leaves `defaultScene` at -1 if the file names none; the first scene is then
    // used. Mirroring at the roots carries through to all descendants, so it must not be repeated
    // further down.
    for (const int root : GltfElement(model.scenes, std::max(model.defaultScene, 0)).nodes)
        visits.push_back({root, MirrorX});

    MeshBuilder builder;
    // The list grows while it is walked, so it is indexed rather than iterated.
    for (size_t next = 0; next < visits.size(); ++next) {
        // Stops cycles, which would grow the list forever. With 3 nodes and a root listed as its
        // own child, the list reaches 4 entries and this throws.
        Require(visits.size() <= model.nodes.size(), "its nodes do not form a tree");
        const tinygltf::Node& node = GltfElement(model.nodes, visits[next].Node);
        const Matrix4 place = visits[next].Parent * LocalMatrix(node);
        if (node.mesh >= 0) AppendMesh(builder, model, GltfElement(model.meshes, node.mesh), place);
        for (const int child : node.children) visits.push_back({child, place});
    }
    return builder.Build();
}

// The node's own transform, without its parents. A second mirror on the right would only negate
// the first column, which is not used here, so it can be left out.
Model::NodePose ReadGltfPose(const tinygltf::Node& node) {
    const Matrix4 place = MirrorX * LocalMatrix(node);
    return {place[3].XYZ(), Quaternion::LookRotation(place[2].XYZ(), place[1].XYZ())};
}

std::optional<MeshData> ReadGltfMesh(const tinygltf::Model& model, std::string_view name) {
    // Nodes without a mesh are passed over, so one that merely shares the name does not hide the
    // mesh.
    const auto node = std::ranges::find_if(model.nodes, [&](const auto& n) { return n.name == name && n.mesh >= 0; });
    const auto named = std::ranges::find(model.meshes, name, &tinygltf::Mesh::name);
    const bool isNode = node != model.nodes.end();
    if (!isNode && named == model.meshes.end()) return std::nullopt;

    MeshBuilder builder;
    AppendMesh(builder, model, isNode ? GltfElement(model.meshes, node->mesh) : *named, MirrorX);
    MeshData mesh = builder.Build();
    // In glTF the skin belongs to the node, so a mesh found by its own name comes without one.
    if (isNode && node->skin >= 0) ReadSkin(mesh, model, *node);
    return mesh;
}

}  // namespace engine
