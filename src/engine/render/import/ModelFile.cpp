/*
 * Loads a binary glTF model as an asset that is itself the whole scene's mesh and also holds its
 * materials and single meshes as named parts. The bytes are parsed in memory with the library's
 * file access cut off, then materials, named meshes, node poses and the merged scene are taken
 * from the result in that order. Meshes find their materials through the part table, keyed by slot
 * name, so the materials have to be there first. Failures surface as exceptions.
 */
#include <tiny_gltf.h>

#include <filesystem>
#include <map>
#include <stdexcept>

#include "engine/Core.h"
#include "engine/content/Content.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/render/import/GltfGeometry.h"

namespace engine {
namespace {

/// Keeps an embedded picture as it is in the file, for our own decoder.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    // Copied, because the bytes belong to the library. Returning true tells it that the image is
    // dealt with.
    image->image.assign(bytes, bytes + size);
    return true;
}

/// The library reads no other file: pictures beside the model come through `Content`, which keeps to its folders.
tinygltf::FsCallbacks NoFileAccess() {
    tinygltf::FsCallbacks callbacks{};
    callbacks.FileExists = [](const std::string&, void*) { return false; };
    callbacks.ExpandFilePath = [](const std::string& path, void*) { return path; };
    callbacks.ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) {
        return false;
    };
    return callbacks;
}

tinygltf::Model Parse(std::string_view bytes) {
    tinygltf::TinyGLTF library;
    library.SetImageLoader(KeepImageBytes, nullptr);
    library.SetFsCallbacks(NoFileAccess());
    tinygltf::Model model;
    std::string error;
    std::string warning;
    if (!library.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<unsigned>(bytes.size()))) {
        // Only the first line of the library's report is kept; without a line break `find` gives
        // `npos`, and `substr` then takes all of it.
        throw std::runtime_error("not a readable glTF model: " + error.substr(0, error.find('\n')));
    }
    return model;
}

// Needs at least three channels, as `at` throws on fewer. Alpha is 1 unless a fourth is given, so
// the same function serves base colours with four and emission with three.
Color ColorOf(const std::vector<double>& linear) {
    const auto channel = [&](size_t index) { return static_cast<float>(linear.at(index)); };
    return ColorFromLinear(channel(0), channel(1), channel(2), linear.size() > 3 ? channel(3) : 1);
}

/// A ".glb" file.
class ModelFile : public Model {
public:
    static void Read(ModelFile& file, std::string_view bytes) {
        const tinygltf::Model model = Parse(bytes);
        for (int index = 0; index < std::ssize(model.materials); ++index) file.AddMaterial(model, index);
        // Nodes go before meshes because `AddMesh` skips names already taken: a name used by both
        // yields the node's mesh, with its skin.
        for (const tinygltf::Node& node : model.nodes) file.AddMesh(model, node.name);
        for (const tinygltf::Mesh& mesh : model.meshes) file.AddMesh(model, mesh.name);
        for (const tinygltf::Node& node : model.nodes) file.NodePoses.emplace(node.name, ReadGltfPose(node));
        file.SetData(ReadGltfScene(model));
        // Has to follow `SetData`, since it goes through the sub-meshes set there.
        file.GiveMaterials(file);
    }

    Ref<Asset> FindPart(std::string_view name) override {
        const auto found = _parts.find(name);
        return found == _parts.end() ? nullptr : found->second;
    }

private:
    // The suffix keeps materials and meshes apart in `_parts`: a material and a mesh both called
    // "Wood" become "Wood.material" and "Wood".
    static std::string MaterialPart(const std::string& slot) { return slot + ".material"; }

    void AddMaterial(const tinygltf::Model& model, int index) {
        const tinygltf::Material& source = model.materials[index];
        const tinygltf::PbrMetallicRoughness& finish = source.pbrMetallicRoughness;
        const std::string slot = GltfSlotName(model, index);
        const Ref<Material> material = Content::Create<Material>(this, slot);
        material->MainColor = ColorOf(finish.baseColorFactor);
        material->MainTexture = TextureOf(model, finish.baseColorTexture.index);
        if (!source.emissiveFactor.empty()) material->Emission = ColorOf(source.emissiveFactor);
        material->Roughness = static_cast<float>(finish.roughnessFactor);
        material->Metallic = static_cast<float>(finish.metallicFactor);
        material->Unlit = source.extensions.contains("KHR_materials_unlit");
        material->DoubleSided = source.doubleSided;
        if (source.alphaMode == "BLEND") material->Blend = BlendMode::Transparent;
        if (source.alphaMode == "MASK") material->Blend = BlendMode::Cutout;
        // glTF ignores alpha on opaque materials, so a leftover value in the file must not reach
        // the shader. This has to come after the blend mode is chosen.
        if (material->Blend == BlendMode::Opaque) material->MainColor.a = 1;
        // Materials of the same name share a slot, and the last one in the file takes it.
        _parts[MaterialPart(slot)] = material;
    }

    Ref<Texture> TextureOf(const tinygltf::Model& model, int index) {
        if (index < 0) return nullptr;
        const tinygltf::Image& image = GltfElement(model.images, GltfElement(model.textures, index).source);
        // No bytes were kept, so the picture is a file of its own, named relative to the model.
        // For "models/chair.glb" and "../textures/wood.png" the normalized path is
        // "textures/wood.png".
        if (image.image.empty()) {
            const std::filesystem::path beside = std::filesystem::path(AssetPath()).parent_path() / image.uri;
            const Ref<Texture> shared = Content::Load<Texture>(beside.lexically_normal().string());
            if (!shared) throw std::runtime_error("its picture '" + image.uri + "' does not load");
            return shared;
        }
        const Ref<Texture> texture = Content::Create<Texture>(this, image.name);
        texture->SetPicture(Picture::FromPng(image.image));
        texture->Mipmapped = true;
        return texture;
    }

    void AddMesh(const tinygltf::Model& model, const std::string& name) {
        // Unnamed meshes cannot be asked for as parts, though the merged scene still includes them
        // where its nodes use them.
        if (name.empty() || _parts.contains(name)) return;
        if (std::optional<MeshData> data = ReadGltfMesh(model, name)) {
            const Ref<Mesh> mesh = Mesh::Create(this, std::move(*data), name);
            GiveMaterials(*mesh);
            _parts[name] = mesh;
        }
    }

    // Pushes one entry for each sub-mesh, in order, so that the two lists match by index.
    // `FindPart` returns null for a slot with no material, such as "Default".
    void GiveMaterials(Mesh& mesh) {
        for (const SubMesh& part : mesh.Data().SubMeshes)
            mesh.DefaultMaterials.push_back(FindPart(MaterialPart(part.Slot)).As<Material>());
    }

    // `std::less<>` lets `FindPart` search with a `string_view` without building a string.
    std::map<std::string, Ref<Asset>, std::less<>> _parts;
};

// Constructed during static initialization, it ties the ".glb" extension to `ModelFile::Read`.
const Importer GlbImporter(".glb", Importer::Into<ModelFile, &ModelFile::Read>);

}  // namespace
}  // namespace engine
