#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Type.h"

namespace engine {

/// Templates and assets by path. A path is relative to the content folder, may leave out the extension, and may end in
/// "#Part". Every fault is logged as "file:line: what", and a file with a fault does not load.
class Content {
public:
    /// Loads once and keeps for the run. For a template, `T` is `SceneObject` or one of its root's components.
    /// Logs an error and gives none when there is no such thing.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return dynamic_cast<T*>(LoadAs(path, RefKind::Of<T>()));
    }

    /// Every data asset of class `T` in a folder and below it, in the order of their paths.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> all;
        for (const std::string& path : ListOfType(folder, typeid(T))) {
            if (const Ref<T> loaded = Load<T>(path)) all.push_back(loaded);
        }
        return all;
    }

    /// Loads like `Load`, but counted: the last `Release` unloads it, unless `Load` or other content has kept it.
    static Ref<Object> Acquire(std::string_view path);
    static void Release(std::string_view path);

    static bool Exists(std::string_view path);
    static bool IsLoaded(std::string_view path);

    /// The paths, with extensions and sorted, of the loadable files in a folder and below it.
    static std::vector<std::string> List(std::string_view folder);
    /// A file's bytes, by its path with the extension. None when it is missing or outside the content folder.
    static std::optional<std::string> ReadFile(std::string_view path);

    /// Makes an asset at run time, such as one object's own copy of a mesh. It is unloaded when its owner is gone.
    template <class T>
    static Ref<T> Create(Owner owner, std::string name = {}) {
        return static_cast<T*>(&CreateAsset(TypeOf<T>(), owner, std::move(name)));
    }

    /// `Create`, with the declared fields of another asset.
    template <class T>
    static Ref<T> Duplicate(Owner owner, const T& original) {
        return static_cast<T*>(&DuplicateAsset(owner, original));
    }

    /// Unloads an asset that was made at run time before its owner goes, at the end of the frame.
    static void Discard(Ref<Asset> asset);

private:
    static Object* LoadAs(std::string_view path, const RefKind& kind);
    static std::vector<std::string> ListOfType(std::string_view folder, const std::type_info& type);
    static Asset& CreateAsset(const TypeInfo& type, Owner owner, std::string name);
    static Asset& DuplicateAsset(Owner owner, const Asset& original);
};

/// Turns files of one extension into assets. Define one at namespace scope beside the asset's class:
///
///     const Importer PngImporter(".png", Importer::Into<Texture, &ReadPng>);
///
/// where `void ReadPng(Texture&, std::string_view bytes)` throws any `std::exception` for a damaged file. The parts
/// of a file are made with `Content::Create`, owned by the file's asset.
class Importer {
public:
    struct Target {
        const TypeInfo& (*AssetType)();
        void (*Read)(Asset& asset, std::string_view bytes);
    };

    template <class T, void (*Read)(T&, std::string_view)>
    static constexpr Target Into{&TypeOf<T>,
                                 [](Asset& asset, std::string_view bytes) { Read(static_cast<T&>(asset), bytes); }};

    Importer(std::string_view extension, Target target);

private:
    friend class ContentStore;

    std::string_view _extension;
    Target _target;
    const Importer* _next;
};

}  // namespace engine
