#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/ContentFile.h"

namespace engine {

/// The state behind `Content`: the loaded files and every asset.
class ContentStore {
public:
    /// The file that a content path stands for, with its extension.
    std::optional<std::string> FileOf(std::string_view path);
    static bool IsLoadable(std::string_view file);
    /// The class of asset that an importer makes of the file, or null for YAML, whose class shows only once it is read.
    static const TypeInfo* ImportedType(std::string_view file);

    ContentFile* FindLoaded(std::string_view path);
    /// Whether the path leads to a file of an importer, rather than YAML, that was tried and has faults.
    bool IsUnreadableImport(std::string_view path);
    /// Loads the path's file if need be. Throws `std::runtime_error` when it is missing or faulty.
    ContentFile& Open(std::string_view path);
    /// The template, asset or part that a path names, kept for the run. Throws like `Open`.
    Object& Keep(std::string_view path);
    static Object& PartOf(const ContentFile& file, std::string_view path);
    /// What `path` names, whole: read now without a hold if it is not loaded yet, so that it goes again at the end of
    /// the frame unless play takes it up. None while it is still loading, as a template reached through a cycle of
    /// references is, and none for what has faults, which has told them.
    const Object* FindWhole(std::string_view path);
    /// Checks what `path` names once it is whole, as `FindWhole` reads it, and gives the fault that `check` finds, or
    /// empty. What is still loading is checked as soon as its load ends, and a fault found then is logged at `where`
    /// and marks `referrer` as faulty.
    std::string CheckWhenWhole(std::string_view path, std::function<std::string(const Object&)> check,
                               ContentFile& referrer, std::string where);

    Asset& NewAsset(const TypeInfo& type, Owner owner, std::string name, std::string path = {});
    /// Gives an asset the fields written for it, and tells it so.
    static void ReadAsset(Asset& asset, ContentFile& file, const Node& node);
    /// The two halves of `ReadAsset`: the fields, with the lines that give them, and then the asset's own validation.
    static void ReadAssetFields(Asset& asset, ContentFile& file, const Node& node);
    static void CheckAsset(Asset& asset, ContentFile& file, const Node& node);
    /// The asset class that a map's `type` names, or else `fallback`. Throws `ContentError`.
    static const TypeInfo& AssetTypeOf(const Node& node, const TypeInfo* fallback = nullptr);
    void Disown(const Asset& asset);

    /// At the end of a frame: unloads the files that nobody holds and the assets whose owner is gone.
    void UnloadUnowned();
    void UnloadAll();

    /// Makes `UnloadUnowned` look through the files.
    void NoteReleased() { _anyReleased = true; }

private:
    struct OwnedAsset {
        std::unique_ptr<Asset> Instance;
        Owner AssetOwner;
    };

    static const Importer* ImporterOf(std::string_view file);

    void Read(ContentFile& file);
    void ReadYaml(ContentFile& file, const Node& root);
    void ReadLibrary(ContentFile& file, const Node& root);
    Asset& NewRootAsset(ContentFile& file, const TypeInfo& type);
    void CloseUnheldFiles();
    /// Runs the checks that waited for `file` to load.
    void CheckWaiting(const ContentFile& file);

    struct WaitingCheck {
        std::string Path;
        std::function<std::string(const Object&)> Check;
        ContentFile* Referrer;
        std::string Where;
    };

    std::map<std::string, std::string, std::less<>> _fileOfPath;
    std::map<std::string, ContentFile, std::less<>> _files;
    std::vector<OwnedAsset> _assets;
    std::multimap<std::string, WaitingCheck, std::less<>> _waiting;  ///< by the file that they wait for
    bool _anyReleased = false;
};

}  // namespace engine
