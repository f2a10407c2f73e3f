/*
 * Converts a model into one binary glTF buffer. Materials are written first, in model order, so
 * that primitives can refer to them by the same index. Each exported part then becomes a node
 * placed relative to its parent, with its triangles moved into the part's own frame and welded per
 * material. Geometry and node transforms are mirrored in x alike, so that the parts still meet.
 */
#include "bake/model/Gltf.h"

#include <tiny_gltf.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <sstream>

namespace bake {
namespace {

// Its own inverse, which MakeNode relies on.
const glm::mat4 OtherHand = glm::scale(glm::mat4(1), {-1, 1, 1});

/// The triangles of one material, with equal corners shared.
struct Primitive {
    std::vector<glm::vec3> Positions, Normals, Colours;
    std::vector<glm::vec2> Coordinates;
    std::vector<uint32_t> Indices;
};

/// Texture coordinates are projected along the axis that the face looks down most.
glm::vec2 Projected(glm::vec3 position, glm::vec3 area) {
    const glm::vec3 weight = glm::abs(area);
    // Faces looking mostly up or down are mapped by x and z. The others use their horizontal axis
    // and negated y, because v runs downwards in glTF.
    if (weight.y > std::max(weight.x, weight.z)) return {position.x, position.z};
    return {weight.x > weight.z ? position.z : position.x, -position.y};
}

// Expects triangles: each corner adds one index, and three in a row make a face.
Primitive Weld(const Mesh& triangles, size_t material, float tile) {
    Primitive primitive;
    std::map<std::array<std::array<int, 3>, 4>, uint32_t> indexOf;
    for (const Face& face : triangles) {
        if (face.Material != material) continue;
        for (const Corner& corner : face.Corners) {
            // Coordinates depend on the face's direction, so one place can need several vertices
            // where faces look along different axes. Materials without a tile size get none.
            const glm::vec2 uv = tile > 0 ? Projected(corner.Position, face.Area()) / tile : glm::vec2(0);
            // PlaceKey rounds to steps of 0.0001, so the divisions set the tolerance: 0.02 for
            // normals and 0.001 for colours. The first corner with a key supplies the exact
            // values.
            const std::array key{PlaceKey(corner.Position), PlaceKey(corner.Normal / 200.0f),
                                 PlaceKey(corner.Colour / 10.0f), PlaceKey({uv, 0})};
            const auto [entry, isNew] = indexOf.try_emplace(key, uint32_t(primitive.Positions.size()));
            primitive.Indices.push_back(entry->second);
            if (!isNew) continue;
            primitive.Positions.push_back(corner.Position);
            primitive.Normals.push_back(corner.Normal);
            primitive.Colours.push_back(corner.Colour);
            if (tile > 0) primitive.Coordinates.push_back(uv);
        }
    }
    return primitive;
}

template <class Element>
int AddAccessor(tinygltf::Model& file, const std::vector<Element>& elements, int type) {
    // Scalars are used for indices alone, so the type also decides the component type and the
    // buffer target.
    const bool isIndices = type == TINYGLTF_TYPE_SCALAR;
    std::vector<unsigned char>& data = file.buffers.front().data;
    tinygltf::BufferView& view = file.bufferViews.emplace_back();
    view.buffer = 0;
    // All elements consist of four-byte components, so each offset stays a multiple of four, as
    // glTF requires.
    view.byteOffset = data.size();
    view.byteLength = elements.size() * sizeof(Element);
    view.target = isIndices ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER;
    const auto* bytes = reinterpret_cast<const unsigned char*>(elements.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor& accessor = file.accessors.emplace_back();
    accessor.bufferView = int(file.bufferViews.size()) - 1;
    accessor.componentType = isIndices ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT : TINYGLTF_COMPONENT_TYPE_FLOAT;
    accessor.type = type;
    accessor.count = elements.size();
    return int(file.accessors.size()) - 1;
}

tinygltf::Primitive AddPrimitive(tinygltf::Model& file, const Primitive& source, size_t material) {
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = int(material);
    primitive.attributes["POSITION"] = AddAccessor(file, source.Positions, TINYGLTF_TYPE_VEC3);
    // There must be at least one position; AddMesh skips empty primitives.
    glm::vec3 low = source.Positions.front(), high = low;
    for (const glm::vec3 position : source.Positions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    // glTF demands bounds for positions. This must come before the normals are added, while the
    // last accessor is still that of the positions.
    file.accessors.back().minValues = {low.x, low.y, low.z};
    file.accessors.back().maxValues = {high.x, high.y, high.z};
    primitive.attributes["NORMAL"] = AddAccessor(file, source.Normals, TINYGLTF_TYPE_VEC3);
    primitive.attributes["COLOR_0"] = AddAccessor(file, source.Colours, TINYGLTF_TYPE_VEC3);
    if (!source.Coordinates.empty())
        primitive.attributes["TEXCOORD_0"] = AddAccessor(file, source.Coordinates, TINYGLTF_TYPE_VEC2);
    primitive.indices = AddAccessor(file, source.Indices, TINYGLTF_TYPE_SCALAR);
    return primitive;
}

int AddMesh(tinygltf::Model& file, const Model& model, const Part& part) {
    Mesh triangles = part.Triangles;
    // Takes the triangles from the model's space into the part's frame, then mirrors them.
    // Transform reverses the winding along with it.
    Transform(triangles, OtherHand * glm::inverse(part.Frame()));
    tinygltf::Mesh mesh;
    mesh.name = part.Name;
    for (size_t material = 0; material < model.Materials.size(); ++material) {
        const Primitive primitive = Weld(triangles, material, model.Materials[material].Tile);
        if (!primitive.Indices.empty()) mesh.primitives.push_back(AddPrimitive(file, primitive, material));
    }
    file.meshes.push_back(std::move(mesh));
    return int(file.meshes.size()) - 1;
}

void AddMaterial(tinygltf::Model& file, const Material& source) {
    tinygltf::Material& material = file.materials.emplace_back();
    material.name = source.Name;
    material.pbrMetallicRoughness.baseColorFactor = {source.Colour.r, source.Colour.g, source.Colour.b, source.Alpha};
    material.pbrMetallicRoughness.metallicFactor = source.Metallic;
    material.pbrMetallicRoughness.roughnessFactor = source.Roughness;
    material.emissiveFactor = {source.Emission.r, source.Emission.g, source.Emission.b};
    // glTF ignores alpha in its default opaque mode.
    if (source.Alpha < 1) material.alphaMode = "BLEND";
    if (source.Unlit) {
        // Assigned rather than appended, so that several unlit materials list the extension once.
        file.extensionsUsed = {"KHR_materials_unlit"};
        material.extensions["KHR_materials_unlit"] = tinygltf::Value(tinygltf::Value::Object());
    }
}

tinygltf::Node MakeNode(const Model& model, const Part& part) {
    const glm::mat4 parent = part.Parent ? model.Parts[*part.Parent].Frame() : glm::mat4(1);
    // Mirroring on both sides leaves a proper rotation, which a quaternion can hold; a translation
    // of (1, 2, 3) becomes (-1, 2, 3). Down the chain of parents the inner mirrors cancel, and
    // with the mirrored vertices from AddMesh each point ends up at its mirrored place in the
    // model.
    const glm::mat4 local = OtherHand * glm::inverse(parent) * part.Frame() * OtherHand;
    // Only rotation and translation are written, so the frames must not scale.
    const glm::quat rotation = glm::quat_cast(local);
    tinygltf::Node node;
    node.name = part.Name;
    node.translation = {local[3].x, local[3].y, local[3].z};
    // glTF stores w last.
    node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    return node;
}

}  // namespace

std::string EncodeGltf(const Model& model) {
    tinygltf::Model file;
    file.asset.generator = "Hairpin bake";
    file.buffers.emplace_back();
    file.scenes.emplace_back();
    file.defaultScene = 0;
    for (const Material& material : model.Materials) AddMaterial(file, material);

    std::vector<size_t> nodeOfPart;
    for (const Part& part : model.Parts) {
        // Recorded for skipped parts as well, to keep the indices in step with the model's parts.
        // A parent has to come before its children.
        nodeOfPart.push_back(file.nodes.size());
        if (!part.Exported) continue;
        auto& siblings = part.Parent ? file.nodes[nodeOfPart[*part.Parent]].children : file.scenes.front().nodes;
        // Must precede the push below, which may reallocate the nodes and leave `siblings`
        // dangling.
        siblings.push_back(int(file.nodes.size()));
        file.nodes.push_back(MakeNode(model, part));
        // A part without triangles still gets a node, so its place is kept and children can hang
        // from it.
        if (!part.Triangles.empty()) file.nodes.back().mesh = AddMesh(file, model, part);
    }

    std::ostringstream bytes;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, bytes, false, true)) throw Error("cannot encode the model");
    return std::move(bytes).str();
}

}  // namespace bake
